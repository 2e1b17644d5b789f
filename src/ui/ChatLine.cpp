// Enter in the chat line: the refusals, the whisper form, the dispatch to the slash and
// game-master commands, the emoticon, flood control and the send by chat mode.
#include "features/CKBQuiz.h"
#include "features/CTraGrEvent.h"
#include "ui/ChatLine.h"

#include <cstring>

#include "media/misc/CSystemMsg.h"
#include "core/FrameCounter.h"
#include "core/LocalePath.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "data/CEmoticonWordTable.h"
#include "tables/StringTextFormats.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CIMEInput.h"
#include "gui/ChatFlood.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/ChatLineRecords.h"
#include "ui/ChatLineSteps.h"
#include "gui/UILoaders.h"
#include "net/CUserData.h"
#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "gui/GuiEvents.h"

// Turns the text of the chat line into one action per Enter. OnEnterChatLine copies the IME
// target's text, applies the ban rules, and builds a ChatLineText holding the same line in UTF-16,
// the client code page and UTF-8. The code-page copy drives most of the branching, and the UTF-8
// copy is what the chat records carry. An ordinary line then passes PlainChat, which tries the
// emoticon broadcast first, asks the flood control second and sends by g_nChatMode last. The
// emoticon cooldown is counted down lazily, when EmoticonCooldown is called, not once per frame.
int8_t g_nChatMode = 0;
std::u16string g_szWhisperTarget;
ChatFloodState g_ChatFlood;
ChatBanState g_ChatBan;
// Out of date between reads: EmoticonCooldown() brings it up to now, so a direct read can show
// more steps than are really left.
int32_t g_nEmoticonCooldown = 0;
bool g_bEffectHide = false;
bool g_bWeaponPropertySuccess = false;
bool g_bArmorPropertySuccess = false;
bool g_bPropertySuccessAll = false;
bool g_bPacketDataSave = false;
bool g_bSkillUseSend = false;

