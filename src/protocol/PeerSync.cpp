// Another player's full state (PlayerSync), a player's death and the kite form of the moves,
// as the UDP client hands them to the stage, and the answer to a PlayerSync.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/LogLimiter.h"
#include "core/PlayerIndex.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PartyTable.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// A peer's sync record for a player not in sight comes with every datagram of that peer.
LogLimiter& PeerSyncTraceLimiter() {
    static LogLimiter limiter(g_Log);
    return limiter;
}

// A peer's wind as the kite takes it, and its place: far beyond any map, yet small enough that
// the kite's offsets and anchor cannot overflow whatever a peer sends.
constexpr int kPeerWindLimit = 32767, kPeerPlaceLimit = static_cast<int>(kPeerReach);

// The head of the local player's move records to one peer: ours, the peer's index, x, y, speed.
template <typename Record>
void PutMoveHead(Record& m, int playerIndex, double x, double y, float speed) {
    m.Init();
    m.template Set<int32_t>(12, g_nMyPlayerIndex);
    m.template Set<int32_t>(16, playerIndex);
    m.template Set<float>(20, static_cast<float>(x));
    m.template Set<float>(24, static_cast<float>(y));
    m.template Set<float>(28, speed);
}

// A pet block of the sync (owner, bird target kind and index, x, y, speed, direction, action,
// the two bird speeds) as the pet messages carry it: a walking pet as a PetMove, a flying one as
// a PetMoveBird, with the sync's ride state and the pet's own riding byte; the second block's
// pet is of the second pet table.
void ApplySyncedPet(const uint8_t* r, int block, jObject_PET* pet) {
    if (!pet || !pet->m_bActive || pet->m_nFadeMode == 2) return;
    const uint8_t ride = r[116], riding = pet->m_bCarry.Get() ? 1 : 0, table = block == 80 ? 3 : 0;
    const auto b = static_cast<size_t>(block);
    if (pet->m_cMoveClass == 2) {
        PKT_UDP_PET_MOVE_BIRD m;
        m.Init();
        m.Set<int32_t>(12, PeerField<int32_t>(r, b));
        m.Set<uint8_t>(16, r[b + 4]);
        m.Set<int32_t>(20, PeerField<int32_t>(r, b + 8));
        for (size_t i = 0; i < 3; ++i) m.Set<float>(24 + 4 * i, PeerField<float>(r, b + 12 + 4 * i));
        m.Set<uint8_t>(36, r[b + 25]);
        m.Set<uint8_t>(37, r[b + 24]);
        m.Set<float>(40, PeerField<float>(r, b + 28));
        m.Set<float>(44, PeerField<float>(r, b + 32));
        m.Set<uint8_t>(48, riding);
        m.Set<uint8_t>(49, table);
        g_MyStage.ApplyPetMoveBird(m.Data());
    } else if (pet->m_cMoveClass == 1) {
        PKT_UDP_PET_MOVE m;
        m.Init();
        m.Set<int32_t>(12, PeerField<int32_t>(r, b));
        for (size_t i = 0; i < 3; ++i) m.Set<float>(16 + 4 * i, PeerField<float>(r, b + 12 + 4 * i));
        const uint8_t tail[] = {r[b + 25], r[b + 24], ride, riding, table};
        std::memcpy(m.Data() + 28, tail, sizeof tail);
        g_MyStage.ApplyPetMove(m.Data());
    }
}

template <typename P>
void StartDeathSlide(P& p, bool& strong) {
    p.m_bSliding = 1;
    p.m_fAccel = strong ? 15.0f : 8.0f;
    strong = false;
}

// The death pose: action 20 (a death message: 16 with the motion set), pose counters cleared,
// both attached objects and the attached effects gone.
template <typename P>
void LayDown(P& p, bool motionSetPose) {
    p.ChangeAction(motionSetPose && p.m_bMusaForm ? 16 : 20);
    // No pose left (-1): a pose code would force the seated action over the lying one.
    p.m_chPoseA = p.m_chPoseB = -1;
    p.DeleteAttachment1();
    p.DeleteAttachment2();
    p.ClearAttachedEffects();
}

// A party member who died shows neither of its two live status values.
void ClearDeadMemberStatus(int32_t index) {
    if (!PartyTable::InParty()) return;
    for (PartyEntry& m : g_PartyTable.m_aEntries) {
        if (m.nIndex != index) continue;
        m.anStatus[1] = 0;
        m.anStatus[3] = 0;
    }
}

}  // namespace


