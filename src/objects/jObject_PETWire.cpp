// What the local player's own pet tells the peers on its map and the servers: one change a
// frame in the order move, jump, attack, damage, warp, death (the carried pet sends its moves
// and jumps only), and the mode request when a mode takes effect.
#include "objects/jObject_PET.h"

#include "core/PlayerIndex.h"
#include "net/CUdpClient.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "net/UdpPeerMessages.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/handlers/growth/PetModes.h"

namespace {

// Every peer message goes to the map's peers with the field request counter, then to the game
// server with the own index in its place.
template <typename T>
void ToPeersAndServer(T& r) {
    g_UdpClient.Broadcast(r.Data(), T::kSize);
    myplayer::ToServer(r);
}

uint8_t DirectionByte(int8_t d) { return static_cast<uint8_t>(d); }

}  // namespace

// m_bCarry alone decides, unless the local player has m_bRideToggle set and this pet m_bRide; then
// the pet reports like a free one, with the full set of changes.
bool jObject_PET::IsCarried() const {
    const jObject_MyPlayer* me = g_pMyPlayer;
    return m_bCarry.Get() && !(me && me->m_bRideToggle && m_bRide.Get());
}

uint8_t jObject_PET::CarryFlag() const {
    const jObject_MyPlayer* me = g_pMyPlayer;
    return me && me->m_bRiding && !(me->m_bRideToggle && m_bRide.Get()) ? 1 : 0;
}

int32_t jObject_PET::OwnerIndex() const { return m_pOwner ? m_pOwner->m_nServerId : -1; }

void jObject_PET::SendMove(float speed, uint8_t carry) {
    auto r = myplayer::Datagram<PKT_UDP_PET_MOVE>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<float>(16, static_cast<float>(GetX()));
    r.Set<float>(20, static_cast<float>(GetY()));
    r.Set<float>(24, speed);
    r.Set<uint8_t>(28, m_cMoveMode);
    r.Set<uint8_t>(29, DirectionByte(m_nDirection));
    r.Set<uint8_t>(30, m_bInAir);
    r.Set<uint8_t>(31, carry);
    r.Set<uint8_t>(32, m_cBehaviour);
    ToPeersAndServer(r);
}

// Offsets 40 and 44 have two uses: the current speeds for a carried pet, the goal offsets
// otherwise. The goal, the top speed and the move mode go out as zeros when carried.
void jObject_PET::SendMoveBird(bool carried, uint8_t carry) {
    auto r = myplayer::Datagram<PKT_UDP_PET_MOVE_BIRD>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<uint8_t>(16, carried ? 0 : m_cGoalKind);
    r.Set<int32_t>(20, carried ? 0 : m_nGoalId);
    r.Set<float>(24, static_cast<float>(GetX()));
    r.Set<float>(28, static_cast<float>(GetY()));
    r.Set<float>(32, carried ? 0.0f : m_fMoveSpeedMax);
    r.Set<uint8_t>(36, carried ? 0 : m_cMoveMode);
    r.Set<uint8_t>(37, DirectionByte(m_nDirection));
    r.Set<float>(40, carried ? m_fSpeed : m_fGoalOffsetX);
    r.Set<float>(44, carried ? m_fRideVSpeed : m_fGoalOffsetY);
    r.Set<uint8_t>(48, carry);
    r.Set<uint8_t>(49, m_cBehaviour);
    ToPeersAndServer(r);
}

void jObject_PET::SendJump(bool carried) {
    auto r = myplayer::Datagram<PKT_UDP_PET_JUMP>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<uint8_t>(16, static_cast<uint8_t>(m_nJumpKind));
    r.Set<uint8_t>(17, DirectionByte(m_nDirection));
    r.Set<float>(20, static_cast<float>(GetX()));
    r.Set<float>(24, static_cast<float>(GetY()));
    r.Set<float>(28, m_fSpeed);
    r.Set<float>(32, m_fMaxSpeed);
    r.Set<float>(36, m_fJumpLandX);
    r.Set<uint8_t>(40, carried ? 1 : 0);
    r.Set<uint8_t>(41, m_cBehaviour);
    ToPeersAndServer(r);
}

