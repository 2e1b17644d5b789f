// The chat-room commands typed into the messenger's chat line: invite, remove and leave.
#include "game/MyInfoState.h"

#include <string>

#include "core/TextUtil.h"
#include "game/ChatCommandParts.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"

// Runs a chat-room command typed as a word and an optional argument. The first word is compared,
// ignoring case, with three texts of the string table, and a match sends the request that belongs
// to it. Other input is ignored.
uint16_t MyInfoState::s_wChatRoomSelection = 0;

namespace {

constexpr int kChatRoomWindow = 71542;
constexpr int kChatRoomLog = 71545;

}  // namespace

void MyInfoState::RunMessengerChatCommand(const char16_t* chat) {
    if (!chat) return;
    const char16_t* at = chat;
    // Both calls move the same pointer on, so the command must be taken before its argument.
    const std::u16string word = NextChatWord(at);
    const std::u16string text = NextChatWord(at);
    if (word.empty()) return;
    if (plat::WcsIcmp(word.c_str(), GetStringText(1015916)) == 0) {
        SendMessengerName(text, &CMessengerServer::SendReq3206);
    } else if (plat::WcsIcmp(word.c_str(), GetStringText(1015917)) == 0) {
        // Only the room's owner may remove a member.
        if (m_byField143 == 1) SendMessengerName(text, &CMessengerServer::SendReq3220);
    } else if (plat::WcsIcmp(word.c_str(), GetStringText(1015920)) == 0) {
        g_MessengerServer.SendReq3208();
        CGUIDialog* room = FindGameDialog(kChatRoomWindow);
        // The leave request has already gone out; only a visible window is hidden, with its
        // selection and log reset.
        if (room && room->IsVisible()) {
            room->SetVisible(false);
            s_wChatRoomSelection = 0;
            if (auto* log = static_cast<CGUIListBox*>(room->GetControl(kChatRoomLog, GUI_CONTROL_LISTBOX)))
                log->RemoveAllItems();
        }
    }
}
