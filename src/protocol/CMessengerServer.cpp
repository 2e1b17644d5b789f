/*
 * Carries messenger records to and from the server over one non-blocking socket. An outgoing
 * record passes the connection and m_bSend checks in SendPacket, is enciphered into m_SendFrame by
 * BuildFrame, and goes out through SendRaw, which queues what the socket will not take until
 * OnWritable. Incoming bytes go from Receive into the packet manager's ring, and HandleFrame
 * unwraps each whole frame and passes the plain message to HandlePacket. Connect has to come
 * first, then OnStartReply, which opens the send gate and sets the keys; until then SendPacket
 * refuses every record.
 */
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerStates.h"

#include <cstring>

#include "core/jWinApp.h"
#include "core/CMonitorWnd.h"
#include "features/CGuildWarBoard.h"
#include "media/misc/CSystemMsg.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CCircularBufferSC.h"
#include "net/CPacketCipher.h"
#include "core/Lzf.h"
#include "platform/Clock.h"
#include "protocol/OptionData.h"
#include "platform/Net.h"
#include "platform/Window.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"

// After 65535 the 16-bit counter wraps to 0.
uint16_t g_MsgSendCounter = 0;
bool g_bMessengerEnabled = true;
CMessengerServer g_MessengerServer;

namespace {

constexpr uint8_t kFlagCompressed = 1;
constexpr uint8_t kFlagEnciphered = 2;

// Built from single bytes, so the pointer needs no alignment: BA 0B reads as 0x0BBA, which is
// 3002.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// XOR of all bytes, starting from 0x56, so no bytes at all give 0x56. Counter 1 with flag 2 (bytes
// 01 00 02) gives 0x56 ^ 0x01 ^ 0x02 = 0x55.
uint8_t Checksum(const uint8_t* bytes, int n) {
    uint8_t c = 0x56;
    for (int i = 0; i < n; ++i) c ^= bytes[i];
    return c;
}

}  // namespace

CMessengerServer::CMessengerServer() { ResetState(); }

CMessengerServer::~CMessengerServer() {
    m_bGuildStatus = false;
    Close();
}

int CMessengerServer::Close() {
    // The queue and its sent offset are cleared together, because PendingSendBytes subtracts one
    // from the other and would turn negative if the offset stayed.
    m_PendingSend.clear();
    m_nPendingSent = 0;
    return MyTcp::Close();
}

bool CMessengerServer::Connect(const char* ip, const char* port) {
    // False here leaves the open link and its state untouched; after a failed connect, false comes
    // with the state already reset.
    if (IsConnected()) return false;
    ResetState();
    SetServerCode(kServerCode);
    if (!MyTcp::Connect(ip, port)) {
        OnConnectFailed();
        // Dialogs 14714, 71151, 71164 and 71173 show messenger data: hidden.
        for (int id : {14714, 71151, 71164, 71173})
            if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
        return false;
    }
    const plat::win::Wnd wnd = g_pWinApp ? g_pWinApp->m_hWnd : plat::win::MainWindow();
    plat::net::AsyncSelect(GetSocket(), wnd, kSocketMessage, plat::net::FdRead | plat::net::FdWrite | plat::net::FdClose);
    plat::clock::Sleep(100);
    return true;
}

bool CMessengerServer::Disconnect() {
    m_bGuildStatus = false;
    g_nTeamBattleState = 0;
    Close();
    ResetState();
    return true;
}

void CMessengerServer::ResetState() {
    m_RecvBuffer.Reset();
    // Shuts the gate, so nothing is sent on a new link before OnStartReply has set its keys.
    m_bSend = false;
    m_bGuildStatus = false;
    g_MessengerCipher.UpdateKey();
    ResetCommunityState();
}

void CMessengerServer::OnServerClose() {
    // The war state is tested before it is zeroed below, since the notice belongs only to a war in
    // progress.
    if (m_nWarState == 2) {
        const char16_t* text = GetStringText(1061077);
        g_SystemMsg.AddMsg(text ? text : u"", 255, 0, 0, 5000);
    }
    m_bWarDeclared = 0;
    m_bWarActionSent = 0;
    m_nWarState = 0;
    m_nWarOpponentValue = 0;
    g_nTeamBattleState = 0;
    g_GuildWarBoard.Show(false);
    // Only the socket and its queue go here. m_bSend may stay set, but SendPacket tests
    // IsConnected first and so still refuses.
    Close();
    CMonitorWnd::Print("Disconnect to Messenger by Server");
}

