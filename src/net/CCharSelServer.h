#pragma once
// The character-select connection's requests: each sender copies its fixed-size record into
// a cleared buffer and sends that many bytes; a null record sends nothing.
#include "net/ConnectionPending.h"

class CCharSelServer : public PendingConnection {
public:
    using MyTcp::Send;
    // Request 8 (268 bytes), after a random wait of 1 to 500 ms on the calling thread.
    int SendEnterReq(const void* record);
    int SendReq10(const void* record);    // 56 bytes
    int SendReq11(const void* record);    // 20 bytes
    int SendReq12(const void* record);    // 32 bytes
    int SendReq14(const void* record);    // 20 bytes
    int SendReq1030(const void* record);  // 16 bytes
    void ProcessPackets() override;
    void Disconnect();

private:
    int SendFixed(const void* record, int bytes);
};
