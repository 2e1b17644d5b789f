/*
 * Drives the client's dialogue with the channel server. Receive moves socket bytes into a ring,
 * ExtractFrame cuts whole frames out of it, and HandlePacket picks a handler by the first body
 * byte. The handlers write their results into shared login state: scene and phase, account grade,
 * command line text, server map and relogin step. That state links the replies, since the command
 * line written by one handler decides how the next login reply is parsed. Requests go the other
 * way, through SendMessage and FrameChannelMessage. Connect has to succeed first, because Receive
 * does nothing on an unconnected object.
 */
#include "protocol/CChannelServer.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/LaunchArgs.h"
#include "core/FramePacing.h"
#include "core/SceneState.h"
#include "core/SceneIndex.h"
#include "core/jWinApp.h"
#include "core/CLog.h"
#include "core/CMD5.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "protocol/LoginState.h"
#include "protocol/NetNotice.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyLogin.h"
#include "tables/StringTbl.h"
#include "ui/PackText.h"

CChannelServer g_ChannelServer;

namespace {
// The one read block of every Receive (main thread only).
uint8_t g_abChannelRead[CChannelServer::kReadLimit];

constexpr int kKindOk = 31102;
constexpr int kKindNotice = 31103;
constexpr int kKindFatal = 37641;
constexpr int kKindAgreement = 38068;
// Wrong second passwords that are answered with a plain box. The counter runs from 0, so failures
// one to five show the box and the sixth locks the screen.
constexpr int kSecondPasswordTries = 5;
constexpr int kSubDialogStatic = 18667;
// Has to stay above 2: the scan drops all but the last two bytes of a block, so a smaller block
// would never advance.
constexpr int kScanBlock = 1024;

// The first command line token decides whether a login reply is read with four trailing strings.
// OnLauncherAuth writes DOS there and OnLoginAck writes INETOFF, so a login reply that follows
// either one is read with them.
bool IsLoginModeWithTexts() {
    const std::vector<std::string> t = SplitCommandTokens(g_szCommandLine, 1);
    return !t.empty() && (t[0] == "INETOFF" || t[0] == "BIXEL" || t[0] == "DOS");
}

// Copies a received text into a fixed buffer, cut to its size less the terminator.
void CopyCut(char* out, size_t size, const std::string& text) {
    // The size must be at least 1, since size - 1 would wrap at 0. A 128-byte buffer takes at most
    // 127 bytes of text. A zero inside the text is copied too and ends it early for readers of C
    // strings.
    const size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

// The account id in the ANSI code page, the form from which the command lines, the packed text and
// the login packet are built.
std::string AccountNarrow() {
    char narrow[64] = {};
    WideToAnsi(narrow, g_szAccountId, plat::text::kCpAnsi, static_cast<int>(sizeof narrow));
    return narrow;
}

// Clears the pending flag and lifts the buttons together, so the login screen does not show a
// login in progress after it was refused.
void LoginButtonsReleased() {
    g_bLoginPending = 0;
    g_MyLogin.SetButtonsPressed(false);
}

void FocusPasswordBox() { g_MyLogin.FocusPasswordBox(); }

// The login failure kinds: 31102 while the process-wide count is below 3, 37641 from then on.
int CountedFailureKind() {
    // The count rises before the test: the first and second failures give 31102 and release the
    // buttons, the third gives 37641 and leaves them pressed. Result 33 raises the same count
    // without coming through here.
    if (++g_nLoginFailCount < 3) {
        LoginButtonsReleased();
        return kKindOk;
    }
    return kKindFatal;
}

// A row uses either textId or literal. When textId is 0 the literal becomes a std::u16string, so
// it must not be null in such a row.
struct LoginFailure {
    int result;
    int textId;  // 0: the literal text
    const char16_t* literal;
    int kind;
};
// Results with a fixed text and kind; 2, 3, 5, 6, 14, 23, 33 and 39-43 have rules of their own.
constexpr LoginFailure kLoginFailures[] = {
    {7, 1150027, nullptr, kKindFatal},
    {8, 1150008, nullptr, kKindFatal},
    {9, 1150049, nullptr, kKindFatal},
    {10, 1043035, nullptr, kKindFatal},
    {11, 1150057, nullptr, kKindFatal},
    {12, 1043057, nullptr, kKindFatal},
    {21, 1150118, nullptr, kKindFatal},
    {22, 1150119, nullptr, kKindOk},
    {30, 1150117, nullptr, kKindFatal},
    {31, 1150030, nullptr, kKindOk},
    {37, 0, u"Country not Allowed.", kKindFatal},
    {38, 0, u"VPN not Allowed.", kKindFatal},
};

// An id without a text gives an empty string, because a std::u16string must not be built from a
// null pointer.
std::u16string ChannelServerText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

std::u16string Formatted(int textId, int64_t value) { return FormatSafe(ChannelServerText(textId), {value}); }

void Box(const std::u16string& text, int kind) { ShowMessageBox(text, kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }
void Box(int textId, int kind) { Box(ChannelServerText(textId), kind); }

// Drops the frame time gathered so far and takes the period from the current frame option, so
// pacing starts afresh after the scene change in OnLauncherAuth.
void RestartFramePacing() {
    g_fFrameAccum = 0.0f;
    g_fFramePeriod = PacingFramePeriod(FrameOption());
    g_bInCharacterStage = false;
}

}  // namespace

// Six bytes surround the body, and the length goes low byte first: a body of 300 bytes (0x012C)
// gives AA 55 2C 01, the body, then 55 AA, 306 bytes in all. A null body is refused even at length
// 0, while a non-null one of length 0 gives a bare six-byte frame.
std::vector<uint8_t> FrameChannelMessage(const uint8_t* body, int length) {
    if (!body || length < 0 || length > CChannelServer::kMaxBody) return {};
    std::vector<uint8_t> f(static_cast<size_t>(length) + 6);
    f[0] = 0xAA;
    f[1] = 0x55;
    f[2] = static_cast<uint8_t>(length & 0xFF);
    f[3] = static_cast<uint8_t>(length >> 8);
    if (length) std::memcpy(f.data() + 4, body, static_cast<size_t>(length));
    f[4 + static_cast<size_t>(length)] = 0x55;
    f[5 + static_cast<size_t>(length)] = 0xAA;
    return f;
}

CChannelServer::CChannelServer() = default;

// Only the transport base and the address texts are taken over. The ring, the server map and the
// second-password count start empty, so half-received bytes of the other object never reach this
// one.
CChannelServer::CChannelServer(const CChannelServer& o) : TcpConnection(o) {
    m_strIp = o.m_strIp;
    m_strPort = o.m_strPort;
}

CChannelServer& CChannelServer::operator=(const CChannelServer& o) {
    // Without this test a self-assignment would empty its own map and ring below.
    if (this == &o) return *this;
    TcpConnection::operator=(o);
    m_ServerMap.Clear();
    m_Ring.Clear();
    m_strIp = o.m_strIp;
    m_strPort = o.m_strPort;
    m_bFirstLogin = 0;
    m_nSecondPasswordFailures = 0;
    return *this;
}

int CChannelServer::Connect(const char* ip, const char* port) {
    if (m_bConnected) return 0;
    // Null is turned into an empty text, as a std::string must not be assigned from a null
    // pointer. The members keep the address for the failure text and for IpText and PortText.
    m_strIp = ip ? ip : "";
    m_strPort = port ? port : "";
    SetServerCode(2);
    if (MyTcp::Connect(m_strIp.c_str(), m_strPort.c_str())) {
        const plat::win::Wnd wnd = g_pWinApp ? g_pWinApp->m_hWnd : plat::win::MainWindow();
        // Asks for read, write and close events as a window message, sent to the application's
        // window if the application object exists and to the platform's main window otherwise.
        plat::net::AsyncSelect(GetSocket(), wnd, kSocketMessage,
                               plat::net::FdRead | plat::net::FdWrite | plat::net::FdClose);
        plat::clock::Sleep(100);
        return 1;
    }
    std::u16string text = u"ChannelServerConnectFail";
    // The address is shown to account grades 1 and 2 only. OnLoginAck sets the grade, so it
    // reflects an earlier login reply and not this connection attempt.
    if (g_nAccountGrade == 1 || g_nAccountGrade == 2) {
        text += u" ";
        // The step through unsigned char prevents sign extension where char is signed: byte 0xE9
        // becomes 0x00E9 and not 0xFFE9.
        for (char c : m_strIp + ":" + m_strPort) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
    plat::dialog::MessageBox(text, u"connectFail");
    return 0;
}

int CChannelServer::Disconnect() {
    Close();
    return 1;
}

int CChannelServer::Receive() {
    // Counts calls, not successful reads: it also rises when the method returns -1.
    ++m_nReceiveCount;
    if (!m_bConnected) return -1;
    const int s = GetSocket();
    const int pending = plat::net::Pending(s);
    if (pending <= 0) return -1;
    const int want = pending < kReadLimit ? pending : kReadLimit;
    int got = 0;
    // A single Recv may deliver less than asked, so the loop goes on until the pending amount is
    // in. An error or a closed socket ends it early, and the bytes read until then are still
    // processed.
    while (got < want) {
        const int n = plat::net::Recv(s, g_abChannelRead + got, want - got);
        if (n <= 0) break;
        got += n;
    }
    if (got > 0) m_Ring.PutData(g_abChannelRead, got);
    std::unique_ptr<uint8_t[]> body;
    int length = 0;
    // One read can hold several frames, or only the rest of one begun earlier, so frames are taken
    // until ExtractFrame returns false. What remains in the ring waits for the next Receive.
    while (ExtractFrame(body, length)) {
        HandlePacket(body.get(), length);
        body.reset();
    }
    return got;
}

// Works on peeked copies and removes bytes only once their fate is clear, so an incomplete frame
// stays whole for a later call. False means either that more bytes are needed or that a frame was
// refused; body and length are set only on success.
bool CChannelServer::ExtractFrame(std::unique_ptr<uint8_t[]>& body, int& length) {
    int used = m_Ring.GetUsed();
    if (used == 0) return false;
    uint8_t head[4] = {};
    const int peeked = m_Ring.Peek(head, 4);
    // Three bytes are enough to accept a mark at the front; the missing length byte is then
    // awaited below. With just AA 55 in the ring the scan runs, finds nothing to drop and keeps
    // both bytes.
    if (!(peeked >= 3 && head[0] == 0xAA && head[1] == 0x55)) {
        // Scan for the start mark a block at a time; everything before it is dropped. A block
        // without one leaves only its last two bytes (a mark may begin there), so a scan costs
        // one pass however much garbage waits.
        uint8_t block[kScanBlock];
        for (;;) {
            used = m_Ring.GetUsed();
            const int n = used < kScanBlock ? used : kScanBlock;
            m_Ring.Peek(block, n);
            int start = -1;
            // A mark counts only if one more byte follows it in the block. In a full block the
            // last index tried is 1021; a mark at 1022 survives the skip below and is found at
            // index 0 of the next pass.
            for (int i = 0; i + 2 < n; ++i) {
                if (block[i] == 0xAA && block[i + 1] == 0x55) {
                    start = i;
                    break;
                }
            }
            if (start >= 0) {
                m_Ring.Skip(start);
                used -= start;
                break;
            }
            // With 1500 bytes of garbage, the first pass scans 1024 and drops 1022, the second
            // scans the remaining 478 and drops 476, and the method returns with two bytes kept.
            if (n > 2) m_Ring.Skip(n - 2);
            if (n == used) return false;  // nothing left to scan: wait for more
        }
        // The first peek held the bytes before the mark, so the header is read again. The value of
        // used was lowered by the same skip and now counts from the mark.
        m_Ring.Peek(head, 4);
        if (used < 4) return false;
    } else if (peeked < 4) {
        return false;
    }
    // Low byte first. The signed type turns lengths from 0x8000 up into negative numbers, which
    // the range test refuses along with 8192 and above.
    const int16_t announced = static_cast<int16_t>(head[2] | (head[3] << 8));
    if (announced < 0 || announced >= 8192) {
        g_Log.Write("channel frame refused: length %d", announced);
        // Skipping the mark and one more byte keeps the next scan from finding the same mark
        // again. The search then resumes inside the refused frame, where a real mark may lie.
        m_Ring.Skip(3);
        return false;
    }
    const int n = announced;
    // Four bytes stand before the body and two after it, so a body of 10 needs 16 in the ring.
    // Nothing is skipped here, and the next call starts again at the same mark.
    if (used < n + 6) return false;
    std::unique_ptr<uint8_t[]> frame(new uint8_t[static_cast<size_t>(n) + 6]);
    m_Ring.Peek(frame.get(), n + 6);
    if (frame[static_cast<size_t>(n) + 4] != 0x55 || frame[static_cast<size_t>(n) + 5] != 0xAA) {
        g_Log.Write("channel frame of %d bytes refused: bad end mark", n);
        m_Ring.Skip(3);
        return false;
    }
    body.reset(new uint8_t[static_cast<size_t>(n) + 1]);
    if (n) std::memcpy(body.get(), frame.get() + 4, static_cast<size_t>(n));
    body[static_cast<size_t>(n)] = 0;
    length = n;
    m_Ring.Skip(n + 6);
    return true;
}

int CChannelServer::SendMessage(CPacket& message) {
    CPacketBuffer& b = message.Serialize();
    // A message that failed to serialise is stopped here, before its partial bytes could be framed
    // and sent as if complete.
    if (b.Failed()) return -1;
    const std::vector<uint8_t> frame = FrameChannelMessage(b.GetData(), b.GetSize());
    if (frame.empty()) return -1;
    return Send(frame.data(), static_cast<int>(frame.size()));
}

int CChannelServer::RequestServerList() {
    CPacketServerListReq req;
    return SendMessage(req);
}

int CChannelServer::RequestAgentServerList(int serverIndex) {
    CPacketAgentServerListReq req;
    req.m_dwServerIndex = static_cast<uint32_t>(serverIndex);
    return SendMessage(req);
}

// The reply code is an ASCII character at the start of the body. Handlers receive the body with
// that byte still in front, which is why those that read by hand begin with a discarded ReadU8.
// Unknown codes are ignored.
void CChannelServer::HandlePacket(const uint8_t* body, int length) {
    if (!body || length < 1) return;
    switch (body[0]) {
    case '1':
        OnLoginAck(body, length);
        break;
    case '3':
        OnServerList(body, length);
        break;
    case '5':
        OnServerAck(body, length);
        break;
    case ':':
        OnSubPasswordAck(body, length);
        break;
    case '<':
        OnAgentServerList(body, length);
        break;
    case 's':
        OnLauncherAuth(body, length);
        break;
    default:
        break;
    }
}

// All fields are read before any global is touched, so a reply that is too short changes nothing.
// Result 0 builds the command line and moves the login on. Any other result clears the typed
// password and looks for a message in three steps: results with rules of their own, then the
// table, then a general text carrying the number.
void CChannelServer::OnLoginAck(const uint8_t* body, int length) {
    CPacketBuffer b;
    b.Load(body, length);
    b.ReadU8();
    const uint8_t result = b.ReadU8();
    const uint8_t accountType = b.ReadU8();
    const uint8_t grade = b.ReadU8();
    const uint8_t secondState = b.ReadU8();
    const uint16_t number = b.ReadU16();
    std::string texts[4];
    const bool withTexts = IsLoginModeWithTexts();
    if (withTexts)
        for (std::string& t : texts) b.ReadString(t);
    if (b.Failed()) {
        g_Log.Write("login reply of %d bytes dropped: it ends before its fields", length);
        return;
    }
    if (withTexts) {
        CopyCut(g_szLoginReplyText1, sizeof g_szLoginReplyText1, texts[0]);
        CopyCut(g_szLoginReplyText2, sizeof g_szLoginReplyText2, texts[1]);
        CopyCut(g_szLoginReplyText4, sizeof g_szLoginReplyText4, texts[3]);
        // The third text and the cookie file are handled only for the first such reply of this
        // object. Assigning to the object resets the flag.
        if (!m_bFirstLogin) {
            CopyCut(g_szLoginReplyText3, sizeof g_szLoginReplyText3, texts[2]);
            m_bFirstLogin = 1;
            // With an error_code the removal does not throw when it fails; the outcome is ignored.
            std::error_code ec;
            std::filesystem::remove("cookie_string.txt", ec);
        }
    }
    // Grade and second-password state are taken from refused logins too, before the result is
    // looked at.
    g_nAccountGrade = grade;
    g_SecondPasswordState.Set(secondState);
    g_MyCharSelect.ShowWaitMarks(0);

    if (result == 0) {
        g_nAccountType = accountType;
        g_nAccountTypeCopy = accountType;
        g_rcAccountMark = {kAccountMarkX, kAccountMarkY, kAccountMarkX + 30, kAccountMarkY + 30};
        g_nLoginNumber = number;
        g_bLoginDialogFallback = 0;
        const std::string account = AccountNarrow();
        // The ticket's digest is made once from the typed text, which is then cleared; a later
        // login of the same session reuses the digest.
        if (g_szLaunchKey[0] != 0) {
            // The bound stops the count at kLaunchKeyChars even if no terminator is found within
            // that range.
            size_t chars = 0;
            while (chars < kLaunchKeyChars && g_szLaunchKey[chars]) ++chars;
            char hex[CMD5::kHexChars + 1] = {};
            CMD5 md5;
            md5.HexDigest(g_szLaunchKey, chars, hex);
            g_strTicketDigest = hex;
            ClearLoginPassword();
        } else if (g_strTicketDigest.empty()) {
            // With neither a typed key nor an earlier digest, the digest is taken over zero
            // characters, so the command line below still has a token in this place. Without one,
            // the tokens after it would move up.
            char hex[CMD5::kHexChars + 1] = {};
            CMD5 md5;
            md5.HexDigest("", 0, hex);
            g_strTicketDigest = hex;
        }
        const std::string packed = PackText(account.c_str(), number);
        char line[1024];
        // The order of the blank-separated tokens matters to whoever splits the line, and the
        // leading INETOFF makes IsLoginModeWithTexts true. Output beyond 1023 characters would be
        // cut.
        std::snprintf(line, sizeof line, "INETOFF %d %s %s %s 0 0 noname 1", number, account.c_str(), packed.c_str(),
                      g_strTicketDigest.c_str());
        g_szCommandLine = line;
        // In scene 1 only the phase is set and no request goes out from here; in any other scene
        // the server list is requested at once.
        if (g_nScene.load() == 1)
            g_nScenePhase = 6;
        else
            RequestServerList();
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        g_Log.Write("%d/%d/%d %s", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, account.c_str());
        // Step 2 follows an accepted login; OnServerAck moves it on to 3.
        g_nReloginStep = 2;
        return;
    }

    // A refused login needs the password typed again.
    ClearLoginPassword();
    switch (result) {
    case 2:
    case 6:
    case 14:
        Box(1150118, CountedFailureKind());
        return;
    case 3:
    case 5:
        // In this mode the failure is final at once and the process-wide count is left alone.
        if (g_bPortalModeC) {
            Box(1150118, kKindFatal);
        } else {
            Box(1150118, CountedFailureKind());
        }
        return;
    case 23:
        Box(Formatted(1150002, -1001), kKindFatal);
        return;
    case 33:
        // Raises the shared count without testing it: after two of these replies, a single counted
        // failure reaches 3 and gets the fatal kind.
        ++g_nLoginFailCount;
        LoginButtonsReleased();
        Box(u"Please go to official site to approve the transfer agreement of your personal data to Pellion Inc.",
            kKindAgreement);
        return;
    default:
        break;
    }
    if (result >= 39 && result <= 43) {
        // Five results map to five consecutive text ids: 39 gives 10000103, 41 gives 10000105 and
        // 43 gives 10000107.
        Box(10000103 + (result - 39), kKindNotice);
        return;
    }
    for (const LoginFailure& f : kLoginFailures) {
        if (f.result != result) continue;
        Box(f.textId ? ChannelServerText(f.textId) : std::u16string(f.literal), f.kind);
        return;
    }
    Box(Formatted(1151001, result), kKindFatal);
}

// The old map is cleared before parsing, so an unreadable reply leaves it empty and the selection
// table is not refilled.
void CChannelServer::OnServerList(const uint8_t* body, int length) {
    CPacketServerListAck ack;
    m_ServerMap.Clear();
    if (!ack.ReadFrom(body, length)) return;
    for (const auto& [code, group] : ack.m_Groups.Items()) {
        // The packet owns its groups and is destroyed on return, so each group and each of its
        // channel records is copied into objects owned by m_ServerMap.
        auto copy = std::make_unique<_GROUP_INFO>();
        copy->wServerCode = group->wServerCode;
        for (const auto& [channel, info] : group->Channels.Items())
            copy->Channels.Insert(channel, std::make_unique<_SERVER_INFO>(*info));
        m_ServerMap.Insert(code, std::move(copy));
    }
    g_MyCharSelect.FillServerTable(m_ServerMap);
}

// Result 0 stores the chosen channel's address and ports and moves to scene 2, phase 6. Except for
// 23, the other results show a box, and 28 does so without disconnecting.
void CChannelServer::OnServerAck(const uint8_t* body, int length) {
    CPacketServerAck ack;
    if (!ack.ReadFrom(body, length)) return;
    switch (ack.m_byResult) {
    case 0:
        g_MyCharSelect.SetChannelAddress(ack.m_strAddress.c_str());
        g_MyCharSelect.SetChannelPort(ack.m_dwPort);
        g_MyCharSelect.SetChannelPort2(ack.m_dwSecondPort);
        g_nScene = 2;
        g_nScenePhase = 6;
        g_bSelectServerPending = 0;
        break;
    case 28:
        Box(1150047, kKindOk);
        break;
    case 4:
        Disconnect();
        Box(1150052, kKindNotice);
        break;
    case 23:
        g_nScene = 2;
        g_nScenePhase = 3;
        g_bAutoRelogin = false;
        // Returns past the common tail, so the relogin step and the stage flag keep their values
        // for this result.
        return;
    default: {
        Disconnect();
        std::u16string text = ChannelServerText(100032) + u"[";
        // The number shown is the result plus 200: result 5 appears as [205].
        for (char c : std::to_string(ack.m_byResult + 200)) text.push_back(static_cast<char16_t>(c));
        text += u"]";
        Box(text, kKindNotice);
        break;
    }
    }
    g_nReloginStep = 3;
    g_bStageFlag = 0;
}

// Kind 0 replies each show a box, and result 1 also records state 1 both globally and in the
// selection screen. Kind 1 replies decide whether the user may go on: 0 is a refusal, 1 an
// acceptance, and other results are ignored.
void CChannelServer::OnSubPasswordAck(const uint8_t* body, int length) {
    CPacketSubPasswordAck ack;
    if (!ack.ReadFrom(body, length)) return;
    if (ack.m_dwKind == 0) {
        switch (ack.m_dwResult) {
        case 2:
            Box(100301, kKindOk);
            break;
        case 1:
            Box(100302, kKindOk);
            g_SecondPasswordState.Set(1);
            g_MyCharSelect.SetSubPasswordState(1);
            break;
        case 0:
            Box(100303, kKindOk);
            break;
        default:
            Box(100304, kKindOk);
            break;
        }
        return;
    }
    if (ack.m_dwKind != 1) {
        Box(100304, kKindOk);
        return;
    }
    if (ack.m_dwResult == 0) {
        if (m_nSecondPasswordFailures < kSecondPasswordTries) {
            Box(100305, kKindOk);
            ++m_nSecondPasswordFailures;
            return;
        }
        // Starts the count again, so a later round has its full number of tries.
        m_nSecondPasswordFailures = 0;
        if (CGUIDialog* d = &g_MyCharSelect.m_SubDialog) {
            if (!d->IsVisible()) d->SetVisible(true);
            if (auto* s = static_cast<CGUIStatic*>(d->GetControl(kSubDialogStatic, 2))) {
                s->SetLocation(40, 110);
                s->SetText(ChannelServerText(100312).c_str());
            }
            d->UpdateRects();
        }
        g_MyCharSelect.m_bSecondPasswordLocked = 1;
    } else if (ack.m_dwResult == 1) {
        // This flag and the state below are read together by OnLauncherAuth, which then marks its
        // login packet as having passed the second password.
        g_bSecondPasswordOk.Set(true);
        g_SecondPasswordState.Set(1);
        g_MyCharSelect.m_bServerScreenClosing = true;
    }
}

void CChannelServer::OnAgentServerList(const uint8_t* body, int length) {
    CPacketAgentServerListAck ack;
    // Parsing comes before copying, so an unreadable reply leaves the earlier addresses in place.
    if (!ack.ReadFrom(body, length)) return;
    CopyCut(g_szCharSelIP, sizeof g_szCharSelIP, ack.m_strCharSelIP);
    CopyCut(g_szCharSelPort, sizeof g_szCharSelPort, ack.m_strCharSelPort);
    CopyCut(g_szMessengerIP, sizeof g_szMessengerIP, ack.m_strMessengerIP);
    CopyCut(g_szMessengerPort, sizeof g_szMessengerPort, ack.m_strMessengerPort);
}

// Turns a launcher reply into a DOS command line and sends a login packet built from the same
// texts. The line is stored before the packet goes out, so the login reply is parsed with its four
// strings.
void CChannelServer::OnLauncherAuth(const uint8_t* body, int length) {
    CPacketBuffer b;
    b.Load(body, length);
    b.ReadU8();
    const int32_t result = static_cast<int32_t>(b.ReadU32());
    if (b.Failed()) {
        g_Log.Write("launcher reply of %d bytes dropped: it ends before its fields", length);
        return;
    }
    // Tested before the texts are read, so this refusal is shown even when the reply ends after
    // the result.
    if (result == -100) {
        Box(1150064, kKindFatal);
        return;
    }
    std::string t1, t2, t3;
    b.ReadString(t1);
    b.ReadString(t2);
    b.ReadString(t3);
    if (b.Failed()) {
        g_Log.Write("launcher reply of %d bytes dropped: it ends before its fields", length);
        return;
    }
    char text1[256], text2[128], text3[128];
    CopyCut(text1, sizeof text1, t1);
    CopyCut(text2, sizeof text2, t2);
    CopyCut(text3, sizeof text3, t3);
    // Both texts become tokens of the login string, which is split on blanks again later: a
    // blank or a control character would add or move tokens.
    if (!IsSafeLaunchKey(text1) || !IsSafeLaunchKey(text2)) {
        g_Log.Write("%s", "launcher reply dropped: a text holds a blank or a control character");
        return;
    }
    const std::string account = AccountNarrow();
    // Only the packed text is made from the upper-case account; the command line and the login
    // packet carry the account unchanged.
    std::string upper = account;
    ToUpperA(upper.data());
    const std::string packed = PackText(upper.c_str(), 0);
    char line[1024];
    std::snprintf(line, sizeof line, "DOS %s %s %s %s 0 0 %s 1 1234567 %s %s", text2, account.c_str(), packed.c_str(),
                  text1, account.c_str(), g_szChannelServerIp.c_str(), g_szChannelServerPort.c_str());
    g_szCommandLine = line;

    if (result == -8) {
        Box(1010086, kKindOk);
        g_nScene = 1;
        g_nScenePhase = 4;
        g_MyLogin.Init();
        g_bLoginDialogFallback = 1;
        FocusPasswordBox();
    }
    g_nScene = 2;
    g_MyCharSelect.Init();
    CPacketLogin login;
    login.m_strAccount = account;
    login.m_strTicket = text1;
    // Text that does not start with a number gives 0, and the cast keeps the low 16 bits: 65537
    // would be sent as 1.
    login.m_wServiceCode = static_cast<uint16_t>(std::atoi(g_szServiceCode));
    login.m_dwClientVersion = static_cast<uint32_t>(std::atoi(ReadLaunchFileLine().c_str()));
    // The packet's byte is 1 if the second password was accepted earlier, needing both the state
    // and the flag, or if the launcher reply was 0 in one of the portal modes. A portal mode with
    // another result does not suffice.
    const bool secondOk = g_SecondPasswordState.Get() == 1 && g_bSecondPasswordOk.Get();
    const bool portal = g_bPortalModeA || g_bPortalModeB || g_bPortalModeC;
    login.m_bySecondPassword = (secondOk || (result == 0 && portal)) ? 1 : 0;
    SendMessage(login);
    g_nScenePhase = 2;
    RestartFramePacing();
    if (result != 0) FocusPasswordBox();
}
