// The messenger connection's log of the records it receives, which the tests read.
#include "protocol/CMessengerServer.h"
#include "support/MessengerPeer.h"

namespace fixture {

std::vector<PeerBytes>& MessengerRecords() {
    static std::vector<PeerBytes> records;
    g_MessengerServer.m_pRecordLog = &records;
    return records;
}

}  // namespace fixture
