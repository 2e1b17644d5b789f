/*
 * Runs the client's connection to the field server on top of MyTcp. Socket notifications enter
 * through OnSocketEvent; Receive and Feed append bytes to one buffer, and TakeReceived cuts them
 * into frames, unpacks wrappers and passes each packet to HandlePacket, which calls the registered
 * dispatch hook. Requests go through SendPacket, which packs them under the lock with the current
 * g_PacketSeq, and SendRaw, which advances that counter after a complete send. A lost connection
 * is marked by a flag that CheckConnectionLost later times.
 */
#include "net/CFieldServer.h"

#include <poll.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/Lzf.h"
#include "core/QuitFlag.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/misc/CSystemMsg.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/PacketWrapper.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "platform/MessageBox.h"
#include "platform/Net.h"
#include "platform/Window.h"
#include "tables/StringTbl.h"

FieldServerHooks g_FieldServerHooks;
int g_nFieldErrorCode = 0;
uint8_t g_bPvpRelay = 0;
uint32_t g_PacketSeqStep = 0;
char g_szServerAddress[20] = "0.0.0.0";
char g_szServerPort[8] = "8000";
int32_t g_nTcpSendTotal = 0, g_nTcpSendMax = 0, g_nTcpRecvTotal = 0, g_nTcpRecvMax = 0;
int32_t g_nTcpRecvInterval = 0, g_nTcpSendPackedInterval = 0;

CFieldServer g_FieldServer;

namespace {
constexpr int kTextConnectionError = 100032;
constexpr int kErrorLife = 1600;
constexpr uint16_t kHeaderOnly = kGameHeaderSize;
constexpr uint16_t kLoginRequestId = 24;

// Work buffers of the main thread's receive and of the send path (under the connection's
// lock): nothing of this size lives on a stack or is cleared per packet.
uint8_t g_abUnpacked[CFieldServer::kBufferSize];
uint8_t g_abWrapped[kWrapperPackLimit + kGameHeaderSize + 4];
uint8_t g_abRecordCopy[4096];

// Each byte becomes the character of the same number. The unsigned cast matters: byte 0xE9 gives
// U+00E9, where a signed char would give U+FFE9.
std::u16string Widen(const char* text) {
    std::u16string out;
    for (const char* p = text; *p; ++p) out.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return out;
}

// "<connection error text>[n]" as the game message box of kind 31103.
void ConnectionBox(int code, int x = 0, int y = 0) {
    std::u16string text = GetStringText(kTextConnectionError);
    text += u"[" + Widen(std::to_string(code).c_str()) + u"]";
    ShowMessageBox(text, 31103, 1, x, y, 0, 0, 0.0f, 0.0f, -1);
}

void CloseMessenger() {
    if (g_FieldServerHooks.closeMessenger) g_FieldServerHooks.closeMessenger();
}

// The byte counts are 32-bit and run round in a long session (a client up for days passes 2 GB):
// they wrap, as the counters they stand for do, rather than overflow.
void AddWrapping(int32_t& count, int n) { count = static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(n)); }

void AddTotal(int32_t& total, int32_t& largest, int n) {
    AddWrapping(total, n);
    if (n > largest) largest = n;
}

// Waits for the socket to take more bytes, at most ms.
bool WaitWritable(int socket, int ms) {
    // An error on the socket makes poll return at once and counts as not writable; SendRaw then
    // tries again and learns the error from Send itself.
    if (socket < 0 || ms <= 0) return false;
    pollfd p{socket, POLLOUT, 0};
    return ::poll(&p, 1, ms) > 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLNVAL));
}
}  // namespace

CFieldServer::CFieldServer() : m_pBuffer(new uint8_t[kBufferSize]) {
    std::memset(m_pBuffer, 0, 4);
    std::snprintf(m_szAddress, sizeof m_szAddress, "%s", g_szServerAddress);
    std::snprintf(m_szPort, sizeof m_szPort, "%s", g_szServerPort);
}

CFieldServer::~CFieldServer() {
    // Called with its class name, so m_nCloseCount is not touched.
    MyTcp::Close();
    delete[] m_pBuffer;
}

