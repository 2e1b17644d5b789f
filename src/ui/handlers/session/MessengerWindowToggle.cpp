// The main menu's messenger button: the status table reset, the friend list and mentor list
// asked for before the window opens, and the window's first tab shown.
#include <cstring>

#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CTraGrEvent.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "protocol/CGembleSystem.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "ui/DialogBuild.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/messenger/MessengerPageControls.h"
#include "ui/handlers/session/MainMenuWindows.h"
#include "ui/events/LeavingSequences.h"

MessengerStatusEntry g_aMessengerStatus[50];

namespace {

constexpr int kMessenger = 71300, kMessengerWindowToggleFriendList = 71312, kFriendMenu = 71322, kFirstTab = 71301, kServerTab = 71307;
// The other pages' lists, the mentor page's among them: a window closed on that page opens on
// the friend list alone.
constexpr int kOtherLists[] = {71338, 71349, 71355, 71402, 71416, 71423, 71483, 71560, 71567};

void ShowMessengerControl(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}

void ResetMessengerStatus() {
    for (MessengerStatusEntry& e : g_aMessengerStatus) {
        std::memset(&e, 0, sizeof e);
        e.nOne = 1;
        e.nMinusOne = -1;
        e.abyMarks[0] = 255;
        e.abyMarks[2] = 255;
        e.byLast = 255;
    }
}

// The mentor page's buttons, made once and kept hidden until that page shows them.
void AddMentorButtons(CGUIDialog& d) {
    const struct {
        int id, x, y;
        const char16_t* file;
    } buttons[] = {{71579, 357, 153, u"btn_ChangeFee.spr"},
                   {71568, 126, 346, u"btn_FollowerInvite.spr"},
                   {71573, 199, 346, u"btn_FollowerKickOut.spr"},
                   {71576, 272, 346, u"btn_FollowerLeave.spr"}};
    for (const auto& b : buttons)
        if (!d.FindControl(b.id)) d.AddButton(b.id, b.x, b.y, DialogSprite(b.file), 0, false);
    for (const auto& b : buttons) ShowMessengerControl(d, b.id, false);
}

}  // namespace

void ToggleMessengerWindow() {
    if (CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage))
        return RefuseBox(1065207);
    if (MenuPreviewLocked()) return;
    if (IsTraGrMap()) return RedNotice(1065264);
    if (IsGambleShown()) return;
    ResetMessengerStatus();
    CGUIDialog* window = FindGameDialog(kMessenger);
    if (!window) return;
    if (!window->IsVisible()) {
        EmptyDialogLists(kMessenger, {kMessengerWindowToggleFriendList});
        g_MessengerServer.SendReq3600();
        for (int id = 71561; id <= 71565; ++id) ShowMessengerControl(*window, id, false);
        MSG_REQ_3923 mentors;
        mentors.Init();
        mentors.Set<int32_t>(2, 1);
        g_MessengerServer.SendReq3923(mentors);
    }
    const bool open = ToggleMenuWindow(*window);
    if (CGUIDialog* menu = FindGameDialog(kFriendMenu)) {
        if (menu->m_bFocus) CGUIDialog::ClearFocus();
        menu->SetVisible(false);
    }
    if (!open) return;
    ShowMessengerControl(*window, kMessengerWindowToggleFriendList, true);
    for (int id : kOtherLists) ShowMessengerControl(*window, id, false);
    for (int id = 71431; id <= 71439; ++id) ShowMessengerControl(*window, id, false);
    for (int id : {71443, 71556, 71557}) ShowMessengerControl(*window, id, false);
    // The block-list page's buttons the build made go with the other temporary controls, so
    // they never stand over the friends' buttons.
    BuildMessengerFriendsPage(*window);
    // It opens on the friend list, whatever page it was closed on.
    window->m_nUserValue = 0;
    if (CGUIRadioButton* tab = window->GetRadioButton(kFirstTab)) tab->SetChecked(true);
    const bool serverTab = g_nServiceMode != 0 && g_nServiceMode != 1;
    ShowMessengerControl(*window, kServerTab, serverTab);
    if (serverTab) SendFieldRequest(530);
    AddMentorButtons(*window);
    for (int id = 71561; id <= 71565; ++id) ShowMessengerControl(*window, id, false);
    window->UpdateRects();
}
