#pragma once
// The messenger connection: guild, friends, rooms, letters, whispers and notices. It is bound
// to the main window under message 1028, so that all of its work runs on the main thread.
//
// Frame (both directions, little-endian): 0xAA 0x55 | L (u32) | counter (u16) | flags (u8) |
// message (L - 4) | checksum (0x56 XOR bytes 6 .. L + 4) | 0x55 0xAA. Flag 2: enciphered
// with a trailing CRC-32; flag 1: LZF. Deciphering comes before decompressing.
#include <cstdint>
#include <string>
#include <vector>

#include "net/CPacketManager.h"
#include "protocol/MessengerRecords.h"
#include "net/MyTcp.h"

// The counter of outgoing messenger frames: the first frame carries 1; never reset, so it
// continues across reconnections.
extern uint16_t g_MsgSendCounter;
// The connect thread keeps the messenger up in the stage only while this is set.
extern bool g_bMessengerEnabled;

class CMessengerServer : public MyTcp {
public:
    static constexpr uint32_t kSocketMessage = 1028;
    static constexpr uint32_t kRingBytes = 655360;
    static constexpr int kBufferBytes = 65536;
    static constexpr int kMaxRecord = 65520;  // the frame (n + 16) fits the 64 KB buffer
    static constexpr int kReadLimit = 131072;
    static constexpr int kRequestBytes = 4096;
    // Bytes kept for FD_WRITE when the socket would block; past this the link is dropped.
    static constexpr int kMaxPendingSend = 1 << 20;
    static constexpr int kServerCode = 6;

    CMessengerServer();
    ~CMessengerServer() override;

    // Messenger frames never come off the transport's receive stream.
    void ProcessPackets() override {}

    // False when already up or the connect fails; no request goes out before reply 3000.
    bool Connect(const char* ip, const char* port);
    bool Disconnect();
    // Closes the socket; what waited for FD_WRITE is dropped.
    int Close();
    // The per-connection state: send gate, guild status, working key, community data.
    void ResetState();
    // Frames and sends one record of 1 to kMaxRecord bytes (enciphered, never compressed).
    bool SendPacket(const void* record, int length);
    // Builds the frame of one record (the counter advances): its length, -1 when refused.
    int BuildFrame(const void* record, int length);
    const uint8_t* SendFrame() const { return m_SendFrame; }
    // Writes bytes to the socket; what would block waits for FD_WRITE. False (and closed) on
    // a hard error, or when not connected.
    bool SendRaw(const void* bytes, int length);
    // FD_READ: reads what arrived into the ring and handles every whole frame.
    void Receive();
    // FD_WRITE: sends what waited.
    void OnWritable();
    // FD_CLOSE: the server ended the link (the state stays until the next Connect).
    void OnServerClose();
    // Handles one frame body of length bytes (checksum, cipher, compression, then the reply).
    void HandleFrame(const uint8_t* body, int length);
    bool IsGuildStatusReady() const { return IsConnected() && m_bGuildStatus; }
    // Reply 3000, the start of a connection: keys, then the login and the messenger option.
    void OnStartReply(const uint8_t* message, int length);

    // --- requests ---
    // Each sender copies exactly its record's bytes into a zeroed 4,096-byte buffer and sends
    // them with SendPacket (its opcode written over the record's first word).
#define VD_MSG_SENDER(id, size) void SendReq##id(const MSG_REQ_##id& record);
#define VD_MSG_TYPED(id, size) void SendReq##id(const MSG_REQ_##id& record);
#define VD_MSG_RECORD(id, size)
#define VD_MSG_BARE(id, size)
#define VD_MSG_OWN(id, size)
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN
    // A record of up to 4,096 bytes built by the caller; nothing on map theme 0.
    void SendRecord(const void* record, int length);
    // A 2-byte record whose opcode the caller has set.
    void SendBareRequest(const MSG_REQ_BARE& record);
    void SendReq3102();
    void SendReq3112();
    void SendReq3208();
    void SendReq3600();
    // 3002, the messenger login: character number, 0-based channel index, account id.
    void SendReq3002();
    // 3608 with byte 2 (messenger option off) or byte 3 (second option clear).
    void SendReq3608Option(int offset, bool value);
    // 3902, a letter: quotes, commas and backslashes of the text become '-'.
    void SendChat(const MSG_REQ_3902& record);
    // 3200: the chat-room login, only while the room dialog is open.
    void SendLogin();
    // 3914: at most once per 100 ms.
    void SendReq3914();
    // 3933 with the name of the profile character (none: nothing).
    void SendReq3933(int value);
    // 3010, a friend's profile: the name is kept as the one asked for, which the profile of
    // reply 3011 takes, and sent as a record.
    void SendProfileRequest(const std::u16string& name);
    // --- end of requests ---