void CFieldServer::ResetForTest() {
    Close();
    m_nHeld = 0;
    std::memset(m_pBuffer, 0, 4);
    m_bInGame = 0;
    m_bConnectionLost = 1;
    m_bInventoryCheck = 0;
    m_nUpkeepFrames = 0;
    m_bUpkeepTimed = m_bLostTimed = false;
    m_dwUpkeepTime = m_dwLostTime = 0;
    m_nDropped = 0;
    m_Sent.clear();
    // Cleared after the Close above, which has just counted itself.
    m_nCloseCount = 0;
    m_bMapFlag = false;
}

// A null port is read as empty text. The cast keeps the low 16 bits, so 65537 would become 1.
int CFieldServer::Connect(const char* address, const char* port) {
    const int n = plat::Atoi(port ? port : "");
    return Connect(address, static_cast<uint16_t>(n));
}

int CFieldServer::Connect(const char* address, uint16_t port) {
    // An open connection is left alone, and the result is the same 0 that a failed attempt gives.
    if (IsConnected()) return 0;
    std::snprintf(m_szAddress, sizeof m_szAddress, "%s", address ? address : "");
    std::snprintf(m_szPort, sizeof m_szPort, "%d", port);
    // The process-wide texts change before the attempt, so they name this server even when it
    // fails.
    std::snprintf(g_szServerAddress, sizeof g_szServerAddress, "%s", m_szAddress);
    std::snprintf(g_szServerPort, sizeof g_szServerPort, "%s", m_szPort);
    SetServerCode(5);
    if (MyTcp::Connect(m_szAddress, m_szPort)) {
        CMonitorWnd::Print("Connect to GameServer - %s[%s]", m_szAddress, m_szPort);
        // Half a frame left from an earlier connection would be joined to the new stream and
        // misframe it, so it goes before notifications are switched on.
        m_nHeld = 0;
        plat::net::AsyncSelect(GetSocket(), plat::win::MainWindow(), kFieldSocketMessage,
                               plat::net::FdRead | plat::net::FdWrite | plat::net::FdClose);
        m_bConnectionLost = 0;
        // A later loss is timed from its own start, not from one of an earlier connection.
        m_bLostTimed = false;
        return 1;
    }
    if (IsGameMaster()) {
        ShowGMMessage(u"Connect Fail to GameServer - " + Widen(m_szAddress) + u"[" + Widen(m_szPort) + u"]", u"Error");
    } else {
        plat::dialog::MessageBox(u"FieldServerConnectFail", u"connectFail");
    }
    return 0;
}

// Closes the socket and no more: held bytes, the in-game flag and the lost flag stay, and callers
// that need them changed do so themselves.
int CFieldServer::Close() {
    ++m_nCloseCount;
    return MyTcp::Close();
}

int CFieldServer::Disconnect() {
    Close();
    // SendPacket refuses every request while the counter is 1, so nothing leaves until a new start
    // value has been set.
    g_PacketSeq = 1;
    m_bInGame = 0;
    CloseMessenger();
    return 1;
}

