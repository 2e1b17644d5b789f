#include "protocol/UdpAppliers.h"

#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "core/PlayerIndex.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "stage/UdpAppliersPending.h"

namespace {

bool MyPlayer(int* state) {
    if (!g_pMyPlayer) return false;
    if (state) *state = g_pMyPlayer->m_nState;
    return true;
}
int NoSswPartner() { return -1; }  // TODO(features): the SSW game object's partner

using Applier = void (MyStage::*)(const uint8_t*);

struct AppliedRow {
    uint16_t wId;
    Applier apply;
    bool bOwnIndexChecked;  // a message naming the local player is taken only from the client or the server
};

// The messages of other players and their shadows, each with its applier.
constexpr AppliedRow kAppliedRows[] = {
    {39, &MyStage::ApplyPlayerMove, true},   {385, &MyStage::ApplyPlayerMove, true},
    {40, &MyStage::ApplyPlayerMoveTo, true}, {41, &MyStage::ApplyPlayerSpeed, true},
    {384, &MyStage::ApplyPlayerSpeed, true}, {42, &MyStage::ApplyPlayerJump, true},
    {386, &MyStage::ApplyPlayerJump, true},  {390, &MyStage::ApplySPlayerWarp, true},
    {744, &MyStage::ApplyPlayerPose, true},   {43, &MyStage::ApplyPlayerAttack, true},
    {387, &MyStage::ApplyPlayerAttack, true}, {49, &MyStage::ApplyPlayerSkill, true},
    {388, &MyStage::ApplyPlayerSkill, true},  {46, &MyStage::ApplyPlayerSpell, true},
    {389, &MyStage::ApplyPlayerSpell, true},
};

const AppliedRow* FindApplied(uint16_t id) {
    for (const AppliedRow& r : kAppliedRows)
        if (r.wId == id) return &r;
    return nullptr;
}

}  // namespace

void ApplyUdpMessage(const UdpMessageRow& row, const uint8_t* record) {
    if (ApplyPeerDatagram(row, record)) return;
    const AppliedRow* applied = FindApplied(row.wId);
    if (!applied) {
        ApplyUdpMessagePending(row, record);
        return;
    }
    if (applied->bOwnIndexChecked && !AcceptForLocal(row, record)) return;
    // The local player's shadow decides its own moves and attacks: those reports, dispatched back
    // to this client, would undo what they report (its attack's cleared cast step would drop its
    // spell). Its warp report alone is carried out through the dispatch (the warp timer starts).
    if (peer::IsShadowId(row.wId) && row.wId != 390 && PeerField<int32_t>(record, 12) == g_nMyPlayerIndex &&
        g_UdpClient.ApplyOrigin() == UdpOrigin::Local)
        return;
    (g_MyStage.*(applied->apply))(record);
}

void InstallUdpGame() {
    g_UdpGame.myPlayer = MyPlayer;
    g_UdpGame.sswPartner = NoSswPartner;
    g_UdpGame.apply = ApplyUdpMessage;
}
