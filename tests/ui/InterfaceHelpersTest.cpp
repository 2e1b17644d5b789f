// The shared dialog helpers: the views of dialog 15302, the warp preparation and the friend
// list's sort orders.
#include "ui/InterfaceHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "core/MapNumbers.h"
#include "ui/events/minigames/Attendance.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIRadioButton.h"
#include "support/GuiHarness.h"

namespace {

// Runs the shared dialog helpers against small hand-built dialogs and checks which controls show
// and which global flags change. SetUp builds a stand-alone dialog 15302 with three radio tabs and
// its page statics, and the view tests switch pages and compare what Shown reports. The warp,
// quest panel and event window tests build further dialogs by id, since the helpers take no dialog
// pointer. The flags they change are globals that outlast a test, so TearDown puts them back. The
// friend sort tests need no dialog and work on flat byte buffers.
class InterfaceHelpersTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        m_d = MakeDialog(15302, 0, 0, 400, 400);
        m_d->AddRadioButton(15304, 1, 0, 0, nullptr, 0, true, false);
        m_d->AddRadioButton(15312, 1, 0, 0, nullptr, 0, true, false);
        m_d->AddRadioButton(15330, 1, 0, 0, nullptr, 0, true, false);
        // Gives every id named in the view table a control: 30 ids less three make 27 statics.
        // 15312 and 15330 are skipped because they already exist as radio buttons, and a second
        // control with the same id would make lookups by id ambiguous.
        for (int id = 15305; id <= 15334; ++id)
            if (id != 15311 && id != 15312 && id != 15330) m_d->AddStatic(id, 0, 0, nullptr, 0, true);
    }
    void TearDown() override {
        g_bWarpBlocked = g_bWarpPending = false;
        g_bQuestPanelsHiddenByEvent = false;
        g_nTheme = g_nStage = 0;
        GuiHarness::TearDown();
    }
    // Lists the visible page controls in the dialog's own order, which need not be ascending, so a
    // comparison with a hand-written list has to sort first. The three tabs are left out because
    // they stay on screen in every view.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (int i = 0; i < m_d->GetControlCount(); ++i)
            if (m_d->GetControlAt(i)->GetVisible() && m_d->GetControlAt(i)->m_nID != 15304 &&
                m_d->GetControlAt(i)->m_nID != 15312 && m_d->GetControlAt(i)->m_nID != 15330)
                ids.push_back(m_d->GetControlAt(i)->m_nID);
        return ids;
    }
    // Both ends are included: Range(15305, 15310) gives six ids.
    static std::vector<int> Range(int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i) v.push_back(i);
        return v;
    }
    CGUIDialog* m_d = nullptr;
};

TEST_F(InterfaceHelpersTest, TheThreeViewsOfDialog15302FollowTheTable) {
    std::vector<int> view0 = Range(15305, 15310);
    view0.push_back(15328);
    std::vector<int> view1 = Range(15313, 15327);
    view1.push_back(15329);
    view1.push_back(15334);
    const std::vector<int> view2 = {15310, 15328, 15331, 15332, 15333};
    const struct {
        int view;
        std::vector<int> shown;
        // Id of the one tab that must be checked; the other two must be unchecked.
        int checked;
    } cases[] = {{0, view0, 15304}, {1, view1, 15312}, {2, view2, 15330},
                 // Back from the pet page, only the page's own tab stays chosen.
                 {0, view0, 15304}, {2, view2, 15330}, {1, view1, 15312}};
    // Each case starts from the state the previous one left, so the order 0, 1, 2, 0, 2, 1 also
    // tests that a switch hides the controls of the page before. The table has to end with view 1,
    // because the selection check after the loop relies on it.
    for (const auto& c : cases) {
        SetDialog15302View(c.view);
        std::vector<int> shown = Shown();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown) << c.view;
        for (int tab : {15304, 15312, 15330}) EXPECT_EQ(m_d->GetRadioButton(tab)->GetChecked(), tab == c.checked) << c.view;
        EXPECT_EQ(g_nDialog15302View, c.view);
    }
    EXPECT_EQ(g_nDialog15302Selected, -1) << "view 1 resets the selection";
}