void MyStage::ApplyPlayerSync(const PKT_UDP_PLAYER_SYNC& record) {
    if (!PeerMapLoaded()) return;
    const uint8_t* r = record.Data();
    const int32_t index = record.Get<int32_t>(12);
    const float rawX = record.Get<float>(16), rawY = record.Get<float>(20), speed = record.Get<float>(24);
    // A place that is no number is dropped; a far one is held within reach of any map, so
    // that the drawing's whole-pixel places cannot overflow.
    if (!std::isfinite(rawX) || !std::isfinite(rawY)) {
        g_Log.Write("UDP player sync for %d with a place that is no number, dropped", index);
        return;
    }
    const float x = std::clamp(rawX, -float(kPeerReach), float(kPeerReach));
    const float y = std::clamp(rawY, -float(kPeerReach), float(kPeerReach));
    const int8_t dir = PeerFacing(r[28]);
    const Affiliation a = AffiliationOf(record.Get<int32_t>(32), record.Get<int16_t>(118));
    const bool mine = index == g_nMyPlayerIndex;
    jObject_MyPlayer* me = mine ? g_pMyPlayer : nullptr;
    jObject_Player* p = mine ? nullptr : FindPeerPlayer(index);
    if (mine && (!me || !me->m_bActive)) return;
    if (!mine && !p) {
        CMonitorWnd::PrintLimited(PeerSyncTraceLimiter(), "PLAYER_SYNC_C\n");
        return;
    }
    jObject& o = mine ? static_cast<jObject&>(*me) : static_cast<jObject&>(*p);
    o.SetDirection(dir);
    o.m_fSpeed = speed;
    o.SetPos(std::round(x * 10.0f) / 10.0, std::round(y * 10.0f) / 10.0);
    if (mine) SetAffiliation(*me, a);
    else {
        SetAffiliation(*p, a);
        p->m_byStateA = r[122];
    }
    if (r[121]) {
        if (jObject_Seance* s = g_pProject->FindSeance(index)) {
            s->SetDirection(dir);
            s->SetOwnerValue1(a.index);
            s->SetOwnerValue2(a.rank);
            PlaceSeance(*s, x, y, dir);
        }
    }
    if (!mine && r[120] == 1) p->StartBigHit(false);

    if (mine) {
        const bool idle = me->m_nMotionState == 0 && me->m_nSpellState == 0 && me->m_nHitState == 0 &&
                          me->m_nPendingDamage == 0 && me->m_bDead == 0 && me->m_nState != 1 && me->m_nState != 6;
        if (idle) {
            const int action = MoveAction(me->m_Kite.m_bActive, speed, me->m_bMusaForm != 0, me->GetAction());
            if (action != me->GetAction()) me->ChangeAction(action);
        }
        if (me->m_bDead == 1) LayDown(*me, false);
    } else {
        const bool idle = p->m_nMotionState == 0 && p->m_nSpellState == 0 && p->m_nHitState == 0 &&
                          p->m_nPendingDamage == 0 && p->m_bDead == 0;
        const int current = p->GetAction();
        if (idle && current != 15 && current != 16) {
            const int action = MoveAction(p->m_Kite.m_bActive, speed, p->m_bMusaForm != 0, current);
            if (action != current) p->ChangeAction(action);
        }
        if (p->m_bDead == 1) LayDown(*p, false);
    }

    if (r[36]) ApplySyncedPet(r, 40, g_pProject->FindPet(index, true));
    if (r[76]) ApplySyncedPet(r, 80, g_pProject->FindKind3Pet(index, true));
    if (!mine) CMonitorWnd::PrintLimited(PeerSyncTraceLimiter(), "PLAYER_SYNC_C\n");
}

void MyStage::SendSyncReply(int playerIndex) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!PeerMapLoaded() || !me) return;
    PKT_UDP_PLAYER_MOVE_TO reply;
    PutMoveHead(reply, playerIndex, me->GetX(), me->GetY(), me->m_fSpeed);
    reply.Set<uint8_t>(32, static_cast<uint8_t>(me->GetDirection()));
    g_UdpClient.SendToOnePeer(reply.Data());

    for (jObject_PET* pet : {g_pProject->GetPet(0), g_pProject->m_Kind3Pets.Get(0)}) {
        if (!pet || !pet->m_bActive || pet->m_nFadeMode == 2) continue;
        const bool riding = pet->m_bCarry.Get() && (!m_bPetControl || !pet->m_bRide.Get());
        if (pet->m_cMoveClass == 2) {
            PKT_UDP_PET_MOVE_BIRD m;
            PutMoveHead(m, playerIndex, pet->GetX(), pet->GetY(), pet->m_fSpeed);
            if (riding) {
                m.Set<float>(40, pet->m_fSpeed);
                m.Set<float>(44, pet->m_fMaxSpeed);
                m.Set<uint8_t>(51, 1);
            } else {
                m.Set<uint8_t>(32, pet->m_cTargetKind);
                m.Set<int32_t>(36, pet->m_nTargetId);
            }
            m.Set<uint8_t>(48, static_cast<uint8_t>(pet->GetDirection()));
            g_UdpClient.SendPetBirdToPeer(m.Data());
        } else {
            PKT_UDP_PET_MOVE m;
            PutMoveHead(m, playerIndex, pet->GetX(), pet->GetY(), pet->m_fSpeed);
            m.Set<uint8_t>(32, static_cast<uint8_t>(pet->GetDirection()));
            m.Set<uint8_t>(33, static_cast<uint8_t>(pet->GetAction()));
            m.Set<uint8_t>(34, riding ? 1 : 0);
            g_UdpClient.SendPetToPeer(m.Data());
        }
    }
}

