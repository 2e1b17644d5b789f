// What Enter does in the game's edit boxes: the chat line sends, the partner, room and
// messenger chats send their lines, the quiz takes its answer, the name entry confirms, and
// box 70937 starts its list search.
#include "ui/EditBoxEnterRules.h"

#include <cstring>
#include <iterator>
#include <string>

#include "media/misc/CSystemMsg.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CIMEInput.h"
#include "gui/ChatFlood.h"
#include "ui/ChatLine.h"
#include "gui/EditBoxRules.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/text/jFontManager.h"
#include "net/CUserData.h"
#include "protocol/MessengerRecords.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/COmokGame.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/NameSearch.h"
#include "ui/GuiEventWindows.h"

int g_nChatPartnerSlot = -1;

namespace {
constexpr uint32_t kRedEditBoxEnterRules = 0xFFFF0000u;
constexpr uint32_t kYellowEditBoxEnterRules = 0xFFFFFF00u;
constexpr uint32_t kWhiteEditBoxEnterRules = 0xFFFFFFFFu;


// Text longer than cap comes back empty instead of cut, so the caller treats it like a blank box.
std::u16string ReadText(const CGUITextBuffer& b, int cap) {
    if (b.GetLength() > cap) return {};
    return b.m_text;
}



// The local player's entry of the peer table: its name is the sender's.
const char16_t* SenderNameEditBoxEnterRules() {
    if (g_nMyPlayerIndex < 0 || g_nMyPlayerIndex >= kUserDataCount) return u"";
    return g_UserData[g_nMyPlayerIndex].m_wszName;
}

bool InGrades1To3() { return g_nAccountGrade >= 1 && g_nAccountGrade <= 3; }

// A line at the end of a list, scrolled to it.
void AddListLine(CGUIListBox* list, const char16_t* text, uint32_t colour) {
    if (!list) return;
    list->AddItem(text, colour, 0);
    list->UpdateRects();
    list->m_ScrollBar.ScrollToEnd();
}

void ClearTargetAndComposition() {
    if (g_IMEInput.m_pTarget) g_IMEInput.m_pTarget->Clear();
    g_IMEInput.ClearComposition();
}

// The context is the list box handed to ChatFloodAllows; it may be null, which AddListLine
// accepts.
void MessengerFloodNotice(FloodNotice n, void* context) {
    auto* list = static_cast<CGUIListBox*>(context);
    if (n == FloodNotice::Muted) AddListLine(list, GetStringText(1043010), kRedEditBoxEnterRules);
    else AddListLine(list, GetStringText(1043041), kYellowEditBoxEnterRules);
}

// A row holds a box id and one of two handlers: the first form also gets a target buffer, the
// second only the box. The array is static, so the pointer passed on at registration stays valid
// for the whole run.
const EditBoxEnterRule kEnterRows[] = {
    {20001,
     [](CGUIIMEEditBox&, CGUITextBuffer* target) {
         if (target) OnEnterChatLine();
     },
     nullptr},
    {25011,
     [](CGUIIMEEditBox& b, CGUITextBuffer*) {
         if (g_nChatPartnerSlot >= 0) b.EnterPartnerChat(4);
     },
     nullptr},
    {29282, [](CGUIIMEEditBox& b, CGUITextBuffer*) { b.EnterPartnerChat(5); }, nullptr},
    {29230, [](CGUIIMEEditBox& b, CGUITextBuffer*) { b.EnterRoomChat(); }, nullptr},
    {37065,
     [](CGUIIMEEditBox& b, CGUITextBuffer*) {
         // Enter sends the click event of button 37066, so confirming by key and by mouse needs
         // one handler.
         if (b.m_pDialog) b.m_pDialog->SendEvent(EVENT_BUTTON_CLICKED, true, b.m_pDialog->GetButton(37066));
     },
     nullptr},
    {71120, [](CGUIIMEEditBox& b, CGUITextBuffer*) { b.EnterQuizAnswer(); }, nullptr},
    {71548, [](CGUIIMEEditBox& b, CGUITextBuffer*) { b.EnterMessengerChat(); }, nullptr},
    {70937, nullptr, [](CGUIIMEEditBox&) { SearchByName(); }},
};
}  // namespace

void RegisterEditBoxEnterRules() { SetEditBoxEnterRules(kEnterRows, std::size(kEnterRows)); }

void CGUIIMEEditBox::EnterPartnerChat(int mode) {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    // While the IME is still composing, Enter must not send: the end of this method clears the
    // composition, and the unfinished character would be lost.
    if (!target || target->GetLength() == 0 || g_IMEInput.GetCompositionLength() != 0) return;
    PKT_CS_23 rec;
    rec.Init();
    char utf8[200];
    WideToAnsi(utf8, target->GetTextData(), kCodePageUtf8, sizeof utf8);
    if (utf8[0]) {
        // The name starts at 20 in the record and the text at 40. The 20-byte buffer limits the
        // name to 19 bytes and the terminator, so it cannot run into the text. The name uses the
        // game's code page, the text UTF-8.
        char name[20];
        WideToAnsi(name, SenderNameEditBoxEnterRules(), g_nCodePage, sizeof name);
        rec.Set<int32_t>(12, g_nMyPlayerIndex);
        rec.Set<int32_t>(16, mode);
        std::memcpy(rec.Data() + 20, name, std::strlen(name));
        std::memcpy(rec.Data() + 40, utf8, std::strlen(utf8));
        g_FieldServer.SendReq23(rec);
    }
    ClearTargetAndComposition();
    m_nFirstVisible = 0;
}

