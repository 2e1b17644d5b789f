// The feature windows' buttons the dispatcher routes: the Vaded Ezo window's pages and its
// application and the list confirmation.
#include "EventsSession.h"

#include <algorithm>

#include "features/CTraGrEvent.h"
#include "features/CChaosWarAttackDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/DialogBuild.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIIMEEditBox.h"
#include "protocol/CChannelServer.h"
#include "scenes/MyLogin.h"
#include "support/MessengerPeer.h"
#include "support/ProtocolPeers.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/minigames/EventRouting.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;
using fixture::ResetMessageBox;

// The Vaded Ezo attendance window as the engine start makes it, built and listed.
// The sprites of its controls are not loaded here: each clickable control gets a place and a
// size of its own, so that a click finds it.
void TakeAttackWindow(CChaosWarAttackDialog& window) {
    g_pChaosWarAttackDialog = &window;
    window.Create();
    window.SetLocation(0, 0);
    window.SetSize(400, 300);
    const int ids[] = {71988, 71989, 71990, 72002, 72005};
    for (int k = 0; k < 5; ++k)
        if (CGUIControl* c = window.FindControl(ids[k])) {
            c->SetLocation(10 + 40 * k, 10);
            c->SetSize(30, 20);
        }
    window.UpdateRects();
}
void DropAttackWindow(CChaosWarAttackDialog& window) {
    g_pChaosWarAttackDialog = nullptr;
    CGUIDialog::ClearFocus();
    if (const int i = g_GUIManager.m_Dialogs.IndexOf(&window); i >= 0) g_GUIManager.m_Dialogs.Remove(i);
    auto& built = BuiltGameDialogs();
    built.erase(std::remove(built.begin(), built.end(), &window), built.end());
}

class EventRouting : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        TakeAttackWindow(m_window);
        m_window.SetVisible(true);
        w = &m_window;
    }
    void TearDown() override {
        DropAttackWindow(m_window);
        ResetNpcStoreState();
        g_bStoreBuyConfirmed = false;
        EventsSession::TearDown();
    }
    bool Shows(int id) { return w->FindControl(id) && w->FindControl(id)->GetVisible(); }

    CChaosWarAttackDialog m_window;
    CGUIDialog* w = nullptr;
    fixture::ScopedTextTables m_texts{{{1060083, "You need an application form."},
                                       {1060084, "Apply now?"},
                                       {1060085, "Donate now?"},
                                       {1046027, "The donation failed."}},
                                      {}};
};

TEST_F(EventRouting, TheDonationPageOpensTheInventoryOnlyWhenItIsHidden) {
    CGUIDialog* inv = Inventory();
    Tap(w, 71989);
    EXPECT_TRUE(Shows(72002)) << "the donation page";
    EXPECT_FALSE(m_window.m_bInventoryOpenedHere) << "the inventory was open: only the page switches";
    EXPECT_TRUE(TabChecked(inv, 1));

    inv->SetVisible(false);
    Mark();
    Tap(w, 71988);
    EXPECT_FALSE(Shows(72002)) << "the ranking page";
    EXPECT_EQ(SentIds(860).size(), 1u) << "the ranking is asked for";
    Tap(w, 71989);
    EXPECT_TRUE(Shows(72002));
    EXPECT_TRUE(m_window.m_bInventoryOpenedHere);
    Tap(w, 71990);
    EXPECT_TRUE(Shows(72005)) << "the application page";
    EXPECT_FALSE(Shows(72002));
}

