/*
 * Runs loopback TCP servers that answer a client from scripted replies, and builds the message
 * bodies and packets they send. One worker thread accepts clients, collects unread bytes in a
 * pending buffer and passes it to the derived Handle, which cuts off complete requests, records
 * them and returns the reply bytes for SendRaw. Tests change scripts and overrides or read the
 * records from other threads, so that state is guarded by m_lock, while the client socket is an
 * atomic. The mutex is not recursive, so Handle and the helpers that lock it must be entered
 * without it.
 */
#include "support/ProtocolPeers.h"

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "support/GameFraming.h"

namespace fixture {
namespace {

// Returns a listening loopback socket, or -1 with *port left untouched. A want of 0 lets the
// system choose, which is why the real port is read back with getsockname.
int ListenTcp(uint16_t want, uint16_t* port) {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    const int one = 1;
    // Lets a fixed port be bound again while connections of an earlier run still linger in
    // TIME_WAIT.
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(want);
    socklen_t len = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        return -1;
    }
    *port = ntohs(a.sin_port);
    return s;
}

// Waits up to ms for input. Hang-up and error count as readable too, so that the following recv
// reports the end of the stream; a timeout or a failed poll gives false.
bool ReadableProtocolPeers(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0 && (p.revents & (POLLIN | POLLHUP | POLLERR));
}

// Low byte first: 0x1234 is stored as 34 12.
void PutU16(PeerBytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32ProtocolPeers(PeerBytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// A 16-bit length, then the characters without a terminator; an empty text is just two zero bytes.
// Texts must stay below 65536 bytes for the length to match.
void PutTextProtocolPeers(PeerBytes& b, const std::string& t) {
    PutU16(b, static_cast<uint16_t>(t.size()));
    b.insert(b.end(), t.begin(), t.end());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
LoopbackProtocolPeer::LoopbackProtocolPeer() { m_listen = ListenTcp(0, &m_port); }

LoopbackProtocolPeer::~LoopbackProtocolPeer() { Stop(); }

bool LoopbackProtocolPeer::Listen(uint16_t port) {
    uint16_t got = 0;
    // The new socket is opened before the old one is closed, so a taken port leaves the current
    // listener and port as they were.
    const int s = ListenTcp(port, &got);
    if (s < 0) return false;
    std::lock_guard<std::mutex> g(m_lock);
    if (m_listen >= 0) close(m_listen);
    m_listen = s;
    m_port = got;
    return true;
}

// The worker calls the virtual Handle and OnClient, so it may start only when the derived object's
// members exist; the base constructor therefore only opens the socket.
void LoopbackProtocolPeer::Start() { m_thread = std::thread([this] { Run(); }); }

// Derived destructors call this before their members go away, because the worker may still be
// inside their Handle. The base destructor calls it again and then finds nothing left to join or
// close.
void LoopbackProtocolPeer::Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
    const int c = m_client.exchange(-1);
    if (c >= 0) close(c);
    if (m_listen >= 0) close(m_listen);
    m_listen = -1;
}

void LoopbackProtocolPeer::Run() {
    PeerBytes pending;
    uint8_t buf[65536];
    // Short poll slices: the loop sees the stop flag within 10 ms.
    while (!m_stop) {
        int listen;
        {
            std::lock_guard<std::mutex> g(m_lock);
            listen = m_listen;
        }
        // Without a client the loop waits here for 10 ms; with one it only glances at the
        // listener, and the wait happens on the client socket below.
        if (listen >= 0 && ReadableProtocolPeers(listen, m_client.load() < 0 ? 10 : 0)) {
            const int c = accept4(listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                // A new client replaces the old one, whose unread bytes are forgotten.
                const int old = m_client.exchange(c);
                if (old >= 0) close(old);
                pending.clear();
                const PeerBytes hello = OnClient();
                if (!hello.empty()) SendRaw(hello);
                // Counted after the greeting is sent, so WaitClients returns only once those bytes
                // have been handed to the socket or the send has failed.
                ++m_nClients;
                std::lock_guard<std::mutex> g(m_lock);
                m_cv.notify_all();
            }
        }
        const int c = m_client.load();
        if (c < 0) continue;
        if (!ReadableProtocolPeers(c, 10)) continue;
        const ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) {
            // The client went away: wait for the next one.
            int expected = c;
            // Closes the socket only if it is still the current one, so a descriptor is closed by
            // whoever takes it out of m_client.
            if (m_client.compare_exchange_strong(expected, -1)) close(c);
            pending.clear();
            continue;
        }
        pending.insert(pending.end(), buf, buf + n);
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_received.insert(m_received.end(), buf, buf + n);
        }
        // Called without m_lock because Handle takes it itself. Bytes of an unfinished request
        // stay in pending and are completed by later reads.
        const PeerBytes reply = Handle(pending);
        if (!reply.empty()) SendRaw(reply);
        std::lock_guard<std::mutex> g(m_lock);
        // Wakes waiters after each read, whether or not it completed a request; they check their
        // own condition again.
        m_cv.notify_all();
    }
}

// True once the socket has taken all bytes, false without a client or on a send error. Also called
// from test threads through SendBody and SendPacket.
bool LoopbackProtocolPeer::SendRaw(const PeerBytes& bytes) {
    const int c = m_client.load();
    if (c < 0) return false;
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    while (n > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the process.
        const ssize_t k = send(c, p, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

PeerBytes LoopbackProtocolPeer::Received() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_received;
}

// Waits for the total accepted since construction, not for clients connected now; false when ms
// runs out first.
bool LoopbackProtocolPeer::WaitClients(int n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_nClients.load() >= n; });
}

// Shuts down only the sending side: the client reads end of stream, while the worker can still
// receive from it and closes the socket when the client does. Later sends to this client fail.
void LoopbackProtocolPeer::CloseClient() {
    const int c = m_client.load();
    if (c >= 0) shutdown(c, SHUT_WR);
}

// ---------------------------------------------------------------------------------------------
PeerBytes ChannelFrame(const PeerBytes& body) {
    PeerBytes f{0xAA, 0x55};
    // Counts the body alone, without the marks: a 3-byte body gives AA 55 03 00, the body, 55 AA,
    // 9 bytes in all. Bodies must fit in 16 bits.
    PutU16(f, static_cast<uint16_t>(body.size()));
    f.insert(f.end(), body.begin(), body.end());
    f.push_back(0x55);
    f.push_back(0xAA);
    return f;
}

// Null states writes 1 for all 13. A channel with a 9-character address takes 40 bytes, so one
// world with two such channels makes 18 + 6 + 80 = 104 bytes.
PeerBytes ServerListBody(const std::vector<PeerWorld>& worlds, const uint8_t states[13]) {
    PeerBytes b{'3'};
    for (int i = 0; i < 13; ++i) b.push_back(states ? states[i] : 1);
    PutU32ProtocolPeers(b, static_cast<uint32_t>(worlds.size()));
    for (const PeerWorld& w : worlds) {
        PutU16(b, w.code);
        PutU32ProtocolPeers(b, static_cast<uint32_t>(w.channels.size()));
        for (const PeerChannel& c : w.channels) {
            PutU16(b, 0);
            PutU16(b, c.code);
            PutTextProtocolPeers(b, c.address);
            PutU32ProtocolPeers(b, c.port);
            PutU32ProtocolPeers(b, c.users);
            PutU32ProtocolPeers(b, c.capacity);
            PutU32ProtocolPeers(b, 0);
            PutU32ProtocolPeers(b, 0);
            b.push_back(c.state);
            PutU32ProtocolPeers(b, c.secondPort);
        }
    }
    return b;
}

// The number of texts is not written, so the caller must pass as many as the reader expects.
PeerBytes LoginAckBody(uint8_t result, uint8_t accountType, uint8_t grade, uint8_t secondPasswordState, uint16_t number,
                       const std::vector<std::string>& texts) {
    PeerBytes b{'1', result, accountType, grade, secondPasswordState};
    PutU16(b, number);
    for (const std::string& t : texts) PutTextProtocolPeers(b, t);
    return b;
}

PeerBytes ServerAckBody(uint8_t result, const std::string& address, uint32_t port, uint32_t secondPort) {
    PeerBytes b{'5', result};
    // Address and ports follow only a zero result; any other result makes a two-byte body.
    if (result == 0) {
        PutTextProtocolPeers(b, address);
        PutU32ProtocolPeers(b, port);
        PutU32ProtocolPeers(b, secondPort);
    }
    return b;
}

PeerBytes SubPasswordAckBody(uint32_t kind, uint32_t result) {
    PeerBytes b{':'};
    PutU32ProtocolPeers(b, kind);
    PutU32ProtocolPeers(b, result);
    return b;
}

PeerBytes AgentListBody(const std::string& charSelIp, const std::string& charSelPort, const std::string& messengerIp,
                        const std::string& messengerPort) {
    PeerBytes b{'<'};
    PutTextProtocolPeers(b, charSelIp);
    PutTextProtocolPeers(b, charSelPort);
    PutTextProtocolPeers(b, messengerIp);
    PutTextProtocolPeers(b, messengerPort);
    return b;
}

PeerBytes LauncherAuthBody(int32_t result, const std::string& t1, const std::string& t2, const std::string& t3) {
    PeerBytes b{'s'};
    PutU32ProtocolPeers(b, static_cast<uint32_t>(result));
    // With -100 the body ends after the result, 5 bytes in all; other results carry three texts,
    // even if empty.
    if (result != -100) {
        PutTextProtocolPeers(b, t1);
        PutTextProtocolPeers(b, t2);
        PutTextProtocolPeers(b, t3);
    }
    return b;
}

// ---------------------------------------------------------------------------------------------
LoopbackChannelPeer::LoopbackChannelPeer() { Start(); }
LoopbackChannelPeer::~LoopbackChannelPeer() { Stop(); }

void LoopbackChannelPeer::SetScript(const Script& s) {
    std::lock_guard<std::mutex> g(m_lock);
    m_script = s;
}

LoopbackChannelPeer::Script LoopbackChannelPeer::GetScript() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_script;
}

