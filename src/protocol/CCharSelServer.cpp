/*
 * Sends fixed-size character-select requests and applies the server's replies to the selection
 * screen. The login request goes out after a random delay, either by sleeping or by queueing a
 * copy that SendDueEnterReq sends once it is due. Incoming packets are drained by ProcessPackets,
 * and HandleReply checks their length against a table before a handler reads fixed offsets. The
 * handlers share g_MyCharSelect and the scene globals, and a failed character list also drops the
 * connection. Closing the connection discards a queued login.
 */
#include "protocol/CCharSelServer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/SceneIndex.h"
#include "core/jWinApp.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "features/CTaehwaLinkBuff.h"
#include "gui/MessageBox.h"
#include "net/GameHeader.h"
#include "protocol/LoginState.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"

namespace {
// Upper bound for a record given to SendFixed; a larger request needs this raised first.
constexpr int kSendBuffer = 4096;
}

int CCharSelServer::SendFixed(const void* record, int bytes) {
    if (!record) return 0;
    uint8_t buffer[kSendBuffer] = {};
    // Send works on this copy, so the caller's const record cannot be altered. The caller's record
    // must really hold the given number of bytes.
    std::memcpy(buffer, record, static_cast<size_t>(bytes));
    return Send(buffer, bytes);
}

namespace {
// Gives 1 to 500 ms: a random value of 1499 leaves 499 and becomes 500. The added 1 keeps the wait
// from being 0.
uint32_t EnterWaitMs() { return static_cast<uint32_t>(plat::Rand() % 500 + 1); }
}  // namespace

// Blocks the calling thread for the whole delay; QueueEnterReq does the same job without blocking.
int CCharSelServer::SendEnterReq(const void* record) {
    if (!record) return 0;
    plat::clock::Sleep(EnterWaitMs());
    return SendFixed(record, kEnterBytes);
}

// Copies the record, so the caller's may go away before the send. Queueing again before the first
// is sent replaces record, delay and callback. The result 1 means queued, not sent, and nothing
// goes out until SendDueEnterReq is called with a time from the same clock.
int CCharSelServer::QueueEnterReq(const void* record, uint32_t nowMs, std::function<void()> afterSend) {
    if (!record) return 0;
    std::memcpy(m_abEnterRecord, record, kEnterBytes);
    m_dwEnterQueuedAt = nowMs;
    m_dwEnterWait = EnterWaitMs();
    m_afterEnter = std::move(afterSend);
    m_bEnterQueued = true;
    return 1;
}

// Meant to be called repeatedly; it returns 0 until the wait is over. Queued at 0xFFFFFFF0 and
// asked at 0x10, the difference is 0x20, so 32 ms have passed despite the wrap.
int CCharSelServer::SendDueEnterReq(uint32_t nowMs) {
    // Unsigned difference: the millisecond clock wraps.
    if (!m_bEnterQueued || nowMs - m_dwEnterQueuedAt < m_dwEnterWait) return 0;
    // Cleared before the callback runs, so a login queued from within the callback stays queued.
    m_bEnterQueued = false;
    const int sent = SendFixed(m_abEnterRecord, kEnterBytes);
    // The callback is moved to a local first, because queueing again from inside it would
    // otherwise overwrite the function being executed. It runs whatever Send returned.
    std::function<void()> after;
    after.swap(m_afterEnter);
    if (after) after();
    return sent;
}
int CCharSelServer::SendReq10(const void* record) { return SendFixed(record, 56); }
int CCharSelServer::SendReq11(const void* record) { return SendFixed(record, 20); }
int CCharSelServer::SendReq12(const void* record) { return SendFixed(record, 32); }
int CCharSelServer::SendReq14(const void* record) { return SendFixed(record, 20); }
int CCharSelServer::SendReq1030(const void* record) { return SendFixed(record, 16); }
int CCharSelServer::SendReq1032(const void* record) { return SendFixed(record, 16); }

