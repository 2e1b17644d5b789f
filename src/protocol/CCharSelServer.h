#pragma once
// The character-select connection: game frames, bound to the main window with message 1026.
// Each request sender copies its fixed-size record into a cleared buffer and sends that many
// bytes (a null record sends nothing); the replies go to the character-select scene.
#include <cstdint>
#include <functional>

#include "protocol/TcpConnection.h"

class CCharSelServer : public TcpConnection {
public:
    using MyTcp::Send;
    // Request 8 (268 bytes), after a random wait of 1 to 500 ms on the calling thread: the
    // connect thread's form.
    int SendEnterReq(const void* record);
    // The main thread's form of request 8: the record is kept with the same random wait and
    // leaves from SendDueEnterReq once the wait has passed, so that no frame stalls on it;
    // afterSend (when given) runs right after it went out. A second queued record replaces the
    // first. 1 when queued, 0 for a null record.
    int QueueEnterReq(const void* record, uint32_t nowMs, std::function<void()> afterSend = {});
    // Sends the queued request 8 when its time has come (nowMs in timeGetTime's clock); the
    // send's value, or 0 when nothing was due. The scene driver calls it every step, whatever
    // the scene's phase: the reply the scene waits for comes only after this request.
    int SendDueEnterReq(uint32_t nowMs);
    bool HasQueuedEnterReq() const { return m_bEnterQueued; }
    int SendReq10(const void* record);    // 56 bytes
    int SendReq11(const void* record);    // 20 bytes
    int SendReq12(const void* record);    // 32 bytes
    int SendReq14(const void* record);    // 20 bytes
    int SendReq1030(const void* record);  // 16 bytes
    int SendReq1032(const void* record);  // 16 bytes
    static constexpr uint32_t kSocketMessage = 1026;
    // 1 once connected and bound to the main window (message 1026); 0 at once while a
    // connect is pending or connected, and 0 after a failed connect (a system box then).
    int Connect(const char* ip, const char* port);
    // Closes and clears the connecting and connected flags; 1.
    int Disconnect();
    // Any close clears the connecting flag too, so a lost connection can be opened again.
    int Close();
    // Takes every whole reply of the receive stream and acts on it (main thread).
    void ProcessPackets() override;
    // One reply packet of length bytes (header first).
    void HandleReply(const uint8_t* packet, int length);

private:
    int SendFixed(const void* record, int bytes);

    static constexpr int kEnterBytes = 268;
    uint8_t m_abEnterRecord[kEnterBytes] = {};
    bool m_bEnterQueued = false;
    uint32_t m_dwEnterQueuedAt = 0, m_dwEnterWait = 0;
    std::function<void()> m_afterEnter;
};

// The names of the last character list, UTF-16.
constexpr int kCharNameSlots = 12, kCharNameChars = 20;
extern char16_t g_awszCharNames[kCharNameSlots][kCharNameChars];

extern CCharSelServer g_CharSelServer;