// Stays in force for every later request of the type until set again. An empty list still counts
// as an override and silences the built-in reply.
void LoopbackChannelPeer::SetReplies(uint8_t type, std::vector<PeerBytes> bodies) {
    std::lock_guard<std::mutex> g(m_lock);
    m_override[type] = std::move(bodies);
}

std::vector<LoopbackChannelPeer::Request> LoopbackChannelPeer::Requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

std::vector<LoopbackChannelPeer::Request> LoopbackChannelPeer::RequestsOf(uint8_t type) const {
    std::vector<Request> out;
    // Filters the copy that Requests returns; holding m_lock here would deadlock, since Requests
    // locks it.
    for (const Request& r : Requests())
        if (r.type == type) out.push_back(r);
    return out;
}

bool LoopbackChannelPeer::WaitRequests(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

// Works on a copy of the script, so the lock is not held while bodies are built. Each answered
// type gets a body whose type byte is one higher, such as '0' answered by '1' and '9' by ':'.
// Other types get no reply.
std::vector<PeerBytes> LoopbackChannelPeer::DefaultReplies(const Request& r) const {
    Script s;
    {
        std::lock_guard<std::mutex> g(m_lock);
        s = m_script;
    }
    switch (r.type) {
    case '0':
        return {LoginAckBody(s.loginResult, s.accountType, s.accountGrade, s.secondPasswordState, s.loginNumber,
                             s.loginTexts)};
    case '2': {
        std::vector<PeerWorld> worlds = s.worlds;
        if (worlds.empty()) {
            PeerWorld w;
            w.code = 0;
            for (uint16_t c = 1; c <= 2; ++c) {
                PeerChannel ch;
                ch.code = c;
                ch.port = s.gamePort;
                ch.secondPort = s.gameSecondPort;
                w.channels.push_back(ch);
            }
            worlds.push_back(w);
        }
        return {ServerListBody(worlds)};
    }
    case ';':
        return {AgentListBody(s.charSelIp, s.charSelPort, s.messengerIp, s.messengerPort)};
    case '4':
        return {ServerAckBody(s.serverAckResult, s.gameAddress, s.gamePort, s.gameSecondPort)};
    case '9': {
        uint32_t kind = 0;
        // The kind is the four bytes after the type byte; a shorter request is answered with kind
        // 0.
        if (r.body.size() >= 5) std::memcpy(&kind, r.body.data() + 1, 4);
        return {SubPasswordAckBody(kind, s.subPasswordResult)};
    }
    default:
        return {};
    }
}

// Cuts as many complete frames as pending holds and joins their replies in request order, to be
// sent in one go.
PeerBytes LoopbackChannelPeer::Handle(PeerBytes& pending) {
    PeerBytes out;
    for (;;) {
        // Requests are well formed: anything before a start mark is not ours and is skipped.
        size_t start = 0;
        while (start + 1 < pending.size() && !(pending[start] == 0xAA && pending[start + 1] == 0x55)) ++start;
        // The search stops at the last byte, which is kept because it may be the 0xAA of a mark
        // whose 0x55 has not arrived yet.
        if (start) pending.erase(pending.begin(), pending.begin() + static_cast<long>(start));
        if (pending.size() < 4) break;
        const size_t n = static_cast<size_t>(pending[2] | (pending[3] << 8));
        // Two marks and the length add 6 bytes, so a 5-byte body needs 11. A shorter buffer is
        // left whole for the next read. The end mark is skipped by length, not compared.
        if (pending.size() < n + 6) break;
        Request r;
        r.body.assign(pending.begin() + 4, pending.begin() + 4 + static_cast<long>(n));
        r.type = r.body.empty() ? 0 : r.body[0];
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(n + 6));
        std::vector<PeerBytes> replies;
        bool overridden = false;
        {
            std::lock_guard<std::mutex> g(m_lock);
            auto it = m_override.find(r.type);
            if (it != m_override.end()) {
                replies = it->second;
                overridden = true;
            }
        }
        if (!overridden) replies = DefaultReplies(r);
        {
            std::lock_guard<std::mutex> g(m_lock);
            // Recorded before the reply goes out, so a test that has seen the reply also finds the
            // request.
            m_requests.push_back(r);
        }
        for (const PeerBytes& body : replies) {
            const PeerBytes f = ChannelFrame(body);
            out.insert(out.end(), f.begin(), f.end());
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
void WriteCharacterEntry(uint8_t* e, const PeerCharacter& c) {
    std::memset(e, 0, 120);
    // At most 19 bytes are copied, so the cleared byte after the name ends it.
    std::memcpy(e, c.name.data(), c.name.size() < 19 ? c.name.size() : 19);
    e[40] = c.opened;
    e[41] = c.body;
    // Only the low byte fits: level 300 is stored as 44.
    e[42] = static_cast<uint8_t>(c.level);
    e[43] = c.job;
    // Six 4-byte items fill offsets 60 to 83, right up to the weapon at 84.
    std::memcpy(e + 60, c.items, sizeof c.items);
    std::memcpy(e + 84, &c.weapon, 4);
    std::memcpy(e + 104, &c.bodyItem, 4);
    e[112] = c.normal;
    std::memcpy(e + 116, &c.deleteTime, 4);
}

// count is written as given and may differ from the entries present. At most 13 entries are stored
// from body offset 4; unused ones stay zero, and lastPlayed and page follow at 1564 and 1568.
PeerBytes CharacterListPacket(int32_t count, const std::vector<PeerCharacter>& chars, int32_t lastPlayed,
                              int32_t page) {
    std::vector<uint8_t> body(1584 - kGameHeaderSize, 0);
    std::memcpy(body.data(), &count, 4);
    for (size_t i = 0; i < chars.size() && i < 13; ++i) WriteCharacterEntry(body.data() + 4 + i * 120, chars[i]);
    std::memcpy(body.data() + 4 + 13 * 120, &lastPlayed, 4);
    std::memcpy(body.data() + 8 + 13 * 120, &page, 4);
    return GamePacket(9, body);
}

PeerBytes CharacterPagePacket(const std::vector<PeerCharacter>& chars) {
    std::vector<uint8_t> body(384 - kGameHeaderSize, 0);
    // Three entries at most, from body offset 4; the four bytes before them stay zero.
    for (size_t i = 0; i < chars.size() && i < 3; ++i) WriteCharacterEntry(body.data() + 4 + i * 120, chars[i]);
    return GamePacket(1031, body);
}

// length includes the header: the body gets what is left, and a length no larger than the header
// gives an empty body without the value. The check also keeps the subtraction from going negative.
PeerBytes ByteResultPacket(uint16_t id, uint16_t length, uint8_t value) {
    std::vector<uint8_t> body(length > kGameHeaderSize ? length - kGameHeaderSize : 0, 0);
    if (!body.empty()) body[0] = value;
    return GamePacket(id, body);
}

LoopbackCharSelPeer::LoopbackCharSelPeer() { Start(); }
LoopbackCharSelPeer::~LoopbackCharSelPeer() { Stop(); }

void LoopbackCharSelPeer::SetScript(const Script& s) {
    std::lock_guard<std::mutex> g(m_lock);
    m_script = s;
}

LoopbackCharSelPeer::Script LoopbackCharSelPeer::GetScript() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_script;
}

void LoopbackCharSelPeer::SetReplies(uint16_t id, std::vector<PeerBytes> packets) {
    std::lock_guard<std::mutex> g(m_lock);
    m_override[id] = std::move(packets);
}

std::vector<LoopbackCharSelPeer::Request> LoopbackCharSelPeer::Requests() const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_requests;
}

bool LoopbackCharSelPeer::WaitRequests(size_t n, int ms) const {
    std::unique_lock<std::mutex> g(m_lock);
    return m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_requests.size() >= n; });
}

