// Bytes in random pieces through a connected messenger's receive ring, cut into frames,
// checked, deciphered and decompressed, then handled as replies by the connection itself
// (the start reply and every listed reply handler): every frame is read within its body, the
// ring never holds more than what is still undecided, and the requests the replies answer
// with go out over the connection's real socket. The chat window the replies write their lines
// to is the real one, its dialogs built as the stage builds them. The string table holds a few
// notice texts of each shown kind, and the first byte's quotient by 61 says whether the selected
// channel is the castle channel (5), which the castle and war replies look for.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "net/CCircularBufferSC.h"
#include "net/CPacketCipher.h"
#include "platform/Clock.h"
#include "platform/Net.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerReplyKit.h"
#include "scenes/MyCharSelect.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStage.h"
#include "support/ChatWindowHolder.h"
#include "support/MessengerPeer.h"
#include "support/ScopedTextTables.h"

namespace {

constexpr uint32_t kKey1 = 0x13572468u, kKey2 = 0x0A0B0C0Du;

// A listening socket on the loopback the connection connects to; the target itself accepts
// and drains what the client sends, so no thread of its own runs beside the fuzzer.
struct Listener {
    int listening = -1;
    int accepted = -1;
    std::string port;
    Listener() {
        listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listening, 4) != 0 || ::getsockname(listening, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            std::abort();
        port = std::to_string(ntohs(a.sin_port));
    }
    void Accept() {
        if (accepted >= 0) ::close(accepted);
        // libFuzzer's alarm (every half time-out) interrupts a wait for the handshake: retried.
        do accepted = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK);
        while (accepted < 0 && errno == EINTR);
        if (accepted < 0) std::abort();
    }
    void Drain() const {
        static uint8_t sink[65536];
        while (::recv(accepted, sink, sizeof sink, 0) > 0) {
        }
    }
};

// Connects (again, when an input made the connection close): the connect's pause runs on the
// virtual clock, and the socket's events go to no window, since no message loop reads them.
void EnsureConnected(CMessengerServer& conn, Listener& peer) {
    if (conn.IsConnected()) return;
    conn.Close();
    if (!conn.Connect("127.0.0.1", peer.port.c_str())) std::abort();
    plat::net::AsyncSelect(conn.GetSocket(), 0, 0, 0);
    peer.Accept();
}

// Notice texts by id, each with a shown kind the notice reply tells apart; ids 1-4 are the ones
// the seeds' small field values name.
fixture::ScopedTextTables* NoticeTexts() {
    static auto* const texts = new fixture::ScopedTextTables(
        {{1, "notice %s"}, {2, "centre %d"}, {3, "banner %s"}, {4, "plain"}, {1051143, "war %d"}}, {},
        {{1, 2}, {2, 3}, {3, 4}, {1051143, 3}});
    return texts;
}

// The piece length byte is taken modulo 61, so its quotient is free to choose the channel.
constexpr int kCastleChannel = 5;
uint8_t OnCastleChannel(uint8_t lengthByte) { return static_cast<uint8_t>(lengthByte % 61 + 61); }

