// The reward, emoticon and single slots' drawing read back from the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ItemRef.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/SlotRender.h"

namespace {

// The dialogs below are filled with black, which reads back as 0, so a non-zero pixel means that
// something was drawn over the background. Icons are green and the selection mark is red, which
// lets a single pixel tell which of the two is on top.
constexpr uint32_t kIcon = 0x00FF00, kSelect = 0xFF0000;
constexpr uint16_t kNone = 0;

// Each test puts slots on a dialog, changes the global tables that the slots draw from, renders
// one frame and checks pixels. Nothing has to be told to the slots in between: a changed table
// entry shows with the next RenderFrame.
class SlotFamiliesDraw : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        InitSkillList();
        // The skill list must be filled first, because the entry of skill 5 gives the frame
        // number. One more frame than that number is made, so that the index itself is valid.
        ASSERT_TRUE(fixture::FillSolidSprite(
            g_SkillIconSprite, std::vector<fixture::SolidFrame>(FindSkillListEntry(5)->nIconFrame + 1, {20, 20, kIcon})));
        g_mapItemIcon.clear();
        // 1150000 and 5000000 get pictures too, though some tests expect them to stay hidden. A
        // dark slot then proves the id rule and not a missing icon.
        for (int32_t id : {1150000, 5000000, 6800001, 8010001, 8800100, 8800200})
            g_mapItemIcon[id].pSprite = Sprite({{20, 20, kIcon}});
        FillGUISprite(279, {{34, 34, kSelect}});
        ResetRewards();
    }
    // The tables are globals that outlive the fixture, so each one filled here or by a test is
    // emptied again before the harness goes down.
    void TearDown() override {
        ResetRewards();
        g_SkillIconSprite.Clear();
        g_mapItemIcon.clear();
        g_EmoticonKeyTable = EmoticonKeyTable{};
        g_HeldItem.Reset();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // An id of -1 marks an empty entry and a selection of -1 means that nothing is chosen. Index 0
    // is a valid choice, so zero can't serve for that.
    static void ResetRewards() {
        for (QuestRewardEntry* t : {g_QuestReward, g_QuestItemReward})
            for (int i = 0; i < 4; ++i) t[i] = {-1, -1, -1};
        g_anRewardSelection[0] = g_anRewardSelection[1] = -1;
        g_nQuestItemRewardChoice = -1;
    }
    // Four reward slots of 34 x 34 in a row at (100 + 40 i, 100).
    CGUIDialog* Rewards(int dialogId, int first) {
        CGUIDialog* d = MakeDialog(dialogId, 100, 100, 200, 50, 0x000000);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(d->AddSlot(first + i, 40 * i, 0, 8800100, 34, 34, false));
        d->SetVisible(true);
        return d;
    }
    // Samples the centre of slot i, for example (197, 117) for slot 2. A centred 20-pixel icon
    // covers 107 to 126 in the first slot, so the centre is hit even when the icon is shifted by a
    // few pixels.
    bool Drawn(int i) const { return Px(100 + 40 * i + 17, 100 + 17) != kNone; }
    // The right and bottom limits are excluded: 100 to 134 covers exactly the 34 pixels of one
    // slot.
    bool AnyLit(int x0, int y0, int x1, int y1) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Px(x, y) != kNone) return true;
        return false;
    }
};

TEST_F(SlotFamiliesDraw, ASkillRewardFillsTheFirstSlotAloneAndTheSlotsEmptyThemselves) {
    struct Family {
        int dialog, first;
        QuestRewardEntry* table;
    };
    // Both reward tables follow the same rule here, so the same steps run for each dialog with its
    // own slot ids and table.
    for (const Family& f : {Family{16000, 432, g_QuestReward}, Family{16024, 16032, g_QuestItemReward}}) {
        CGUIDialog* d = Rewards(f.dialog, f.first);
        ResetRewards();
        f.table[0] = {5, 0, 1};
        // This item has an icon and would show on its own, so its dark slot can only come from the
        // skill in entry 0.
        f.table[1] = {8800100, 0, 3};
        RenderFrame();
        EXPECT_TRUE(Drawn(0)) << f.first;
        for (int i = 1; i < 4; ++i) EXPECT_FALSE(Drawn(i)) << f.first + i << ": a skill reward is shown alone";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d->GetSlot(f.first + i)->m_nShownId, -1) << "the slot's own fields are emptied";
        // Entry 1 still holds its item from above, so the check that slot 1 is dark shows that
        // this id hides the others as a skill does.
        f.table[0] = {6800001, 0, 1};
        RenderFrame();
        EXPECT_TRUE(Drawn(0)) << "a single special item";
        EXPECT_FALSE(Drawn(1));
        // The next family's dialog opens at the same place, so this one must be hidden or its
        // slots would be read instead.
        d->SetVisible(false);
    }
}

