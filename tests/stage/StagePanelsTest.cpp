// The choice window, the feature panel fillers (entry list, history, ranking, tag gauge,
// recipes, grouped entries) and the dialog operations, each fed the bytes of our own writer.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "MouseStageFixture.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "net/GameHeader.h"
#include "stage/MyStageChoiceWindow.h"
#include "stage/MyStageMouse.h"
#include "support/FieldDelivery.h"
#include "support/SaleGroupWriter.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/ScopedTextTables.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"

namespace {

using fixture::MouseStage;
using Bytes = std::vector<uint8_t>;

// Builds a zeroed message of `size` bytes, writes the game header, then stores each value
// little-endian at its offset. Offsets count from the start of the message, header included, and
// one `width` holds for all fields: {16, 1000} with width 2 puts E8 at byte 16 and 03 at byte 17.
// Nothing is clipped, so offset + width must not exceed `size`.
Bytes PanelMessage(uint16_t id, size_t size, std::initializer_list<std::pair<int, int64_t>> fields, int width = 4) {
    Bytes b(size, 0);
    WriteGameHeader(b.data(), kGameMagic, id, static_cast<uint16_t>(size), 0);
    for (auto [offset, v] : fields)
        for (int i = 0; i < width; ++i) b[offset + i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
}

class StagePanels : public MouseStage {
protected:
    // Gives an empty string for a missing control as well as for one without text, so a test that
    // expects u"" must have added the static first.
    static std::u16string Text(CGUIDialog& d, int id) {
        CGUIStatic* s = d.GetStatic(id);
        return s && s->GetText() ? std::u16string(s->GetText()) : std::u16string();
    }
    // The expectations below quote these strings: "%d / %d" yields the gauge's "50 / 0", "done"
    // appears in the history and "yes" and "no" in the ranking. Changing a text here means
    // changing those checks too. As a fixture member the table is set up anew for each test.
    fixture::ScopedTextTables texts{{{1146372, "%d / %d"}, {1065213, "Since %d-%d-%d %d h"}, {101201, "open"},
                                     {101202, "done"}, {1065216, "yes"}, {1065217, "no"}, {1010090, "No GM"},
                                     {1022005, "Too short"}, {1022042, "Filtered"}},
                                    {}};
};

TEST_F(StagePanels, TheChoiceWindowStartsWithTheFirstOptionTickedAndFocused) {
    ReplaceChoiceWindow(stage->m_pChoiceWindow);
    CGUIDialog& d = stage->m_pChoiceWindow->m_Dialog;
    EXPECT_EQ(d.m_nID, 50501);
    EXPECT_TRUE(d.IsVisible());
    EXPECT_TRUE(d.m_bFocus);
    for (int id = 50508; id <= 50511; ++id) EXPECT_EQ(Text(d, id), u"") << id;
    // All four buttons share group 1, and the loop demands that 50504 is checked and the other
    // three are not.
    for (int id = 50504; id <= 50507; ++id) {
        CGUIRadioButton* r = d.GetRadioButton(id);
        ASSERT_NE(r, nullptr) << id;
        EXPECT_EQ(r->m_nButtonGroup, 1);
        EXPECT_EQ(r->GetChecked(), id == 50504) << id;
    }
    EXPECT_EQ(d.FindControl(50503)->m_x, 106);
    EXPECT_EQ(d.FindControl(50511)->m_y, 108);
}

TEST_F(StagePanels, TheStagesReleaseTakesTheChoiceWindowOffTheManagerWhileItLives) {
    // Shutdown releases the stage's resources before the globals go: a window still open then
    // must leave the manager's list, not wait for the stage's own destruction.
    ReplaceChoiceWindow(stage->m_pChoiceWindow);
    // Proves the window is listed before the release; without this the loop over the manager would
    // pass even if the window had never been registered.
    ASSERT_NE(FindGameDialog(50501), nullptr);
    stage->ReleaseResources();
    EXPECT_EQ(stage->m_pChoiceWindow, nullptr);
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        EXPECT_NE(g_GUIManager.m_Dialogs.GetAt(i)->m_nID, 50501);
}

TEST_F(StagePanels, ASecondChoiceWindowReplacesTheFirst) {
    ReplaceChoiceWindow(stage->m_pChoiceWindow);
    ReplaceChoiceWindow(stage->m_pChoiceWindow);
    // Counts the matches in the manager's own list, because a lookup by id returns a single dialog
    // and would not reveal a leftover first window.
    int found = 0;
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs.GetAt(i)->m_nID == 50501) ++found;
    EXPECT_EQ(found, 1);
    EXPECT_EQ(FindGameDialog(50501), &stage->m_pChoiceWindow->m_Dialog);
    // Empties the record so that the comparison sees nothing but the click that follows.
    trace.clear();
    LDown(1, 1);
    EXPECT_EQ(trace, std::vector<int>{50501}) << "the mouse goes to the choice window while it is up";
}

// One gauge message and its expected outcome. The ratio is the points over the level's threshold:
// 999 of 1000 at level 3 gives 0.999, 100 at level 1 gives 0.5.
struct TagCase {
    int level, points;
    float ratio;
    bool pulses;
};

// Being full means a ratio of exactly 1: at level 3, 1000 points pulse, while 999 and also 1200,
// past the threshold, do not.
TEST_F(StagePanels, TheTagGaugeRatioPulsesOnlyWhenExactlyFull) {
    CGUIDialog& tag = Dialog(73001);
    for (int id : {73938, 73942, 73943, 73946, 73949}) tag.AddStatic(id, 0, 0, nullptr, 0, true);
    jSprite icon;
    stage->m_pSprTagIcon = &icon;
    for (const TagCase& c : {TagCase{3, 999, 0.999f, false}, TagCase{3, 1000, 1.0f, true},
                             TagCase{3, 1200, 1.2f, false}, TagCase{1, 100, 0.5f, false}, TagCase{7, 50, 0.0f, false}}) {
        // Width 2, because the level at 14 and the points at 16 lie two bytes apart.
        const Bytes m = PanelMessage(867, 20, {{14, c.level}, {16, c.points}}, 2);
        stage->ApplyTagState(m.data(), static_cast<int>(m.size()));
        EXPECT_FLOAT_EQ(stage->m_fTagRatio, c.ratio) << c.points;
        // Starts from a value that is neither the steady 255 nor left over from the previous case.
        // A draw that does not pulse has to write 255 itself; if it left the 200 alone, the check
        // below would take it for a pulse.
        stage->m_btnTag.fTagPulseAlpha = 200.0f;
        stage->DrawTagIcon();
        EXPECT_EQ(stage->m_btnTag.fTagPulseAlpha != 255.0f, c.pulses) << c.points;
    }
    // Reads what the last case of the loop left, so {7, 50} has to stay last.
    EXPECT_EQ(Text(tag, 73938), u"50 / 0") << "a level without a threshold gives ratio 0";
    // The stage holds a plain pointer to the local sprite, which is destroyed when the test
    // returns.
    stage->m_pSprTagIcon = nullptr;
}

TEST_F(StagePanels, TheTagResetHidesTheGaugeWhateverItsLevel) {
    CGUIDialog& tag = Dialog(73001);
    for (int id : {73938, 73942, 73943, 73946, 73949}) tag.AddStatic(id, 0, 0, nullptr, 0, true);
    Bytes m = PanelMessage(867, 20, {{14, 1}, {16, 300}}, 2);
    stage->ApplyTagState(m.data(), 20);
    EXPECT_TRUE(tag.FindControl(73942)->GetVisible());
    // The static was added at x 0, so 397 can only come from ApplyTagState placing it.
    EXPECT_EQ(tag.FindControl(73942)->m_x, 397);
    // Only byte 12 changes; level 1 and 300 points are still in the message, so the hidden
    // controls and the ratio of 0 are due to this byte alone.
    m[12] = 1;
    stage->ApplyTagState(m.data(), 20);
    for (int id : {73938, 73942, 73943, 73946}) EXPECT_FALSE(tag.FindControl(id)->GetVisible()) << id;
    EXPECT_TRUE(tag.FindControl(73949)->GetVisible());
    EXPECT_EQ(stage->m_fTagRatio, 0.0f);
}

TEST_F(StagePanels, AHistoryWithoutAPeriodStartLeavesItsStaticEmpty) {
    CGUIDialog& history = Dialog(70978);
    for (int id = 70981; id <= 71017; ++id) history.AddStatic(id, 0, 0, nullptr, 0, true);
    // An entry takes 16 bytes from offset 12: time, two values and a state. Its four statics lie
    // nine ids apart (70982, 70991, 71000, 71009), one run of ids per column. The second entry, at
    // 28, has time 0 and ends the list. The values at 156 and 160 follow the entries.
    const Bytes m = PanelMessage(792, 168, {{12, 1700000000}, {16, 12}, {20, 34}, {24, 1}, {156, 5}, {160, 6}});
    stage->FillHistoryList(m.data(), static_cast<int>(m.size()));
    EXPECT_EQ(Text(history, 70981), u"");
    EXPECT_EQ(Text(history, 70991), u"12");
    EXPECT_EQ(Text(history, 71000), u"34");
    EXPECT_EQ(Text(history, 71009), u"done");
    EXPECT_EQ(Text(history, 70983), u"") << "the list stops at the first entry without a time";
    EXPECT_FALSE(Text(history, 70982).empty());
    EXPECT_EQ(stage->m_anHistoryValues[1], 6);
    // A message cut short reads its missing bytes as 0.
    stage->FillHistoryList(m.data(), 20);
    // A size of 20 ends right before the 34 at offset 20. The buffer still holds that 34, so "0"
    // shows that the size passed in sets the limit, not the memory behind it.
    EXPECT_EQ(Text(history, 71000), u"0");
}

TEST_F(StagePanels, TheRankingRowsShowTheirFlagsAndValues) {
    CGUIDialog& rank = Dialog(71018);
    for (int id = 71021; id <= 71062; ++id) rank.AddStatic(id, 0, 0, nullptr, 0, true);
    // Each row has a pair of 4-byte values from offset 12: 11 goes to 71031 and 22 to 71051.
    Bytes m = PanelMessage(793, 120, {{12, 11}, {16, 22}, {112, 300}, {116, 400}});
    // The flags are single bytes, two to a row, so they are set by hand: 92 and 93 belong to the
    // first row (71021 and 71041), 94 to the second row's 71022.
    m[92] = 1, m[93] = 0, m[94] = 5;
    stage->FillRankingList(m.data(), static_cast<int>(m.size()));
    EXPECT_EQ(Text(rank, 71021), u"yes");
    EXPECT_EQ(Text(rank, 71041), u"no");
    EXPECT_EQ(Text(rank, 71022), u"") << "a flag other than 0 or 1 has no text";
    EXPECT_EQ(Text(rank, 71031), u"11");
    EXPECT_EQ(Text(rank, 71051), u"22");
    EXPECT_EQ(Text(rank, 71062), u"400");
}

TEST_F(StagePanels, TheEntryListSkipsEmptyEntriesAndStaysInsideTheMessage) {
    CGUIDialog& d = Dialog(70692);
    CGUIListBoxMCol* list = nullptr;
    d.AddListBoxMCol(70703, 0, 0, 100, 20, 5, &list);
    ASSERT_NE(list, nullptr);
    d.AddStatic(70710, 0, 0, nullptr, 0, true);
    // A 16-byte lead-in, then three entries of 252 bytes, 772 in all.
    Bytes m(16 + 3 * 252, 0);
    WriteGameHeader(m.data(), kGameMagic, 803, static_cast<uint16_t>(m.size()), 0);
    m[16] = 1;              // entry 0
    // Only the eighth byte is set, so an entry counts as filled by more than its first byte.
    m[16 + 2 * 252 + 7] = 1;  // entry 2; entry 1 is empty
    // With 771 bytes, the marked byte of entry 2 lies inside the message and only its last byte is
    // missing; the entry is still left out as a whole.
    stage->FillEntryList(m.data(), static_cast<int>(m.size()) - 1);  // entry 2 arrived cut short
    EXPECT_NE(list->GetList2Item(0), nullptr);
    EXPECT_EQ(list->GetList2Item(1), nullptr);
    EXPECT_EQ(Text(d, 70710), u"1");
    stage->FillEntryList(m.data(), static_cast<int>(m.size()));
    // With the full size entry 2 becomes row 1, not row 2, since skipped entries leave no gap in
    // the list.
    EXPECT_NE(list->GetList2Item(1), nullptr);
}

TEST_F(StagePanels, MessageFiveEightyEightEmptiesTheGroupedEntriesBeforeItRefillsThem) {
    g_MyInfoState.m_bLoaded = true;  // the money message that ends the delivery is taken
    Start();
    // Kept so that both can be put back after the delivery and later tests find them as they were.
    const int action = g_nCashButtonAction, timer = g_nCashButtonTimer;
    GroupedListEntry* entries = g_MyStage.m_aGroupedEntries;
    // What an earlier list left in an entry the new one does not use.
    entries[3].vecSub.resize(4);
    // Entry 3 lies beyond the single group delivered below, so these leftovers go away only if the
    // message empties entries it does not fill.
    entries[3].vecA.push_back(9);
    entries[3].anHeader[1] = 5;
    std::strcpy(entries[3].aszNames[0], "group");
    const Bytes groups = fixture::SaleGroupsPacket({{9650071, 3, "Spring box", {{8110001, 30, 0}, {8010001, 7, 0}}}});
    const bool delivered = fixture::DeliverInOrder(peer, {groups}, true);
    // A copy, because the clean-up below resets the entries before the expectations run.
    const GroupedListEntry spring = entries[0];
    const int count = g_MyStage.m_nItemGroupCount;
    // The result is gathered in a flag and checked after the clean-up. The loop starts at 1
    // because entry 0 holds the delivered group, and the name arrays are compared over their full
    // length, not just up to a terminator.
    bool restFresh = true;
    const GroupedListEntry fresh;
    for (int i = 1; i < MyStage::kGroupedEntries; ++i) {
        const GroupedListEntry& g = entries[i];
        restFresh = restFresh && g.vecA.empty() && g.vecB.empty() && g.vecSub.empty() && g.nValue == 0 &&
                    g.anHeader[1] == 0 && std::memcmp(g.aszNames, fresh.aszNames, sizeof fresh.aszNames) == 0;
    }
    // The clean-up of the global stage comes before the first ASSERT, since a failed ASSERT leaves
    // the test at once and would skip it.
    for (int i = 0; i < MyStage::kGroupedEntries; ++i) entries[i].Reset();
    g_MyStage.m_nItemGroupCount = 0;
    g_MyStage.m_abItemGroupRecord.clear();
    g_nCashButtonAction = action, g_nCashButtonTimer = timer;
    ASSERT_TRUE(delivered);
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(spring.aszNames[1], "Spring box");
    EXPECT_EQ(spring.anHeader[0], 3) << "the stock";
    EXPECT_EQ(spring.vecA.size(), 2u) << "its two contents";
    // One block for the group plus one for each of its two contents makes 3.
    EXPECT_EQ(spring.vecSub.size(), 3u) << "its own block and its contents'";
    EXPECT_TRUE(restFresh) << "the entries the list does not use are emptied";
}

TEST_F(StagePanels, TheOperationFeeFollowsItsKindAndIsWideEnough) {
    CGUIDialog& d = Dialog(15302);
    d.AddStatic(15308, 0, 0, nullptr, 0, true);
    EXPECT_EQ(stage->ShowOperationFee(3, 0, 1, 2), 100000);
    EXPECT_EQ(Text(d, 15308), u"100,000");
    // Clearing the third argument turns the special fee into the plain one: for a count of 2, 600
    // instead of 100,000.
    EXPECT_EQ(stage->ShowOperationFee(3, 0, 0, 2), 600);
    EXPECT_EQ(Text(d, 15308), u"600");
    // Relies on the 600 from the call before: kind 6 returns 0 but leaves the static's text alone.
    EXPECT_EQ(stage->ShowOperationFee(6, 0, 1, 2), 0);
    EXPECT_EQ(Text(d, 15308), u"600") << "kind 6 shows nothing";
    // 5,000 of kind 1 special is 2,500,000,000: more than 32 bits hold, shown whole.
    stage->ShowOperationFee(1, 0, 1, 5000);
    // The amount is above 2,147,483,647, the most a signed 32-bit integer holds, so a sum kept in
    // one could not show these digits.
    EXPECT_EQ(Text(d, 15308), u"2,500,000,000");
}

// The cut falls one character before the colon, whatever that character is. In "Rowan : hello" the
// colon is at index 6 and five characters remain, dropping the space; in "ab: hi" it is at index
// 2, so the b is lost.
TEST_F(StagePanels, TheListLinePrefillTakesTheTextBeforeTheColonsCharacter) {
    CGUIDialog& d = Dialog(37770);
    CGUIIMEEditBox* edit = nullptr;
    d.AddIMEEditBox(37771, u"", 40, 200, 0, 0, 100, 16, true, &edit);
    ASSERT_NE(edit, nullptr);
    auto prefill = [&](const char16_t* line) {
        stage->PrefillDialog37770(line);
        char16_t out[64] = {};
        edit->GetText(out, 64);
        return std::u16string(out);
    };
    EXPECT_EQ(prefill(u"Rowan : hello"), u"Rowan");
    EXPECT_EQ(prefill(u"ab: hi"), u"a");
    // Runs after a call that left "a" in the box, so the empty result also shows that a line
    // without a colon clears the old text.
    EXPECT_EQ(prefill(u"no colon here"), u"");
}

TEST_F(StagePanels, ShowDialog29526WithFlag2ChangesNothing) {
    CGUIDialog& d = Dialog(29526, false);
    // Flag 2 has to be tried first, while the dialog is still hidden and the time still 0; after
    // flag 1 there would be no untouched state to compare with.
    stage->ShowDialog29526(4, 2);
    EXPECT_FALSE(d.IsVisible());
    EXPECT_EQ(stage->m_nDialog29526Time, 0);
    stage->ShowDialog29526(4, 1);
    EXPECT_TRUE(d.IsVisible());
    EXPECT_EQ(stage->m_nDialog29526Time, 1200);
    EXPECT_EQ(stage->m_nDialog29526Entry, 4);
}

TEST_F(StagePanels, TheItemPanelSlotsOfMode4StayAsTheyWere) {
    CGUIDialog& d = Dialog(800018);
    for (int id = 800025; id <= 800027; ++id) d.AddSlot(id, 0, 0, 0, 32, 32, true);
    // Mode 1 fills the slots first, so that there is something for mode 4 to leave unchanged.
    stage->SetItemPanelSlots(1);
    stage->SetItemPanelSlots(4);
    EXPECT_EQ(d.GetSlot(800025)->m_nShownId, 8844028);
    EXPECT_EQ(d.GetSlot(800027)->m_nShownId, 8844101);
    EXPECT_EQ(d.GetSlot(800027)->m_nSourcePage, 9999);
    stage->SetItemPanelSlots(2);
    EXPECT_EQ(d.GetSlot(800026)->m_nShownId, 8844102);
    // 8844101 is still the item mode 1 put there, carried through modes 4 and 2.
    EXPECT_EQ(d.GetSlot(800027)->m_nShownId, 8844101) << "mode 2 leaves the third slot";
    stage->ClearItemPanelSlots();
    EXPECT_EQ(d.GetSlot(800025)->m_nShownId, -1);
}

TEST_F(StagePanels, TheSelectionBlockResetForgetsEveryField) {
    MyStage::SelectionBlock& b = stage->m_SelectionBlock;
    b.wValue = 7;
    // Any non-null pointer will do; the block's own address is at hand.
    b.pTarget = &b;
    b.nFirstId = 12, b.nSecondId = 13;
    b.byKind = 2;
    // Fills the whole array without a terminator, so the loop at the end catches a reset that
    // clears only the first character.
    std::memset(b.abName, 'n', sizeof b.abName);
    stage->ResetSelectionBlock();
    EXPECT_EQ(b.wValue, 0);
    EXPECT_EQ(b.pTarget, nullptr);
    // The two ids reset to -1 and the kind to 255, not to 0, so zeroing the block with memset
    // would fail here.
    EXPECT_EQ(b.nFirstId, -1);
    EXPECT_EQ(b.nSecondId, -1);
    EXPECT_EQ(b.byKind, 255);
    for (uint8_t c : b.abName) ASSERT_EQ(c, 0);
}

// The recipe table of three records written out of order; the message's characters follow
// the ascending ids.
TEST_F(StagePanels, TheRecipeListTakesOnlyTheOnesInAscendingIdOrderAndStopsWithTheMessage) {
    fixture::FixtureDir dir{"recipes"};
    fixture::TblWriter table(fixture::TblLayout(75, 4, {8, 20}));
    for (int id : {30, 10, 20}) table.Row(fixture::TblGeneratedRow(fixture::TblLayout(75, 4, {8, 20}), id, "r", id));
    dir.Write("zKorea/Chart/tb_RecipeList.tbl", table.Bytes());
    // The global will point at a local table, so the old pointer is restored at the end, before
    // `recipes` is destroyed.
    RecycleTbl* saved = g_pRecycleTbl;
    RecycleTbl recipes;
    fixture::LoadFromFixtureFolder(dir.Path(), [&] { ASSERT_TRUE(recipes.Load()); });
    g_pRecycleTbl = &recipes;
    CGUIDialog& d = Dialog(70755);
    CGUIListBox* list = nullptr;
    ASSERT_TRUE(d.AddListBox(70759, 0, 0, 200, 100, nullptr, 0, &list));
    for (int id = 70762; id <= 70770; ++id) d.AddSlot(id, 0, 0, 0, 32, 32, true);
    d.AddStatic(70761, 0, 0, nullptr, 0, true);
    // The old text and the filled slot are planted so that the checks after the loop can see the
    // refresh clear them.
    d.GetStatic(70761)->SetText(u"old");
    d.GetSlot(70765)->SetSlot(8000001, 1, 2);
    // Collects the listed ids in row order, stopping at the first row that has no item.
    auto ids = [&] {
        std::vector<uint32_t> out;
        for (int i = 0; list->GetList2Item(i); ++i) out.push_back(list->GetList2Item(i)->adwHeader[0]);
        return out;
    };
    struct Case {
        std::string marks;
        std::vector<uint32_t> listed;
    };
    // Characters pair with ids 10, 20, 30, and only a '1' lists the recipe: "121" gives 10 and 30,
    // "21" gives 20 and has no mark for 30. The cases share one list box, so "000" after a filled
    // list also shows that old rows are removed.
    for (const Case& c : {Case{"121", {10, 30}}, Case{"000", {}}, Case{"1 1", {10, 30}}, Case{"21", {20}},
                          Case{"11", {10, 20}} /* the third record's mark never arrived */}) {
        // The marks start right after the 12-byte header and carry no terminator; the message size
        // alone tells where they end.
        Bytes m(12 + c.marks.size(), 0);
        WriteGameHeader(m.data(), kGameMagic, 765, static_cast<uint16_t>(m.size()), 0);
        std::memcpy(m.data() + 12, c.marks.data(), c.marks.size());
        stage->RefreshRecipeList(m.data(), static_cast<int>(m.size()));
        EXPECT_EQ(ids(), c.listed) << c.marks;
    }
    EXPECT_EQ(Text(d, 70761), u"");
    EXPECT_EQ(d.GetSlot(70765)->m_nShownId, -1);
    g_pRecycleTbl = saved;
}

// The messages come from the loopback field server, wrapped in LZF, through the dispatcher.
TEST_F(StagePanels, TheFieldMessagesFillThePanelsThroughTheDispatcher) {
    g_MyInfoState.m_bLoaded = true;  // the money message that ends the delivery is taken
    Start();
    CGUIDialog& tag = Dialog(73001);
    for (int id : {73938, 73942, 73943, 73946, 73949}) tag.AddStatic(id, 0, 0, nullptr, 0, true);
    CGUIDialog& history = Dialog(70978, false);
    for (int id = 70981; id <= 71017; ++id) history.AddStatic(id, 0, 0, nullptr, 0, true);
    CGUIDialog& rank = Dialog(71018, false);
    for (int id = 71021; id <= 71062; ++id) rank.AddStatic(id, 0, 0, nullptr, 0, true);
    CGUIDialog& entries = Dialog(70692);
    CGUIListBoxMCol* list = nullptr;
    entries.AddListBoxMCol(70703, 0, 0, 100, 20, 5, &list);
    ASSERT_NE(list, nullptr);
    // Entry 1 of the list is the last that arrived whole; entry 2 is cut short.
    Bytes entryList(16 + 2 * 252 + 100, 0);
    WriteGameHeader(entryList.data(), kGameMagic, 803, static_cast<uint16_t>(entryList.size()), 0);
    entryList[12] = 3;  // a count above 0 fills the list
    entryList[16 + 252] = 9;
    // Entry 2 is marked as filled, so its absence from the list is due to its 100 of 252 bytes and
    // not to being empty.
    entryList[16 + 2 * 252] = 9;
    const Bytes gauge = PanelMessage(867, 20, {{14, 3}, {16, 1000}}, 2);
    const Bytes historyList = PanelMessage(792, 168, {{12, 1700000000}, {16, 12}});
    const Bytes ranking = PanelMessage(793, 120, {{12, 11}, {116, 400}});
    // The order matters: the ranking has to come after the history for the check that it hides the
    // history window.
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {entryList, gauge, historyList, ranking}, true));
    EXPECT_EQ(Text(history, 70991), u"12");
    EXPECT_FALSE(history.IsVisible()) << "the ranking hides the history window it replaces";
    EXPECT_FLOAT_EQ(g_MyStage.m_fTagRatio, 1.0f);
    EXPECT_EQ(Text(tag, 73938), u"1000 / 1000");
    EXPECT_TRUE(rank.IsVisible());
    EXPECT_EQ(Text(rank, 71031), u"11");
    EXPECT_EQ(Text(rank, 71062), u"400");
    // Entry 0 is empty, so entry 1 is the only row; entry 2, cut short, is left out.
    ASSERT_NE(list->GetList2Item(0), nullptr);
    // The 9 is the first byte of entry 1, written at offset 268, which identifies the row as that
    // entry.
    EXPECT_EQ(list->GetList2Item(0)->anKey[0], 9);
    EXPECT_EQ(list->GetList2Item(1), nullptr);
    // The gauge message left 1.0 in the global stage; it is cleared so that the next test does not
    // start with a full gauge.
    g_MyStage.m_fTagRatio = 0.0f;
}

}  // namespace