// Turns a socket notification into a receive or a way out of the game. An error gives 131 in phase
// 1 and 132 otherwise; a close gives 139 outside scene 5, 133 in its phases 1 and 2, and 134 or
// 135 in its other phases. Write notifications need no work here, since SendRaw waits for room by
// itself.
void CFieldServer::OnSocketEvent(int event, int error) {
    if (error != 0) {
        g_nScreenAlpha = 0;
        if (g_nScenePhase.load() == 1) {
            g_nFieldErrorCode = 131;
            g_nScenePhase = 5;
            Close();
            CloseMessenger();
            ConnectionBox(131);
        } else {
            g_nFieldErrorCode = 132;
            Close();
            CloseMessenger();
            ConnectionBox(132);
        }
        return;
    }
    if (event == plat::net::FdRead) {
        Receive();
        return;
    }
    if (event != plat::net::FdClose) return;
    if (g_nScene.load() != 5) {
        g_nFieldErrorCode = 139;
        Close();
        CloseMessenger();
        ConnectionBox(139);
        return;
    }
    g_nScreenAlpha = 0;
    const int phase = g_nScenePhase.load();
    if (phase == 1 || phase == 2) {
        // 133 is shown in the box only; g_nFieldErrorCode keeps its earlier value.
        ConnectionBox(133);
        g_nScenePhase = 5;
        Close();
        CloseMessenger();
        return;
    }
    // A quiet close shows no box and does not quit, but still runs the cleanup below, including
    // the lost flag.
    const bool quiet = g_FieldServerHooks.quietClose && g_FieldServerHooks.quietClose();
    bool quits = false;
    if (!quiet) {
        // A positive allowance keeps the program running after box 134; zero, or no hook, ends it
        // after box 135.
        const int allowance = g_FieldServerHooks.reconnectAllowance ? g_FieldServerHooks.reconnectAllowance() : 0;
        if (allowance > 0) {
            ConnectionBox(134, 565, 120);
        } else {
            g_Log.Write("End at Server 134");
            g_Log.Write("[END]");
            // The notice goes with the window at once: whoever started the client reads why.
            std::fputs("vardelune: the field server closed the connection in the world: the client ends\n", stderr);
            ConnectionBox(135);
            plat::win::PostQuit(0);
            quits = true;
        }
    }
    g_nFieldErrorCode = 134;
    Close();
    // From here CheckConnectionLost runs its timer, and IsConnectionLost answers true.
    m_bConnectionLost = 1;
    CloseMessenger();
    // A program that stays has lost its game: the connect thread's watch of this phase takes
    // the player back to character select. A stage already leaving or quitting goes on.
    if (!quits && (phase == kPhaseFadeIn || phase == kPhaseRun)) g_nScenePhase = kPhaseFieldLost;
}

// Every call counts, but the red message appears only with the developer switch on and an account
// grade of 1 to 3.
void CFieldServer::Report(int code) {
    ++m_nDropped;
    if (!g_bDevMsg.Get() || g_nAccountGrade < 1 || g_nAccountGrade > 3) return;
    g_SystemMsg.AddMsg(u"GM_PACKET ERROR[" + Widen(std::to_string(code).c_str()) + u"]", 255, 0, 0, kErrorLife);
}

void CFieldServer::DiscardAll() {
    std::memset(m_pBuffer, 0, 4);
    m_nHeld = 0;
}

void CFieldServer::Receive() {
    // Recv needs room behind the held bytes, so a full buffer is emptied and this notification
    // reads nothing.
    if (!IsConnected() || m_nHeld < 0 || m_nHeld >= kBufferSize) {
        if (m_nHeld >= kBufferSize) DiscardAll();
        return;
    }
    const int n = plat::net::Recv(GetSocket(), m_pBuffer + m_nHeld, kBufferSize - m_nHeld);
    // Zero or a failure changes nothing here; a closed connection is handled when FdClose arrives.
    if (n <= 0) return;
    TakeReceived(n);
}

// Works without a connection as far as the framing goes, but HandlePacket then drops each packet.
// Bytes beyond the free room are not taken, and the smaller result tells the caller.
int CFieldServer::Feed(const uint8_t* bytes, int length) {
    if (!bytes || length <= 0 || m_nHeld < 0 || m_nHeld >= kBufferSize) return 0;
    const int n = length < kBufferSize - m_nHeld ? length : kBufferSize - m_nHeld;
    std::memcpy(m_pBuffer + m_nHeld, bytes, static_cast<size_t>(n));
    TakeReceived(n);
    return n;
}

