// TODO(protocol): replaced by the field connection.
#include "protocol/NetPending.h"

#include "core/CLog.h"
#include "net/PacketRecords.h"
#include "net/PacketWrapper.h"


CFieldServer g_FieldServer;

bool CFieldServer::SendReq23(const PKT_CS_23& record) { return Send(record.Data(), PKT_CS_23::kSize); }
bool CFieldServer::SendReq829(const PKT_CS_829& record) { return Send(record.Data(), PKT_CS_829::kSize); }

bool CFieldServer::SendReq69(const PKT_MONSTER_HIT& record) { return Send(record.Data(), PKT_MONSTER_HIT::kSize); }
bool CFieldServer::SendReq76(const PKT_ITEM_PICKUP_REQ& record) {
    return Send(record.Data(), PKT_ITEM_PICKUP_REQ::kSize);
}

bool CFieldServer::Send(const void* record, int length) {
    if (!record || length < 12 || length > 16384) return false;
    const uint8_t* p = static_cast<const uint8_t*>(record);
    m_Sent.emplace_back(p, p + length);
    if (!IsConnected()) return true;
    std::vector<uint8_t> out(static_cast<size_t>(length) + 64);
    const int n = PackFieldRequest(record, length, out.data(), static_cast<int>(out.size()));
    if (n <= 0) return false;
    return MyTcp::Send(out.data(), n) == n;
}

void CFieldServer::Disconnect() {
    Close();
    m_bLoggedIn = false;
    g_MessengerServer.Close();
}

int CFieldServer::Connect(const char* ip, const char* port) { return MyTcp::Connect(ip, port); }