namespace {
constexpr int kChatWindow = 20000;
constexpr int kChatLineId = 20001;
constexpr int kChatLogId = 20002;
constexpr int kEmoticonCooldownSteps = 120;
// The update-step counter runs 0..2400; at 40 steps a second or more the whole cooldown has
// passed after 3 s, which also covers a wrap of the counter between two reads.
constexpr int kFrameCountPeriod = 2401;
constexpr uint32_t kCooldownMs = 3000;

// Frame and clock time up to which the cooldown has been counted. The two move together, on start
// and whenever steps are taken off.
int s_nCooldownFrame = 0;
uint32_t s_dwCooldownMs = 0;

CGUIDialog* ChatWindow() { return FindGameDialog(kChatWindow); }

// Looked up again on each call, since the window may not be there; callers have to handle null.
CGUIListBox* ChatLog() {
    CGUIDialog* d = ChatWindow();
    return d ? static_cast<CGUIListBox*>(d->GetControl(kChatLogId, GUI_CONTROL_LISTBOX)) : nullptr;
}

void ResetFirstVisible() {
    if (CGUIIMEEditBox* box = ChatLineBox()) box->m_nFirstVisible = 0;
}

void ClearTargetText() {
    if (g_IMEInput.m_pTarget) g_IMEInput.m_pTarget->Clear();
}

// Points into g_UserData and is not a copy. An index outside the table, such as one from before
// the player has a slot, gives an empty name.
const char16_t* SenderNameChatLine() {
    if (g_nMyPlayerIndex < 0 || g_nMyPlayerIndex >= kUserDataCount) return u"";
    return g_UserData[g_nMyPlayerIndex].m_wszName;
}

bool IsMuteNation() { return g_nNation == 0 || g_nNation == 3 || g_nNation == 4 || g_nNation == 5; }

// The event side's format (one "%s") around the line; a format of any other shape leaves the
// line as it is, so a text from the data cannot make the formatting read past its arguments.
std::u16string FormatEventLine(const char16_t* fmt, const std::u16string& line) {
    if (!fmt) return line;
    std::u16string out;
    int texts = 0;
    for (const char16_t* p = fmt; *p; ++p) {
        if (*p != u'%') {
            out += *p;
            continue;
        }
        // With the format "[%s] 5%%" the line "hi" becomes "[hi] 5%". A "%d", a second "%s" or a
        // lone "%" at the end returns "hi" unchanged, and so does a format without any "%s".
        if (p[1] == u'%') {
            out += u'%';
            ++p;
        } else if (p[1] == u's' && texts == 0) {
            out += line;
            ++texts;
            ++p;
        } else {
            return line;
        }
    }
    return texts == 1 ? out : line;
}

// The whisper form: '"' name (quotes dropped) up to the first blank, then the message.
void SendWhisperLine(const std::u16string& line) {
    const size_t blank = line.find(u' ');
    std::u16string name;
    for (char16_t c : line.substr(0, blank)) {
        if (c != u'"') name += c;
    }
    const std::u16string message = blank == std::u16string::npos ? std::u16string() : line.substr(blank + 1);
    if (name.empty()) {
        AddChatLog(GetStringText(1044055), kChatRed);
    } else if (message.empty()) {
        AddChatLog(GetStringText(1044056), kChatRed);
    } else {
        MSG_REQ_3632 rec;
        rec.Init();
        // The name goes out in the client code page but the message in UTF-8, as in mode 3 of
        // SendByMode.
        WideToAnsi(rec.szName, name.c_str(), g_nCodePage, MSG_REQ_3632::kNameBytes);
        WideToAnsi(rec.szText, message.c_str(), kCodePageUtf8, MSG_REQ_3632::kTextBytes);
        g_MessengerServer.SendPacket(&rec, sizeof rec);
    }
    ClearTargetText();
    g_IMEInput.ClearComposition();
}

void SendFieldChat(int32_t mode, const char* utf8) {
    PKT_CS_23 rec;
    rec.Init();
    rec.Set<int32_t>(12, g_nMyPlayerIndex);
    rec.Set<int32_t>(16, mode);
    // Copies the text without its terminator. A terminated ChatLineText text has at most 199
    // bytes, which fits the 200 bytes reserved at kChatTextAt.
    std::memcpy(rec.Data() + kChatTextAt, utf8, std::strlen(utf8));
    g_FieldServer.SendReq23(rec);
}

void SendNamedLine(uint16_t id, const char* utf8) {
    MSG_REQ_NAMED_LINE rec;
    rec.Init(id);
    rec.nSlot = g_nMyPlayerIndex;
    WideToAnsi(rec.szName, SenderNameChatLine(), kCodePageUtf8, MSG_REQ_NAMED_LINE::kNameBytes);
    std::memcpy(rec.szText, utf8, std::strlen(utf8));
    g_MessengerServer.SendPacket(&rec, sizeof rec);
}

// The line by the chat mode.
void SendByMode(const ChatLineText& t) {
    switch (g_nChatMode) {
    // In mode 0 the record's mode field carries what FindBuff gives for the typed text, or 0 while
    // the table is not loaded.
    case 0: SendFieldChat(g_pChatBuffTbl ? g_pChatBuffTbl->FindBuff(t.narrow) : 0, t.utf8); break;
    case 1: SendNamedLine(3634, t.utf8); break;
    case 3: {
        // The whisper goes out as typed; the server's own filter has the last word.
        MSG_REQ_3632 rec;
        rec.Init();
        WideToAnsi(rec.szName, g_szWhisperTarget.c_str(), g_nCodePage, MSG_REQ_3632::kNameBytes);
        std::memcpy(rec.szText, t.utf8, std::strlen(t.utf8));
        g_MessengerServer.SendPacket(&rec, sizeof rec);
        break;
    }
    case 4: SendNamedLine(3636, t.utf8); break;
    case 5: {
        MSG_REQ_3932 rec;
        rec.Init();
        rec.nSlot = g_nMyPlayerIndex;
        WideToAnsi(rec.szName, SenderNameChatLine(), kCodePageUtf8, MSG_REQ_3932::kNameBytes);
        std::memcpy(rec.szText, t.utf8, std::strlen(t.utf8));
        g_MessengerServer.SendPacket(&rec, sizeof rec);
        break;
    }
    default: SendFieldChat(g_nChatMode, t.utf8); break;  // 2, 6 and any other mode
    }
}

// The word table is asked first and the key table only when it yields no positive id. The cooldown
// limits the broadcast alone; the text of the line is still sent as chat.
void BroadcastEmoticon(const ChatLineText& t) {
    const EmoticonWord* word = g_EmoticonWordTable.FindInText(t.wide.c_str());
    int id = word ? word->id : 0;
    if (id <= 0) id = g_EmoticonKeyTable.FindByText(t.wide.c_str()).m_nEmoticonId;
    if (id <= 0 || EmoticonCooldown() > 0) return;
    PKT_UDP_EMOTICON_CHAT rec;
    rec.Init();
    rec.Set<int32_t>(12, g_nMyPlayerIndex);
    rec.Set<int32_t>(16, id);
    g_UdpClient.SendEmoticonChat(&rec);
    StartEmoticonCooldown();
}

void FloodNoticeToLog(FloodNotice n, void*) {
    if (n == FloodNotice::Muted) AddChatLog(GetStringText(1043010), kChatRed);
    else AddChatLog(GetStringText(1043037), kChatYellow);
}

// Compares the whole line, not a prefix. The literal goes through the same code page as the typed
// line, so both sides are bytes of one encoding.
bool IsNarrow(const char* narrow, const char16_t* wide) {
    char converted[ChatLineText::kBytes];
    WideToAnsi(converted, wide, g_nCodePage, sizeof converted);
    return std::strcmp(narrow, converted) == 0;
}

void PlainChat(const ChatLineText& t) {
    // These two exact lines are swallowed: no emoticon, no flood count and no send, though the
    // input still closes as usual.
    if (IsNarrow(t.narrow, u"**ㄱㄹㅈㄷ") || IsNarrow(t.narrow, u"**ㅎㅅㄷ")) return;
    BroadcastEmoticon(t);
    const uint32_t now = plat::clock::Ms();
    if (!ChatFloodAllows(g_ChatFlood, now, FloodNoticeToLog, nullptr)) return;
    SendByMode(t);
    // Stamped only after a send, so a refused line does not move this time here.
    g_ChatFlood.dwLastSend = now;
}

bool OnlyBlanks(const char* s) {
    for (; *s; ++s)
        if (*s != ' ') return false;
    return true;
}

// The end: the box scrolled home, the input closed. The quest window's toggle may have taken
// the focus (and the IME target) from the chat window already, so the line's own buffer is
// emptied too: the text must not stay in the box.
void EndAndClose(CGUITextBuffer* line) {
    ResetFirstVisible();
    line->Clear();
    CloseChatInput();
}
}  // namespace

