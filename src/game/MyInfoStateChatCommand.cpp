// The chat line's commands: escape, the name requests, the party and group requests, a text
// to a name, the chat mode switches and a few windows. The command words are string-table
// texts compared without letter case, so that each language edition has its own words.
#include "game/MyInfoState.h"
#include "game/PartyInviteRequest.h"

#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "game/ChatCommandParts.h"
#include "core/WordFilter.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/WhisperOfMonsterMaps.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatCommandUi.h"
#include "ui/events/community/PartyOptions.h"
#include "ui/ChatLine.h"

namespace {

// Splits a chat line into a command word, an argument and the remaining text, and runs the first
// command whose string-table text matches. Escape is tested before the Whisper of Monster map
// check, so it still works there, while nearly all other commands are refused with a red line.
// Requests go out through the messenger server or the field server, and the mode switches change
// the global chat mode together with the tabs and the target name. Leaving a party also clears the
// local party state at once, without waiting for a reply.
constexpr int kChatWindow = 20000, kChatLog = 20002, kTargetStatic = 22009, kFirstTab = 22101;
constexpr int kPartyWindow = 50400, kSetDialog = 71300, kSetMembers = 71338;
constexpr int kGroupDialog = 28000, kGroupButton = 71504, kSearchDialog = 24337, kSearchButton = 24340;
constexpr int kNameBytes = 20, kGroupNameBytes = 64, kGroupWordBytes = 4, kLineBytes = 200;
constexpr float kTargetWidth = 76.0f;

// A missing or empty table text matches nothing, so a gap in the table cannot trigger a command.
bool Is(const std::u16string& word, int textId) {
    const char16_t* text = GetStringText(textId);
    return text && *text && plat::WcsIcmp(word.c_str(), text) == 0;
}
bool SameText(const std::u16string& a, const std::u16string& b) { return plat::WcsIcmp(a.c_str(), b.c_str()) == 0; }

// Box and Line return void, so a command can refuse and leave in one statement, as in return
// Box(id).
void Box(int textId) { ShowMessageBox(GetStringText(textId), 31102, 0, 0, 0, 0, 1, 8.0f, 53.0f, -1); }
void Line(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

// The rest of the line after the command word and the first argument: each character goes
// into an accumulator; when it equals either word it is emptied and the characters up to the
// next blank are dropped with it, so repetitions of either word drop out too.
std::u16string ThirdText(const std::u16string& line, const std::u16string& word, const std::u16string& arg) {
    // With "/w Bob hi Bob", "/w" and "Bob" are each dropped with the blank after them, and "hi
    // Bob" is left. The second Bob stays because the accumulator then holds "hi Bob", which equals
    // neither word.
    std::u16string acc;
    bool skipping = false;
    for (char16_t c : line) {
        if (skipping) {
            if (c == u' ') skipping = false;
            continue;
        }
        acc += c;
        if (SameText(acc, word) || SameText(acc, arg)) {
            acc.clear();
            skipping = true;
        }
    }
    return acc;
}

bool IsOwnName(const std::u16string& name) {
    // The player object's name comes first; the name held in the state serves while there is no
    // player object. The comparison ignores letter case.
    const char16_t* own = g_pMyPlayer ? g_pMyPlayer->m_szName.c_str() : g_MyInfoState.m_szName;
    return own && SameText(name, own);
}

void SendTextToName(const std::u16string& name, const std::u16string& text) {
    MSG_REQ_3632 rec;
    rec.Init();
    // The two fields differ in encoding: the name uses the current code page, the text UTF-8.
    WriteMsgText(rec.szName, MSG_REQ_3632::kNameBytes, name.c_str(), g_nCodePage);
    WriteMsgText(rec.szText, MSG_REQ_3632::kTextBytes, text.c_str(), kCodePageUtf8);
    g_MessengerServer.SendPacket(&rec, sizeof rec);
}

}  // namespace

void SendPartyInvite(const std::u16string& name) {
    // The name starts at byte 16 and has 20 bytes, which fills the 36 exactly. A longer name field
    // needs a larger record.
    uint8_t rec[36];
    InitRecord(155, rec, sizeof rec);
    const int32_t none = -1;
    std::memcpy(rec + 12, &none, 4);
    WriteMsgText(rec + 16, kNameBytes, name.c_str(), g_nCodePage);
    g_FieldServer.Send(rec, sizeof rec);
}

void LeavePartyNow() {
    uint8_t rec[12];
    InitRecord(159, rec, sizeof rec);
    g_FieldServer.Send(rec, sizeof rec);
    // The local table, the open flag and the windows are reset right after the request is sent, so
    // the screen shows no party whatever the server answers.
    g_PartyTable.Reset();
    g_MyInfoState.m_abyOpenFlag[0] = 0;
    if (CGUIDialog* party = FindGameDialog(kPartyWindow)) {
        party->SetVisible(false);
        HidePartyMemberMenu();
        for (int id : {50402, 50403})
            if (CGUIControl* c = party->FindControl(id)) c->SetVisible(false);
        // With its two controls hidden, the window is cut to a height of 36.
        party->m_height = 36;
    } else {
        HidePartyMemberMenu();
    }
    if (CGUIDialog* set = FindGameDialog(kSetDialog))
        if (auto* list = static_cast<CGUIListControl*>(set->GetControl(kSetMembers, GUI_CONTROL_LISTCONTROL)))
            list->RemoveAllItems();
}

namespace {

// Modes 0 to 4 map to the control ids 22101 to 22105. The result is null when the dialog has no
// such check box, and callers test for that.
CGUICheckBox* Tab(int mode) { return g_ChatFilterDialog.GetCheckBox(kFirstTab + mode); }

// A chat mode switch: the mode, the tabs checked (bit k: tab k), the log shown or hidden and
// the mode-3 name emptied. Nothing without the mode's own tab.
void SwitchMode(int mode, unsigned checked, bool showLog) {
    if (!Tab(mode)) return;
    g_nChatMode = static_cast<int8_t>(mode);
    // A mask of 1u << 2 checks tab 2 and unchecks the other four; 0x1F checks all five.
    for (int k = 0; k < 5; ++k)
        if (CGUICheckBox* b = Tab(k)) b->SetCheckedInternal((checked >> k & 1) != 0, false);
    if (CGUIControl* log = g_ChatDialog.FindControl(kChatLog)) log->SetVisible(showLog);
    // This empties the shown name alone; g_szWhisperTarget keeps the last name.
    if (CGUIStatic* s = g_ChatDialog.GetStatic(kTargetStatic)) s->SetText(u"");
}

void TextToName(const std::u16string& name, const std::u16string& text) {
    if (name.empty()) return;
    // Without tab 3 the mode stays as it was, but the target is still stored and the text still
    // sent.
    if (Tab(3)) {
        g_nChatMode = 3;
        for (int k = 0; k < 5; ++k)
            if (CGUICheckBox* b = Tab(k)) b->SetCheckedInternal(k == 3, false);
    }
    g_szWhisperTarget = name;
    if (CGUIStatic* s = g_ChatDialog.GetStatic(kTargetStatic)) {
        // The label gets the name fitted to 76 pixels, or the whole name when there is no font
        // manager. The stored target is the full name in both cases.
        std::u16string shown = name;
        if (g_pFontManager) g_pFontManager->GetLine(name, shown, kTargetWidth, 0, 1.0f, false);
        s->SetText(shown.c_str());
    }
    // A command with a name but no text just selects the target.
    if (!text.empty()) SendTextToName(name, text);
}

void GroupCommand(const char16_t* line) {
    if (g_ChatCommandUi.bDialogFlagA || g_ChatCommandUi.bDialogFlagB) return;
    const char16_t* at = line;
    (void)NextChatWord(at);
    const std::u16string name = NextChatWord(at);
    const std::u16string third = NextChatWord(at);
    const std::u16string fourth = NextChatWord(at);
    CGUIDialog* group = FindGameDialog(kGroupDialog);
    CGUIControl* button = group ? group->FindControl(kGroupButton) : nullptr;
    // A visible button means the words on the line are ignored and the button is clicked below.
    // Otherwise the line either opens the page or becomes a request.
    if (!button || !button->GetVisible()) {
        if (name.empty()) {
            g_MyStage.OpenDialog71300Page14();
        } else {
            // No third word asks for 4, "25" becomes 10 and "0" becomes 1.
            int count = third.empty() ? 4 : plat::Wtoi(third.c_str());
            // The server takes at most ten; a count below one asks for one.
            if (count > 10) count = 10;
            if (count < 1) count = 1;
            // A name with a filtered word ends the command here, before a record is built.
            if (ContainsChatFilterWordW(name.c_str())) return Box(1030041);
            MSG_REQ_3204 rec;
            rec.Init();
            rec.Set<int32_t>(4, -1);
            rec.Set<int32_t>(8, count);
            rec.SetText(12, kGroupWordBytes, fourth.c_str(), g_nCodePage);
            rec.SetText(16, kGroupNameBytes, name.c_str(), g_nCodePage);
            g_MessengerServer.SendRecord(rec.Data(), MSG_REQ_3204::kSize);
        }
    }
    // A button that is not null implies that group is not null, since it was found through group.
    if (button && button->GetVisible()) group->SendEvent(EVENT_BUTTON_CLICKED, true, button);
}

void SendWholeLine(const char16_t* line) {
    PKT_CS_23 rec;
    rec.Init();
    rec.Set<int32_t>(12, g_nMyPlayerIndex);
    rec.Set<int32_t>(16, 6);
    // The text goes in at byte 40 with the command word still in it, limited to 200 bytes. In a
    // multibyte code page that can be fewer than 200 characters.
    WideToAnsi(reinterpret_cast<char*>(rec.Data() + 40), line, g_nCodePage, kLineBytes);
    g_FieldServer.SendReq23(rec);
}

void Escape() {
    // Nothing happens while a pet request is pending or the player is riding. Without a player
    // object the riding test is skipped.
    if (g_MyInfoState.m_nPetRequestWait > 0) return;
    if (g_pMyPlayer && g_pMyPlayer->m_bRiding) return;
    g_MyStage.StartEscape();
    g_MyInfoState.ToggleRidePet(true);
}

bool IsEscapeWord(const std::u16string& word) {
    if (Is(word, 1015901)) return true;
    // These fixed words work whatever the table holds, but are compared exactly: "/xc" and "/XC"
    // match here, "/Xc" does not.
    for (const char16_t* w : {u"/\u314C\u314A", u"/xc", u"/XC", u"/xkfcnf", u"/XKFCNF"})
        if (word == w) return true;
    return false;
}

}  // namespace

void MyInfoState::RunChatCommand(const char16_t* chat) {
    if (!chat) return;
    // On these maps and in these states every command is dropped without a message, escape
    // included.
    if (IsLeagueWaitMap() || IsLeagueArenaMap() || IsLeagueArenaMap2() || g_GtEvent.GetState() == 1 || g_nTheme == 102)
        return;
    // The line is at most 200 characters; the rest is not read.
    const std::u16string line(chat, plat::WcsLen(chat) < kChatLineChars ? plat::WcsLen(chat) : kChatLineChars);
    // The pointer runs through line's own buffer, so line must stay unchanged while words are
    // read.
    const char16_t* at = line.c_str();
    const std::u16string word = NextChatWord(at);
    const std::u16string arg = NextChatWord(at);
    if (word.empty()) return;
    if (IsEscapeWord(word)) return Escape();
    const bool group = Is(word, 1015903);
    // GroupCommand splits the line again by itself, so the third text is not built for it.
    const std::u16string third = group ? std::u16string() : ThirdText(line, word, arg);
    // The two info words skip the map check, so they also work on the Whisper of Monster maps.
    if (Is(word, 1015918) || Is(word, 1015919)) {
        g_MyStage.ShowChatInfoText();
    } else if (IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        return Line(1010141);
    }
    if (g_nTheme == 102) return Line(1010141);

    if (Is(word, 1015904)) {
        // A request naming the player is refused with a box before anything is sent; the proposal
        // and party commands do the same with their own texts.
        if (IsOwnName(arg)) return Box(1044040);
        SendMessengerName(arg, &CMessengerServer::SendReq3602);
    } else if (Is(word, 1015922)) {
        if (m_cField04 <= 0) return Box(1050953);
        if (IsOwnName(arg)) return Box(1010148);
        SendMessengerName(arg, &CMessengerServer::SendReq3919);
        KeepProposalTarget(g_MessengerServer.Community(), arg);
    } else if (Is(word, 1015905)) {
        if (g_PvpLeague.m_bActive || IsLeagueArenaMap()) return;
        if (IsOwnName(arg)) return Box(1050044);
        SendPartyInvite(arg);
    } else if (Is(word, 1015906)) {
        if (g_PvpLeague.m_bActive || IsLeagueArenaMap() || g_GtEvent.GetState() == 1) return;
        LeavePartyNow();
    } else if (Is(word, 1015907)) {
        SwitchMode(2, 1u << 2, false);
    } else if (Is(word, 1015908)) {
        SwitchMode(1, 1u << 1, false);
    } else if (Is(word, 1015909)) {
        SwitchMode(4, 1u << 4, false);
    } else if (Is(word, 1015921)) {
        // The word is recognised but does nothing.
        return;
    } else if (Is(word, 1015910)) {
        SwitchMode(0, 1u << 0, true);
    } else if (Is(word, 1015911)) {
        // SwitchMode does nothing without tab 0, so the same test comes first here; otherwise the
        // show-all flag would be set without the switch.
        if (!Tab(0)) return;
        SwitchMode(0, 0x1Fu, true);
        g_ChatCommandUi.bChatShowAll = true;
    } else if (group) {
        GroupCommand(line.c_str());
    } else if (Is(word, 1015912) || Is(word, 1015913)) {
        TextToName(arg, third);
    } else if (Is(word, 1015914)) {
        // The search text is stored before the dialog opens and its button is clicked, so that it
        // is in place for both.
        g_ChatCommandUi.szSearchText = arg;
        g_MyStage.OpenDialog24337();
        if (CGUIDialog* search = FindGameDialog(kSearchDialog))
            if (CGUIControl* b = search->FindControl(kSearchButton)) search->SendEvent(EVENT_BUTTON_CLICKED, true, b);
    } else if (Is(word, 1015915)) {
        // An argument of 20 or more characters drops the command without a message.
        if (arg.size() >= 20) return;
        SendWholeLine(line.c_str());
    }
}
