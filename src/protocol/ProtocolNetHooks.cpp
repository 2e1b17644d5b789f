/*
 * Gives the UDP client three callbacks that read the field connection, the party table and the
 * one-peer flag afresh at each call, so nothing is copied at registration.
 */
#include "protocol/ProtocolNetHooks.h"

#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/FieldStates.h"
#include "protocol/PartyTable.h"

namespace {

bool FieldConnected() { return g_FieldServer.IsConnected(); }

// The party table's entries while in a party; none outside one.
bool PartyMember(int slot, UdpPartyMember* member) {
    // The slot is checked before it indexes the table, and a refusal leaves the caller's member
    // untouched.
    if (slot < 0 || slot >= kPartyEntries || !member || !PartyTable::InParty()) return false;
    const PartyEntry& m = g_PartyTable.m_aEntries[slot];
    member->nIndex = m.nIndex;
    member->szPublicIP = m.szAddress1;
    member->szLocalIP = m.szAddress2;
    member->wPortNet = m.wPort;
    return true;
}

bool FirstPeerOnly() { return g_bFirstPeerOnly; }

}  // namespace

void RegisterProtocolNetHooks() {
    g_UdpField.connected = FieldConnected;
    g_UdpField.partyMember = PartyMember;
    g_UdpField.firstPeerOnly = FirstPeerOnly;
    RegisterFieldServerHooks();
}
