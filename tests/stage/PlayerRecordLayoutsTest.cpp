// The player records as their initialiser leaves them: the header of packet 30, its defaults
// (-1, 255 and the show flags 1), the sight list's and the equipment change's sizes, and the
// bounded reading of their fixed text fields.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/TextUtil.h"
#include "net/PacketSeq.h"
#include "stage/PlayerAppearanceRules.h"
#include "stage/PlayerRecordLayouts.h"

namespace {

struct SeqGuard {
    explicit SeqGuard(uint32_t v) : saved(g_PacketSeq) { g_PacketSeq = v; }
    ~SeqGuard() { g_PacketSeq = saved; }
    uint32_t saved;
};

}  // namespace

TEST(PlayerRecordLayouts, PlayerInfoStartsWithItsHeaderAndTheServersDefaults) {
    SeqGuard seq(0);
    PKT_PLAYER_INFO r;
    std::memset(r.Data(), 0xCD, sizeof r);
    r.Init();
    const uint8_t header[8] = {0x05, 0x01, 0x1E, 0x00, 0x9C, 0x01, 0xBF, 0x02};
    EXPECT_EQ(std::memcmp(r.Data(), header, 8), 0);
    std::vector<uint8_t> expected(412, 0);
    std::memcpy(expected.data(), header, 8);
    for (size_t at : {217, 218, 219, 220, 221, 222, 223, 224, 360, 361}) expected[at] = 1;
    for (size_t at : {71, 72, 262}) expected[at] = 255;
    for (size_t at : {12, 244, 300, 328, 332, 384, 408}) std::memset(&expected[at], 0xFF, 4);
    std::memset(&expected[260], 0xFF, 2);  // seance value B, a 16-bit -1
    for (size_t i = 8; i < 412; ++i) EXPECT_EQ(r.Data()[i], expected[i]) << "offset " << i;
}

TEST(PlayerRecordLayouts, RecordSizes) {
    EXPECT_EQ(sizeof(PKT_PLAYER_INFO), 412u);
    EXPECT_EQ(sizeof(PlayerSightEntry), 268u);
    EXPECT_EQ(sizeof(PKT_PLAYER_LIST), 16u + 200u * 268u);
    EXPECT_EQ(player_sight::kCount, 12u);
    EXPECT_EQ(player_sight::kEntries, 16u);
    EXPECT_EQ(sizeof(PKT_PLAYER_EQUIP), 192u);
    EXPECT_EQ(RecordSize(92), 192u);
    EXPECT_EQ(RecordSize(68), 53616u);
}

TEST(PlayerRecordLayouts, TextFieldsAreReadWithinTheirWidth) {
    const int savedCp = g_nCodePage;
    g_nCodePage = 1252;
    struct Case {
        const char* field;  // exactly `width` bytes are readable
        size_t width, units;
        std::u16string want;
    };
    // A name that fills its 16 bytes has no NUL of its own: it ends at the field's edge.
    const Case cases[] = {
        {"Alva\0\0\0\0\0\0\0\0\0\0\0\0", 16, 257, u"Alva"},
        {"ABCDEFGHIJKLMNOP", 16, 257, u"ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOP", 16, 5, u"ABCD"},
        {"x", 0, 257, u""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> field(c.field, c.field + (c.width ? c.width : 1));
        char16_t out[257];
        std::fill(std::begin(out), std::end(out), u'#');
        FieldTextToWide(out, static_cast<int>(c.units), reinterpret_cast<const char*>(field.data()), c.width);
        EXPECT_EQ(std::u16string(out), c.want) << c.field;
    }
    g_nCodePage = savedCp;
}