void AddChatLog(const char16_t* text, uint32_t colour, bool scroll) {
    CGUIListBox* log = ChatLog();
    if (!log) return;
    log->AddItem(text, colour, 0);
    if (!scroll) return;
    log->UpdateRects();
    log->m_ScrollBar.ScrollToEnd();
}

CGUIIMEEditBox* ChatLineBox() {
    CGUIDialog* d = ChatWindow();
    return d ? d->GetIMEEditBox(kChatLineId) : nullptr;
}

// "//gogo 3 1" gives "//gogo". A line without a blank is returned whole, and one that starts with
// a blank gives an empty word.
std::u16string FirstWord(const std::u16string& line) {
    const size_t end = line.find_first_of(u" \t");
    return line.substr(0, end);
}

int32_t EmoticonCooldown() {
    if (g_nEmoticonCooldown <= 0) return g_nEmoticonCooldown;
    const uint32_t now = plat::clock::Ms();
    // The double modulo keeps the difference positive across a counter wrap: from 2390 to 5 it is
    // -2385, which becomes 16 steps.
    int steps = ((g_nFrameCount - s_nCooldownFrame) % kFrameCountPeriod + kFrameCountPeriod) % kFrameCountPeriod;
    if (now - s_dwCooldownMs >= kCooldownMs) steps = g_nEmoticonCooldown;
    if (steps > 0) {
        // Takes off no more than what is left, so the count stops at exactly 0.
        g_nEmoticonCooldown -= steps < g_nEmoticonCooldown ? steps : g_nEmoticonCooldown;
        s_nCooldownFrame = g_nFrameCount;
        s_dwCooldownMs = now;
    }
    return g_nEmoticonCooldown;
}