// 5 is none of the three views, so the page and the stored view number must stay at 1 while the
// pending input still drops from 7 to 0.
TEST_F(InterfaceHelpersTest, AnotherViewOnlyClearsThePendingInput) {
    SetDialog15302View(1);
    const std::vector<int> before = Shown();
    g_nDialog15302PendingInput = 7;
    SetDialog15302View(5);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(g_nDialog15302View, 1);
    EXPECT_EQ(g_nDialog15302PendingInput, 0);
}

// The refused call comes first, while the shop window is open, to show that a blocked warp has no
// side effects: the window stays open and nothing becomes pending. The same setup then succeeds
// once the block is lifted.
TEST_F(InterfaceHelpersTest, AWarpIsPreparedOnlyWhenNotBlocked) {
    CGUIDialog* shop = MakeDialog(27000, 0, 0, 10, 10);
    shop->SetVisible(true);
    g_bWarpPending = false;  // whatever a warp before left
    g_bWarpBlocked = true;
    EXPECT_FALSE(PrepareWarp());
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_FALSE(g_bWarpPending);
    g_bWarpBlocked = false;
    EXPECT_TRUE(PrepareWarp());
    EXPECT_FALSE(shop->IsVisible());
    EXPECT_TRUE(g_bWarpPending);
    g_bWarpPending = false;
}

TEST_F(InterfaceHelpersTest, EventWindowsHideTheQuestPanelsAndBringTheQuestWindowBackAtTheRightEdge) {
    CGUIDialog* quest = MakeDialog(16000, 40, 120, 250, 300);
    CGUIDialog* notice = MakeDialog(kQuestNoticeDialogId, 0, 0, 100, 50);
    // The list starts empty, so any size above zero after the window returns must come from the
    // refresh.
    CGUIListBox* list = nullptr;
    ASSERT_TRUE(quest->AddListBox(16056, 0, 0, 240, 200, nullptr, 0, &list));
    quest->SetVisible(true);
    notice->SetVisible(true);
    EXPECT_TRUE(IsQuestPanelShown());
    HideQuestPanels(true);
    EXPECT_FALSE(quest->IsVisible());
    EXPECT_FALSE(notice->IsVisible());
    EXPECT_TRUE(g_bQuestPanelsHiddenByEvent);
    EXPECT_FALSE(IsQuestPanelShown());
    HideQuestPanels(false);
    EXPECT_FALSE(g_bQuestPanelsHiddenByEvent);
    EXPECT_TRUE(quest->IsVisible());
    EXPECT_FALSE(notice->IsVisible()) << "only the quest window comes back";
    // The window is 250 wide, so on a 1024-pixel screen its left edge would land at 774. Its
    // height on the screen, 120, is kept.
    EXPECT_EQ(quest->m_x, GetScreenWidth() - 250);
    EXPECT_EQ(quest->m_y, 120);
    EXPECT_GT(list->GetSize(), 0) << "the quest window is refreshed";
    notice->SetVisible(true);
    quest->SetVisible(false);
    EXPECT_TRUE(IsQuestPanelShown()) << "the notice alone counts";
}

TEST_F(InterfaceHelpersTest, TheLeagueArenaMapsKeepTheQuestPanelsAsTheyAre) {
    CGUIDialog* quest = MakeDialog(16000, 40, 120, 250, 300);
    // The cases sit on both sides of each limit: with theme 105, stages 11 and 20 are inside and
    // 10 and 21 outside. Stage 15 under theme 104 shows that the stage alone is not enough.
    const struct {
        int theme, stage;
        bool arena;
    } cases[] = {{105, 11, true}, {105, 20, true}, {105, 10, false}, {105, 21, false}, {104, 15, false}};
    for (const auto& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        // A case outside the arena sets this flag and hides the window, so both are put back
        // before each case.
        g_bQuestPanelsHiddenByEvent = false;
        quest->SetVisible(true);
        HideQuestPanels(true);
        EXPECT_EQ(quest->IsVisible(), c.arena) << c.theme << " " << c.stage;
        EXPECT_EQ(g_bQuestPanelsHiddenByEvent, !c.arena) << c.theme << " " << c.stage;
    }
}