void MyStage::ApplyPlayerDead(const PKT_UDP_PLAYER_DEAD& record) {
    if (!PeerMapLoaded()) return;
    const int32_t index = record.Get<int32_t>(12);
    const int8_t value = record.Get<int8_t>(16);
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_pMyPlayer;
        if (!me || !me->m_bActive) return;
        me->m_bDead = value;
        if (value <= 0) return;
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_Combat.nSP = 1;
        if (!IsLeagueArenaMap()) {
            PKT_REQ71 req;
            req.Init();
            g_FieldServer.SendReq71(req.Data());
        }
        bool strong = me->GetKnockBack() != 0;
        StartDeathSlide(*me, strong);
        me->SetKnockBack(0);
        LayDown(*me, true);
        return;
    }
    jObject_Player* p = FindPeerPlayer(index);
    if (!p) return;
    p->m_bDead = value;
    ClearDeadMemberStatus(index);
    if (value <= 0) return;
    bool strong = p->m_nKnockBackAux != 0;
    StartDeathSlide(*p, strong);
    p->m_nKnockBackAux = 0;
    LayDown(*p, true);
    jMap* map = g_pProject->GetMap();
    if (map && p->IsInView(map->GetViewRect())) {
        const float lx = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetX()) : 0.0f;
        const float ly = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetY()) : 0.0f;
        if (p->m_byGender == 1)
            PlayEffectSoundAt(14, u"sound/Cha_Effect/Cha_death_1.wav", lx, ly, static_cast<float>(p->GetX()),
                              static_cast<float>(p->GetY()));
        else
            PlayEffectSoundAt(15, u"sound/Cha_Effect/Cha_death_2.wav", lx, ly, static_cast<float>(p->GetX()),
                              static_cast<float>(p->GetY()));
    }
}

void MyStage::ApplyKiteMove(const uint8_t* r) {
    if (!PeerMapLoaded()) return;
    jMap* map = g_pProject->GetMap();
    const int camX = static_cast<int>(map->GetCameraX()), camY = static_cast<int>(map->GetCameraY());
    const int32_t index = PeerField<int32_t>(r, 12);
    const float x = PeerField<float>(r, 16), y = PeerField<float>(r, 20), wind = PeerField<float>(r, 24);
    const int8_t step = static_cast<int8_t>(r[28]);
    const Affiliation a = AffiliationOf(PeerField<int32_t>(r, 32), PeerField<int16_t>(r, 36));
    const int32_t kiteValue = PeerField<int32_t>(r, 40);
    jKite* kite = nullptr;
    jObject* o = nullptr;
    if (index == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = g_pMyPlayer;
        if (!me || !me->m_bActive || !me->m_Kite.m_bActive) return;
        SetAffiliation(*me, a);
        kite = &me->m_Kite;
        o = me;
        me->m_byKiteFlag = static_cast<uint8_t>(kiteValue);
    } else {
        jObject_Player* p = FindPeerPlayer(index, true);
        if (!p) return;
        SetAffiliation(*p, a);
        kite = &p->m_Kite;
        o = p;
        p->m_byKiteFlag = static_cast<uint8_t>(kiteValue);
    }
    if (wind == 0.0f && step == 0)
        kite->Settle();
    else
        kite->Wind(std::clamp(WholePart(wind), -kPeerWindLimit, kPeerWindLimit), step);
    kite->UpdatePosition(std::clamp(WholePart(x), -kPeerPlaceLimit, kPeerPlaceLimit) - camX,
                         std::clamp(WholePart(y), -kPeerPlaceLimit, kPeerPlaceLimit) - camY);
    o->SetDirection(kite->m_bLeft ? -1 : 1);
}

void MyStage::ApplyKiteMove2(const uint8_t* record) { ApplyKiteMove(record); }
