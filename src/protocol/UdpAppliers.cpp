#include "protocol/UdpAppliers.h"

#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"

namespace {

bool MyPlayer(int* state) {
    if (!g_pMyPlayer) return false;
    if (state) *state = g_pMyPlayer->m_nState;
    return true;
}
// The board game's opponent, the only peer while the local player sits at its table.
int SswPartner() { return g_pVLKeeper ? g_pVLKeeper->m_nOpponentId : -1; }

using Applier = void (MyStage::*)(const uint8_t*);

struct AppliedRow {
    uint16_t wId;
    Applier apply;
    // The client's own broadcast of this message, dispatched back to it, is applied too. The
    // local player's shadow and pet decide their own moves, attacks and hits: those reports would
    // undo what they report (the shadow's attack clears the cast step its spell report needs, the
    // pet's attack the damage its damage report compares). Their warps alone are carried out
    // through the dispatch (the warp timer and effect start).
    bool bOwnEchoApplied;
};

// The messages of other players, their shadows and their pets, each with its applier. A message
// naming the local player is taken only from the client itself or the server.
constexpr AppliedRow kAppliedRows[] = {
    {39, &MyStage::ApplyPlayerMove, true},      {385, &MyStage::ApplyPlayerMove, false},
    {40, &MyStage::ApplyPlayerMoveTo, true},    {41, &MyStage::ApplyPlayerSpeed, true},
    {384, &MyStage::ApplyPlayerSpeed, false},   {42, &MyStage::ApplyPlayerJump, true},
    {386, &MyStage::ApplyPlayerJump, false},    {390, &MyStage::ApplySPlayerWarp, true},
    {744, &MyStage::ApplyPlayerPose, true},     {43, &MyStage::ApplyPlayerAttack, true},
    {387, &MyStage::ApplyPlayerAttack, false},  {49, &MyStage::ApplyPlayerSkill, true},
    {388, &MyStage::ApplyPlayerSkill, false},   {46, &MyStage::ApplyPlayerSpell, true},
    {389, &MyStage::ApplyPlayerSpell, false},   {267, &MyStage::ApplyPetMove, false},
    {268, &MyStage::ApplyPetMoveTo, false},     {269, &MyStage::ApplyPetMoveBird, false},
    {270, &MyStage::ApplyPetMoveBirdTo, false}, {272, &MyStage::ApplyPetJump, false},
    {273, &MyStage::ApplyPetAttack, false},     {275, &MyStage::ApplyPetDamage, false},
    {277, &MyStage::ApplyPetDead, false},       {279, &MyStage::ApplyPetWarp, true},
    {727, &MyStage::ApplyPlayerCondition, true},
    // The local player's own hits come back through its broadcast: the reaction and the hit
    // result are played from them, and a reflected or returned hit is taken this way.
    {44, &MyStage::ApplyPlayerDefence, true},   {45, &MyStage::ApplyPlayerDamage, true},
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
    if (!applied) return;
    if (!AcceptForLocal(row, record)) return;
    if (!applied->bOwnEchoApplied && PeerField<int32_t>(record, 12) == g_nMyPlayerIndex &&
        g_UdpClient.ApplyOrigin() == UdpOrigin::Local)
        return;
    (g_MyStage.*(applied->apply))(record);
}

void InstallUdpGame() {
    g_UdpGame.myPlayer = MyPlayer;
    g_UdpGame.sswPartner = SswPartner;
    g_UdpGame.apply = ApplyUdpMessage;
}