void jObject_PET::SendAttack() {
    auto r = myplayer::Datagram<PKT_UDP_PET_ATTACK>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<uint8_t>(17, static_cast<uint8_t>(m_nReturnAction.Get()));
    // The unused side is -1: kind 1 with id 7 sends 7 and -1, kind 2 with id 7 sends -1 and 7.
    // Without a target of either kind both are 0.
    const int16_t player = m_cTargetKind == 1 ? m_nTargetId : m_cTargetKind == 2 ? int16_t{-1} : int16_t{0};
    const int16_t monster = m_cTargetKind == 2 ? m_nTargetId : m_cTargetKind == 1 ? int16_t{-1} : int16_t{0};
    r.Set<int16_t>(18, player);
    r.Set<int16_t>(20, monster);
    r.Set<int32_t>(28, 10);
    for (size_t o : {33, 34, 36, 38, 40}) r.Set<uint8_t>(o, 1);
    ToPeersAndServer(r);
}

void jObject_PET::SendDamage(int16_t damage, uint8_t flag) {
    auto r = myplayer::Datagram<PKT_UDP_PET_DAMAGE>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<int32_t>(16, damage);
    r.Set<uint8_t>(23, flag);
    ToPeersAndServer(r);
}

void jObject_PET::SendWarp() {
    auto r = myplayer::Datagram<PKT_UDP_PET_WARP>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<float>(16, static_cast<float>(GetX()));
    r.Set<float>(20, static_cast<float>(GetY()));
    r.Set<uint8_t>(24, m_cWarpState);
    r.Set<uint8_t>(25, m_cBehaviour);
    ToPeersAndServer(r);
}

void jObject_PET::SendDead() {
    auto r = myplayer::Datagram<PKT_UDP_PET_DEAD>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<uint8_t>(16, static_cast<uint8_t>(m_nDeathState.Get()));
    ToPeersAndServer(r);
}

// The only place where the local pet's hit points fall. The reports carry the low 16 bits of
// the damage; the hit points take all of it.
void jObject_PET::DamageReport() {
    uint16_t applied = 0;
    // Wide enough that no hit points and damage from a message can overflow.
    int64_t hp = m_nHP.Get();
    if (m_nDamage.Get() > 0) {
        hp -= m_nDamage.Get();
        // Damage of 70000 is reported as 70000 & 0xFFFF = 4464, while the hit points drop by
        // 70000.
        applied = static_cast<uint16_t>(m_nDamage.Get() & 0xFFFF);
    }
    // A fatal hit sends no damage message to the peers; the death state set here differs from its
    // sent copy, and SendOtherChange reports it on a later frame. The server request below goes
    // out in both cases.
    if (hp <= 0) {
        m_nHP.Set(0);
        m_nDeathState.Set(1);
    } else {
        m_nHP.Set(static_cast<int32_t>(hp));
        SendDamage(static_cast<int16_t>(applied), m_bHitFlag);
    }
    PKT_PET_HIT_REQ req;
    req.Init();
    req.Set<uint16_t>(12, applied);
    req.Set<int32_t>(16, m_nStatN.Get());
    g_FieldServer.Send(req.Data(), PKT_PET_HIT_REQ::kSize);
    m_nHitSource = -1;
    // Matching the sent copy to the damage closes the damage branch of SendOtherChange, which
    // would otherwise take the hit points again on the next frame.
    m_nSentDamage.Set(m_nDamage.Get());
    m_bHitFlag = 0;
}

// The changes after the move, one a frame: jump, attack, damage, warp, death.
void jObject_PET::SendOtherChange() {
    // One branch runs per call, and the order is the priority. A change further down waits: its
    // sent copy still differs, so it goes out on a later frame unless the value has gone back by
    // then. A jump or attack returning to 0 is recorded without a message.
    if (m_nJumpKind != m_nSentJumpKind) {
        if (m_nJumpKind != 0) SendJump(false);
        m_nSentJumpKind = m_nJumpKind;
    } else if (m_nReturnAction.Get() != m_nHitCell.Get()) {
        if (m_nReturnAction.Get() != 0) SendAttack();
        m_nHitCell.Set(m_nReturnAction.Get());
    } else if (m_nDamage.Get() != m_nSentDamage.Get()) {
        DamageReport();
    } else if (m_cWarpState != m_cSentWarpState) {
        // The pet moves before SendWarp reads its position, so the message carries the new place.
        if (m_cWarpState == 2) PlacePetAtOwner(this);
        SendWarp();
        m_cSentWarpState = m_cWarpState;
    } else if (m_nDeathState.Get() != m_nSentDeathState.Get()) {
        SendDead();
        m_nSentDeathState.Set(m_nDeathState.Get());
    }
}