namespace {

constexpr int kKindOkCharSelServer = 31102;
constexpr int kKindNoticeCharSelServer = 31103;
constexpr int kListBytes = 1584, kCreateBytes = 20, kNameBytes = 16, kDeleteBytes = 24, kPageBytes = 384;
// Entry i starts at 16 + i * 120, so entry 2 begins at byte 256, and its first 20 bytes are the
// name.
constexpr int kEntryOffset = 16, kEntryBytes = 120, kNameFieldBytes = 20;

// The receive block of ProcessPackets (main thread only).
uint8_t g_abCharSelPacket[CTcpRecvBuffer::kCapacity];

std::u16string TextCharSelServer(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

void BoxCharSelServer(const std::u16string& text) { ShowMessageBox(text, kKindOkCharSelServer, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }
void BoxCharSelServer(int id) { BoxCharSelServer(TextCharSelServer(id)); }

// Game-master diagnostics of a result no text exists for.
void GmBox(const char* format, int value) {
    if (g_nAccountGrade <= 0) return;
    char line[64];
    std::snprintf(line, sizeof line, format, value);
    std::u16string text;
    for (const char* p = line; *p; ++p) text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    BoxCharSelServer(text);
}

struct ReplySize {
    uint16_t id;
    int bytes;
};
// Minimum sizes, not exact ones: longer replies pass. The handlers do not check lengths
// themselves, so a new handler needs its row here.
constexpr ReplySize kReplySizes[] = {
    {9, kListBytes}, {11, kCreateBytes}, {13, kNameBytes}, {15, kDeleteBytes}, {1031, kPageBytes},
};

void OnCharacterList(const uint8_t* p) {
    for (int i = 0; i < kCharNameSlots; ++i) {
        // The extra zero byte ends a name that fills all 20 bytes of its field.
        char name[kNameFieldBytes + 1] = {};
        std::memcpy(name, p + kEntryOffset + i * kEntryBytes, kNameFieldBytes);
        AnsiToWide(g_awszCharNames[i], name, plat::text::kCpAnsi, kCharNameChars);
    }
    int32_t count = 0;
    // Copied bytewise, as the packet pointer need not be aligned for an int32_t. Values 0 to 12
    // are a valid count, so an account without characters is a success.
    std::memcpy(&count, p + 12, 4);
    if (count >= 0 && count <= 12) {
        g_MyCharSelect.ApplyCharacterList(p);
        if (g_pTaehwaLinkBuff) g_pTaehwaLinkBuff->ComputeFromSlots(p, kListBytes);
        g_nScene = 3;
        g_nScenePhase = 3;
        g_MyCharSelect.m_bChannelScreenClosing = true;
    } else if (count == -10) {
        ShowMessageBox(TextCharSelServer(1150064), kKindNoticeCharSelServer, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    } else {
        // Everything else, including counts above 12, ends here: the text depends on the code, the
        // scene goes back to 2 and the connection is dropped. Code -10 above only shows its box.
        BoxCharSelServer(count == -1 ? 1150075 : count == -2 ? 1150053 : 1150068);
        g_nScene = 2;
        g_nScenePhase = 0;
        g_CharSelServer.Disconnect();
    }
    // Set for errors as well, so the flag says that a reply came, not that it held a list.
    g_MyCharSelect.m_bCharListReceived = 1;
}

void OnCreateResult(const uint8_t* p) {
    g_nScenePhase = 4;
    // Read as signed: byte 0xFC is -4. Values 1 to 10 mean success, and the rest pick a message
    // and clear the pending state.
    const int8_t v = static_cast<int8_t>(p[12]);
    if (v >= 1 && v <= 10) {
        g_MyCharSelect.m_bCreateDone = 1;
        g_MyCharSelect.OnCreateCharacterAck(p);
    } else {
        switch (v) {
        case -4:
            BoxCharSelServer(1150100);
            break;
        case -3:
            BoxCharSelServer(100213);
            break;
        case -2:
            BoxCharSelServer(1022022);
            break;
        case -1:
        case 0:
            BoxCharSelServer(1022041);
            break;
        default:
            GmBox("stCreateMyCharAck_ERROR[%d]", v);
            break;
        }
        g_MyCharSelect.SetCreatePending(0);
    }
    g_MyCharSelect.m_nSelectedSlot = g_MyCharSelect.m_nPreviewPlayer;
}

// Each known answer sets or clears the name flag along with its box; an unknown one leaves the
// flag as it was.
void OnNameCheck(const uint8_t* p) {
    switch (p[12]) {
    case 1:
        BoxCharSelServer(1022043);
        g_MyCharSelect.m_bNameChecked = 1;
        break;
    case 0:
        BoxCharSelServer(1022041);
        g_MyCharSelect.m_bNameChecked = 0;
        break;
    case 2:
        BoxCharSelServer(1022042);
        g_MyCharSelect.m_bNameChecked = 0;
        break;
    default:
        break;
    }
}

void OnDeleteResult(const uint8_t* p) {
    // Kept unsigned here, so the error codes appear as 253 to 255.
    const uint8_t v = p[12];
    if (v >= 1 && v <= 12) {
        g_MyCharSelect.RemoveCharacter(p);
        // Three characters share a page: 1 to 3 give page 1, 4 gives page 2 and 12 gives page 4.
        // The character is removed first, so the page shown below no longer has it.
        g_MyCharSelect.m_nCharPage = (v - 1) / 3 + 1;
        g_MyCharSelect.m_nSelectedSlot = -1;
        g_MyCharSelect.m_bCharListReceived = 1;
        g_MyCharSelect.ShowCharacterPage(g_MyCharSelect.m_nCharPage);
        return;
    }
    switch (v) {
    case 0:
        BoxCharSelServer(1022046);
        break;
    case 255:
        BoxCharSelServer(1022068);
        break;
    case 254:
        BoxCharSelServer(1051053);
        break;
    case 253:
        BoxCharSelServer(1075010);
        break;
    default:
        GmBox("stDeleteMyCharAck_ERROR[%d]", v);
        break;
    }
}

}  // namespace

CCharSelServer g_CharSelServer;
char16_t g_awszCharNames[kCharNameSlots][kCharNameChars] = {};

int CCharSelServer::Connect(const char* ip, const char* port) {
    // Refuses while an attempt is under way or a connection stands. The connecting flag set next
    // is not cleared here on success; Close does that.
    if (IsConnecting() || IsConnected()) return 0;
    SetConnecting(1);
    SetServerCode(3);
    // The port goes through a number and back, so the connect call gets a plain decimal text even
    // if the given one is null.
    const std::string portText = std::to_string(plat::Atoi(port ? port : ""));
    if (MyTcp::Connect(ip ? ip : "", portText.c_str())) {
        const plat::win::Wnd wnd = g_pWinApp ? g_pWinApp->m_hWnd : plat::win::MainWindow();
        plat::net::AsyncSelect(GetSocket(), wnd, kSocketMessage,
                               plat::net::FdRead | plat::net::FdWrite | plat::net::FdClose);
        return 1;
    }
    plat::dialog::MessageBox(u"CharSelServerConnectFail", u"connectFail");
    // Left set, the flag would refuse every later attempt.
    SetConnecting(0);
    return 0;
}

int CCharSelServer::Close() {
    SetConnecting(0);
    m_bEnterQueued = false;  // a queued login belongs to the connection that closed
    return TcpConnection::Close();
}

int CCharSelServer::Disconnect() {
    Close();
    SetConnecting(0);
    SetConnected(0);
    return 1;
}

void CCharSelServer::ProcessPackets() {
    if (!IsConnected()) return;
    for (;;) {
        // Cleared for each packet, so a short one is not followed by bytes of the one before.
        std::memset(g_abCharSelPacket, 0, sizeof g_abCharSelPacket);
        const int n = m_RecvBuffer.GetPacket(g_abCharSelPacket, sizeof g_abCharSelPacket);
        if (n <= 0) break;
        HandleReply(g_abCharSelPacket, n);
    }
}

void CCharSelServer::HandleReply(const uint8_t* packet, int length) {
    if (!packet || length < kGameHeaderSize) return;
    const GameHeader h = ReadGameHeader(packet);
    // An id without a row skips the length check and is then ignored by the switch. A reply that
    // is too short is logged and dropped before a handler could read past its data.
    for (const ReplySize& r : kReplySizes) {
        if (r.id != h.wId) continue;
        if (length < r.bytes) {
            g_Log.Write("character-select reply %u of %d bytes dropped: it needs %d", h.wId, length, r.bytes);
            return;
        }
        break;
    }
    switch (h.wId) {
    case 9:
        OnCharacterList(packet);
        break;
    case 11:
        OnCreateResult(packet);
        break;
    case 13:
        OnNameCheck(packet);
        break;
    case 15:
        OnDeleteResult(packet);
        break;
    case 1031:
        g_MyCharSelect.ApplyCharacterPage(packet);
        g_MyCharSelect.m_bCharListReceived = 1;
        break;
    default:
        break;
    }
}