void CFieldServer::TakeReceived(int n) {
    AddTotal(g_nTcpRecvTotal, g_nTcpRecvMax, n);
    AddWrapping(g_nTcpRecvInterval, n);
    m_nHeld += n;
    // A buffer filled to its last byte is dropped whole, complete frames included, so m_nHeld
    // stays below kBufferSize and the next Recv has room.
    if (m_nHeld >= kBufferSize) {
        g_Log.Write("field receive buffer full (%d bytes): discarded", m_nHeld);
        DiscardAll();
        return;
    }
    // Frames are taken from a cursor and what is left moves to the front once, at the end.
    int off = 0;
    while (m_nHeld - off >= kGameHeaderSize) {
        const int held = m_nHeld - off;
        const GameHeader h = ReadGameHeader(m_pBuffer + off);
        // The check word covers magic, id and length only, so it vouches for the frame's
        // boundaries and says nothing about the payload.
        const uint16_t s = GameCheckWord(h.wMagic, h.wId, h.wLength);
        if (h.wId == 0 || h.wId > kMaxPacketId) {
            // With a matching, nonzero check word the length can be used to step over just this
            // frame. Otherwise the next frame's start is unknown and everything held goes. The
            // minimum length also makes sure the cursor moves on.
            if (h.wCheck == s && s != 0 && h.wLength >= kGameHeaderSize) {
                if (h.wLength > held) {
                    // Dropped once it is whole: its length never moves past what is held.
                    Report(36);
                    break;
                }
                off += h.wLength;
            } else {
                g_Log.Write("field frame id %u length %u: bad id, %d bytes discarded", h.wId, h.wLength, held);
                off = m_nHeld;
            }
            Report(36);
            continue;
        }
        if (h.wCheck != s) {
            g_Log.Write("field frame id %u length %u: check word %u, expected %u; %d bytes discarded", h.wId,
                        h.wLength, h.wCheck, s, held);
            off = m_nHeld;
            Report(37);
            break;
        }
        if (h.wId == kWrapperId) {
            // A wrapper's length word counts its payload alone, while other frames count their
            // header too: a length of 500 takes 500 bytes plus a header here, and exactly 500
            // below.
            const int total = h.wLength + kGameHeaderSize;
            // The rest has yet to arrive. The cursor stays on this header, so the next receive
            // examines the frame again from its start.
            if (held < total) {
                Report(38);
                break;
            }
            const uint8_t* payload = m_pBuffer + off + kGameHeaderSize;
            // Advanced before unpacking, so a wrapper that fails is stepped over and the frames
            // behind it are still handled.
            off += total;
            // An empty payload never reaches LZF (it would read past it).
            const size_t got = h.wLength ? LzfDecompress(payload, h.wLength, g_abUnpacked, kBufferSize) : 0;
            // The inner length must equal the unpacked size, which means one wrapper carries
            // exactly one packet.
            if (got < static_cast<size_t>(kGameHeaderSize) || ReadGameHeader(g_abUnpacked).wLength != got) {
                g_Log.Write("field wrapper of %u bytes dropped: unpacked %zu bytes, inner length %u", h.wLength, got,
                            got >= static_cast<size_t>(kGameHeaderSize) ? ReadGameHeader(g_abUnpacked).wLength : 0);
                ++m_nDropped;
                continue;
            }
            HandlePacket(ReadGameHeader(g_abUnpacked).wId, g_abUnpacked, static_cast<int>(got));
            continue;
        }
        if (h.wLength < kGameHeaderSize) {
            // Shorter than its own header: it cannot be cut, and nothing behind it can be found.
            g_Log.Write("field frame id %u length %u: shorter than a header; %d bytes discarded", h.wId, h.wLength,
                        held);
            off = m_nHeld;
            ++m_nDropped;
            break;
        }
        if (held < h.wLength) {
            Report(39);
            break;
        }
        const int at = off;
        // The cursor moves before the handler runs, because the handler may change the
        // connection's state.
        off += h.wLength;
        HandlePacket(h.wId, m_pBuffer + at, h.wLength);
    }
    // A handler that reconnects sets m_nHeld to 0 in mid-loop; the cursor is then past it, the
    // loop ends and nothing is moved. Otherwise the unfinished tail goes to the front: with 100
    // bytes held and two frames of 40 handled, the last 20 move to offset 0 and m_nHeld becomes
    // 20.
    if (off >= m_nHeld) {
        if (m_nHeld > 0 && off > 0) DiscardAll();
        m_nHeld = 0;
    } else if (off > 0) {
        std::memmove(m_pBuffer, m_pBuffer + off, static_cast<size_t>(m_nHeld - off));
        m_nHeld -= off;
    }
}

