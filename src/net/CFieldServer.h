#pragma once
// The connection to the field server: receives the game frames of the world, checks and
// unwraps them and hands each packet to the dispatcher the game registers; every request of
// the game leaves through its one send path (LZF, CRC-32, cipher).
#include <cstdint>
#include <vector>

#include "net/MyTcp.h"

struct PKT_CS_23;
struct PKT_CS_829;
struct PKT_MONSTER_HIT;
struct PKT_ITEM_PICKUP_REQ;

// The window message of the field socket's notifications.
constexpr uint32_t kFieldSocketMessage = 1027;

// What the connection reads of the game above it. A null entry means "nothing there": no
// dispatcher, no messenger, the stage not held, no quiet close, no reconnect allowance.
struct FieldServerHooks {
    // The message table: id (the inner id of a wrapper), the whole packet and its length.
    void (*dispatch)(int id, const uint8_t* packet, int received) = nullptr;
    void (*closeMessenger)() = nullptr;
    bool (*messengerConnected)() = nullptr;
    // The periodic status report (request 21).
    void (*sendStatusReport)() = nullptr;
    // The stage's hold flag, set while a map is being entered.
    bool (*stageHeld)() = nullptr;
    // The shell's quiet-close flag and reconnect allowance, read when the server ends the game.
    bool (*quietClose)() = nullptr;
    int (*reconnectAllowance)() = nullptr;
    // The stage's NPC text overlay that requests 122 and 124 start.
    void (*startNpcText)(int key, int step, int kind) = nullptr;
    // The local player's ride-request pending flag; set with the wait counter.
    bool (*ridePending)() = nullptr;
    void (*setRidePending)(int waitSteps) = nullptr;
};
extern FieldServerHooks g_FieldServerHooks;

// The last connection-error code (131, 132, 134 or 139), read by the stage.
extern int g_nFieldErrorCode;
// Relay of field messages to the peer-message dispatcher on player-combat maps.
extern uint8_t g_bPvpRelay;
// The step the request counter grows by after every complete send (the start value mod 10).
extern uint32_t g_PacketSeqStep;
// Request 108 is held back while set (message 256 sets it; GUI handlers and keys clear it).
extern uint8_t g_bReq108Hold;
// The process-wide server address and port texts: the field server's once connected.
extern char g_szServerAddress[20];
extern char g_szServerPort[8];
// Traffic totals of the field connection, as the statistics file names them.
extern int32_t g_nTcpSendTotal, g_nTcpSendMax, g_nTcpRecvTotal, g_nTcpRecvMax;
// Interval counters the traffic sampler reads and clears: received, and sent wrapped.
extern int32_t g_nTcpRecvInterval, g_nTcpSendPackedInterval;

class CFieldServer : public MyTcp {
public:
    static constexpr int kBufferSize = 0x20000;
    static constexpr int kMaxRequest = 16384;
    static constexpr int kSendGiveUpMs = 1000;
    static constexpr int kLostExitMs = 10000;
    static constexpr int kReportFrames = 12000;
    static constexpr int kReportMs = 5000;
    // The newest requests kept for inspection; older ones are dropped.
    static constexpr size_t kSentKept = 256;

    CFieldServer();
    ~CFieldServer() override;
    CFieldServer(const CFieldServer&) = delete;
    // Puts this connection back to its state after construction, socket closed (tests).
    CFieldServer& operator=(const CFieldServer&) {
        ResetForTest();
        return *this;
    }

    int Connect(const char* address, uint16_t port);
    // The port as decimal text (the connect thread's and the tests' form).
    int Connect(const char* address, const char* port);
    int Disconnect();
    // Closes the socket (counted).
    int Close();
    void OnSocketEvent(int event, int error);
    void Receive();
    // The same processing for bytes that did not come from the socket (replays): what fits
    // behind the held bytes is taken; the count taken.
    int Feed(const uint8_t* bytes, int length);
    // The message table's entry: does nothing while not connected or without a packet.
    virtual void HandlePacket(int id, const uint8_t* packet, int received);

    void CheckConnectionLost();
    bool IsConnectionLost();
    void SetConnectionLost(bool lost) { m_bConnectionLost = lost ? 1 : 0; }
    bool IsInGame() const { return m_bInGame != 0; }
    void SetInGame(bool inGame) { m_bInGame = inGame ? 1 : 0; }
    bool IsInventoryCheckArmed() const { return m_bInventoryCheck != 0; }
    void ClearInventoryCheck() { m_bInventoryCheck = 0; }
    // The upkeep's per-frame step (counter, the status report every 5,000 ms).
    void Upkeep();
    static void WriteTrafficStats();
    // Back to the state after construction, socket closed (tests).
    void ResetForTest();

