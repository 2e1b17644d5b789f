#pragma once
// The base of the channel and character-select connections over the transport: it counts the
// closes and reads the window procedure asks of them, and copies as a fresh connection (the
// shell's globals are put back to their start this way).
#include "net/MyTcp.h"

class TcpConnection : public MyTcp {
public:
    TcpConnection() = default;
    TcpConnection(const TcpConnection& o) : MyTcp() { Take(o); }
    TcpConnection& operator=(const TcpConnection& o) {
        if (this != &o) {
            MyTcp::Close();
            Take(o);
        }
        return *this;
    }
    int Close() {
        ++m_nCloseCount;
        return MyTcp::Close();
    }
    int Receive() {
        ++m_nReceiveCount;
        return MyTcp::Receive();
    }
    int m_nCloseCount = 0;
    int m_nReceiveCount = 0;

private:
    void Take(const TcpConnection& o) {
        m_nCloseCount = o.m_nCloseCount;
        m_nReceiveCount = o.m_nReceiveCount;
        m_nRetryCount = o.m_nRetryCount;
        m_nServerCode = o.m_nServerCode;
    }
};
