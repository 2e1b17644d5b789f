#include "features/vlkeeper/CVLKeeper.h"
#include "protocol/ChatMessages.h"

#include <cstring>
#include <vector>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/WordFilter.h"
#include "features/CNoticeBox.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PeerTable.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/ChatLog.h"
#include "protocol/LoginState.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PeerAppliers.h"
#include "protocol/TradeMessages.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListControl.h"
#include "ui/events/WarpAnswers.h"

namespace {

constexpr int kNoticeLife = 1800;
constexpr int kMessengerReconnectText = 1051065;
constexpr uint32_t kNoticeColour4 = 0xFFFFFF14u, kNoticeColour3 = 0xFF32FF32u;
constexpr int kChatNameAt = 20, kChatNameBytes = 20, kChatTextAt = 40, kChatTextBytes = 200, kChatMaxBytes = 100;
constexpr int kChatMaxChars = 100;
constexpr int kCommunityWindowChat = 71300, kBlockListA = 71416, kBlockListB = 71423;
constexpr int kChatWindowChat = 20000, kChatLogChat = 20002, kTradeWindowChat = 25000, kTradeTalkChat = 25010;
constexpr int kKeeperWidth = 188, kTradeWidth = 235, kChatWidth = 371, kBalloonSteps = 240;
constexpr uint32_t kTradeTalkColour = 0xFFFFFFFFu;

// Notice type 1's keywords and the texts they show.
struct TrainingKeyword {
    const char16_t* word;
    int textId;
};
constexpr TrainingKeyword kTrainingKeywords[] = {
    {u"!@TRAININGINFO1@!", 1065242}, {u"!@TRAININGINFO2@!", 1065243},    {u"!@TRAININGINFO3@!", 1065244},
    {u"!@TRAININGINFO4@!", 1065273}, {u"!@TRAININGWIN@!", 1065246},      {u"!@TRAININGAIRSHIP@!", 1065267},
    {u"!@TRAININGINFO5@!", 1065267},
};

// How an announcement keyword takes the fields after it.
enum class KeywordArgs : uint8_t {
    None,          // the text alone
    Empty,         // one empty text
    FirstSecond,   // the first and second comma-separated fields
    NoCommas,      // every character after the keyword but the commas
    Text140004,    // string-table text 140004
    Duel,          // the second and first fields after the first 20 characters
    ExpEvent,      // fields 1, 4, 3, 2 and 5
};
struct AnnouncementKeyword {
    const char16_t* prefix;
    int textId;
    KeywordArgs args;
};
constexpr AnnouncementKeyword kAnnouncementKeywords[] = {
    {u"!@MaxLevel1@!,", 1022203, KeywordArgs::FirstSecond},
    {u"!@MaxLevel2@!,", 1022204, KeywordArgs::NoCommas},
    {u"!@MobKing1@!", 1140388, KeywordArgs::Empty},
    {u"!@MobKing2@!", 1140389, KeywordArgs::Text140004},
    {u"!@GuildLeague1@!", 1065235, KeywordArgs::Empty},
    {u"!@GuildLeague2@!", 1065227, KeywordArgs::Empty},
    {u"!@GuildLeague3@!", 1065227, KeywordArgs::Empty},
    {u"!@GuildLeague4@!", 1065237, KeywordArgs::Empty},
    {u"!@GuildLeague5@!,", 1022204, KeywordArgs::NoCommas},
    {u"!@DuelTournament1@!", 1065136, KeywordArgs::Duel},
    {u"!@DuelTournament2@!", 1065137, KeywordArgs::None},
    {u"!@DuelTournament3@!", 1065138, KeywordArgs::None},
    {u"!@DuelTournament4@!", 1065139, KeywordArgs::None},
    {u"!@TRAININGTIME@!", 1065240, KeywordArgs::None},
    {u"!@Thankgiving1@!", 1140034, KeywordArgs::None},
    {u"!@Thankgiving2@!", 1140035, KeywordArgs::None},
    {u"!@Thankgiving3@!", 1140062, KeywordArgs::None},
    {u"!@Thankgiving4@!", 1140063, KeywordArgs::None},
    {u"!@Thankgiving5@!", 1140175, KeywordArgs::None},
    {u"!@Thankgiving6@!", 1140176, KeywordArgs::None},
    {u"!@Thankgiving7@!", 1140137, KeywordArgs::None},
    {u"!@Thankgiving8@!", 1140138, KeywordArgs::None},
    {u"!@Thankgiving9@!", 1140048, KeywordArgs::None},
    {u"!@Thankyoubox1@!", 1140492, KeywordArgs::None},
    {u"!@Thankyoubox2@!", 1140493, KeywordArgs::None},
    {u"!@Thankyoubox3@!", 1140494, KeywordArgs::None},
    {u"!@Thankyoubox4@!", 1140495, KeywordArgs::None},
    {u"!@Thankyoubox5@!", 1140498, KeywordArgs::None},
    {u"!@Thankyoubox6@!", 1140499, KeywordArgs::None},
    {u"!@Thankyoubox7@!", 1140496, KeywordArgs::None},
    {u"!@Thankyoubox8@!", 1140497, KeywordArgs::None},
    {u"!@DeputyBuff1@!", 1140403, KeywordArgs::None},
    {u"!@DeputyBuff2@!", 1140404, KeywordArgs::None},
    {u"!@DeputyBuff3@!", 1140405, KeywordArgs::None},
    {u"!@DeputyBuff4@!", 1140406, KeywordArgs::None},
    {u"!@ExpEvent1@!,", 1146347, KeywordArgs::ExpEvent},
    {u"!@ExpEvent2@!,", 1146348, KeywordArgs::None},
};
constexpr size_t kKeywordMinChars = 12, kDuelPrefixChars = 20;

std::vector<std::u16string> Fields(const std::u16string& rest) {
    std::vector<std::u16string> out(1);
    for (char16_t c : rest) {
        if (c == u',') out.emplace_back();
        else out.back().push_back(c);
    }
    return out;
}
std::u16string Field(const std::vector<std::u16string>& f, size_t i) { return i < f.size() ? f[i] : std::u16string(); }

std::vector<FormatArg> KeywordArguments(const AnnouncementKeyword& k, const std::u16string& text) {
    const std::u16string rest = text.substr(std::char_traits<char16_t>::length(k.prefix));
    switch (k.args) {
    case KeywordArgs::None: return {};
    case KeywordArgs::Empty: return {std::u16string()};
    case KeywordArgs::Text140004: return {msgr::Text(140004)};
    case KeywordArgs::FirstSecond: {
        const auto f = Fields(rest);
        return {Field(f, 0), Field(f, 1)};
    }
    case KeywordArgs::NoCommas: {
        std::u16string s;
        for (char16_t c : rest)
            if (c != u',') s.push_back(c);
        return {s};
    }
    case KeywordArgs::Duel: {
        const auto f = Fields(text.size() > kDuelPrefixChars ? text.substr(kDuelPrefixChars) : std::u16string());
        return {Field(f, 1), Field(f, 0)};
    }
    case KeywordArgs::ExpEvent: {
        const auto f = Fields(rest);
        return {Field(f, 0), Field(f, 3), Field(f, 2), Field(f, 1), Field(f, 4)};
    }
    }
    return {};
}

bool StartsWith(const std::u16string& text, const char16_t* prefix) {
    return text.compare(0, std::char_traits<char16_t>::length(prefix), prefix) == 0;
}
bool Contains(const std::u16string& text, const std::u16string& part) {
    return !part.empty() && text.find(part) != std::u16string::npos;
}

// Step R: the messenger connected again, or a word to the staff that it already is.
void ReconnectMessenger() {
    if (!g_MessengerServer.IsConnected()) {
        if (g_FieldServer.IsConnected()) g_MessengerServer.Connect(g_szMessengerIP, g_szMessengerPort);
        return;
    }
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3) g_SystemMsg.AddMsg(u"GM_Already Conecting", 255, 0, 0, 1600);
}