// The packet lies in m_pBuffer or g_abUnpacked, and both are reused by later frames, so a
// dispatcher that needs the data after it returns must copy it. Once a handler has closed the
// connection, the remaining frames of the same receive are still cut but go no further.
void CFieldServer::HandlePacket(int id, const uint8_t* packet, int received) {
    if (!IsConnected() || !packet) return;
    if (g_FieldServerHooks.dispatch) g_FieldServerHooks.dispatch(id, packet, received);
}

void CFieldServer::CheckConnectionLost() {
    if (!m_bConnectionLost) return;
    if (g_FieldServerHooks.messengerConnected && g_FieldServerHooks.messengerConnected()) CloseMessenger();
    const uint32_t now = plat::clock::Ms();
    // Time runs from the first check that sees the loss, not from the loss itself.
    if (!m_bLostTimed) {
        m_bLostTimed = true;
        m_dwLostTime = now;
    }
    // Unsigned subtraction gives the right span even when the millisecond clock wraps. Past the
    // limit each call asks again until the box is answered with OK.
    if (now - m_dwLostTime <= static_cast<uint32_t>(kLostExitMs)) return;
    if (plat::dialog::MessageBox(GetStringText(kTextConnectionError), u"Connect Error") == plat::dialog::kIdOk)
        SetGameExit(1);
}

// More than a query: it can close the messenger, show a box and set the game's exit.
bool CFieldServer::IsConnectionLost() {
    CheckConnectionLost();
    return m_bConnectionLost != 0;
}

// Holds two independent rhythms: a frame count that arms the inventory check every 12,000 calls,
// and a clock for the status report.
void CFieldServer::Upkeep() {
    if (++m_nUpkeepFrames >= kReportFrames) {
        m_bInventoryCheck = 1;
        m_nUpkeepFrames = 0;
    }
    const uint32_t now = plat::clock::Ms();
    // The first call only starts the clock, so the first report is due 5,000 ms later.
    if (!m_bUpkeepTimed) {
        m_bUpkeepTimed = true;
        m_dwUpkeepTime = now;
        return;
    }
    if (now - m_dwUpkeepTime < static_cast<uint32_t>(kReportMs)) return;
    const bool held = g_FieldServerHooks.stageHeld && g_FieldServerHooks.stageHeld();
    if (!held && g_nScene.load() == 5 && g_FieldServerHooks.sendStatusReport) g_FieldServerHooks.sendStatusReport();
    // Restarted even when no report went out: a stage held at the due time and released a second
    // later still waits out a full new interval.
    m_dwUpkeepTime = plat::clock::Ms();
}

void FieldNetworkUpkeep() { g_FieldServer.Upkeep(); }

// Replaces the file on each call and does nothing if it cannot be opened. The totals are signed
// and wrap, so a long session can print a negative number.
void CFieldServer::WriteTrafficStats() {
    FILE* f = std::fopen("UserData/TcpPacketTransInfo.txt", "wb");
    if (!f) return;
    // Written as a text-mode file of the client: CR LF line ends.
    std::fprintf(f, "TcpSend_TotalSize : %d\r\n", g_nTcpSendTotal);
    std::fprintf(f, "TcpRecv_TotalSize : %d\r\n", g_nTcpRecvTotal);
    std::fprintf(f, "TcpSend_MaxSize : %d\r\n", g_nTcpSendMax);
    std::fprintf(f, "TcpRecv_MaxSize : %d\r\n", g_nTcpRecvMax);
    std::fclose(f);
}

// --- sending ---

void CFieldServer::Keep(const void* data, int length) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    // The login request carries the account and the ticket: no copy of it is kept.
    if (length >= kGameHeaderSize && ReadGameHeader(p).wId == kLoginRequestId) return;
    // At 256 kept requests the oldest makes way, so the list stays in sending order.
    if (m_Sent.size() >= kSentKept) m_Sent.erase(m_Sent.begin());
    m_Sent.emplace_back(p, p + length);
}