// Reads the switch for each packet, so a script change applies from the next reply on. Takes
// m_lock, so callers must not hold it.
PeerBytes LoopbackCharSelPeer::Wrap(const PeerBytes& packet) const {
    bool compress;
    {
        std::lock_guard<std::mutex> g(m_lock);
        compress = m_script.compress;
    }
    return compress ? ServerWrapper(packet) : packet;
}

bool LoopbackCharSelPeer::SendPacket(const PeerBytes& packet) { return SendRaw(Wrap(packet)); }

std::vector<PeerBytes> LoopbackCharSelPeer::DefaultReplies(const Request& r) const {
    Script s = GetScript();
    switch (r.id) {
    case 8:
    case 1030: {
        // A list count other than -1000 is sent unchanged, even when it disagrees with the
        // characters. It affects only the reply to 8, as the page packet carries no count.
        const int32_t count = s.listCount == -1000 ? static_cast<int32_t>(s.characters.size()) : s.listCount;
        if (r.id == 8) return {CharacterListPacket(count, s.characters)};
        return {CharacterPagePacket(s.characters)};
    }
    case 10:
        return {ByteResultPacket(11, 20, static_cast<uint8_t>(s.createResult))};
    case 11: {
        // The screen reply names the page the request was made on.
        PeerBytes reply = ByteResultPacket(11, 20, s.enterResult);
        // Copies bytes 16 to 19 of the request to the same place in the reply; a shorter request
        // leaves them zero.
        if (r.packet.size() >= 20) std::copy_n(r.packet.begin() + 16, 4, reply.begin() + 16);
        return {reply};
    }
    case 12:
        return {ByteResultPacket(13, 16, s.nameCheck)};
    case 14:
        return {ByteResultPacket(15, 24, s.deleteResult)};
    default:
        return {};
    }
}