TEST_F(InterfaceHelpersTest, TheEventWindowGoesBackToItsEmptyFirstView) {
    CGUIDialog* d = MakeDialog(73001, 0, 0, 600, 400);
    std::vector<int> hidden;
    // Pairs are inclusive id ranges; a single id is written with the same number twice.
    for (auto [a, b] : {std::pair{73901, 73908}, {71106, 71114}, {71149, 71149}, {71736, 71736}, {71920, 71923},
                        {71925, 71964}, {73921, 73935}, {73938, 73943}, {73946, 73946}, {73949, 73949}})
        for (int id = a; id <= b; ++id) hidden.push_back(id);
    for (int id : hidden) d->AddStatic(id, 0, 0, nullptr, 0, true);
    const int buttons[] = {73003, 73004, 73005, 73008, 73012, 73014, 73015};
    for (int id : buttons) {
        CGUIButton* b = nullptr;
        d->AddButton(id, 0, 0, nullptr, 0, true, &b);
        // Set by hand so that the reset has a hover state to clear; otherwise the later check
        // would pass without it.
        b->m_bMouseOver = true;
    }
    // Most of these ids lie directly beside a hidden range or button, such as 71924 between 71923
    // and 71925, so a range that is one too wide fails here.
    const int kept[] = {73002, 73006, 73909, 71115, 71924, 71965, 73920, 73944, 73947};
    for (int id : kept) d->AddStatic(id, 0, 0, nullptr, 0, true);
    CGUIListBoxMCol *calendar = nullptr, *rewardsA = nullptr, *rewardsB = nullptr;
    ASSERT_TRUE(d->AddListBoxMCol(71682, 0, 0, 50, 20, 4, &calendar));
    ASSERT_TRUE(d->AddListBoxMCol(73936, 0, 0, 50, 20, 4, &rewardsA));
    ASSERT_TRUE(d->AddListBoxMCol(73937, 0, 0, 50, 20, 4, &rewardsB));
    // Each list gets one entry of its own kind, so that an empty result after the reset means the
    // entry was removed.
    calendar->AddList7Item(0, CalendarDayEntry{});
    rewardsA->AddList8Item(0, LevelRewardEntry{});
    rewardsB->AddList9Item(0, LevelRewardEntry{});
    for (CGUIControl* c : {static_cast<CGUIControl*>(calendar), static_cast<CGUIControl*>(rewardsA),
                           static_cast<CGUIControl*>(rewardsB)})
        c->SetVisible(true);
    // PageAskedFlag gives a pointer to the stored flag of a button id, so the test can set the
    // flags here and read the same ones after the reset.
    for (int id : {73003, 73004, 73005, 73008, 73012, 73014, 73015}) *PageAskedFlag(id) = true;

    ResetDialog73001();
    for (int id : hidden) EXPECT_FALSE(d->FindControl(id)->GetVisible()) << id;
    for (int id : buttons) {
        EXPECT_FALSE(d->GetButton(id)->GetVisible()) << id;
        EXPECT_FALSE(d->GetButton(id)->m_bMouseOver) << id;
    }
    for (int id : kept) EXPECT_TRUE(d->FindControl(id)->GetVisible()) << id;
    EXPECT_EQ(calendar->GetList7Item(0), nullptr);
    EXPECT_EQ(rewardsA->GetList8Item(0), nullptr);
    EXPECT_EQ(rewardsB->GetList9Item(0), nullptr);
    EXPECT_TRUE(calendar->GetVisible()) << "the calendar is emptied, not hidden";
    EXPECT_FALSE(rewardsA->GetVisible());
    EXPECT_FALSE(rewardsB->GetVisible());
    for (int id : {73003, 73004, 73005, 73008, 73012, 73014, 73015}) EXPECT_FALSE(*PageAskedFlag(id)) << id;
}