TEST_F(SlotFamiliesDraw, ItemRewardsShowByRangeWithTheChosenEntrysMark) {
    Rewards(16000, 432);
    g_QuestReward[0] = {8800100, 0, 1};
    g_QuestReward[1] = {1150000, 0, 5};
    g_QuestReward[2] = {5000000, 0, 1};
    g_QuestReward[3] = {-5, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Drawn(0));
    EXPECT_TRUE(Drawn(1)) << "1100000-1199999 is shown";
    EXPECT_FALSE(Drawn(2)) << "5000000 is not";
    EXPECT_FALSE(Drawn(3)) << "a negative id is large, not a skill, and no item";
    // The icon starts 7 pixels into the slot, so this 6 by 6 corner can be lit by the printed
    // count but not by the picture.
    EXPECT_FALSE(AnyLit(101, 101, 107, 107)) << "a count of 1 is not printed";
    EXPECT_TRUE(AnyLit(141, 101, 147, 107)) << "the count 5 at (1, 1)";
    // The choice is an index into the table: 2 marks the third slot, whose corner is at x = 100 +
    // 2 * 40 = 180. The mark shows although the entry's item does not, and the pixel read lies
    // outside the area of an icon.
    g_anRewardSelection[0] = 2;
    RenderFrame();
    EXPECT_EQ(Px(180 + 1, 100 + 1), fixture::Rgb565(kSelect)) << "the chosen entry's mark";
}

TEST_F(SlotFamiliesDraw, TheQuestItemsRewardsLeaveOutTheCountedRange) {
    Rewards(16024, 16032);
    g_QuestItemReward[0] = {8800100, 0, 1};
    // The same id is drawn from the other reward table in the test above, so the two tables do not
    // share one range check.
    g_QuestItemReward[1] = {1150000, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Drawn(0));
    EXPECT_FALSE(Drawn(1));
}

TEST_F(SlotFamiliesDraw, TheQuestListsRewardsShowOnlyUnderItsTwoTabs) {
    CGUIDialog* d = Rewards(15335, 15354);
    ASSERT_TRUE(d->AddRadioButton(15337, 1, 0, 100, nullptr, 0, true, false));
    ASSERT_TRUE(d->AddRadioButton(15338, 1, 30, 100, nullptr, 0, true, false));
    g_QuestReward[0] = {8800100, 0, 1};
    RenderFrame();
    // Both tabs exist but neither is checked yet, which alone keeps the filled entry from showing.
    EXPECT_FALSE(AnyLit(100, 100, 134, 134));
    d->GetRadioButton(15338)->SetCheckedInternal(true, true, false);
    RenderFrame();
    // Placed by its corner: centre 17 less half of 20 less 2 across, less 5 down.
    EXPECT_EQ(Px(100 + 5, 100 + 2), fixture::Rgb565(kIcon));
    // The neighbours to the left and above must be dark, which pins the icon's corner to the exact
    // pixel.
    EXPECT_EQ(Px(100 + 4, 100 + 2), kNone);
    EXPECT_EQ(Px(100 + 5, 100 + 1), kNone);
    // Each slot looks at its own entry, and a skill shows on the first slot's place.
    g_QuestReward[0] = {-1, 0, 0};
    g_QuestReward[2] = {5, 0, 1};
    RenderFrame();
    EXPECT_TRUE(Drawn(0)) << "entry 2's skill on 15354";
    EXPECT_FALSE(Drawn(2));
}