PeerBytes LoopbackCharSelPeer::Handle(PeerBytes& pending) {
    PeerBytes out;
    // Once broken, the peer drops all input and stays silent, for later clients too, as the flag
    // is never cleared.
    if (m_bBroken) {
        pending.clear();
        return out;
    }
    std::vector<ClientRequest> requests;
    bool broken = false;
    if (!TakeClientRequests(pending, g_FieldCipher, requests, &broken)) {
        if (broken) m_bBroken = true;
        return out;
    }
    for (const ClientRequest& cr : requests) {
        Request r;
        r.wrapped = cr.wrapped;
        r.packet = cr.packet;
        // The id is in bytes 2 and 3, low byte first: 06 04 gives 1030. A packet under 4 bytes is
        // recorded with id 0.
        r.id = cr.packet.size() >= 4 ? static_cast<uint16_t>(cr.packet[2] | (cr.packet[3] << 8)) : 0;
        std::vector<PeerBytes> replies;
        bool overridden = false;
        {
            std::lock_guard<std::mutex> g(m_lock);
            auto it = m_override.find(r.id);
            if (it != m_override.end()) {
                replies = it->second;
                overridden = true;
            }
        }
        if (!overridden) replies = DefaultReplies(r);
        {
            std::lock_guard<std::mutex> g(m_lock);
            m_requests.push_back(r);
        }
        for (const PeerBytes& p : replies) {
            // Each reply is wrapped on its own, so two packets make two wrappers in a row.
            const PeerBytes w = Wrap(p);
            out.insert(out.end(), w.begin(), w.end());
        }
    }
    return out;
}

}  // namespace fixture