    // --- replies ---
    // Handles one plain message: opcode, the message (opcode included) and its length. Each
    // reply is copied into a zeroed record of its handler's size and applied.
    void HandlePacket(uint16_t opcode, const uint8_t* message, int length);
    // The community data of one connection back to the start (ResetState calls it).
    void ResetCommunityState();
    // The stored guild record and directory back to the start (logout, return to select).
    void ResetData();
    // A failed Connect: the local player's guild id to -1 and the messenger's dialogs hidden.
    void OnConnectFailed();
    // The guild world, friends, rooms, letters and pages the replies keep.
    struct MessengerCommunityData& Community() { return *m_Community.p; }
    const struct MessengerCommunityData& Community() const { return *m_Community.p; }
    // The directory lookups (FindGuildName, FindGuildMaster, FindGuildIdByName) are the
    // community data's.
    // The master tab's list 71560 with its row buttons, and the relation, from the kept master
    // list answer (3924); the master information dialog from the kept answer 3934; its name
    // list 71593 from the kept name list (3927); the master tab's graduates (list 71567) from
    // the kept list of the graduates (3927, kind 0).
    void FillMasterList();
    void FillMasterInfo();
    void FillMasterNameList();
    void FillGraduateList();
    // A 24-byte guild status record: program-wide, on the character, broadcast, then 3630.
    void ApplyGuildStatus(const struct GuildStatusRecord& status);
    // The castle-war state of a 20-byte record.
    void CWState(const uint8_t* record);
    // Guild-war values the connection's loss clears: the two pending flags, the state (2: at
    // war) and the opponent value. They are the program-wide ones of the guild world.
    static uint8_t& WarDeclaredFlag();
    static uint8_t& WarActionSentFlag();
    static int& WarStateValue();
    static int& WarOpponentValue();
    uint8_t& m_bWarDeclared = WarDeclaredFlag();
    uint8_t& m_bWarActionSent = WarActionSentFlag();
    int& m_nWarState = WarStateValue();
    int& m_nWarOpponentValue = WarOpponentValue();

private:
    // Owns the community data (about 160 KB) off the connection object.
    struct CommunityHolder {
        CommunityHolder();
        ~CommunityHolder();
        CommunityHolder(const CommunityHolder&) = delete;
        CommunityHolder& operator=(const CommunityHolder&) = delete;
        struct MessengerCommunityData* p;
    } m_Community;

public:
    // --- end of replies ---

    CPacketManager& PacketManager() { return m_PacketManager; }
    bool CanSend() const { return m_bSend; }
    bool HasGuildStatus() const { return m_bGuildStatus; }
    void SetGuildStatus(bool v) { m_bGuildStatus = v; }
    int PendingSendBytes() const { return static_cast<int>(m_PendingSend.size()) - m_nPendingSent; }

    // When set, every record handed to SendPacket is copied here first, sent or not (tests
    // watch what the client asks for without a server).
    std::vector<std::vector<uint8_t>>* m_pRecordLog = nullptr;

private:
    bool SendCopy(const void* record, int length, uint16_t opcode);
    void FlushPending();
    void CloseAfterError();
    bool InWorkBuf(const uint8_t* p) const { return p >= m_WorkBuf && p < m_WorkBuf + kBufferBytes; }

    CPacketManager m_PacketManager{kRingBytes};
    uint8_t m_RecvFrame[kBufferBytes];
    uint8_t m_WorkBuf[kBufferBytes];
    uint8_t m_ReadBuf[kReadLimit];
    uint8_t m_SendFrame[kBufferBytes];
    uint8_t m_RequestBuf[kRequestBytes];
    bool m_bSend = false;
    bool m_bGuildStatus = false;
    // The connection's key pair from reply 3000 (never logged).
    uint32_t m_KeyPair[2] = {0, 0};
    std::vector<uint8_t> m_PendingSend;
    int m_nPendingSent = 0;
    int64_t m_nLast3914Ms = -1;
};

extern CMessengerServer g_MessengerServer;
