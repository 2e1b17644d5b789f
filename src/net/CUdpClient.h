#pragma once
// The client's one datagram socket: the peer messages of the players on the own map go out
// to each of them directly, some datagrams go to the game server's UDP address, and every
// received datagram is checked and handed to the applier of its message.
#include <atomic>
#include <cstdint>
#include <map>

#include "net/Monitor.h"
#include "platform/Net.h"

class CUserData;
struct UdpMessageRow;

// The broadcast senders: record type and the CUdpClient operation that sends it to the map.
#define VD_UDP_BROADCASTS(X)                           \
    X(PKT_UDP_PLAYER_SYNC, SendPlayerSync)             \
    X(PKT_UDP_PLAYER_MOVE, SendPlayerMove)             \
    X(PKT_UDP_PLAYER_MOVE_TO, SendPlayerMoveTo)        \
    X(PKT_UDP_PLAYER_SPEED, SendPlayerSpeed)           \
    X(PKT_UDP_PLAYER_JUMP, SendPlayerJump)             \
    X(PKT_UDP_PLAYER_ATTACK, SendPlayerAttack)         \
    X(PKT_UDP_PLAYER_DEFENCE, SendPlayerDefence)       \
    X(PKT_UDP_PLAYER_DAMAGE, SendPlayerDamage)         \
    X(PKT_UDP_PLAYER_SPELL, SendPlayerSpell)           \
    X(PKT_UDP_PLAYER_DEAD, SendPlayerDead)             \
    X(PKT_UDP_PEER_PING, SendPeerPing)                 \
    X(PKT_UDP_PLAYER_SKILL, SendPlayerSkill)           \
    X(PKT_UDP_EMOTICON_CHAT, SendEmoticonChat)         \
    X(PKT_UDP_PET_MOVE, SendPetMove)                   \
    X(PKT_UDP_PET_MOVETO, SendPetMoveTo)               \
    X(PKT_UDP_PET_MOVE_BIRD, SendPetMoveBird)          \
    X(PKT_UDP_PET_MOVE_BIRD_TO, SendPetMoveBirdTo)     \
    X(PKT_UDP_PET_SPEED, SendPetSpeed)                 \
    X(PKT_UDP_PET_JUMP, SendPetJump)                   \
    X(PKT_UDP_PET_ATTACK, SendPetAttack)               \
    X(PKT_UDP_PET_DEFENCE, SendPetDefence)             \
    X(PKT_UDP_PET_DAMAGE, SendPetDamage)               \
    X(PKT_UDP_PET_SPELL, SendPetSpell)                 \
    X(PKT_UDP_PET_DEAD, SendPetDead)                   \
    X(PKT_UDP_PET_SKILL, SendPetSkill)                 \
    X(PKT_UDP_PET_WARP, SendPetWarp)                   \
    X(PKT_UDP_PET_SAY, SendPetSay)                     \
    X(PKT_UDP_SHADOW_SPEED, SendShadowSpeed)           \
    X(PKT_UDP_SHADOW_MOVE, SendShadowMove)             \
    X(PKT_UDP_SHADOW_JUMP, SendShadowJump)             \
    X(PKT_UDP_SHADOW_ATTACK, SendShadowAttack)         \
    X(PKT_UDP_SHADOW_SKILL, SendShadowSkill)           \
    X(PKT_UDP_SHADOW_SPELL, SendShadowSpell)           \
    X(PKT_UDP_SPLAYER_WARP, SendShadowWarp)            \
    X(PKT_UDP_SSW_RELAY, SendSswRelay)                 \
    X(PKT_UDP_SSW_STATE, SendSswState)                 \
    X(PKT_UDP_SSW_CHOICE, SendSswChoice)               \
    X(PKT_UDP_SSW_CHANGE, SendSswChange)               \
    X(PKT_UDP_SSW_CANCEL, SendSswCancel)               \
    X(PKT_UDP_TARGET_EFFECT, SendTargetEffect)         \
    X(PKT_UDP_PLAYER_CONDITION, SendPlayerCondition)   \
    X(PKT_UDP_744, Send744)                            \
    X(PKT_UDP_752, Send752)                            \
    X(PKT_UDP_811, Send811)                            \
    X(PKT_UDP_1830, Send1830)

#define VD_UDP_DECLARE(Type, Name) struct Type;
VD_UDP_BROADCASTS(VD_UDP_DECLARE)
#undef VD_UDP_DECLARE

// The public address text the field server reported for us, and our bound UDP port (host
// order; it counts up from 8000 while ports are taken).
extern char g_szMyPublicIP[20];
extern uint16_t g_nUdpPort;
// While set nothing is sent over UDP (a game-master toggle and a server message set it).
extern bool g_bStealthMode;
// The chat command's switch to send the peer messages through the field server instead.
extern bool g_bUdpOverTcp;

// What the UDP client reads of the game above it and where it hands a received message.
// The stage installs these; a null entry means "none" (no local player, no SSW partner, no
// applier).
struct UdpGameHooks {
    bool (*myPlayer)(int* state) = nullptr;                         // false: no local player
    int (*sswPartner)() = nullptr;                                  // partner's index, -1 none
    void (*apply)(const UdpMessageRow& row, const uint8_t* record) = nullptr;
};
extern UdpGameHooks g_UdpGame;

// One member of the own party as the UDP client addresses it (the texts are dotted addresses).
struct UdpPartyMember {
    int32_t nIndex = -1;    // player index; the list ends at the first negative one
    const char* szPublicIP = "";
    const char* szLocalIP = "";
    uint16_t wPortNet = 0;  // network order
};