TEST_F(SlotFamiliesDraw, AnEmoticonShortcutComesFromTheKeySettingsOrTheNameList) {
    CGUIDialog* d = MakeDialog(14000, 100, 100, 300, 100, 0x000000);
    ASSERT_TRUE(d->AddSlot(14101, 0, 0, -1, 34, 34, false));
    CGUIListBoxMCol* names = nullptr;
    // The list sits 200 pixels down, away from the area that is checked for the shortcut's text.
    ASSERT_TRUE(d->AddListBoxMCol(14701, 0, 200, 100, 20, 2, &names));
    d->SetVisible(true);
    g_EmoticonKeyTable.m_anQuickKey[0] = 6110001;
    // The area begins at x = 140, to the right of the 34-pixel slot, so it is the text beside the
    // slot that counts.
    auto shortcutDrawn = [&] { return AnyLit(140, 119, 200, 133); };
    RenderFrame();
    EXPECT_FALSE(shortcutDrawn()) << "no key text and no list entry";
    // A row holds two emoticons. The wanted id is put in the second half, so a search of the first
    // column alone would fail.
    names->AddNamePair(6110002, u"other", u"xx", 6110001, u"wave", u"hi");
    RenderFrame();
    EXPECT_TRUE(shortcutDrawn()) << "the matching column of the list's row";
    // With the list emptied, the text drawn next can only come from the key settings.
    names->ClearNameList();
    g_EmoticonKeyTable.AddEntry(0, EmoticonCheat(6110001, u"yo"));
    RenderFrame();
    EXPECT_TRUE(shortcutDrawn()) << "the key settings' own text";
    // The text for 6110001 stays in the key settings, but a quick key of 0 names no emoticon, so
    // it is not used.
    g_EmoticonKeyTable.m_anQuickKey[0] = 0;
    RenderFrame();
    EXPECT_FALSE(shortcutDrawn()) << "no emoticon on the shortcut";
}

TEST_F(SlotFamiliesDraw, SingleSlotsDrawOnlyWhatTheirSourceAllows) {
    CGUIDialog* d = MakeDialog(18500, 100, 100, 300, 100, 0x000000);
    CGUISlot* pet = nullptr;
    ASSERT_TRUE(d->AddSlot(18511, 0, 0, -1, 34, 34, false, &pet));
    d->SetVisible(true);
    pet->SetSlot(8800100, 10, 0);
    RenderFrame();
    EXPECT_FALSE(AnyLit(100, 100, 134, 134)) << "18511 shows only source 11";
    pet->SetSlot(8800100, 11, 0);
    RenderFrame();
    EXPECT_EQ(Px(117, 117), fixture::Rgb565(kIcon));
    // The source is the right one, but an index of -1 points at no cell, so the slot stays dark.
    pet->SetSlot(8800100, 11, -1);
    RenderFrame();
    EXPECT_FALSE(AnyLit(100, 100, 134, 134));
}

TEST_F(SlotFamiliesDraw, TheStorageSlotShowsThePetsLookAndTheSealedMark) {
    CGUIDialog* d = MakeDialog(24305, 100, 100, 300, 100, 0x000000);
    CGUISlot* s = nullptr;
    ASSERT_TRUE(d->AddSlot(24309, 0, 0, -1, 34, 34, false, &s));
    d->SetVisible(true);
    // The replacement differs in size as well as colour: a pixel near the edge of the 20-pixel
    // icon goes dark once the 10-pixel look takes its place.
    g_mapItemIcon[8800200].pSprite = Sprite({{10, 10, 0x0000FF}});
    s->SetSlot(8800100, 5, 3);
    // Sources count from 1 and the inventory's pages from 0, so source 5 with index 3 is cell
    // [4][3].
    g_MyInfoState.m_aInven[4][3].nItemID = 8800100;
    RenderFrame();
    // One pixel right and down of the centre: 20 pixels from 8.
    EXPECT_EQ(Px(108, 108), fixture::Rgb565(kIcon));
    EXPECT_EQ(Px(107, 108), kNone);
    g_MyInfoState.m_anPageValue[3 * 3] = 8800200;
    RenderFrame();
    EXPECT_EQ(Px(118, 118), fixture::Rgb565(0x0000FF)) << "the pet's replacement look";
    EXPECT_EQ(Px(108, 108), kNone);
    s->SetSlot(8800100, 0, 3);
    RenderFrame();
    EXPECT_FALSE(AnyLit(100, 100, 134, 134)) << "page 0 is no storage source";
}

