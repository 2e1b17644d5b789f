// The game-master commands of the chat line: one table of first words, read in order. The
// grade behind them is the login answer's; what goes to the server is only forwarded (the
// server decides), and the switches change only this client.
#include <cstdio>
#include <cstring>
#include <string>

#include "features/CWorldMap.h"
#include "media/misc/CSystemMsg.h"
#include "core/CSystemReport.h"
#include "core/TextUtil.h"
#include "core/jWinApp.h"
#include "ui/ChatLine.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/LoginState.h"
#include "ui/ChatLineRecords.h"
#include "ui/ChatLineSteps.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "gui/UILoaders.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "platform/Crt.h"

namespace {

// Runs a game master's "//" line by walking kCommands from the top with the line's first word. A
// matching row calls its handler, and its cont flag decides whether later rows see the line as
// well; that is how a command can act here and still reach the server through the "//" row near
// the end. Handlers that take arguments read them from the wide text with Scan, while text for the
// server is taken from the code-page copy. Equal ignores case and Contains does not, so "//apr"
// finds its row but "//SYNCON" ends up forwarded.
enum class Match { Equal, Contains, Any };

// word is null only in the Any row, and run may be null for a row that does nothing on this
// client.
struct GmCommand {
    const char16_t* word;
    Match match;
    bool cont;  // the next rows see the line too
    void (*run)(const ChatLineText& line, const std::u16string& first);
};

void NoticeChatLineCommands(const char16_t* text) { g_SystemMsg2.AddMsg(text, 255, 255, 255, 1000); }
void NoticeChatLineCommands(const std::u16string& text) { NoticeChatLineCommands(text.c_str()); }
std::u16string OnOff(const char16_t* head, bool on) { return std::u16string(head) + (on ? u"On" : u"Off"); }

// sscanf's "%d" and "%s" over a wide line: a failed conversion ends the scan, and what was
// scanned before it stands.
struct Scan {
    const char16_t* p;
    bool ok = true;
    void Blanks() {
        while (*p == u' ' || *p == u'\t' || *p == u'\n' || *p == u'\r' || *p == u'\v' || *p == u'\f') ++p;
    }
    bool IsBlank(char16_t c) const { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }
    // A word of at most width characters; out (cap >= width + 1) receives it when given.
    bool Word(char16_t* out, size_t width) {
        if (!ok) return false;
        Blanks();
        if (!*p) return ok = false;
        size_t n = 0;
        // Stops at width even inside a word; the rest of that word is then what the next
        // conversion reads.
        while (*p && !IsBlank(*p) && n < width) {
            if (out) out[n] = *p;
            ++n;
            ++p;
        }
        if (out) out[n] = 0;
        return true;
    }
    // Writes v only on success, so callers preload it with the value to keep when the number is
    // missing.
    bool Int(int& v) {
        if (!ok) return false;
        Blanks();
        const char16_t* q = p;
        bool negative = false;
        if (*q == u'-' || *q == u'+') negative = *q++ == u'-';
        if (*q < u'0' || *q > u'9') return ok = false;
        int64_t value = 0;
        // Digits past the limit are consumed but no longer added, which keeps the 64-bit value
        // from overflowing. The low 32 bits are then kept, so 4294967295 comes out as -1.
        for (; *q >= u'0' && *q <= u'9'; ++q)
            if (value < 0x100000000LL) value = value * 10 + (*q - u'0');
        p = q;
        v = static_cast<int>(static_cast<uint32_t>(negative ? -value : value));
        return true;
    }
};
// No limit, meant for skipping a word with a null out; a real buffer needs a true width.
constexpr size_t kAnyWidth = static_cast<size_t>(-1);

// The route guide's target: theme, stage, a byte of the third number and a name of at most
// kRouteNameChars characters.
constexpr size_t kRouteNameChars = 31;
// "//어디 3 12 1 Name" sets theme 3, stage 12, value 1 and the name. Arguments may stop early: those
// missing keep their earlier values, so the bare word searches again with the stored target. Theme
// -1 turns the guide off.
void RouteGuide(const ChatLineText& t, const std::u16string&) {
    MyStage& st = g_MyStage;
    Scan s{t.wide.c_str()};
    int third = st.m_byRouteValue;
    char16_t name[kRouteNameChars + 1];
    s.Word(nullptr, kAnyWidth);
    s.Int(st.m_nRouteTheme);
    s.Int(st.m_nRouteStage);
    // Scanned into an int first because the field is one byte; 300 would be stored as 44.
    if (s.Int(third)) st.m_byRouteValue = static_cast<uint8_t>(third);
    if (s.Word(name, kRouteNameChars)) st.SetRouteNpc(name);
    if (st.m_nRouteTheme == -1) {
        st.m_bRouteGuide = false;
    } else {
        st.m_bRouteGuide = true;
        st.FindRoute();
    }
}

void DumpReport(const ChatLineText&, const std::u16string&) {
    // The label goes in first; gathering the sections starts the report afresh.
    g_SystemReport.AddSection(u"[GM]DMP_COMMOND");
    g_SystemReport.WriteAll(g_pWinApp ? g_pWinApp->m_hWnd : 0);
    g_SystemReport.WriteReport();
    g_SystemMsg.AddMsg(u"[GM] Send Dmp", 255, 0, 0, 1000);
    ShowMessageBox(u"[GM] Send Dmp", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// Skips the command word, then reads one number; without a number the target keeps its value.
void ScanInto(const ChatLineText& t, int& target) {
    Scan s{t.wide.c_str()};
    s.Word(nullptr, kAnyWidth);
    s.Int(target);
}
void MotionTime(const ChatLineText& t, const std::u16string&) {
    if (g_pMyPlayer) ScanInto(t, g_pMyPlayer->m_nMotionTimeTest);
}
void MotionFrame(const ChatLineText& t, const std::u16string&) {
    if (g_pMyPlayer) ScanInto(t, g_pMyPlayer->m_nMotionFrameTest);
}

void SkillUse(const ChatLineText&, const std::u16string&) {
    // Outside launch mode 1 nothing toggles, but the row's cont flag still lets the line go on to
    // the server.
    if (g_nLaunchMode != 1) return;
    g_bSkillUseSend = !g_bSkillUseSend;
    if (g_bSkillUseSend)
        g_SystemMsg.AddMsg(u"[GM]서버에 스킬유즈 보내고 클라에선 귀력체크 함.", 0, 255, 0, 1000);
    else
        g_SystemMsg.AddMsg(u"[GM]서버에 스킬유즈 않보내고 클라에선 귀력체크 않함.", 255, 0, 0, 1000);
}

void Send470(const ChatLineText&, const std::u16string&) {
    PKT_CS_470 rec;
    rec.Init();
    g_FieldServer.Send(rec.Data(), PKT_CS_470::kSize);
}

void SendLine16(const ChatLineText& t, const std::u16string&) { SendGmCommand(t.narrow); }

void Whispers(bool refuse) {
    MSG_REQ_3630 rec;
    rec.Init();
    rec.nValue = refuse ? 1 : 0;
    g_MessengerServer.SendPacket(&rec, sizeof rec);
}
void RefuseWhispers(const ChatLineText&, const std::u16string&) { Whispers(true); }
void AllowWhispers(const ChatLineText&, const std::u16string&) { Whispers(false); }

// Switches nothing: it echoes the typed word if the relay is already on, and SyncOff does so if it
// is off. Silence means the state is the opposite one.
void SyncOn(const ChatLineText&, const std::u16string& first) {
    if (g_bPvpRelay) NoticeChatLineCommands(first);
}
void SyncOff(const ChatLineText&, const std::u16string& first) {
    if (!g_bPvpRelay) NoticeChatLineCommands(first);
}

void UdpCheck(const ChatLineText&, const std::u16string&) { NoticeChatLineCommands(OnOff(u"UDP Packet Send TCP - ", g_bUdpOverTcp)); }
// Reports through UdpCheck after the flip, so the notice shows the new state.
void UdpSendTcp(const ChatLineText& t, const std::u16string& first) {
    g_bUdpOverTcp = !g_bUdpOverTcp;
    UdpCheck(t, first);
}

void Flip(bool& sw, const char16_t* head) {
    sw = !sw;
    NoticeChatLineCommands(OnOff(head, sw));
}
void WeaponSuccess(const ChatLineText&, const std::u16string&) {
    Flip(g_bWeaponPropertySuccess, u"WeaponPropertySuccess - ");
}
void ArmorSuccess(const ChatLineText&, const std::u16string&) { Flip(g_bArmorPropertySuccess, u"ArmorPropertySuccess - "); }
void AllSuccess(const ChatLineText&, const std::u16string&) {
    Flip(g_bPropertySuccessAll, u"PropertySuccessAll - ");
    // Overwrites both single switches with the new common state, whatever they were. Flipping one
    // of them later does not change g_bPropertySuccessAll.
    g_bWeaponPropertySuccess = g_bArmorPropertySuccess = g_bPropertySuccessAll;
}
void PacketSave(const ChatLineText&, const std::u16string&) {
    if (IsGameMaster()) Flip(g_bPacketDataSave, u"UDP/TCP Rcv/Send Packet Save - ");
}
void EffectHide(const ChatLineText&, const std::u16string&) { Flip(g_bEffectHide, u"이펙트를 가리기 "); }

void Forward(const ChatLineText& t, const std::u16string&) {
    const _WORLDMAP_INFO* hover = g_WorldMap.m_pHover;
    // A line starting with "//1" is replaced while the world map has a hovered entry: with theme 3
    // and stage 12 the server gets "//gogo 3 12". Without a hover the line goes out as typed. The
    // first two tests keep a shorter line from being read past its terminator.
    if (t.narrow[0] && t.narrow[1] && t.narrow[2] == '1' && hover) {
        char gogo[ChatLineText::kBytes];
        std::snprintf(gogo, sizeof gogo, "//gogo %d %d", hover->m_nTheme, hover->m_nStage);
        SendGmCommand(gogo);
        return;
    }
    SendGmCommand(t.narrow);
}

void Invalid(const ChatLineText&, const std::u16string&) { g_SystemMsg2.AddMsg(u"Invalid Command", 255, 0, 0, 900); }

// Order matters. Every word with "//" in it matches the "//" row, so a specific command placed
// below that row would not be reached. Rows with cont true run and then go on: "//dmpsend" writes
// its report here and is forwarded too, whereas "//wpsuc" stops at its own row and stays local.
constexpr GmCommand kCommands[] = {
    {u"//어디", Match::Equal, true, RouteGuide},
    {u"//뻥튀기", Match::Equal, true, nullptr},  // its number is for the server, which gets the line
    {u"//dmpsend", Match::Equal, true, DumpReport},
    {u"//mottime", Match::Equal, true, MotionTime},
    {u"//motfm", Match::Equal, true, MotionFrame},
    {u"//스킬유즈", Match::Equal, true, SkillUse},
    {u"//APR", Match::Equal, false, Send470},
    {u"//PQT", Match::Equal, false, SendLine16},
    {u"//귓말거부", Match::Equal, false, RefuseWhispers},
    {u"//귓말허가", Match::Equal, false, AllowWhispers},
    {u"//syncon", Match::Contains, false, SyncOn},
    {u"//syncoff", Match::Contains, false, SyncOff},
    {u"//udpsendtcp", Match::Contains, false, UdpSendTcp},
    {u"//wpsuc", Match::Contains, false, WeaponSuccess},
    {u"//apsuc", Match::Contains, false, ArmorSuccess},
    {u"//psucall", Match::Contains, false, AllSuccess},
    {u"//udpcheck", Match::Contains, false, UdpCheck},
    {u"//packetdatasave", Match::Contains, false, PacketSave},
    {u"//effecthide", Match::Contains, false, EffectHide},
    {u"//", Match::Contains, false, Forward},
    {nullptr, Match::Any, false, Invalid},
};
// Must be changed together with the table whenever a row is added or removed.
static_assert(sizeof kCommands / sizeof kCommands[0] == 21);

// The Any row must be decided without touching word, which is null there.
bool Matches(const GmCommand& c, const std::u16string& first) {
    switch (c.match) {
    case Match::Equal: return plat::WcsIcmp(first.c_str(), c.word) == 0;
    case Match::Contains: return first.find(c.word) != std::u16string::npos;
    case Match::Any: return true;
    }
    return false;
}

}  // namespace

void SendGmCommand(const char* narrow) {
    PKT_GM_COMMAND rec;
    rec.Init();
    // Keeps at most 59 of the 60 text bytes, so the last byte of the 72-byte record stays as Init
    // left it. Cutting on a character boundary avoids sending half of a multi-byte character.
    const size_t n = CutOnCharBoundary(narrow, std::strlen(narrow), kGmCommandTextBytes - 1, g_nCodePage);
    std::memcpy(rec.Data() + kGmCommandTextAt, narrow, n);
    g_FieldServer.Send(rec.Data(), PKT_GM_COMMAND::kSize);
}

void RunGameMasterCommand(const ChatLineText& line) {
    const std::u16string first = FirstWord(line.wide);
    for (const GmCommand& c : kCommands) {
        if (!Matches(c, first)) continue;
        if (c.run) c.run(line, first);
        if (!c.cont) return;
    }
}
