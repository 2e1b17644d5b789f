#pragma once
// Loopback servers that speak the client's protocols: the channel server (login, server
// list, agent servers, server selection, second password, launcher reply) and the
// character-select server (game frames, server wrappers compressed with LZF, client
// wrappers deciphered). Both listen on 127.0.0.1 with a port the system chooses, take one
// client at a time (a new one replaces the old), answer each request from a table of
// replies the test may change, and record every request byte for byte.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fixture {

using PeerBytes = std::vector<uint8_t>;

// The transport both peers share: accept, read, cut, answer; one worker thread.
class LoopbackProtocolPeer {
public:
    LoopbackProtocolPeer();
    virtual ~LoopbackProtocolPeer();
    LoopbackProtocolPeer(const LoopbackProtocolPeer&) = delete;
    LoopbackProtocolPeer& operator=(const LoopbackProtocolPeer&) = delete;

    uint16_t Port() const { return m_port; }
    std::string PortText() const { return std::to_string(m_port); }
    static const char* Ip() { return "127.0.0.1"; }
    // Binds to a fixed port instead (the local servers tool); false when it is taken.
    bool Listen(uint16_t port);

    // Sends bytes to the current client as they are (garbage, split frames...).
    bool SendRaw(const PeerBytes& bytes);
    // Every byte received from all clients, and the count of clients accepted so far.
    PeerBytes Received() const;
    int ClientCount() const { return m_nClients.load(); }
    bool WaitClients(int n, int ms) const;
    // Ends the current client's stream (FIN).
    void CloseClient();

protected:
    // Called on the worker with the unread bytes of this client: consumes what it cut and
    // returns the bytes to send back.
    virtual PeerBytes Handle(PeerBytes& pending) = 0;
    // Called on the worker when a client is accepted: the bytes to send it first (a server
    // that speaks first).
    virtual PeerBytes OnClient() { return {}; }
    // Starts the worker; derived constructors call it last.
    void Start();
    void Stop();
    mutable std::mutex m_lock;
    mutable std::condition_variable m_cv;

private:
    void Run();
    int m_listen = -1;
    std::atomic<int> m_client{-1};
    std::atomic<int> m_nClients{0};
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    PeerBytes m_received;
    std::thread m_thread;
};

// A channel frame: 0xAA 0x55, u16 length, body, 0x55 0xAA.
PeerBytes ChannelFrame(const PeerBytes& body);

// The world server list as the channel server writes it.
struct PeerChannel {
    uint16_t code = 1;
    std::string address = "127.0.0.1";
    uint32_t port = 0, users = 10, capacity = 1000;
    uint8_t state = 1;  // 0 closed, 1 open, 2 restricted
    uint32_t secondPort = 0;
};
struct PeerWorld {
    uint16_t code = 0;
    std::vector<PeerChannel> channels;
};
PeerBytes ServerListBody(const std::vector<PeerWorld>& worlds, const uint8_t states[13] = nullptr);
PeerBytes LoginAckBody(uint8_t result, uint8_t accountType, uint8_t grade, uint8_t secondPasswordState, uint16_t number,
                       const std::vector<std::string>& texts = {"", "", "", ""});
PeerBytes ServerAckBody(uint8_t result, const std::string& address = "", uint32_t port = 0, uint32_t secondPort = 0);
PeerBytes SubPasswordAckBody(uint32_t kind, uint32_t result);
PeerBytes AgentListBody(const std::string& charSelIp, const std::string& charSelPort, const std::string& messengerIp,
                        const std::string& messengerPort);
PeerBytes LauncherAuthBody(int32_t result, const std::string& t1, const std::string& t2, const std::string& t3);

class LoopbackChannelPeer : public LoopbackProtocolPeer {
public:
    struct Request {
        uint8_t type = 0;
        PeerBytes body;  // the frame's body, type byte first
    };
    // What the built-in replies say; a test changes it before the client asks.
    struct Script {
        uint8_t loginResult = 0, accountType = 0, accountGrade = 0, secondPasswordState = 0;
        uint16_t loginNumber = 4321;
        std::vector<std::string> loginTexts = {"", "", "", ""};
        std::vector<PeerWorld> worlds;  // empty: one world server 0 with channels 1 and 2
        std::string charSelIp = "127.0.0.1", charSelPort, messengerIp = "127.0.0.1", messengerPort = "0";
        uint8_t serverAckResult = 0;
        std::string gameAddress = "127.0.0.1";
        uint32_t gamePort = 0, gameSecondPort = 0;
        uint32_t subPasswordResult = 1;  // the ':' reply carries the request's kind
    };