// A carried pet tests move and jump separately, so both can go out in one frame; a free pet
// reaches SendOtherChange only when its move state is unchanged.
void jObject_PET::SendGroundState() {
    if (IsCarried()) {
        if (m_nDirection != m_cSentDirection || m_fSpeed != m_fSentHSpeed || m_fMoveSpeedMax != m_fSentMoveSpeedMax) {
            if (!m_bSliding) SendMove(m_fSpeed, 1);
            StoreSentMove();
        }
        if (m_nJumpKind != m_nSentJumpKind) {
            if (m_nJumpKind != 0) SendJump(true);
            m_nSentJumpKind = m_nJumpKind;
        }
    } else if (m_nDirection != m_cSentDirection || m_cMoveMode != m_cSentMoveMode ||
               m_fMoveSpeedMax != m_fSentMoveSpeedMax) {
        // A ground pet in the air sends no move; the change still counts as sent.
        if (!m_bSliding && !m_bInAir) SendMove(m_fMoveSpeedMax, CarryFlag());
        StoreSentMove();
    } else {
        SendOtherChange();
    }
    m_nLastAction = GetAction();
}

void jObject_PET::SendFlyingState() {
    if (IsCarried()) {
        if (m_fSpeed != m_fSentHSpeed || m_fRideVSpeed != m_fSentRideVSpeed || m_nDirection != m_cSentDirection) {
            if (!m_bSliding) SendMoveBird(true, 1);
            // Just the compared values are stored. The sent move mode, top speed and goal keep
            // their old copies, so what changed in them while carried goes out once the pet is
            // free again.
            m_fSentHSpeed = m_fSpeed;
            m_fSentRideVSpeed = m_fRideVSpeed;
            m_cSentDirection = m_nDirection;
        }
    } else if (m_nDirection != m_cSentDirection || m_cMoveMode != m_cSentMoveMode ||
               m_fMoveSpeedMax != m_fSentMoveSpeedMax || m_cGoalKind != m_cSentGoalKind ||
               m_nGoalId != m_nSentGoalId || m_bToItem) {
        // m_bToItem leads here even with all values equal; it is cleared below, or each frame
        // would end in this branch. While sliding, the message is skipped but the change counts as
        // sent.
        if (!m_bSliding) SendMoveBird(false, CarryFlag());
        StoreSentMove();
        m_cSentGoalKind = m_cGoalKind;
        m_nSentGoalId = m_nGoalId;
        m_bToItem = 0;
    } else {
        SendOtherChange();
    }
    m_nLastAction = GetAction();
}

// These copies must cover each value the move tests compare, and SendFlyingState adds the goal
// copies itself. One left out would keep its test true, repeating the move message each frame and
// shutting out SendOtherChange.
void jObject_PET::StoreSentMove() {
    m_cSentDirection = m_nDirection;
    m_fSentHSpeed = m_fSpeed;
    m_fSentMoveSpeedMax = m_fMoveSpeedMax;
    m_cSentMoveMode = m_cMoveMode;
}

// Called after m_cMode is set. Besides the field-server request, the peers and the game server get
// a damage message of 0 whose flag tells whether the mode is 2.
void jObject_PET::SendModeChange() {
    PKT_PET_MODE_REQ req;
    req.Init();
    req.Set<uint8_t>(12, IsPetOptionChecked() ? 1 : 0);
    req.Set<int32_t>(16, g_nMyPlayerIndex);
    req.Set<int32_t>(20, m_cMode.Get());
    req.Set<int32_t>(24, m_cState2.Get());
    g_FieldServer.Send(req.Data(), PKT_PET_MODE_REQ::kSize);
    SendDamage(0, m_cMode.Get() == 2 ? 1 : 0);
}