// Builds one zero-filled friend record: the name from byte 0, a 32-bit number at byte 20 and
// single bytes at 28 and 33. At most 19 name bytes are copied, so byte 19 stays zero and ends the
// string.
std::vector<uint8_t> Record(const char* name, int32_t number, uint8_t b28, uint8_t b33) {
    std::vector<uint8_t> r(kFriendRecordBytes, 0);
    std::strncpy(reinterpret_cast<char*>(r.data()), name, 19);
    std::memcpy(r.data() + 20, &number, 4);
    r[28] = b28;
    r[33] = b33;
    return r;
}

TEST_F(InterfaceHelpersTest, TheFriendSortIsStableAndCounts255As127) {
    const std::vector<std::vector<uint8_t>> recs = {Record("cy", 3, 255, 1), Record("al", 1, 100, 2),
                                                   Record("bo", 2, 127, 1), Record("di", 2, 200, 0)};
    // Sorts a fresh copy for each call, so stability is judged against the order cy, al, bo, di
    // and not against an earlier result. It returns the first two letters of each name.
    auto sorted = [&](int key, bool desc) {
        std::vector<uint8_t> flat;
        for (const auto& r : recs) flat.insert(flat.end(), r.begin(), r.end());
        SortFriendRecords(flat.data(), recs.size(), key, desc);
        std::string names;
        for (size_t i = 0; i < recs.size(); ++i) names += std::string(reinterpret_cast<const char*>(&flat[i * kFriendRecordBytes]), 2) + " ";
        return names;
    };
    // Key 0 is the number at byte 20: al 1, then bo and di with 2 in their input order, then cy 3.
    EXPECT_EQ(sorted(0, false), "al bo di cy ");
    EXPECT_EQ(sorted(0, true), "cy bo di al ") << "descending keeps equal records in order";
    EXPECT_EQ(sorted(1, false), "al bo cy di ");
    // Key 3 is byte 28: al 100, cy 255 taken as 127, bo 127, di 200. Only 255 is mapped; 200 still
    // sorts above 127.
    EXPECT_EQ(sorted(3, false), "al cy bo di ") << "255 counts as 127 and keeps its place before the other 127";
    // Key 5 is byte 33, where cy and bo tie at 1 and keep their order.
    EXPECT_EQ(sorted(5, false), "di cy bo al ");
    EXPECT_EQ(sorted(2, false), "cy al bo di ") << "keys of the key list leave the records alone";
}

TEST_F(InterfaceHelpersTest, TheKeyListSortsByNarrowOrWideName) {
    auto key = [](const char* narrow, std::u16string wide) {
        std::vector<uint8_t> k(kFriendKeyBytes, 0);
        std::strncpy(reinterpret_cast<char*>(k.data()), narrow, 19);
        // Stores the wide name from byte 20 as 16-bit units, low byte first. The bound asks for
        // room for both bytes of a unit, so a long name is cut at a whole unit.
        for (size_t i = 0; i < wide.size() && 20 + 2 * i + 1 < kFriendKeyBytes; ++i) {
            k[20 + 2 * i] = static_cast<uint8_t>(wide[i] & 0xFF);
            k[21 + 2 * i] = static_cast<uint8_t>(wide[i] >> 8);
        }
        return k;
    };
    std::vector<uint8_t> flat;
    for (const auto& k : {key("b", u"\uAC00"), key("a", u"z"), key("c", u"\u0100")}) flat.insert(flat.end(), k.begin(), k.end());
    std::vector<uint8_t> byNarrow = flat, byWide = flat;
    SortFriendKeys(byNarrow.data(), 3, 2, false);
    // The steps of 64 are the size of one key record, so these three bytes are the first letters
    // of the narrow names.
    EXPECT_EQ(std::string({char(byNarrow[0]), char(byNarrow[64]), char(byNarrow[128])}), "abc");
    SortFriendKeys(byWide.data(), 3, 4, false);
    // The wide names begin with 0x007A for a, 0x0100 for c and 0xAC00 for b. Signed units would
    // put b first, and comparing the stored bytes in order would give c, b, a.
    EXPECT_EQ(std::string({char(byWide[0]), char(byWide[64]), char(byWide[128])}), "acb") << "unsigned 16-bit units";
}

}  // namespace