void ToNoticeBox(const std::u16string& line, uint32_t colour) {
    if (!g_NoticeBox.IsActive() && !g_NoticeBox.Start(GetScreenWidth(), 1)) return;
    g_NoticeBox.AddNotice(line);
    g_NoticeBox.m_dwTextColor = colour;
}

// Whether the name is in either of the community window's block lists (any case).
bool IsBlockedName(const std::u16string& name) {
    for (int id : {kBlockListA, kBlockListB}) {
        CGUIListControl* list = msgr::List(kCommunityWindowChat, id);
        for (int i = 0; list && i < list->GetSize(); ++i) {
            const ListCtrlItem* item = list->GetItem(i);
            if (item && !item->vecText.empty() && plat::WcsIcmp(item->vecText[0].c_str(), name.c_str()) == 0) return true;
        }
    }
    return false;
}

std::u16string LocalPlayerName() {
    if (g_pMyPlayer) return g_pMyPlayer->m_szName.c_str();
    return g_MyInfoState.m_szName;
}

void SetSpeechBalloon(int32_t index, const std::u16string& text) {
    if (index == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = g_pMyPlayer) {
            plat::WcsCopy(me->m_szBalloon, text.c_str());
            me->m_nBalloonTicks = kBalloonSteps;
            me->m_fBalloonScale = 0.0f;
        }
    } else if (jObject_Player* p = FindPeerPlayer(index)) {
        p->m_szBalloon = text.c_str();
        p->m_nBalloonTicks = kBalloonSteps;
        p->m_fBalloonScale = 0.0f;
    }
}

CGUIListBox* ChatLogBox() { return msgr::Box(kChatWindowChat, kChatLogChat); }

bool ChatDroppedOnMap() {
    return (g_nTheme == 1 && g_nStage >= 91 && g_nStage <= 96) || (g_nTheme == 64 && g_nStage == 91) ||
           (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2));
}

}  // namespace