void CMessengerServer::OnStartReply(const uint8_t* message, int length) {
    // A short reply reads as zeros past its end, as every reply record does.
    uint8_t rec[16] = {};
    if (message && length > 0) std::memcpy(rec, message, static_cast<size_t>(length < 16 ? length : 16));
    // The gate and both keys must be in place before SendReq3002 below, since the login is itself
    // a record sent through the gate and enciphered with these keys.
    m_bSend = true;
    g_MessengerCipher.UpdateKey();
    // A reply of 12 bytes fills the first key word and leaves the second 0.
    m_KeyPair[0] = ReadU32(rec + 8);
    m_KeyPair[1] = ReadU32(rec + 12);
    g_MessengerCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    g_MessengerCipher.SetKeyA(m_KeyPair[0], m_KeyPair[1]);
    SendReq3002();
    // The messenger option is line 7 of the options file, shown by check box 17005.
    const bool on = plat::Wtoi(g_awszOptionText[7]) == 1;
    if (CGUICheckBox* box = g_OptionDialog.GetCheckBox(17005)) box->SetChecked(on);
    // Byte 2 of the request means "option off", hence the negation: option text "1" checks the box
    // and sends false. The request goes out even when the check box does not exist.
    SendReq3608Option(2, !on);
}

bool CMessengerServer::SendPacket(const void* record, int length) {
    const uint8_t* rec = static_cast<const uint8_t*>(record);
    if (m_pRecordLog && rec && length > 0 && length <= kMaxRecord) m_pRecordLog->emplace_back(rec, rec + length);
    const int opcode = rec && length >= 2 ? ReadU16(rec) : 0;
    if (!IsConnected()) {
        CMonitorWnd::Print("Send Fail to Msg(m_bActive)  - %d", opcode);
        return false;
    }
    if (!m_bSend) {
        CMonitorWnd::Print("Send Fail to Msg(m_bSend)  - %d", opcode);
        return false;
    }
    if (!rec || length <= 0 || length > kMaxRecord) return false;
    const int frame = BuildFrame(rec, length);
    if (frame < 0) return false;
    // m_SendFrame can be reused at once, because SendRaw copies whatever it cannot write now.
    return SendRaw(m_SendFrame, frame);
}

int CMessengerServer::BuildFrame(const void* record, int length) {
    const uint8_t* rec = static_cast<const uint8_t*>(record);
    if (!rec || length <= 0 || length > kMaxRecord) return -1;
    const int opcode = length >= 2 ? ReadU16(rec) : 0;
    int b = 0;
    if (!g_MessengerCipher.EncryptAppendCrc(length, rec, &b, m_SendFrame + 9)) {
        CMonitorWnd::Print("##Send to Msg - Encryption Error");
        return -1;
    }
    // Advanced after the cipher has succeeded, so a refused record uses up no number.
    ++g_MsgSendCounter;
    // The frame is written whole, so the buffer needs no clearing first.
    uint8_t* f = m_SendFrame;
    // L counts the counter (2), the flags (1), the b enciphered bytes and the checksum (1). A
    // 2-byte record gives b = 6 with its check word, so L = 10, the checksum lands at byte 15 and
    // the frame is 18 bytes long.
    const uint32_t L = static_cast<uint32_t>(b) + 4;
    f[0] = 0xAA;
    f[1] = 0x55;
    std::memcpy(f + 2, &L, 4);
    std::memcpy(f + 6, &g_MsgSendCounter, 2);
    f[8] = kFlagEnciphered;
    f[9 + b] = Checksum(f + 6, b + 3);
    f[10 + b] = 0x55;
    f[11 + b] = 0xAA;
    CMonitorWnd::Print("  [%d]Send to Msg - %d(%d->%d, %d)", g_MsgSendCounter, opcode, b + 12, static_cast<int>(L),
                       kFlagEnciphered);
    return b + 12;
}

// Unlike Disconnect, this leaves the community data and guild status alone.
void CMessengerServer::CloseAfterError() {
    Close();
    m_bSend = false;
}

bool CMessengerServer::SendRaw(const void* bytes, int length) {
    if (!IsConnected() || !bytes || GetSocket() < 0) return false;
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    if (length <= 0) return true;
    if (PendingSendBytes() > 0) {
        // Bytes already wait for FD_WRITE: these go behind them, in order.
        if (PendingSendBytes() + length > kMaxPendingSend) {
            CMonitorWnd::Print("send SOCKET_ERROR : %d", plat::net::kWsaEnobufs);
            CloseAfterError();
            return false;
        }
        m_PendingSend.insert(m_PendingSend.end(), p, p + length);
        return true;
    }
    int sent = 0;
    // One call may take just part of the bytes, so the loop goes on from where the last one
    // stopped.
    while (sent < length) {
        const int r = plat::net::Send(GetSocket(), p + sent, length - sent);
        if (r > 0) {
            sent += r;
            continue;
        }
        // A result of 0 sets no error code, so it is treated as an aborted connection.
        const int error = r < 0 ? plat::net::LastError() : plat::net::kWsaEconnaborted;
        if (error == plat::net::kWsaEwouldblock) {
            // The poller posts FD_WRITE when the socket takes data again; no busy loop here.
            CMonitorWnd::Print("send SOCKET_ERROR WSAEWOULDBLOCK");
            // If 60 of 100 bytes were taken, bytes 60 to 99 are copied here. True therefore means
            // accepted, not yet delivered.
            m_PendingSend.assign(p + sent, p + length);
            m_nPendingSent = 0;
            return true;
        }
        CMonitorWnd::Print("send SOCKET_ERROR : %d", error);
        CloseAfterError();
        return false;
    }
    return true;
}

