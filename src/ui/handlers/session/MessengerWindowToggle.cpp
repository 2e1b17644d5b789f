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
#include "ui/handlers/session/MainMenuWindows.h"
#include "ui/events/LeavingSequences.h"

MessengerStatusEntry g_aMessengerStatus[50];

namespace {

constexpr int kMessenger = 71300, kMessengerWindowToggleFriendList = 71312, kFriendMenu = 71322, kFirstTab = 71301, kServerTab = 71307;
constexpr int kFirstSortRadio = 71316;
constexpr int kOtherLists[] = {71338, 71349, 71355, 71402, 71416, 71423, 71483};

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

// The friends page's own controls, temporary as the window's build made them: its bottom buttons,
// the list's sort tabs and the list's static. The block-list page's buttons, which the build also
// made, go with the other temporary controls, so they never stand over the friends' buttons.
void AddFriendsPage(CGUIDialog& d) {
    d.RemoveTempControls();
    const struct {
        int id, x, y;
        const char16_t* file;
    } buttons[] = {{71310, 90, 346, u"btn_whisper.spr"},      {71311, 162, 346, u"btn_msg_fridel.spr"},
                   {71328, 235, 346, u"btn_msg_fricall_croom.spr"}, {71417, 310, 346, u"btn_block_ok.spr"},
                   {71313, 10, 330, u"btn_exchange_flist.spr"}};
    for (const auto& b : buttons) d.AddButton(b.id, b.x, b.y, DialogSprite(b.file), 0, false);
    const struct {
        int id, x;
        const char16_t* file;
    } sorts[] = {{kFirstSortRadio, 25, u"radio_sort_1a.spr"},
                 {71317, 110, u"radio_sort_1b.spr"},
                 {71318, 230, u"radio_sort_1c.spr"},
                 {71319, 356, u"radio_sort_1d.spr"}};
    for (const auto& r : sorts) d.AddRadioButton(r.id, 2, r.x, 63, DialogSprite(r.file), 0, false, r.id == kFirstSortRadio);
    d.AddStatic(71329, 0, 0, nullptr, 0, false);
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
    ShowMessengerControl(*window, 71443, false);
    AddFriendsPage(*window);
    if (CGUIRadioButton* tab = window->GetRadioButton(kFirstTab)) tab->SetChecked(true);
    const bool serverTab = g_nServiceMode != 0 && g_nServiceMode != 1;
    ShowMessengerControl(*window, kServerTab, serverTab);
    if (serverTab) SendFieldRequest(530);
    AddMentorButtons(*window);
    for (int id = 71561; id <= 71565; ++id) ShowMessengerControl(*window, id, false);
    window->UpdateRects();
}
