#include "protocol/ProtocolNetHooks.h"

#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/UdpPartyPending.h"

namespace {

bool FieldConnected() { return g_FieldServer.IsConnected(); }

bool PartyMember(int slot, UdpPartyMember* member) {
    if (slot < 0 || slot >= kPartyMembersPending || !member) return false;
    const PartyMemberPending& m = g_PartyMembersPending[slot];
    member->nIndex = m.nIndex;
    member->szPublicIP = m.szPublicIP;
    member->szLocalIP = m.szLocalIP;
    member->wPortNet = m.wPortNet;
    return true;
}

bool FirstPeerOnly() { return g_bFirstPeerOnlyPending; }

}  // namespace

void RegisterProtocolNetHooks() {
    g_UdpField.connected = FieldConnected;
    g_UdpField.partyMember = PartyMember;
    g_UdpField.firstPeerOnly = FirstPeerOnly;
    RegisterFieldServerHooks();
}