bool ParseWarpNotice(const std::u16string& text, int values[4]) {
    int n = 0;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == u' ') ++i;
        if (i == text.size()) break;
        if (n == 4) return false;
        bool negative = false;
        if (text[i] == u'-' || text[i] == u'+') negative = text[i++] == u'-';
        int64_t v = 0;
        size_t digits = 0;
        for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) {
            v = v * 10 + (text[i] - u'0');
            if (v > 32768) return false;
        }
        if (digits == 0 || (i < text.size() && text[i] != u' ')) return false;
        v = negative ? -v : v;
        if (v < -32768 || v > 32767) return false;
        values[n++] = static_cast<int>(v);
    }
    return n == 4;
}

std::u16string ExpandAnnouncementKeywords(const std::u16string& text) {
    if (text.size() < kKeywordMinChars) return text;
    for (const AnnouncementKeyword& k : kAnnouncementKeywords)
        if (StartsWith(text, k.prefix)) return FormatFilled(msgr::Text(k.textId), KeywordArguments(k, text));
    return text;
}

void OnSystemNotice(const PKT_SYSTEM_MESSAGE& record) {
    const int type = record.Data()[12];
    const std::u16string text = msgr::Cp(record.Data(), 13, 63);
    switch (type) {
    case 1: {
        if (plat::WcsIcmp(text.c_str(), msgr::Text(1072012).c_str()) == 0 || g_MyStage.IsFlashPlaying()) return;
        std::u16string shown = text;
        for (const TrainingKeyword& k : kTrainingKeywords)
            if (text == k.word) shown = msgr::Text(k.textId);
        g_SystemMsg2.AddMsg(shown, 255, 255, 255, kNoticeLife);
        return;
    }
    case 4:
    case 5: g_SystemMsg2.AddMsg(text, 50, 255, 50, kNoticeLife); return;
    case 6: {
        int v[4];
        if (!ParseWarpNotice(text, v)) {
            g_Log.Write("system notice 6 without four numbers of the warp fields, no warp sent");
            return;
        }
        SendWarpTo(v[0], v[1], v[2], v[3], 0, 1);
        return;
    }
    case 100: g_SystemMsg2.AddMsg(text, 255, 255, 0, kNoticeLife); return;
    default: return;
    }
}

void OnAnnouncement(const PKT_SC_18& record) {
    const int type = record.Data()[12];
    const std::u16string text = msgr::Cp(record.Data(), 13, 127);
    switch (type) {
    case 5:
        ShowMessageBox(FormatFilled(u"%s", {text}), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        g_nMsgBoxAutoCountdown = 600;
        return;
    case 4:
        if (Contains(text, msgr::Text(kMessengerReconnectText))) return ReconnectMessenger();
        ToNoticeBox(text, kNoticeColour4);
        return;
    case 3:
        if (Contains(text, msgr::Text(kMessengerReconnectText))) return ReconnectMessenger();
        ToNoticeBox(ExpandAnnouncementKeywords(text), kNoticeColour3);
        return;
    default: return;
    }
}

void OnChat(const PKT_CS_23& record) {
    const uint8_t* r = record.Data();
    const int32_t index = record.Get<int32_t>(12), kind = record.Get<int32_t>(16);
    if (index != g_nMyPlayerIndex && ChatDroppedOnMap()) return;
    if (IsBlockedName(PeerName(index))) return;
    const size_t bytes = strnlen(reinterpret_cast<const char*>(r + kChatTextAt), kChatTextBytes);
    if (bytes == 0 || bytes > static_cast<size_t>(kChatMaxBytes)) return;
    const std::u16string name = msgr::Cp(r, kChatNameAt, kChatNameBytes);
    char16_t message[kChatTextBytes + 1] = {};
    const std::u16string utf8 = msgr::Utf8(r, kChatTextAt, static_cast<int>(bytes));
    plat::WcsCopy(message, utf8.c_str());
    if (ContainsChatFilterWordW(message)) MaskChatFilterWordsW2(message, kChatTextBytes + 1);
    MaskLongNumberW(message);
    const std::u16string text = message;
    const std::u16string line = FormatFilled(u"%s : %s", {name, text});
    if (g_bChatSave) g_ChatSaveLog.Append(LocalPlayerName(), line);
    if (line.size() > static_cast<size_t>(kChatMaxChars) || text.size() > static_cast<size_t>(kChatMaxChars)) return;
    if (kind == 5) {
        if (g_pVLKeeper) msgr::WrappedIntoBox(g_pVLKeeper->DuelList(), line, kKeeperWidth, kTradeTalkColour);
        return;
    }
    if (kind == 0 || kind == 3) SetSpeechBalloon(index, text);
    CChatWindow::DropEmptyFirstLine();
    if (kind > 0) CChatWindow::DropEmptyFirstLine();
    if (kind == 4 && g_nTradePartner >= 0) {
        msgr::WrappedIntoBox(msgr::Box(kTradeWindowChat, kTradeTalkChat), line, kTradeWidth, kTradeTalkColour);
        g_TradeChatLog.Append(LocalPlayerName(), line);
    }
    if (kind == 0 || kind == 2) msgr::ChatLine(kind, name, text, kChatWidth);
    if (CGUIListBox* log = ChatLogBox()) log->GetScrollBar()->ScrollToEnd();
}
