// Stage operations on windows that the message handlers and the stage update share: the
// messenger's chat-room window shown and hidden with its invitations sent, and the beginner
// guide windows.
#include <string>

#include "core/MapNumbers.h"
#include "game/ChatCommandParts.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

namespace {

constexpr int kChatRoomWindow = 71542, kChatRoomEdit = 71548, kChatRoomLog = 71545;
constexpr int kCommunityWindow = 71300, kFriendList = 71312;
constexpr uint32_t kRoomNoticeColour = 0xFF32FF32;  // (50, 255, 50)
// The room notice is not repeated: a new line equal to one of the log's first lines goes.
constexpr int kRepeatLines = 4;

int BackgroundWidth(const CGUIDialog& d) {
    jSpriteFrame* f = d.m_pBackgroundSprite ? d.m_pBackgroundSprite->GetFrame(0) : nullptr;
    return f && f->m_pImage ? f->m_pImage->m_nWidth : 0;
}

void ShowControl(CGUIDialog& d, int id) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(true);
}

// The room's member list opens beside the log: the window takes its wide form.
void OpenRoom(CGUIDialog& d) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != &d) top->OnFocusOut();
    if (CGUIControl* edit = d.FindControl(kChatRoomEdit)) d.RequestFocus(edit);
    ShowControl(d, 71502);
    ShowControl(d, 71503);
    if (CGUIControl* title = d.FindControl(71500)) title->SetLocation(332, title->m_y);
    d.m_width = BackgroundWidth(d) + 322;
    if (CGUIControl* info = d.FindControl(71499)) info->SetLocation(643, info->m_y);
}

void AddRoomNotice(CGUIDialog& d) {
    auto* log = static_cast<CGUIListBox*>(d.GetControl(kChatRoomLog, GUI_CONTROL_LISTBOX));
    if (!log) return;
    const int before = log->GetSize();
    log->AddText(GetStringText(1043042), kRoomNoticeColour, 0);
    if (log->GetSize() > 1) {
        for (int i = log->GetSize() - 1; i >= before; --i) {
            const ListBoxItem* line = log->GetItem(i);
            if (!line) continue;
            const std::u16string text = line->strText;
            for (int j = 0; j < kRepeatLines && j < before; ++j)
                if (const ListBoxItem* earlier = log->GetItem(j); earlier && text == earlier->strText) {
                    log->RemoveItem(i);
                    break;
                }
        }
    }
    log->UpdateRects();
    log->m_ScrollBar.ScrollToEnd();
}

// The friends marked in the community's friend list are asked into the room.
void InviteMarkedFriends() {
    CommunityValues& c = g_CommunityValues;
    if (!c.bFriendInvitesPending) return;
    CGUIDialog* community = FindGameDialog(kCommunityWindow);
    auto* friends =
        community ? static_cast<CGUIListControl*>(community->GetControl(kFriendList, GUI_CONTROL_LISTCONTROL)) : nullptr;
    for (int i = 0; friends && i < friends->GetSize(); ++i) {
        ListCtrlItem* it = friends->GetItem(i);
        if (!it || !it->bSelected || it->vecText.empty()) continue;
        SendMessengerName(it->vecText[0], &CMessengerServer::SendReq3206);
        it->bSelected = false;
    }
    c.bFriendInvitesPending = false;
    if (community) community->SetVisible(false);
}

}  // namespace

void MyStage::ToggleMessengerChatWindow() {
    CGUIDialog* d = FindGameDialog(kChatRoomWindow);
    if (!d) return;
    d->SetVisible(!d->IsVisible());
    if (d->IsVisible()) OpenRoom(*d);
    AddRoomNotice(*d);
    InviteMarkedFriends();
}

void MyStage::OpenBeginnerGuides() {
    jObject_MyPlayer* me = m_pMyPlayer;
    const int level = g_MyInfoState.m_byLevel;
    if (me && level >= 3 && level <= 10 && !(g_nTheme == 1 && g_nStage == 96)) {
        CGUIDialog* first = FindGameDialog(kFirstGuideWindow);
        if (first && !first->IsVisible() && !me->m_bMusaForm) {
            first->SetLocation(204, 50);
            first->SetVisible(true);
        }
        CGUIDialog* second = FindGameDialog(kSecondGuideWindow);
        if (second && !second->IsVisible()) {
            second->SetLocation(0, 50);
            second->SetVisible(true);
            // To the top of the z-order, as a press on it does.
            CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
            const int at = list.IndexOf(second);
            if (at >= 0) {
                list.Remove(at);
                list.Add(second);
            }
            for (int id = 10026; id <= 10029; ++id)
                if (CGUIControl* c = second->FindControl(id)) c->SetVisible(false);
        }
    }
    m_bGuideRequest = 0;
}
