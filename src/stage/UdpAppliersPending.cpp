// TODO(stage): replaced by the world-sync appliers.
#include "stage/UdpAppliersPending.h"

#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "protocol/PeerAppliers.h"
#include "protocol/ShadowProtocolPending.h"

std::vector<UdpAppliedPending> g_UdpAppliedPending;

namespace {
bool MyPlayer(int* state) {
    if (!g_pMyPlayer) return false;
    if (state) *state = g_pMyPlayer->m_nState;
    return true;
}
int NoSswPartner() { return -1; }  // TODO(features): the SSW game object's partner
void Keep(const UdpMessageRow& row, const uint8_t* record) {
    if (ApplyPeerDatagram(row, record)) return;
    g_UdpAppliedPending.push_back({row.wId, std::vector<uint8_t>(record, record + row.wSize)});
    // The shadow's messages have their appliers already (TODO(protocol) stand-ins).
    ApplyShadowMessage(row, record);
}
}  // namespace

void KeepPeerRecordPending(uint16_t id, const uint8_t* record, uint32_t size) {
    g_UdpAppliedPending.push_back({id, std::vector<uint8_t>(record, record + size)});
}

void InstallUdpGamePending() {
    g_UdpGame.myPlayer = MyPlayer;
    g_UdpGame.sswPartner = NoSswPartner;
    g_UdpGame.apply = Keep;
}
