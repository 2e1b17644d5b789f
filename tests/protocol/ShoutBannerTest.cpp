// The shout banner record: its empty values, a shout copied in (centred, the look fields only
// for kinds 2 and 3), the two keyword shouts and the text too long to take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "net/PacketRecords.h"
#include "protocol/ShoutBanner.h"
#include "support/ScopedTextTables.h"

namespace {

// Builds a complete shout packet with known values in the look fields, so a test chooses just the
// kind, sender and text. The sender has the 20 bytes from 13 to 32; a longer one would run into
// the text field, which is cleared right afterwards.
PKT_CHAT_MESSAGE Shout(int16_t kind, const std::string& sender, const std::string& text) {
    PKT_CHAT_MESSAGE m;
    m.Init();
    std::memcpy(m.Data() + 13, sender.data(), sender.size());
    std::memset(m.Data() + 33, 0, 200);
    // A text of 200 characters fills the field to its last byte and leaves no terminating zero. A
    // shorter one ends at the zeros set above.
    std::memcpy(m.Data() + 33, text.data(), std::min<size_t>(text.size(), 200));
    m.Set<int16_t>(234, kind);
    // Writes 1 to 52 into bytes 236 to 287, ending just before the integer at 288.
    for (int i = 0; i < 52; ++i) m.Data()[236 + i] = static_cast<uint8_t>(i + 1);
    // The numbers from here on are tied to their packet offsets: 288 holds 4288, byte 302 holds
    // 102, byte 344 holds 44. A field read from the wrong place therefore shows up as a wrong
    // number.
    m.Set<int32_t>(288, 4288);
    m.Data()[292] = 92;
    m.Data()[302] = 102;
    m.Data()[304] = 104;
    m.Set<int32_t>(328, 328);
    m.Set<int16_t>(332, 332);
    m.Set<int32_t>(336, 336);
    m.Set<int32_t>(340, 340);
    m.Data()[344] = 44;
    m.Set<int16_t>(346, 346);
    std::memset(m.Data() + 348, 'n', 20);  // no end within its field: 19 are kept
    m.Set<int32_t>(368, 368);
    m.Set<int32_t>(372, 372);
    m.Set<int32_t>(376, 376);
    m.Data()[380] = 80;
    for (int i = 0; i < 8; ++i) m.Set<int32_t>(384 + 4 * i, 384 + 4 * i);
    std::memcpy(m.Data() + 416, "look", 4);
    m.Set<int32_t>(436, 436);
    return m;
}

class ShoutBannerRecord : public ::testing::Test {
protected:
    // The banner is one global record, so it is emptied on both sides of a test; otherwise a look
    // left by one test would still be there in the next.
    void SetUp() override { g_ShoutBanner.Reset(); }
    void TearDown() override { g_ShoutBanner.Reset(); }
    fixture::ScopedTextTables texts{{{140004, "Mob King"}, {1140388, "The king has risen"}, {1140389, "The king fell"}}, {}};
};

TEST_F(ShoutBannerRecord, ResetGivesTheEmptyValues) {
    // A kind 3 shout fills the look fields as well, so the checks below see values that Reset
    // really had to clear.
    g_ShoutBanner.Fill(800, 400, Shout(3, "Shouter", "hello"));
    g_ShoutBanner.Reset();
    const ShoutBanner& b = g_ShoutBanner;
    EXPECT_EQ(b.nShowTime, 0);
    EXPECT_EQ(b.nX, -1);
    EXPECT_EQ(b.nY, -1);
    EXPECT_EQ(b.nWidth, 560);
    EXPECT_EQ(b.nKind, 1);
    EXPECT_EQ(b.nLook4, -1);
    EXPECT_EQ(b.wLook7, -1);
    EXPECT_EQ(b.nLook1, 0);
    EXPECT_EQ(b.bShown, 0);
    EXPECT_TRUE(b.szMessage.empty());
    EXPECT_TRUE(b.szSender.empty());
    EXPECT_STREQ(b.szLookName, "");
}

TEST_F(ShoutBannerRecord, AShoutIsCentredAndTakesTheLookOnlyForKinds2And3) {
    g_ShoutBanner.Fill(800, 400, Shout(2, "Shouter", "50% off %s"));
    const ShoutBanner& b = g_ShoutBanner;
    EXPECT_EQ(b.nShowTime, 400);
    // Half of what the 560 wide banner leaves free: (800 - 560) / 2 = 120. The 1024 wide screen
    // further down gives 232 in the same way.
    EXPECT_EQ(b.nX, 120);
    EXPECT_EQ(b.nY, 0);
    EXPECT_EQ(b.bShown, 1);
    EXPECT_EQ(b.nKind, 2);
    EXPECT_EQ(b.szSender, u"Shouter");
    // The percent signs come through unchanged, so the text is not used as a format string on its
    // way into the record.
    EXPECT_EQ(b.szMessage, u"50% off %s");
    EXPECT_EQ(b.abShoutData[0], 1);
    EXPECT_EQ(b.abShoutData[51], 52);
    EXPECT_EQ(b.nLook1, 4288);
    EXPECT_EQ(b.abLookA[0], 92);
    EXPECT_EQ(b.abLookA[10], 102);
    EXPECT_EQ(b.abLookB[0], 104);
    EXPECT_EQ(b.nLook2, 328);
    EXPECT_EQ(b.wLook3, 332);
    EXPECT_EQ(b.nLook4, 336);
    EXPECT_EQ(b.nLook5, 340);
    EXPECT_EQ(b.byLook6, 44);
    EXPECT_EQ(b.wLook7, 346);
    EXPECT_EQ(std::string(b.szLookName), std::string(19, 'n'));
    EXPECT_EQ(b.byLook8, 80);
    EXPECT_EQ(b.nLook9, 368);
    EXPECT_EQ(b.nLook11, 376);
    EXPECT_EQ(b.anLook12[0], 384);
    EXPECT_EQ(b.anLook12[7], 412);
    EXPECT_STREQ(b.szLookText, "look");
    EXPECT_EQ(b.nLook20, 436);

    // A shout of kind 1 leaves the look as it was; only Reset clears it.
    g_ShoutBanner.Fill(1024, 200, Shout(1, "Other", "plain"));
    EXPECT_EQ(b.nKind, 1);
    EXPECT_EQ(b.nX, 232);
    EXPECT_EQ(b.szMessage, u"plain");
    EXPECT_EQ(b.nLook1, 4288);
    EXPECT_EQ(b.nLook20, 436);
}

TEST_F(ShoutBannerRecord, TheKingsShoutsShowTheirTextsAndNeverTheKeyword) {
    struct Case {
        std::string text;
        std::u16string sender, message;
    } const cases[] = {{"!@MobKing1@!", u"Mob King", u"The king has risen"},
                       {"!@MobKing2@!", u"Mob King", u"The king fell"},
                       {"!@MobKing1@! ", u"Shouter", u"!@MobKing1@! "}};
    for (const Case& c : cases) {
        g_ShoutBanner.Fill(800, 400, Shout(1, "Shouter", c.text));
        EXPECT_EQ(g_ShoutBanner.szSender, c.sender) << c.text;
        EXPECT_EQ(g_ShoutBanner.szMessage, c.message) << c.text;
    }
}

TEST_F(ShoutBannerRecord, ATextOf200CharactersChangesNothing) {
    g_ShoutBanner.Fill(800, 400, Shout(1, "Shouter", std::string(199, 'x')));
    EXPECT_EQ(g_ShoutBanner.szMessage.size(), 199u);
    // One character more than the text before it, and the whole shout is refused, not shortened.
    // Sender, time, kind and look all differ in this packet, so a partial copy would be caught by
    // one of the checks.
    g_ShoutBanner.Fill(640, 100, Shout(3, "Second", std::string(200, 'y')));
    EXPECT_EQ(g_ShoutBanner.szSender, u"Shouter");
    EXPECT_EQ(g_ShoutBanner.nShowTime, 400);
    EXPECT_EQ(g_ShoutBanner.nKind, 1);
    EXPECT_EQ(g_ShoutBanner.nLook1, 0);
}

}  // namespace