void CGUIIMEEditBox::EnterRoomChat() {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    if (!target || target->GetLength() == 0 || g_IMEInput.GetCompositionLength() != 0) return;
    char narrow[200];
    WideToAnsi(narrow, target->GetTextData(), g_IMEInput.m_wCodePage, sizeof narrow);
    // A filtered word stops the line before it is shown or sent, and nothing is cleared, so the
    // player can still edit it.
    if (!narrow[0] || ContainsChatFilterWord(narrow)) return;

    CGUIListBox* list = m_pDialog ? static_cast<CGUIListBox*>(m_pDialog->GetControl(29229, GUI_CONTROL_LISTBOX)) : nullptr;
    if (list && g_pFontManager) {
        // The sender's own list shows the line before the request goes out, wrapped at a width of
        // 180 with one row per part.
        const std::u16string line = std::u16string(SenderNameEditBoxEnterRules()) + u" : " + target->m_text;
        std::u16string part;
        for (int start = 0; start < static_cast<int>(line.size());) {
            const int next = g_pFontManager->GetLine(line, part, 180.0f, start, 1.0f, false);
            if (next <= start) break;  // nothing fits: no endless loop on a glyph wider than the list
            AddListLine(list, part.c_str(), kWhiteEditBoxEnterRules);
            start = next;
        }
    }

    PKT_OMOK_MOVE rec;
    rec.Init();
    rec.Set<int32_t>(12, g_nMyPlayerIndex);
    rec.Set<int32_t>(16, g_nSelectedPlayerId);
    rec.Set<int32_t>(20, 6);
    std::memcpy(rec.Data() + 56, narrow, std::strlen(narrow));
    g_FieldServer.Send(rec.Data(), PKT_OMOK_MOVE::kSize);
    ClearTargetAndComposition();
    m_nFirstVisible = 0;
}

void CGUIIMEEditBox::EnterQuizAnswer() {
    const std::u16string text = ReadText(m_Buffer, 800);
    // An answer over 800 characters also lands here, because ReadText returned it empty. Only
    // grades 1 to 3 see the notice; for others Enter does nothing.
    if (text.empty()) {
        if (InGrades1To3()) ShowMessageBox(GetStringText(1010057), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    // The filter holds back the answer of staff accounts only, as the quiz's own send does.
    if (InGrades1To3() && ContainsChatFilterWordW(text.c_str())) {
        g_SystemMsg.AddMsg(GetStringText(1043030), 255, 0, 0, 1600);
        return;
    }
    // The answer is converted into 400 bytes and the record holds 256 with the terminator.
    char answer[400];
    WideToAnsi(answer, text.c_str(), g_nCodePage, sizeof answer);
    // At most 255 bytes are kept and no character is split: 130 two-byte characters make 260 bytes
    // and are cut to 254, not 255.
    const size_t n = CutOnCharBoundary(answer, std::strlen(answer), 255, g_nCodePage);
    PKT_CS_829 rec;
    rec.Init();
    std::memcpy(rec.Data() + 12, answer, n);
    g_FieldServer.SendReq829(rec);
    m_Buffer.Clear();
    if (m_pDialog) {
        m_pDialog->SetVisible(false);
        m_pDialog->OnFocusOut();
    }
}

void CGUIIMEEditBox::EnterMessengerChat() {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    if (!target || target->GetLength() == 0 || g_IMEInput.GetCompositionLength() != 0) return;
    CGUIDialog* messenger = FindGameDialog(71542);
    CGUIListBox* list =
        messenger ? static_cast<CGUIListBox*>(messenger->GetControl(71545, GUI_CONTROL_LISTBOX)) : nullptr;
    const uint32_t now = plat::clock::Ms();
    // The flood check comes before anything is cleared, so a refused line stays in the box.
    if (!ChatFloodAllows(g_MessengerFlood, now, MessengerFloodNotice, list)) return;

    char16_t line[401];
    plat::WcsCopy(line, 401, target->GetTextData());
    // Worked out ahead of the branches because this one command leaves the input uncleared here.
    const bool farewell = plat::WcsCmp(line, u"/빠염") == 0;
    // These two table words are matched without regard to case, ahead of the slash test, so they
    // are answered with a local line and neither run as a command nor go to the server.
    if (plat::WcsIcmp(line, GetStringText(1015919)) == 0 || plat::WcsIcmp(line, GetStringText(1015918)) == 0) {
        CChatWindow::AddLineSafe(g_pChatWindow, 7, GetStringText(100310));
        ClearTargetAndComposition();
    } else if (line[0] == u'/') {
        g_MyInfoState.RunMessengerChatCommand(line);
        if (!farewell) ClearTargetAndComposition();
    } else {
        // Filtered words are masked and the line still goes out, unlike in the room chat, which
        // refuses it. The mask changes the local copy, not the box.
        MaskChatFilterWordsW(line, 401);
        MSG_REQ_3212 rec;
        rec.Init();
        WideToAnsi(rec.szName, SenderNameEditBoxEnterRules(), kCodePageUtf8, MSG_REQ_3212::kNameBytes);
        // The extra byte is for the terminator, which is not copied into the record: nLength
        // counts the text without it.
        char text[MSG_REQ_3212::kTextBytes + 1];
        WideToAnsi(text, line, kCodePageUtf8, sizeof text);
        rec.nLength = static_cast<int32_t>(std::strlen(text));
        std::memcpy(rec.szText, text, static_cast<size_t>(rec.nLength));
        g_MessengerServer.SendPacket(&rec, rec.WireLength());
        ClearTargetAndComposition();
    }
    m_nFirstVisible = 0;
    // All three branches reach this, so commands and the two local words stamp the time just as
    // messages do.
    g_MessengerFlood.dwLastSend = now;
}