void KeyLikeThePeer(CPacketCipher& c) {
    c.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    c.SetKeyA(kKey1, kKey2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One connection for the whole run (it holds about 1 MB of buffers and community data,
    // each a fresh mapping under the sanitizer): each input starts from it connected, its
    // per-connection state reset and its ring emptied, as a new connection would be.
    static const bool virtualClock = (plat::clock::UseVirtualClock(true), true);
    (void)virtualClock;
    static Listener* const peer = new Listener();
    static CMessengerServer* const conn = new CMessengerServer();
    static fixture::ChatWindowHolder* const chat = new fixture::ChatWindowHolder();
    static fixture::ScopedTextTables* const texts = NoticeTexts();
    (void)texts;
    chat->window.Clear();
    g_MyCharSelect.SetChannelIndex(size > 0 && data[0] / 61 % 2 == 1 ? kCastleChannel : -1);
    // The notices the stage was handed go from input to input.
    g_SystemMsg2 = CSystemMsg();
    g_MyStage.m_bAllianceProposalPending = 0;
    static std::vector<uint8_t> body(CPacketManager::kMaxBody);
    EnsureConnected(*conn, *peer);
    conn->ResetState();
    CCircularBufferSC& ring = conn->PacketManager().Ring();
    ring.Skip(ring.GetDataSize());
    KeyLikeThePeer(g_MessengerCipher);
    size_t off = 0;
    // The first byte of each piece says how long the piece is.
    while (off < size) {
        const size_t piece = 1 + (data[off] % 61) * 17;
        ++off;
        const size_t n = piece < size - off ? piece : size - off;
        if (n == 0) break;
        if (!ring.Append(data + off, static_cast<int>(n))) std::abort();
        off += n;
        int L = -1;
        while (conn->IsConnected() && conn->PacketManager().GetPacket(body.data(), &L)) {
            if (L < 0 || L > static_cast<int>(CPacketManager::kMaxBody)) std::abort();
            conn->HandleFrame(body.data(), L);
        }
        // Undecided bytes never pile up beyond one frame and the piece just appended.
        if (conn->IsConnected() && ring.GetDataSize() > static_cast<int>(CPacketManager::kMaxFrame + 1024 * 17)) {
            std::abort();
        }
        peer->Drain();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    CPacketCipher cipher;
    KeyLikeThePeer(cipher);
    std::vector<uint8_t> reply(300, 0x41);
    reply[0] = 3101 & 0xFF;
    reply[1] = 3101 >> 8;
    const std::vector<std::vector<uint8_t>> records = {fixture::MessengerStartRecord(kKey1, kKey2), reply, {0x07}};
    for (const auto& r : records) {
        for (uint8_t flags = 0; flags < 4; ++flags) {
            std::vector<uint8_t> seed{60};
            const auto f = fixture::MessengerFrame(r, flags, static_cast<uint16_t>(flags + 1), &cipher);
            seed.insert(seed.end(), f.begin(), f.end());
            out->push_back(seed);
        }
    }
    // One plain frame per listed reply, its record of the listed size (cut to a few kB: a
    // short reply reads as zeros past its end) with small values in its fields.
    uint16_t counter = 20;
    for (int opcode = 1; opcode < 65536; ++opcode) {
        const int bytes = MessengerReplySize(opcode);
        if (bytes <= 0) continue;
        std::vector<uint8_t> record(static_cast<size_t>(bytes < 2048 ? bytes : 2048), 0);
        for (size_t i = 2; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i % 4 == 0 ? i / 4 % 5 : 0);
        record[0] = static_cast<uint8_t>(opcode & 0xFF);
        record[1] = static_cast<uint8_t>(opcode >> 8);
        // In pieces of the largest size the leading byte gives (60: 1021 bytes), each with its
        // own leading byte.
        const auto f = fixture::MessengerFrame(record, 0, ++counter, &cipher);
        std::vector<uint8_t> seed;
        for (size_t at = 0; at < f.size(); at += 1021) {
            seed.push_back(60);
            seed.insert(seed.end(), f.begin() + at, f.begin() + std::min(f.size(), at + 1021));
        }
        out->push_back(seed);
    }
    // The castle and war replies again on the castle channel.
    for (int opcode : {3502, 3503, 3507, 3320, 3317}) {
        const int bytes = MessengerReplySize(opcode);
        if (bytes <= 0) continue;
        std::vector<uint8_t> record(static_cast<size_t>(bytes < 900 ? bytes : 900), 0);
        for (size_t i = 2; i < record.size(); ++i) record[i] = static_cast<uint8_t>(i % 4 == 0 ? i / 4 % 3 : 0);
        record[0] = static_cast<uint8_t>(opcode & 0xFF);
        record[1] = static_cast<uint8_t>(opcode >> 8);
        std::vector<uint8_t> seed{OnCastleChannel(60)};
        const auto f = fixture::MessengerFrame(record, 0, ++counter, &cipher);
        seed.insert(seed.end(), f.begin(), f.end());
        out->push_back(seed);
    }
    // A server notice of each text kind and each shown kind.
    for (int32_t id : {1, 2, 3, 4, 1051143}) {
        for (int32_t kind : {1, 2, 3, 4, 5, 6}) {
            std::vector<uint8_t> record(16 + msgr::kServerNoticeTextBytes, 0);
            record[0] = 3913 & 0xFF;
            record[1] = 3913 >> 8;
            std::memcpy(record.data() + 4, &id, 4);
            std::memcpy(record.data() + 8, &kind, 4);
            const int32_t param = 7;
            std::memcpy(record.data() + 12, &param, 4);
            std::memcpy(record.data() + 16, "W\0o\0r\0d\0", 8);
            std::vector<uint8_t> seed{60};
            const auto f = fixture::MessengerFrame(record, 0, ++counter, &cipher);
            seed.insert(seed.end(), f.begin(), f.end());
            out->push_back(seed);
        }
    }
    std::vector<uint8_t> garbage{60, 1, 2, 3, 0xAA, 0x55, 0xF9, 0xFF, 0xFF, 0xFF, 0xAA};
    const auto f = fixture::MessengerFrame(reply, 3, 9, &cipher);
    garbage.insert(garbage.end(), f.begin(), f.end());
    out->push_back(garbage);
}