// What the UDP client reads of the field connection above it: whether the connection is up
// (nothing goes to the server's UDP address without it), the members of the own party (the
// HP/SP record goes to them, and is taken only while there is a party) and whether a broadcast
// reaches one peer only. The field connection installs these; a null entry means "not
// connected", "no party" and "every peer".
struct UdpFieldHooks {
    bool (*connected)() = nullptr;
    // The member in slot 0, 1, ...; false past the last slot.
    bool (*partyMember)(int slot, UdpPartyMember* member) = nullptr;
    bool (*firstPeerOnly)() = nullptr;
};
extern UdpFieldHooks g_UdpField;

// Where a datagram handed to Dispatch came from.
enum class UdpOrigin : uint8_t { Peer, Server, Local };

class CUdpClient : public Monitor {
public:
    static constexpr int kReceiveBytes = 100000;
    static constexpr int kSocketBufferBytes = 320000;
    static constexpr int kServerMaxBytes = 4096;
    static constexpr uint16_t kFirstPort = 8000;
    static constexpr int kCreateAttempts = 5;
    static constexpr int kBindAttempts = 1000;  // ports tried upward from g_nUdpPort

    CUdpClient();
    ~CUdpClient() override;
    CUdpClient(const CUdpClient&) = delete;
    CUdpClient& operator=(const CUdpClient&) = delete;

    // Creates the socket, binds it from g_nUdpPort upward, sets both buffers and binds it
    // to the main window (message 1029, FD_READ | FD_WRITE). False, with a log line, when no
    // socket could be had within the bounded attempts: UDP then stays off.
    bool Open();
    bool Close();
    bool IsOpen() const { return m_bOpen; }
    plat::net::Sock Socket() const { return m_Socket; }

    void SendTo(const plat::net::SockAddr4& to, const void* data, int length);
    // To the peer, then (when the setting allows it) the same bytes to the gateway.
    void SendToPeer(const plat::net::SockAddr4& to, const void* data, int length);
    void SendToAddress(const void* data, int length, const char* addressText, uint16_t portNet);
    void SetPeerAddress(int index, const plat::net::SockAddr4& address);
    void ResetPeer(int index, const plat::net::SockAddr4& address);
    // 12 to 4,096 bytes to the server's UDP address; nothing in stealth, without the field
    // connection or without a map.
    void SendToServer(const void* data, int length);
    // The registration (id 36) to the server's UDP address: the field server's address text
    // with the UDP port its welcome announced.
    void Register();
    // To every in-use peer of the own map, then dispatched locally.
    void Broadcast(const void* data, int length);
    // A 36-byte record to the peer whose index stands at offset 16.
    void SendToOnePeer(const void* record);
    // A pet's PetMove (36 bytes) or PetMoveBird (52 bytes) to the peer named at offset 16.
    void SendPetToPeer(const void* record);
    void SendPetBirdToPeer(const void* record);
    // The 32-byte party HP/SP record to the members of the own party.
    void SendToParty(const void* record);
    void Receive();
    // Checks the datagram and hands it to its applier. A null or empty source text is the
    // client's own broadcast; the server's UDP address text marks one relayed by the server.
    void Dispatch(const void* datagram, int length, const plat::net::SockAddr4& source, const char* sourceText);
    void WriteStats();
    // Where the message being applied came from (an applier asks while it runs).
    UdpOrigin ApplyOrigin() const { return m_ApplyOrigin; }
    // The per-peer values the server sets by key; a new key past kPeerValueKeys is refused.
    static constexpr size_t kPeerValueKeys = 4096;
    bool SetPeerValue(int32_t key, int8_t value);
    // The value under the key, or fallback when the key holds none.
    int PeerValue(int32_t key, int fallback) const;
    void ClearPeerValues() { m_PeerValues.clear(); }

#define VD_UDP_SENDER(Type, Name) void Name(const Type* record);
    VD_UDP_BROADCASTS(VD_UDP_SENDER)
#undef VD_UDP_SENDER

    // Settings: the gateway copy and its target when no gateway was found.
    void LoadSettings(const char* path);
    bool m_bGatewayCopy = false;
    char m_szGatewayFallback[20] = "192.168.0.1";

    // Set by the field connection and its welcome message.
    char m_szFieldServerIP[20] = {};
    uint16_t m_wServerUdpPort = 0;  // network order

    plat::net::SockAddr4 m_ServerAddr{};
    char m_szServerAddr[20] = {};

    // Traffic: sent to users, received from users, largest of each; the same for the server.
    // Atomic: the stage's arrival notices are sent from a worker while the main thread sends
    // and receives.
    std::atomic<int32_t> m_nSendToUser{0}, m_nRecvFromUser{0}, m_nSendToUserMax{0}, m_nRecvFromUserMax{0};
    std::atomic<int32_t> m_nSendToServer{0}, m_nRecvFromServer{0}, m_nSendToServerMax{0}, m_nRecvFromServerMax{0};

private:
    void DispatchFrom(const uint8_t* datagram, int length, const plat::net::SockAddr4& source, UdpOrigin origin);
    bool SenderAllowed(const UdpMessageRow& row, int index, const plat::net::SockAddr4& source, UdpOrigin origin) const;
    void BroadcastRecord(const void* record, int size);
    void ApplyAddressRule(const UdpMessageRow& row, int index, const plat::net::SockAddr4& source, UdpOrigin origin);

    bool m_bOpen = false;
    UdpOrigin m_ApplyOrigin = UdpOrigin::Local;
    plat::net::Sock m_Socket = plat::net::kInvalid;
    uint8_t* m_pReceive = nullptr;  // kReceiveBytes, allocated on first use
    std::map<int32_t, int8_t> m_PeerValues;
};

extern CUdpClient g_UdpClient;
