// TODO(stage): replaced by the world-sync appliers.
#include "stage/UdpAppliersPending.h"

#include "net/UdpPeerMessages.h"

std::vector<UdpAppliedPending> g_UdpAppliedPending;

void KeepPeerRecordPending(uint16_t id, const uint8_t* record, uint32_t size) {
    // Copies size bytes, so record must hold at least that many, and the caller may reuse its
    // buffer afterwards.
    g_UdpAppliedPending.push_back({id, std::vector<uint8_t>(record, record + size)});
}

void ApplyUdpMessagePending(const UdpMessageRow& row, const uint8_t* record) {
    KeepPeerRecordPending(row.wId, record, row.wSize);
}