TEST_F(SlotFamiliesDraw, ReceivedParcelEntriesShiftByTheirColumnAndRow) {
    CGUIDialog* d = MakeDialog(15302, 100, 100, 300, 200, 0x000000);
    struct Case {
        int id, dx, dy;
    };
    // The ids run in rows of six from 15313, and these are the four corners of two rows. 15324 is
    // 11 further on: 11 / 6 gives row 1 and 11 % 6 gives column 5, so its icon moves 5 pixels left
    // and 1 up.
    const Case cases[] = {{15313, 0, 0}, {15318, 5, 0}, {15319, 0, 1}, {15324, 5, 1}};
    for (const Case& c : cases) ASSERT_TRUE(d->AddSlot(c.id, 0, 0, 8010001, 34, 34, false));
    d->SetVisible(true);
    for (const Case& c : cases) {
        // The four slots lie on the same spot, so only the one under test may be visible.
        for (const Case& o : cases) d->GetSlot(o.id)->m_bVisible = o.id == c.id;
        RenderFrame();
        // The 20-pixel icon's left and top edges from the centre (117, 117), less the shift.
        EXPECT_EQ(Px(107 - c.dx, 107 - c.dy), fixture::Rgb565(kIcon)) << c.id;
        EXPECT_EQ(Px(106 - c.dx, 107 - c.dy), kNone) << c.id;
        EXPECT_EQ(Px(107 - c.dx, 106 - c.dy), kNone) << c.id;
    }
}

TEST_F(SlotFamiliesDraw, AReceivedEntryShowsItsOwnLookWhenItHasOne) {
    CGUIDialog* d = MakeDialog(15302, 100, 100, 300, 200, 0x000000);
    ASSERT_TRUE(d->AddSlot(15313, 0, 0, 8010001, 34, 34, false));
    d->SetVisible(true);
    g_mapItemIcon[8800200].pSprite = Sprite({{10, 10, 0x0000FF}});
    const int32_t look = 8800200;
    // The look's id is copied in as raw bytes at offset 12 + 184 = 196; memcpy makes no demand on
    // alignment.
    std::memcpy(g_MyInfoState.m_Pkt720.Data() + 12 + 184, &look, sizeof look);
    RenderFrame();
    EXPECT_EQ(Px(117, 117), fixture::Rgb565(0x0000FF));
    // This pixel belongs to the item's own 20-pixel icon but not to the 10-pixel look, so dark
    // means replaced and not painted over.
    EXPECT_EQ(Px(108, 108), kNone);
}

TEST(SlotClassMarks, TheFirstMarkThatAppliesAndTheShortList) {
    fixture::ItemFileWriter w;
    struct Rec {
        int32_t id;
        uint16_t classCode;
        int32_t classValue;
    };
    const Rec recs[] = {{8800301, 1, 5}, {8800302, 2, 5}, {8800303, 3, 0}, {8800304, 5, 0},
                        {8800305, 6, 0}, {8800306, 7, 0}, {8800307, 0, 0}};
    for (const Rec& r : recs) {
        ItemRec8800000 item = fixture::MakeItem<ItemRec8800000>(r.id);
        item.classCode = r.classCode;
        item.classValue = r.classValue;
        w.items.cat11.Append(item);
    }
    const std::vector<uint8_t> bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    struct Case {
        int32_t id;
        int16_t kind;
        int full, shortList;
    };
    // The cases fix the order of the marks. Kind 1 wins over the class code (8800302 gives 26, not
    // 28), while class code 3 wins over kind 2 in the full list (15, not 29). The short list knows
    // class codes 1 and 2 but not 3, 5, 6 or 7, so 8800303 with kind 2 falls through to 29 there.
    const Case cases[] = {
        {8800307, 0, -1, -1}, {8800307, 1, 26, 26}, {8800307, 2, 29, 29}, {8800301, 0, 14, 14},
        {8800302, 0, 28, 28}, {8800303, 0, 15, -1}, {8800304, 0, 30, -1}, {8800305, 0, 32, -1},
        {8800306, 0, 33, -1}, {8800302, 1, 26, 26}, {8800303, 2, 15, 29},
    };
    for (const Case& c : cases) {
        _ITEM_INFO it{};
        it.nItemID = c.id;
        // The kind is a 16-bit value written straight to byte 52 of the record, so the size copied
        // must stay that of int16_t.
        std::memcpy(reinterpret_cast<uint8_t*>(&it) + 52, &c.kind, sizeof c.kind);
        EXPECT_EQ(slotdraw::ClassMarkFrame(it, false), c.full) << c.id << " kind " << c.kind;
        EXPECT_EQ(slotdraw::ClassMarkFrame(it, true), c.shortList) << c.id << " kind " << c.kind;
    }
    // The item manager is global, so an empty file replaces the records made here. The loop uses
    // EXPECT, which lets a failed case still reach this line.
    const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(empty.data(), empty.size());
}

}  // namespace
