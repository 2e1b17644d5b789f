// The small helpers of the dialog handlers: the absolute value at the edge of the range, the
// 16-bit search, the three-entry notice table, rectangles, centring and the resets.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "net/PacketRecords.h"
#include "ui/events/HandlerUtilities.h"

namespace {

// Checks the handlers' helper functions one by one with plain values; no window, connection or
// shared state is involved. Each test fills its own array or record, calls the helper and compares
// the result. Most of them aim at an edge: the smallest integer, a zero or negative count, a full
// table, an overlong text, or a reset that has to overwrite every field with its own empty value.
TEST(HandlerUtilities, AbsIntHasNoNegativeResult) {
    struct Case {
        int32_t in, out;
    } cases[] = {{0, 0}, {5, 5}, {-5, 5}, {INT32_MAX, INT32_MAX}, {-INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) EXPECT_EQ(AbsInt(c.in), c.out) << c.in;
}

TEST(HandlerUtilities, TheSearchFindsTheFirstMatchWithinTheCount) {
    // The value -1 occurs twice so that returning index 1 proves the first match wins. The 9 sits
    // at index 4: a count of 5 reaches it and a count of 4 stops just short.
    const int16_t values[] = {4, -1, 7, -1, 9};
    EXPECT_EQ(FindShortInArray(values, 5, int16_t{-1}), values + 1);
    EXPECT_EQ(FindShortInArray(values, 5, int16_t{9}), values + 4);
    EXPECT_EQ(FindShortInArray(values, 4, int16_t{9}), nullptr) << "past the count";
    EXPECT_EQ(FindShortInArray(values, 0, int16_t{4}), nullptr);
    EXPECT_EQ(FindShortInArray(values, -3, int16_t{4}), nullptr);
    EXPECT_EQ(FindShortInArray(values, 5, int16_t{8}), nullptr);
    const int16_t seven = 7;
    // The sought value may also be passed by address; a null address finds nothing.
    EXPECT_EQ(FindShortInArray(values, 5, &seven), values + 2);
    EXPECT_EQ(FindShortInArray(values, 5, static_cast<const int16_t*>(nullptr)), nullptr);
}

TEST(HandlerUtilities, AFullNoticeTableIgnoresTheFourthEntry) {
    NotifyTable t;
    PushNotifyEntry(t, 1, 2, 3, 4, u"first");
    PushNotifyEntry(t, 5, 6, 7, 8, u"second");
    // A null text still uses up an entry and is stored as an empty string.
    PushNotifyEntry(t, 9, 10, 11, 12, nullptr);
    ASSERT_EQ(t.nCount, 3);
    // A full copy is taken because an unchanged count alone would not show whether the fourth push
    // had overwritten an entry.
    const NotifyTable before = t;
    PushNotifyEntry(t, 13, 14, 15, 16, u"fourth");
    EXPECT_EQ(t.nCount, 3);
    for (int i = 0; i < NotifyTable::kEntries; ++i) {
        EXPECT_EQ(std::u16string(t.aEntries[i].szText), std::u16string(before.aEntries[i].szText)) << i;
        for (int v = 0; v < 4; ++v) EXPECT_EQ(t.aEntries[i].anValue[v], before.aEntries[i].anValue[v]);
    }
    EXPECT_EQ(std::u16string(t.aEntries[1].szText), u"second");
    EXPECT_EQ(t.aEntries[1].anValue[3], 8);
    EXPECT_EQ(t.aEntries[2].szText[0], u'\0');
}

TEST(HandlerUtilities, ALongNoticeTextIsCutAndTerminated) {
    NotifyTable t;
    const std::u16string longText(300, u'x');
    PushNotifyEntry(t, 0, 0, 0, 0, longText.c_str());
    // One unit of the buffer is kept for the terminator, so 300 units are cut to kTextChars - 1.
    EXPECT_EQ(std::u16string(t.aEntries[0].szText), std::u16string(NotifyTable::kTextChars - 1, u'x'));
}

TEST(HandlerUtilities, RectanglesCentringAndResets) {
    RECT rc{};
    SetSquareRect(rc, 10, 20, 32);
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.right, 42);
    EXPECT_EQ(rc.bottom, 52);
    int x = 0;
    CentreOffset(x, 300, 101);
    // Half of 300 - 101 is 99.5, which becomes 99. An item wider than its space gives a negative
    // offset: (100 - 300) / 2 = -100.
    EXPECT_EQ(x, 99);
    CentreOffset(x, 100, 300);
    EXPECT_EQ(x, -100);
    int16_t s[3] = {1, 2, 3};
    ResetTripleShort(s);
    for (int16_t v : s) EXPECT_EQ(v, -1);
    int32_t i[3] = {1, 2, 3};
    ResetTripleInt(i);
    for (int32_t v : i) EXPECT_EQ(v, -1);
    int32_t r[4] = {1, 2, 3, 4};
    ResetRangeRecord(r);
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(r[1], -1);
    // The third number is the exception in this record: it resets to 0 and not to -1.
    EXPECT_EQ(r[2], 0);
    EXPECT_EQ(r[3], -1);
}

TEST(HandlerUtilities, ThePickAndRewardResetsGiveTheirNoneValues) {
    SlotPick pick;
    pick.nPage = 3, pick.nSlot = 17, pick.anValue[0] = 5, pick.anValue[1] = 6, pick.anValue[2] = 7, pick.nId = 8890192;
    ResetSlotPick(pick);
    EXPECT_EQ(pick.nPage, -1);
    EXPECT_EQ(pick.nSlot, -1);
    for (int32_t v : pick.anValue) EXPECT_EQ(v, 0);
    EXPECT_EQ(pick.nId, -1);

    RewardChoice choice;
    // Every field is first given a value that differs from its reset value, so a field the reset
    // skipped would show up.
    for (uint8_t& b : choice.abText) b = 'x';
    for (uint8_t& b : choice.abEntry) b = 2;
    choice.anId[0] = 9010001, choice.anId[1] = 0;
    ResetRewardChoice(choice);
    for (uint8_t b : choice.abText) EXPECT_EQ(b, 0);
    for (uint8_t b : choice.abEntry) EXPECT_EQ(b, 255);
    for (int32_t v : choice.anId) EXPECT_EQ(v, -1);
}

TEST(HandlerUtilities, TheReusedRequestRecordIsZeroedWholeAndTakesItsHeaderAgain) {
    PKT_637 r;
    r.Init();
    // The 36 bytes from offset 12 complete the 48 of the record. The clearing also wipes the
    // header, so Init has to run again before reuse to restore the opcode at 2 and the length at
    // 4.
    std::memset(r.m_abData + 12, 0x5A, 36);
    ClearRecord48(r.m_abData);
    for (uint8_t b : r.m_abData) EXPECT_EQ(b, 0);
    r.Init();
    EXPECT_EQ(r.Get<uint16_t>(2), 637);
    EXPECT_EQ(r.Get<uint16_t>(4), 48);
}

}  // namespace
