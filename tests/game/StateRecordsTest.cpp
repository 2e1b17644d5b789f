// The state records and cell references as bytes after Init, and the stage reset of the two
// kind-tagged records.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/StateRecords.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds each record over memory filled with 0xCC, runs Init, and compares the whole object with
// an expected image that is zero apart from listed patches. The images differ in length per
// record, so a match pins the record's size, field offsets and padding as well as its values.
template <typename T>
Bytes InitBytes() {
    T r;
    std::memset(static_cast<void*>(&r), 0xCC, sizeof r);  // storage that held something
    r.Init();
    Bytes b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

template <typename T>
Bytes BytesOf(const T& r) {
    Bytes b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

// Each patch is copied to its offset with no bounds check, so offset plus length must stay within
// n. Zeros(8, {{0, kFF4}, {4, kFF2}}) gives six 0xFF bytes and two zeros.
Bytes Zeros(size_t n, std::initializer_list<std::pair<size_t, std::vector<uint8_t>>> set) {
    Bytes b(n, 0);
    for (const auto& [at, v] : set) std::memcpy(&b[at], v.data(), v.size());
    return b;
}

const std::vector<uint8_t> kFF2 = {0xFF, 0xFF}, kFF4 = {0xFF, 0xFF, 0xFF, 0xFF};

TEST(StateRecords, InitWritesTheNothingSelectedValuesAndZerosTheRest) {
    EXPECT_EQ(InitBytes<REC_ID_PAGE_SLOT>(), Zeros(8, {{0, kFF4}, {4, kFF2}}));
    EXPECT_EQ(InitBytes<REC_ID_SLOT>(), Zeros(8, {{0, kFF4}, {4, {0xFF}}}));
    EXPECT_EQ(InitBytes<REC_CELL16>(), Zeros(4, {{0, kFF4}}));
    EXPECT_EQ(InitBytes<REC_12>(), Zeros(12, {}));
    EXPECT_EQ(InitBytes<_QUICKSLOT_INFO>(), Zeros(28, {{24, {0xFF}}}));
    // 3502 = 0x0DAE, 3503 = 0x0DAF, 3632 = 0x0E30.
    EXPECT_EQ(InitBytes<REC_3502>(), Zeros(12, {{0, {0xAE, 0x0D}}, {2, {0xFF}}, {8, kFF4}}));
    EXPECT_EQ(InitBytes<REC_3503>(), Zeros(20, {{0, {0xAF, 0x0D}}, {10, kFF4}, {14, kFF4}}));
    EXPECT_EQ(InitBytes<REC_128>(), Zeros(128, {{40, kFF4}, {72, kFF2}}));
    EXPECT_EQ(InitBytes<REC_3632>(), Zeros(222, {{0, {0x30, 0x0E}}}));
    EXPECT_EQ(InitBytes<REC_144>(), Zeros(144, {}));
}

// The reset is not Init with the kind put back: bytes 4 to 7 of REC_3503 are zero after Init but
// 0xFF after ResetForStage.
TEST(StateRecords, TheStageResetKeepsTheKindAndMarksTheValueAt4Of3503) {
    REC_3502 a;
    a.Init();
    a.sKind = 77;
    a.nValue = 5;
    a.byValue = 1;
    a.ResetForStage();
    EXPECT_EQ(BytesOf(a), Zeros(12, {{0, {77, 0}}, {2, {0xFF}}, {8, kFF4}}));
    REC_3503 b;
    b.Init();
    b.sKind = 78;
    b.sValue18 = 9;
    b.ResetForStage();
    EXPECT_EQ(BytesOf(b), Zeros(20, {{0, {78, 0}}, {4, kFF4}, {10, kFF4}, {14, kFF4}}));
}

}  // namespace