TEST_F(EventRouting, TheApplicationNeedsItsFormOnPageThree) {
    Tap(w, 71990);
    Tap(w, 72005);
    EXPECT_TRUE(Refused(u"You need an application form."));
    Hold(2, 0, 8860121);  // on another page it counts for nothing
    Tap(w, 72005);
    EXPECT_TRUE(Refused(u"You need an application form."));
    Hold(3, 4, 8860121);
    Tap(w, 72005);
    ASSERT_TRUE(MessageBoxShows(72006));
    Mark();
    Yes(72007);
    EXPECT_EQ(SentIds(856).size(), 1u);
    EXPECT_FALSE(Shows(72005)) << "one application a window";
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

TEST_F(EventRouting, ARefusedDonationSaysSoAndKeepsTheButton) {
    Tap(w, 71989);
    Tap(w, 72002);
    ASSERT_TRUE(MessageBoxShows(72003));
    // No slot holds an item: nothing to give.
    Yes(72004);
    EXPECT_TRUE(Refused(u"The donation failed."));
    EXPECT_TRUE(Shows(72002));
    ResetMessageBox();
    auto* slot = static_cast<CGUISlot*>(w->GetControl(CChaosWarAttackDialog::kFirstSlot, GUI_CONTROL_SLOT));
    ASSERT_NE(slot, nullptr);
    slot->SetSlot(8800001, 2, 5);
    Tap(w, 72002);
    Mark();
    Yes(72004);
    EXPECT_EQ(SentIds(858).size(), 1u);
    EXPECT_FALSE(Shows(72002));
}

TEST_F(EventRouting, WithoutTheObjectItsPagesDoNothing) {
    g_pChaosWarAttackDialog = nullptr;
    Mark();
    Tap(w, 71988);
    EXPECT_TRUE(SentIds(860).empty());
    g_pChaosWarAttackDialog = &m_window;
}

TEST_F(EventRouting, TheListConfirmSendsTheKeptValuesWidenedWithSign) {
    g_sSelItemKey = -3;
    g_sSelItemKind = 2;
    Show(u"Buy it?", 72010);
    ASSERT_TRUE(MessageBoxShows(72010));
    Yes(72011);
    const auto sent = SentIds(965);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Blank(965, 24);
    Put32(want, 12, -3);
    Put32(want, 16, 2);
    Put32(want, 20, 1);
    EXPECT_EQ(sent[0], want);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
}

// The rows that hand a click to another window or object: the trade guild board's join, the
// Vaded Ezo proposal from the NPC dialog, the plain close of a box and the messenger's first tab.
class RoutedRows : public fixture::EventsSession {
protected:
    void TearDown() override {
        g_pTraGrEvent = nullptr;
        EventsSession::TearDown();
    }
    fixture::ScopedTextTables m_texts{{{1010146, "Your entry is on its way."}}, {}};
};

TEST_F(RoutedRows, TheBoardsJoinIsSentOnceAndASecondWhileWaitingIsRefusedInItsOwnBox) {
    CTraGrEvent board;
    board.OnState(1);
    g_pTraGrEvent = &board;
    Show(u"Join?", 71912);
    Yes(71913);
    // The header alone, with the connection's sequence.
    const auto joins = SentIds(1832);
    ASSERT_EQ(joins.size(), 1u);
    ASSERT_EQ(joins[0].size(), 12u);
    EXPECT_TRUE(std::equal(joins[0].begin(), joins[0].begin() + 8, Blank(1832, 12).begin()));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    // Asked again before the answer: the refusal stays up, nothing more goes out.
    Mark();
    Show(u"Join?", 71912);
    Yes(71913);
    EXPECT_TRUE(SentIds(1832).empty());
    EXPECT_TRUE(MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Your entry is on its way.");

    // Without the board the box only closes.
    ResetMessageBox();
    g_pTraGrEvent = nullptr;
    Show(u"Join?", 71912);
    Yes(71913);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(SentIds(1832).empty());
}

TEST_F(RoutedRows, TheProposalClosesTheNpcDialogAndOpensTheWarWindow) {
    CGUIDialog* npc = Window(40000, 0, 0, 300, 200);
    CGUIButton* propose = Btn(npc, 71986);
    // Without the window the click changes nothing.
    Tap(npc, 71986);
    EXPECT_TRUE(npc->IsVisible());
    CChaosWarAttackDialog window;
    TakeAttackWindow(window);
    Mark();
    ClickOn(propose);
    EXPECT_FALSE(npc->IsVisible());
    EXPECT_TRUE(window.IsVisible()) << "the proposal window opens on its ranking page";
    EXPECT_EQ(SentIds(860).size(), 1u);
    CGUIDialog* top = g_GUIManager.Topmost();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->m_bFocus) << "the topmost window takes the keys";
    DropAttackWindow(window);
}

TEST_F(RoutedRows, TheBoxesSecondButtonOnlyClosesIt) {
    Show(u"Expand it?", 71697);
    ASSERT_TRUE(MessageBoxShows(71697));
    Yes(71699);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(SentSoFar().empty());
}

TEST_F(RoutedRows, TheMessengersFirstTabAsksForTheFriendsOnlyWhenTheirListWasHidden) {
    ASSERT_TRUE(StartMessenger());
    CGUIDialog* w = Window(71300, 0, 0, 420, 380);
    CGUIRadioButton* tab = nullptr;
    ASSERT_TRUE(w->AddRadioButton(71301, 1, 10, 10, Sprite({{40, 20, 0x808080}, {40, 20, 0xFFFFFF}}), 0, true, false, &tab));
    CGUIListBox* friends = nullptr;
    ASSERT_TRUE(w->AddListBox(71312, 10, 60, 300, 200, nullptr, 0));
    friends = static_cast<CGUIListBox*>(w->GetControl(71312, GUI_CONTROL_LISTBOX));
    ASSERT_NE(friends, nullptr);
    friends->SetVisible(false);
    w->UpdateRects();
    ClickOn(tab);
    ASSERT_EQ(MessengerSent(3600, 1).size(), 1u);
    EXPECT_EQ(MessengerSent(3600, 1)[0], (Bytes{0x10, 0x0E}));
    EXPECT_TRUE(friends->GetVisible());
    // The list is up now: the tab's event again asks nothing.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71301, tab);
    fixture::PumpMessagesUntil([] { return false; }, 100);
    EXPECT_EQ(messenger.RequestsOf(3600).size(), 1u);
    EXPECT_TRUE(w->IsVisible());
}

}  // namespace
