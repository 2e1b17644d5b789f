// The message box's kind table: one row per kind, sorted, and the families' rules.
#include <set>

#include "gui/MessageBoxKinds.h"
#include <gtest/gtest.h>

namespace {

// Checks the table of message box kinds through its two accessors: MessageBoxKindRows gives the
// first row and writes the count, and FindMessageBoxKind gives a pointer to one row or null. Two
// tests walk the whole table for its order and the size of its families, while the others look up
// chosen kinds and compare frame, buttons, text width and extra behaviour. The two constants are
// the sprite slots that the common layouts use for their first and second button. Expected numbers
// are written out here, so a change to the table needs a matching change in these tests.
constexpr int kOkSlot = 261, kCancelSlot = 186;

TEST(MessageBoxKinds, HoldsEveryKindOnceInOrder) {
    int n = 0;
    const MessageBoxKind* rows = MessageBoxKindRows(n);
    ASSERT_EQ(n, 388);
    // Strictly less than, so this proves both the sorting and that no kind appears twice.
    for (int i = 1; i < n; ++i) EXPECT_LT(rows[i - 1].kind, rows[i].kind) << rows[i].kind;
    for (int i = 0; i < n; ++i) {
        // Compares addresses: the lookup has to return the table's own row, not an equal copy.
        EXPECT_EQ(FindMessageBoxKind(rows[i].kind), &rows[i]);
        EXPECT_LE(rows[i].buttonCount, 2);
    }
}

TEST(MessageBoxKinds, UnknownKindHasNoRow) {
    // 10116 is the id of a button of kind 10115, which shows that a button id is not by itself a
    // kind.
    for (int k : {0, -1, 31000, 31001, 10116, 99999}) EXPECT_EQ(FindMessageBoxKind(k), nullptr) << k;
}

TEST(MessageBoxKinds, TwoButtonQuestionFamilies) {
    // Grouped by the id of the second button. The first button's id follows no fixed rule: for
    // 49141 it equals the kind itself.
    struct Case {
        int kind, first, second;
    } cases[] = {
        {11037, 11038, 31003}, {11066, 11070, 31003}, {31109, 31008, 31003}, {75038, 75039, 31003},
        {10115, 10116, 37036}, {37528, 37037, 37036}, {49141, 49141, 37036}, {73947, 73948, 37036},
        {37533, 37042, 37046}, {37709, 37710, 37046}, {37960, 37961, 37046},
        {11039, 11040, 11041}, {31101, 31004, 37003}, {37614, 37615, 37611}, {71697, 71698, 71699},
    };
    for (const auto& c : cases) {
        const MessageBoxKind* r = FindMessageBoxKind(c.kind);
        ASSERT_NE(r, nullptr) << c.kind;
        EXPECT_EQ(r->frame, 3) << c.kind;
        // Both buttons are read below, so the count has to be right before going on.
        ASSERT_EQ(r->buttonCount, 2) << c.kind;
        EXPECT_EQ(r->buttons[0].id, c.first) << c.kind;
        EXPECT_EQ(r->buttons[1].id, c.second) << c.kind;
        EXPECT_EQ(r->buttons[0].x, 108);
        EXPECT_EQ(r->buttons[0].y, 59);
        EXPECT_EQ(r->buttons[1].x, 150);
        EXPECT_EQ(r->buttons[1].y, 59);
        EXPECT_EQ(r->buttons[0].spriteSlot, kOkSlot);
        EXPECT_EQ(r->buttons[1].spriteSlot, kCancelSlot);
        // 0 means that the row sets no width of its own; the box then uses 140, as MessageBoxTest
        // shows for kind 31102.
        EXPECT_EQ(r->textWidth, 0);
        EXPECT_EQ(r->extra, MessageBoxExtra::kNone);
    }
}

TEST(MessageBoxKinds, CancelFamiliesCount) {
    int n = 0;
    const MessageBoxKind* rows = MessageBoxKindRows(n);
    std::set<int> cancel31003, cancel37036, cancel37046;
    for (int i = 0; i < n; ++i) {
        const MessageBoxKind& r = rows[i];
        // Keeps only the plain two-button layout. Kind 50531, for example, is left out for its
        // text width of 160 and kind 31106 for its frame 12, even if their second button had a
        // matching id.
        if (r.buttonCount != 2 || r.buttons[1].x != 150 || r.buttons[1].y != 59 || r.frame != 3 ||
            r.textWidth != 0 || r.extra != MessageBoxExtra::kNone)
            continue;
        if (r.buttons[1].id == 31003) cancel31003.insert(r.kind);
        if (r.buttons[1].id == 37036) cancel37036.insert(r.kind);
        if (r.buttons[1].id == 37046) cancel37046.insert(r.kind);
    }
    // Kinds are unique, so the size of a set equals the number of rows. The three families cover
    // 113 + 133 + 25 = 271 of the 388 rows.
    EXPECT_EQ(cancel31003.size(), 113u);
    EXPECT_EQ(cancel37036.size(), 133u);
    EXPECT_EQ(cancel37046.size(), 25u);
}

TEST(MessageBoxKinds, NoticesAndOwnLayouts) {
    // Describes only the first button; rows with no button carry zeros that are never compared.
    struct Case {
        int kind, frame, count, id0, x0, y0, slot0, width;
        MessageBoxExtra extra;
    } cases[] = {
        {31102, 0, 1, 31002, 150, 59, kOkSlot, 0, MessageBoxExtra::kNone},
        {31104, 0, 1, 31005, 150, 59, kOkSlot, 0, MessageBoxExtra::kNone},
        {70585, 0, 1, 70582, 150, 59, kOkSlot, 0, MessageBoxExtra::kNone},
        {31103, 0, 1, 31004, 150, 59, kOkSlot, 0, MessageBoxExtra::kLogExit},
        {19042, 11, 0, 0, 0, 0, 0, 0, MessageBoxExtra::kNone},
        {36029, 11, 0, 0, 0, 0, 0, 0, MessageBoxExtra::kNone},
        {29296, 9, 1, 37036, 302, 369, 540, 0, MessageBoxExtra::kNone},
        {31105, 3, 2, 31006, 108, 59, kOkSlot, 0, MessageBoxExtra::kSingleButtonChoice},
        {31106, 12, 2, 31007, 168, 110, kOkSlot, 210, MessageBoxExtra::kNone},
        {31115, 0, 1, 31002, 150, 100, kOkSlot, 0, MessageBoxExtra::kNone},
        {37617, 6, 1, 37618, 202, 407, 263, 0, MessageBoxExtra::kNone},
        {37620, 1, 2, 37066, 108, 59, kOkSlot, 0, MessageBoxExtra::kNameEntry},
        {37857, 10, 1, 37858, 202, 410, 263, 0, MessageBoxExtra::kNone},
        {49260, 3, 2, 49261, 108, 100, kOkSlot, 0, MessageBoxExtra::kNone},
        {50531, 3, 2, 50530, 108, 59, kOkSlot, 160, MessageBoxExtra::kNone},
        {70619, 3, 2, 70620, 106, 57, 644, 0, MessageBoxExtra::kNone},
        {70876, 12, 2, 70877, 168, 110, kOkSlot, 220, MessageBoxExtra::kNone},
        {70897, 3, 2, 70898, 108, 59, kOkSlot, 0, MessageBoxExtra::kStampConfirm},
        {71239, 3, 2, 71240, 108, 59, kOkSlot, 160, MessageBoxExtra::kNone},
        {75020, 14, 1, 31004, 210, 110, kOkSlot, 220, MessageBoxExtra::kNone},
    };
    for (const auto& c : cases) {
        const MessageBoxKind* r = FindMessageBoxKind(c.kind);
        ASSERT_NE(r, nullptr) << c.kind;
        EXPECT_EQ(r->frame, c.frame) << c.kind;
        ASSERT_EQ(r->buttonCount, c.count) << c.kind;
        EXPECT_EQ(r->textWidth, c.width) << c.kind;
        EXPECT_EQ(r->extra, c.extra) << c.kind;
        // Kinds 19042 and 36029 have no button, so there is nothing further to compare.
        if (c.count == 0) continue;
        EXPECT_EQ(r->buttons[0].id, c.id0) << c.kind;
        EXPECT_EQ(r->buttons[0].x, c.x0) << c.kind;
        EXPECT_EQ(r->buttons[0].y, c.y0) << c.kind;
        EXPECT_EQ(r->buttons[0].spriteSlot, c.slot0) << c.kind;
    }
    // This kind differs from the common layout in its second button too: x 148 in place of 150,
    // and a sprite slot of its own.
    const MessageBoxKind* yn = FindMessageBoxKind(70616);
    ASSERT_NE(yn, nullptr);
    EXPECT_EQ(yn->buttons[1].id, 70618);
    EXPECT_EQ(yn->buttons[1].x, 148);
    EXPECT_EQ(yn->buttons[1].spriteSlot, 645);
    const MessageBoxKind* choice = FindMessageBoxKind(31105);
    // No null check is needed, as the loop above already stopped the test if 31105 had no row.
    EXPECT_EQ(choice->buttons[1].id, 70582);
    EXPECT_EQ(choice->buttons[1].spriteSlot, kCancelSlot);
}

}  // namespace