void CMessengerServer::OnWritable() { FlushPending(); }

void CMessengerServer::FlushPending() {
    while (PendingSendBytes() > 0 && IsConnected()) {
        const int r = plat::net::Send(GetSocket(), m_PendingSend.data() + m_nPendingSent, PendingSendBytes());
        if (r > 0) {
            // Moving an offset avoids shifting the queue after each partial write. When the socket
            // blocks again, the offset stays and the next FD_WRITE resumes there.
            m_nPendingSent += r;
            continue;
        }
        const int error = r < 0 ? plat::net::LastError() : plat::net::kWsaEconnaborted;
        if (error == plat::net::kWsaEwouldblock) return;
        CMonitorWnd::Print("send SOCKET_ERROR : %d", error);
        CloseAfterError();
        return;
    }
    m_PendingSend.clear();
    m_nPendingSent = 0;
}

void CMessengerServer::Receive() {
    if (!IsConnected() || GetSocket() < 0) return;
    const int n = plat::net::Recv(GetSocket(), m_ReadBuf, kReadLimit);
    if (n > 0 && !m_PacketManager.Ring().Append(m_ReadBuf, n)) {
        CMonitorWnd::Print("Msg receive ring cannot take %d bytes", n);
    }
    // The link is tested again before each frame because handling one can close it, for instance
    // when a reply it triggers fails to send.
    int L = 0;
    while (IsConnected() && m_PacketManager.GetPacket(m_RecvFrame, &L)) HandleFrame(m_RecvFrame, L);
}

void CMessengerServer::HandleFrame(const uint8_t* body, int L) {
    // Counter, flags and checksum at the least.
    if (!body || L < 4 || L > static_cast<int>(CPacketManager::kMaxBody)) {
        CMonitorWnd::Print("Msg frame of %d bytes dropped", L);
        return;
    }
    const uint8_t computed = Checksum(body, L - 1);
    if (computed != body[L - 1]) {
        CMonitorWnd::Print(" >> Msg CheckSum Error - %d != %d (%4d)", static_cast<int8_t>(computed),
                           static_cast<int8_t>(body[L - 1]), L);
    }
    // Counter and flags are copied out now, since decompressing may write over m_RecvFrame, where
    // Receive put this body.
    const int counter = ReadU16(body);
    const uint8_t flags = body[2];
    const uint8_t* message = body + 3;
    int length = L - 4;
    if (flags & kFlagEnciphered) {
        if (length < 4) {
            CMonitorWnd::Print("Msg frame of %d bytes dropped: no room for its check word", L);
            return;
        }
        int plain = 0;
        // Input and output must not share a buffer. A body from Receive lies in m_RecvFrame, so
        // its plain text goes to m_WorkBuf; if it is also compressed, the next step writes back
        // into m_RecvFrame.
        uint8_t* out = InWorkBuf(message) ? m_RecvFrame : m_WorkBuf;
        if (!g_MessengerCipher.CheckCrcDecrypt(length, message, &plain, out)) {
            CMonitorWnd::Print("##Recv to Msg - Decryption Error");
            return;
        }
        message = out;
        length = plain;
    }
    if (flags & kFlagCompressed) {
        // Into the buffer that does not hold the message.
        uint8_t* out = InWorkBuf(message) ? m_RecvFrame : m_WorkBuf;
        // The decompressor reads past an empty input: never called with none.
        const size_t produced = length > 0 ? LzfDecompress(message, static_cast<size_t>(length), out, kBufferBytes) : 0;
        if (produced == 0) {
            CMonitorWnd::Print("Msg frame %d dropped: it does not decompress", counter);
            return;
        }
        message = out;
        length = static_cast<int>(produced);
    }
    if (length < 2) {
        CMonitorWnd::Print("Msg frame %d dropped: a message of %d bytes", counter, length);
        return;
    }
    const uint16_t opcode = ReadU16(message);
    CMonitorWnd::Print("->[%d]Recv to Msg - %d(%d->%d, %d)", counter, opcode, L, length, flags);
    // The message still begins with its opcode. It may lie in a buffer that the next frame
    // overwrites, so a handler has to copy what it keeps.
    HandlePacket(opcode, message, length);
}
