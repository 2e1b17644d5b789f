#pragma once
// The client side of one TCP connection to a game server: connect steps and codes, a bounded
// send, and the read of what is pending into the connection's receive stream.
#include <atomic>
#include <cstdint>

#include "net/CTcpRecvBuffer.h"
#include "net/Monitor.h"

// The local host's first IPv4 address, written by every successful connect.
extern char g_szLocalIP[20];
extern uint8_t g_LocalIPBytes[4];

class MyTcp : public Monitor {
public:
    // Last connect step.
    enum : int { kStepNone = 0, kStepAlready = 1, kStepSocket = 2, kStepConnect = 3, kStepNoDelay = 4, kStepConnected = 5 };
    static constexpr int kSendLimitMs = 1000;

    MyTcp();
    ~MyTcp() override;

    // 1 connected, 0 failed (step and socket error recorded, one retry counted, 100 ms slept).
    int Connect(const char* ip, const char* port);
    int Close();
    // Ends the connection from a crash handler with async-signal-safe calls only; the rest of
    // the state is left to the ending process.
    void CloseInSignal();
    // Bytes sent within the send limit; -1 when not connected.
    int Send(const void* bytes, int length);
    // Reads what is pending (at most what the stream can take) into the stream: the count,
    // or -1 when not connected, the query failed or nothing was pending.
    int Receive();
    // Takes and handles every complete packet of the stream.
    virtual void ProcessPackets() {}

    int IsConnected() const { return m_bConnected; }
    void SetConnected(int v) { m_bConnected = v; }
    int IsConnecting() const { return m_bConnecting; }
    void SetConnecting(int v) { m_bConnecting = v; }
    int GetRetryCount() const { return m_nRetryCount; }
    void SetRetryCount(int v) { m_nRetryCount = v; }
    int GetServerCode() const { return m_nServerCode; }
    void SetServerCode(int v) { m_nServerCode = v; }
    int GetLastStep() const { return m_nLastStep; }
    int GetLastError() const { return m_nLastError; }
    int GetSocket() const { return m_Socket.load(); }
    CTcpRecvBuffer& RecvBuffer() { return m_RecvBuffer; }
    // The bound on a connect attempt (the system's own time-out is minutes).
    void SetConnectTimeout(int ms) { m_nConnectTimeoutMs = ms; }

protected:
    int m_bConnected = 0;
    int m_bConnecting = 0;
    int m_nRetryCount = 0;
    int m_nServerCode = -1;
    int m_nLastStep = 0;
    int m_nLastError = 0;
    // No socket is -1 here, never 0 (standard input).
    std::atomic<int> m_Socket{-1};
    CTcpRecvBuffer m_RecvBuffer;
    int m_nConnectTimeoutMs = 10000;
};