int CFieldServer::Send(const void* data, int length) {
    int code = 0;
    const char16_t* caption = nullptr;
    // The length is tested first, so null data with a short length gives -2 and not -3.
    if (length < kGameHeaderSize) {
        code = -2;
        caption = u"HeaderSize = ";
    } else if (!data) {
        code = -3;
        caption = u"data == NULL = ";
    } else if (length > kMaxRequest) {
        code = -4;
        caption = u"bufferOverflow = ";
    }
    if (code) {
        g_Log.Write("field request of %d bytes refused (%d)", length, code);
        // The refusal is logged for everyone, but only a game master sees a box.
        if (IsGameMaster())
            plat::dialog::MessageBox(u"Error", std::u16string(caption) + Widen(std::to_string(code).c_str()));
        return code;
    }
    return SendPacket(data, length);
}

int CFieldServer::SendPacket(const void* data, int length) {
    // Kept before the connection test, so m_Sent also shows requests that never left.
    if (data && length > 0 && length <= 0xFFFF) Keep(data, length);
    if (!IsConnected() || g_PacketSeq == 1) return -1;
    // Packing and sending share one hold of the lock: g_abWrapped is a single buffer, and the
    // counter packed into a request must still be current when SendRaw advances it.
    Lock();
    int sent = 0;
    if (!data || length < kGameHeaderSize) {
        sent = 0;
    } else if (ReadGameHeader(data).wLength == kHeaderOnly) {
        sent = SendRaw(data, length);
    } else {
        const int n = PackFieldRequest(data, length, g_abWrapped, static_cast<int>(sizeof g_abWrapped),
                                       g_FieldCipher, g_PacketSeq);
        if (n > 0) {
            sent = SendRaw(g_abWrapped, n);
            AddWrapping(g_nTcpSendPackedInterval, n);
        }
    }
    Unlock();
    return sent;
}

int CFieldServer::SendRaw(const void* data, int length) {
    if (!IsConnected()) return -1;
    const int s = GetSocket();
    const char* p = static_cast<const char*>(data);
    int sent = 0;
    bool timedOut = false;
    const uint32_t start = plat::clock::Ms();
    while (sent < length) {
        const int n = plat::net::Send(s, p + sent, length - sent);
        if (n > 0) {
            sent += n;
            continue;
        }
        // A broken socket ends the send; its close notification takes the lost path.
        if (n < 0 && plat::net::LastError() != plat::net::kWsaEwouldblock) break;
        const uint32_t spent = plat::clock::Ms() - start;
        // The limit covers the whole request, not each wait. After 400 ms the wait is at most 601
        // ms, so a full wait takes the clock past 1000 and ends the send; a wait that fails early
        // just leads to another try.
        if (spent > static_cast<uint32_t>(kSendGiveUpMs) ||
            (!WaitWritable(s, kSendGiveUpMs + 1 - static_cast<int>(spent)) &&
             plat::clock::Ms() - start > static_cast<uint32_t>(kSendGiveUpMs))) {
            timedOut = true;
            break;
        }
    }
    // Only a complete request uses up its sequence number. A timeout before the first byte leaves
    // the stream whole, so the connection stays open and the next request takes the same number.
    if (sent == length) {
        g_PacketSeq += g_PacketSeqStep;
    } else if (timedOut && sent > 0) {
        // A frame cut short would misframe every later one: the connection is given up.
        g_Log.Write("field request cut short (%d of %d bytes): connection closed", sent, length);
        Close();
        m_bConnectionLost = 1;
    }
    AddTotal(g_nTcpSendTotal, g_nTcpSendMax, sent);
    return sent;
}

void CFieldServer::SendFixed(const void* record, int size) {
    // The record must have at least size readable bytes. Null records and sizes above 4096 are
    // dropped without any sign to the caller.
    if (!record || size <= 0 || size > static_cast<int>(sizeof g_abRecordCopy)) return;
    // The shared copy is taken under the connection's lock, which SendPacket takes again.
    Lock();
    std::memset(g_abRecordCopy, 0, static_cast<size_t>(size));
    std::memcpy(g_abRecordCopy, record, static_cast<size_t>(size));
    SendPacket(g_abRecordCopy, size);
    // The copy may hold the login's account and ticket.
    std::memset(g_abRecordCopy, 0, static_cast<size_t>(size));
    Unlock();
}