    // -2 shorter than a header, -3 no data, -4 longer than 16,384; else SendPacket's result.
    int Send(const void* data, int length);
    // Bytes sent; 0 for no data; -1 while down or before the connection start.
    int SendPacket(const void* data, int length);
    // Bytes sent; -1 while not connected. A send cut short closes the connection.
    int SendRaw(const void* data, int length);

    // The sending operations: each copies its record's fixed size and sends it.
    void SendReq16(const void* record);
    void SendReq23(const PKT_CS_23& record);
    void SendReq24(const void* record);
    void SendReq29(const void* record);
    void SendReq34(const void* record);
    void SendReq35(const void* record);
    void SendReq69(const PKT_MONSTER_HIT& record);
    bool SendReq70(const void* record);
    void SendReq95(const void* record);
    void SendReq98(const void* record);
    void SendReq108(const void* record);
    void SendReq109(const void* record);
    void SendReq116(const void* record);
    void SendReq122(const void* record);
    void SendReq123(const void* record);
    void SendReq124(const void* record);
    void SendReq125(const void* record);
    void SendReq126(const void* record);
    void SendReq130(const void* record);
    void SendReq228(int value);
    void SendReq301(const void* record);
    void SendRideReq(int itemId);
    void SendReq406(int first, int second);
    void SendReq412(const void* record);
    void SendReq422(const void* record);
    void SendReq423(const void* record);
    void SendReq425(const void* record);
    void SendReq427(const void* record);
    void SendReq494(const void* record);
    void SendReq587(const void* record);
    void SendReq603(const void* record);
    void SendReq633(const void* record);
    void SendReq757(const void* record);
    void SendReq827(const void* record);
    void SendReq829(const PKT_CS_829& record);
    void SendReq929(const void* record);
    void SendReq947();
    void SendReq949();
    void SendReq965(const void* record);
    void SendReq1010(const void* record);
    // Requests whose plain copies the game's handlers send (option reports, match map).
    void SendReq219(const void* record);
    void SendReq417(const void* record);
    void SendReq458(const void* record);
    // Requests whose rules belong to the game: item use and the item-slot requests (refused for
    // barred or locked items), warp, skill action, pick-up and the death report. A refused
    // request sends nothing; where its rule says so it shows a notice.
    void SendItemUseReq(const void* record);
    void SendReq281(const void* record);
    void SendReq220(const void* record);
    void SendReq250(const void* record);
    void SendReq112(const void* record);
    void SendWarpReq(const void* record);
    void SendReq118(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f);
    void SendReq76(const PKT_ITEM_PICKUP_REQ& record);
    void SendReq71(const void* record);

    const char* ServerAddress() const { return m_szAddress; }
    int HeldBytes() const { return m_nHeld; }
    // Frames refused by the receive checks since start.
    int DroppedFrames() const { return m_nDropped; }

    // Requests handed to the send path, newest last (at most kSentKept).
    std::vector<std::vector<uint8_t>> m_Sent;
    int m_nCloseCount = 0;
    // The map flag of the field handlers, read by the escape key (dialog 29501) and the picked
    // item's drop-back rule. No handler names the map it marks, so it stays clear.
    bool m_bMapFlag = false;

private:
    void Report(int code);
    // Counts n bytes just placed behind the held ones and handles every complete frame.
    void TakeReceived(int n);
    void DiscardAll();
    // Copies a fixed-size record into the zeroed work copy and sends it.
    void SendFixed(const void* record, int size);
    void Keep(const void* data, int length);

    char m_szAddress[20] = {};
    char m_szPort[8] = {};
    int m_nHeld = 0;
    uint8_t* m_pBuffer;
    uint8_t m_bInGame = 0;
    uint8_t m_bConnectionLost = 1;
    uint8_t m_bInventoryCheck = 0;
    int m_nUpkeepFrames = 0;
    bool m_bUpkeepTimed = false;
    uint32_t m_dwUpkeepTime = 0;
    bool m_bLostTimed = false;
    uint32_t m_dwLostTime = 0;
    int m_nDropped = 0;
};

extern CFieldServer g_FieldServer;

// The frame function's per-frame network upkeep.
void FieldNetworkUpkeep();