void StartEmoticonCooldown() {
    g_nEmoticonCooldown = kEmoticonCooldownSteps;
    s_nCooldownFrame = g_nFrameCount;
    s_dwCooldownMs = plat::clock::Ms();
}

void OnEnterChatLine() {
    g_IMEInput.ClearComposition();
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    if (!target) return;
    if (target->GetLength() == 0) {
        CloseChatInput();
        return;
    }
    const std::u16string typed = target->m_text;

    // Status 1 in these nations still lets slash commands through, except the two whose words are
    // strings 1015912 and 1015913. Other lines are dropped with the input left open, and the
    // notice with the ban's end appears only outside mode 0.
    if (IsMuteNation() && g_ChatBan.byStatus == 1) {
        char narrow[ChatLineText::kBytes];
        WideToAnsi(narrow, typed.c_str(), g_nCodePage, sizeof narrow);
        const std::u16string word = FirstWord(typed);
        if (narrow[0] == '/' && plat::WcsIcmp(word.c_str(), GetStringText(1015912)) != 0 &&
            plat::WcsIcmp(word.c_str(), GetStringText(1015913)) != 0) {
            g_MyInfoState.RunChatCommand(typed.c_str());
            CloseChatInput();
            return;
        }
        if (g_nChatMode != 0) {
            char16_t date[128];
            FormatDateHour(g_ChatBan.nEndTime, date);
            const std::u16string notice = std::u16string(date) + u" " + GetStringText(1044028);
            AddChatLog(notice.c_str(), kChatRed, false);
        }
        ResetFirstVisible();
        ClearTargetText();
        return;
    }
    // In mode 0 a ban status above 0 drops the line without a notice, whatever the nation.
    if (g_nChatMode == 0 && g_ChatBan.byStatus > 0) {
        ResetFirstVisible();
        ClearTargetText();
        return;
    }

    // Zero-filled, so without a local player the line counts as empty below and the input just
    // closes.
    ChatLineText t{};
    if (g_pMyPlayer) {
        if (IsGameMaster()) g_IMEInput.AddHistory(typed.c_str());
        t.wide = typed;
        // The wrapping comes before the tests for '/' and the quote, so those see the formatted
        // text, not what was typed.
        if (g_pMyPlayer->m_byEventState == 3 && g_pMyPlayer->m_byEventSide == 1) t.wide = FormatEventLine(GetStringText(1111005), typed);
        WideToAnsi(t.narrow, t.wide.c_str(), g_nCodePage, sizeof t.narrow);
        WideToAnsi(t.utf8, t.wide.c_str(), kCodePageUtf8, sizeof t.utf8);
    }
    const bool twoSlashes = t.narrow[0] == '/' && t.narrow[1] == '/';

    if (IsTraGrMap() && !twoSlashes) return CloseChatInput();
    // The cast matters where char is signed: the byte would otherwise compare as -128 and never
    // equal 0x80.
    if (static_cast<uint8_t>(t.narrow[0]) == 0x80) return CloseChatInput();
    if (!t.wide.empty() && t.wide[0] == u'"') {
        SendWhisperLine(t.wide);
        return;
    }
    // An empty line (no local player) never goes on, even with a candidate list open.
    if (OnlyBlanks(t.narrow) && (g_IMEInput.GetCandidateCount() == 0 || !t.narrow[0])) return CloseChatInput();

    // A "//" line from an account that is not a game master falls to the next branch and is
    // treated as a player slash command.
    if (twoSlashes && IsGameMaster()) RunGameMasterCommand(t);
    else if (t.narrow[0] == '/') g_MyInfoState.RunChatCommand(t.wide.c_str());
    else PlainChat(t);

    // Runs after the dispatch, not instead of it: a game master's "//nq" has already been
    // forwarded to the server by the "//" row of the command table. Returning on a refusal skips
    // EndAndClose, so the typed text stays.
    if (g_nAccountGrade >= 1) {
        if (std::strcmp(t.narrow, "//nq") == 0 && !ToggleQuestWindowCommand()) return;
        if (std::strcmp(t.narrow, "//keybattlequestion") == 0) {
            if (g_pKBQuiz) g_pKBQuiz->OpenQuestionWindow();
            if (CGUIIMEEditBox* box = ChatLineBox()) box->Clear();
        }
    }
    EndAndClose(target);
}