    LoopbackChannelPeer();
    ~LoopbackChannelPeer() override;

    void SetScript(const Script& s);
    Script GetScript() const;
    // Replaces the built-in reply to a request type: the bodies sent back, none for empty.
    void SetReplies(uint8_t type, std::vector<PeerBytes> bodies);
    // Sends one framed body now (the launcher reply 's' arrives unasked).
    bool SendBody(const PeerBytes& body) { return SendRaw(ChannelFrame(body)); }

    std::vector<Request> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    // Requests of one type only.
    std::vector<Request> RequestsOf(uint8_t type) const;

    // The default reply bodies for a request (what the built-in tables give).
    std::vector<PeerBytes> DefaultReplies(const Request& r) const;

protected:
    PeerBytes Handle(PeerBytes& pending) override;

private:
    Script m_script;
    std::map<uint8_t, std::vector<PeerBytes>> m_override;
    std::vector<Request> m_requests;
};

// One character entry of the character list (120 bytes: the name first).
// One 120-byte character entry: name, slot opened, body, level, first job byte, the sealed
// flag (1 normal) and the deletion time.
struct PeerCharacter {
    std::string name;
    uint8_t job = 1;
    uint16_t level = 1;  // the entry keeps the low byte
    uint8_t body = 1;
    uint8_t normal = 1;
    uint32_t deleteTime = 0;
    uint8_t opened = 1;
    int32_t items[6] = {};  // worn items (dress, hair, eyes, ...), 0 for none
    int32_t weapon = 0;
    int32_t bodyItem = 0;   // 0: the client stands the default body
};
void WriteCharacterEntry(uint8_t* entry, const PeerCharacter& c);
// lastPlayed is the last played slot plus one (0 none), page its page.
PeerBytes CharacterListPacket(int32_t count, const std::vector<PeerCharacter>& chars, int32_t lastPlayed = 0,
                              int32_t page = 0);
PeerBytes CharacterPagePacket(const std::vector<PeerCharacter>& chars);
// A reply record of id and total length with one byte value at offset 12.
PeerBytes ByteResultPacket(uint16_t id, uint16_t length, uint8_t value);

class LoopbackCharSelPeer : public LoopbackProtocolPeer {
public:
    struct Request {
        uint16_t id = 0;
        bool wrapped = false;
        PeerBytes packet;  // the record as the client built it, header first
    };
    struct Script {
        std::vector<PeerCharacter> characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}};
        int32_t listCount = -1000;  // -1000: the number of characters
        int8_t createResult = 1;
        uint8_t enterResult = 1;    // the 11 reply to request 11
        uint8_t nameCheck = 1;
        uint8_t deleteResult = 1;
        bool compress = true;       // replies in server wrappers
    };

    LoopbackCharSelPeer();
    ~LoopbackCharSelPeer() override;

    void SetScript(const Script& s);
    Script GetScript() const;
    // Replaces the built-in reply to a request id: the packets sent back, none for empty.
    void SetReplies(uint16_t id, std::vector<PeerBytes> packets);
    // Sends one packet now, wrapped when the script says so (1032 arrives unasked).
    bool SendPacket(const PeerBytes& packet);

    std::vector<Request> Requests() const;
    bool WaitRequests(size_t n, int ms) const;
    std::vector<PeerBytes> DefaultReplies(const Request& r) const;
    // True once the stream held something that is not a request (then it stops answering).
    bool StreamBroken() const { return m_bBroken.load(); }

protected:
    PeerBytes Handle(PeerBytes& pending) override;

private:
    PeerBytes Wrap(const PeerBytes& packet) const;
    Script m_script;
    std::map<uint16_t, std::vector<PeerBytes>> m_override;
    std::vector<Request> m_requests;
    std::atomic<bool> m_bBroken{false};
};

}  // namespace fixture
