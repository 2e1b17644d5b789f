#pragma once
// TODO(protocol): the connections' own behaviour (connect, replies, login steps) comes with their
// issues; until then they are this base over the real transport, counting what the shell
// asks of them, and copyable so tests can put a connection back to its start.
#include "net/MyTcp.h"

class PendingConnection : public MyTcp {
public:
    PendingConnection() = default;
    PendingConnection(const PendingConnection& o) : MyTcp() { Take(o); }
    PendingConnection& operator=(const PendingConnection& o) {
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
    void Take(const PendingConnection& o) {
        m_nCloseCount = o.m_nCloseCount;
        m_nReceiveCount = o.m_nReceiveCount;
        m_nRetryCount = o.m_nRetryCount;
        m_nServerCode = o.m_nServerCode;
    }
};
