// The lines of Seance cards.
#include <gtest/gtest.h>

#include "ToolTipFamilyFixture.h"
#include "gui/CGUIDialog.h"

namespace {

using namespace familytest;

// Card lines depend on the record, on two level bytes in the item and on whether the shop dialog
// is open. Records must be added before Load.
class CardTips : public FamilyTipTest {
protected:
    void SetUp() override {
        FamilyTipTest::SetUp();
        UseTexts({1015282, 1015283, 101030, 101031, 101032, 101033, 101034, 101035, 101036, 1015285, 1015286,
                  1015472, 1015287},
                 {});
    }
    // The record is filled in a local and then appended. The reference returned is to the stored
    // one, so later changes through it reach the writer.
    ItemRec6800000& Card(int32_t id, int required, int levelled, int kind, int32_t seconds) {
        ItemRec6800000 r = fixture::MakeItem<ItemRec6800000>(id, u"Card");
        r.b9 = static_cast<uint8_t>(required);
        r.b11 = static_cast<uint8_t>(levelled);
        r.b1 = static_cast<uint8_t>(kind);
        r.d10 = static_cast<uint32_t>(seconds);
        fixture::SetText(r.description, u"Spirit");
        m_writer.items.cat2.Append(r);
        return m_writer.items.cat2[m_writer.items.cat2.GetCount() - 1];
    }
};

// The duration, kind and two level lines appear only when the levelled byte is exactly 1; both 0
// and 2 leave them out. The title, required level, description and hint remain in every case.
TEST_F(CardTips, LinesByLevelledFlagDurationKindAndLevels) {
    struct Case {
        int required, levelled, kind;
        int32_t seconds;
        int first, second;
        std::vector<std::string> lines;
        // Durations are minutes and seconds with no hours: 59 is 0:59, 61 is 1:01 and 3600 is
        // 60:00. The item's level bytes count from 0, so 4 shows as 5, and 255 shows as 256
        // without wrapping in the byte. A required level of 100 is white and 120 is red.
        uint32_t levelColour;
    } cases[] = {
        {0, 1, 2, 59, 0, 0,
         {"Card", "T1015282|0", "T1015283|  0:59", "T101030|T101032", "T1015285|1 T1015472", "T1015286|1 T1015472",
          "Spirit", "T1015287"},
         kWhite},
        {120, 1, 6, 3600, 4, 9,
         {"Card", "T1015282|120", "T1015283| 60:00", "T101030|T101036", "T1015285|5 T1015472",
          "T1015286|10 T1015472", "Spirit", "T1015287"},
         kRed},
        {100, 0, 2, 3600, 0, 0, {"Card", "T1015282|100", "Spirit", "T1015287"}, kWhite},
        {5, 2, 2, 3600, 0, 0, {"Card", "T1015282|5", "Spirit", "T1015287"}, kWhite},
        // A kind outside the six shows no kind line.
        {1, 1, 9, 61, 0, 255, {"Card", "T1015282|1", "T1015283|  1:01", "T1015285|1 T1015472", "T1015286|256 T1015472",
                               "Spirit", "T1015287"},
         kWhite},
    };
    int32_t id = 6800001;
    for (const Case& c : cases) Card(id++, c.required, c.levelled, c.kind, c.seconds);
    Load(m_writer);
    id = 6800001;
    for (const Case& c : cases) {
        _ITEM_INFO item = Item(id++);
        item.abyState2[0] = static_cast<uint8_t>(c.first);
        item.abyState2[1] = static_cast<uint8_t>(c.second);
        ItemTipCall call;
        call.item = item;
        const std::vector<Line> lines = Lines(call);
        EXPECT_EQ(JoinedLines(lines), c.lines) << c.required << " " << c.levelled;
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0][0].colour, kName);
        EXPECT_EQ(lines[1][0].colour, kLabel);
        EXPECT_EQ(lines[1][1].colour, c.levelColour) << c.required;
        // The hint is the last line and the description the one before it, whichever lines come
        // above them, so both are found from the end.
        EXPECT_EQ(lines.back()[0].colour, 0xFFFFFF3Cu);
        EXPECT_EQ(lines[lines.size() - 2][0].colour, kGreen);
        EXPECT_TRUE(call.bCannotUse) << "a card is never compared";
    }
}

TEST_F(CardTips, KindColoursAndTheShopDialogDropsTheHint) {
    for (int kind = 1; kind <= 6; ++kind) Card(6800000 + kind, 0, 1, kind, 10);
    Load(m_writer);
    // Indexed by kind - 1. Kind 4 is white like ordinary values, while the others have a colour of
    // their own.
    static constexpr uint32_t kColours[6] = {0xFFFF0000u, 0xFF00AAFFu, 0xFFFFFF00u,
                                             0xFFFFFFFFu, 0xFFC832C8u, 0xFF00FF00u};
    for (int kind = 1; kind <= 6; ++kind) {
        const std::vector<Line> lines = Lines(Item(6800000 + kind));
        const Line* k = FindLine(lines, "T101030");
        ASSERT_NE(k, nullptr);
        EXPECT_EQ((*k)[1].colour, kColours[kind - 1]) << kind;
    }
    // Showing this dialog removes the hint and nothing else. The description is checked as well,
    // so an empty tip could not pass.
    MakeDialog(27000, 0, 0, 10, 10)->SetVisible(true);
    const std::vector<Line> lines = Lines(Item(6800001));
    EXPECT_EQ(FindLine(lines, "T1015287"), nullptr);
    EXPECT_NE(FindLine(lines, "Spirit"), nullptr);
}

// The flag is set before the record is looked up. Accessories differ here: without a record they
// leave the flag as it was.
TEST_F(CardTips, ACardWithoutRecordShowsNothingButIsStillNotCompared) {
    Load(m_writer);
    ItemTipCall call;
    call.item = Item(6800005);
    EXPECT_TRUE(Lines(call).empty());
    EXPECT_TRUE(call.bCannotUse);
}

TEST_F(CardTips, TheCardBoxShowsItsTitleLevelAndHintColours) {
    // The values are picked for their colours: a level of 120 is drawn red and kind 6 pure green.
    // No shop dialog is open, so the hint is drawn too.
    Card(6800001, 120, 1, 6, 100);
    Load(m_writer);
    DrawInventoryItem(Item(6800001));
    EXPECT_GT(BoxPixels(0x54B1FF), 0) << "the title";
    EXPECT_GT(BoxPixels(0xFF0000), 0) << "the level the player lacks";
    EXPECT_GT(BoxPixels(0x00FF00), 0) << "kind 6";
    EXPECT_GT(BoxPixels(0xFFFF3C), 0) << "the hint";
}

}  // namespace
