// The Seance's actions: the four action handlers, the attack effects its frames spawn and
// their set-up from the order, following the owner and the broadcast of the local order.
#include <algorithm>
#include <initializer_list>

#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "data/M000011Tbl.h"
#include "features/CSeanceAlbum.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "net/CUdpClient.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// What the Seance reads of its owner, whichever kind of player it is.
struct OwnerState {
    int8_t direction = 1;
    int action = 0;
    bool seanceOut = false, blocked = false, held = false;
    int32_t side = 0;
};

// The local player and the players of the pool are known by their types, so no cast is needed
// (every Seance reads its owner each step).
template <class P>
OwnerState ReadOwner(P& p) {
    // These values fill OwnerState by position, so their order must match the order of its fields.
    // Either a nonzero hit state or a nonzero action hold counts as held.
    return {p.GetDirection(), p.GetAction(), p.m_bSeanceOut != 0, p.m_bBlocked != 0,
            p.m_nHitState != 0 || p.m_nActionHold != 0, p.m_nTeamId};
}

// Calls f(owner, state) for each object that qualifies as the owner of that index: the local
// player for the own index, else every in-use player slot with the index; each only while its
// Seance is out.
// With firstOnly the walk ends at the first owner (enough to know there is one).
template <typename F>
int ForEachOwner(int index, F&& f, bool firstOnly = false) {
    // n counts the owners f was called for, and 0 tells the caller that there is none with its
    // Seance out. The own index is answered from g_pMyPlayer alone and never falls through to the
    // pool.
    int n = 0;
    OwnerState s;
    if (index == g_nMyPlayerIndex) {
        if (g_pMyPlayer && (s = ReadOwner(*g_pMyPlayer)).seanceOut) f(*g_pMyPlayer, s), ++n;
        return n;
    }
    if (!g_pProject) return 0;
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_bActive && p.m_nServerId == index && (s = ReadOwner(p)).seanceOut) {
            f(p, s), ++n;
            if (firstOnly) break;
        }
    return n;
}

// Distances kept from the owner: a is taken off along the facing direction, b is taken off y.
struct PlaceSeanceActions {
    int a, b;
};
// Picks the distances by card kind. For 6820002 (65, 100) and an owner at x 500, y 400, the Seance
// stands at 435, 300 when the direction is 1 and at 565, 300 when it is -1.
PlaceSeanceActions FollowPlace(int32_t kind) {
    switch (kind) {
    case 6810004: return {80, 100};
    case 6820002: case 6820003: case 6820004: case 6830002: return {65, 100};
    case 6830001: return {65, 90};
    default: return {50, 80};
    }
}

// Buff r: the buff byte of skill record r (kept without one) and the order's value.
void Buff(jObject_Effect& e, int skill, float value) {
    if (const SkillDataRec* r = g_M000011Tbl.Find(skill)) e.m_byHitExtra = r->byHitExtra;
    e.m_fHitExtraValue = value;
}

// Kind 0 with id -1 is how the set-up code below writes "no target". The id is narrowed to 16
// bits.
void AttachSeanceActions(jObject_Effect& e, int kind, int id) {
    e.m_byTargetKind = static_cast<uint8_t>(kind);
    e.m_nTargetId = static_cast<int16_t>(id);
}

bool InSeanceActions(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The lengths 3 and 6 are passed by hand to EndOwnersEffects, so a change to either list needs the
// same change at its call.
constexpr int kMoveEnds[] = {8009, 8014, 8024};
constexpr int kAttackEnds[] = {8009, 8010, 8014, 8015, 8024, 8025};

}  // namespace

// The handler runs before the spawn, so SpawnFrameEffect sees whatever the handler left: if an
// order ends in this step, its fields are already back to idle.
void jObject_Seance::RunAction() {
    switch (GetAction()) {
    case 0: StateIdle(); break;
    case 1: StateMove(); break;
    case 2: StateAttack(); break;
    case 3: StateAttack2(); break;
    default: break;
    }
    SpawnFrameEffect();
}

void jObject_Seance::StateIdle() {
    if (!IsLoop()) SetLoop(true);
    if (m_pOwner) SetDirection(m_pOwner->GetDirection());
}

// Unlike idling, moving also ends the owner's effects of the kMoveEnds kinds, on each step and
// without touching their fade.
void jObject_Seance::StateMove() {
    if (!IsLoop()) SetLoop(true);
    if (m_pOwner) SetDirection(m_pOwner->GetDirection());
    EndOwnersEffects(kMoveEnds, 3, false);
}

// The motion must not loop here, because EndAttackAt takes the end of the last frame as the end of
// the order. The owner's direction is not copied, so the Seance keeps its facing through the
// attack.
void jObject_Seance::StateAttack() {
    if (IsLoop()) SetLoop(false);
    EndOwnersEffects(kAttackEnds, 6, true);
    EndAttackAt();
}

void jObject_Seance::StateAttack2() {
    if (IsLoop()) SetLoop(false);
    EndAttackAt();
}

// Ends the order once the last frame has used up its delay. Before that, the speed drops to zero
// at the start of frame 1, recognised by a delay that still equals the frame's full duration.
void jObject_Seance::EndAttackAt() {
    if (IsLastFrame() && GetFrameDelay() <= 0) {
        EndOrder();
        return;
    }
    const jMotionFrame* f = GetFrameData();
    if (GetFrame() == 1 && f && GetFrameDelay() == f->sDuration) m_fSpeed = m_fSentHSpeed = 0.0f;
}

// Clearing the sent order together with the order lets the same number count as new next time. If
// order 5 was sent and ended, both are 0, so another 5 differs again and FollowOwner sends it. The
// effect value, reach, hit list, skill value and skill parameter keep their last contents.
void jObject_Seance::EndOrder() {
    m_nOrder.Set(0);
    m_cAttackType = 0;
    m_nSentOrder.Set(0);
    m_cOrderKind = 0;
    m_cTargetKind = 0;
    std::fill(std::begin(m_asTarget), std::end(m_asTarget), int16_t(-1));
    m_sSkillEffect = m_sSkillEffect2 = 0;
    m_cSkillAttr = 0;
    m_nSkillID = 0;
    m_cSkillLevel = 1;
    ChangeAction(0);
}

// Deactivates the owner's active effects whose kind is in the list. The walk with an empty
// callback only asks whether an owner with its Seance out exists; without one, nothing is ended.
void jObject_Seance::EndOwnersEffects(const int* kinds, int count, bool stopFading) {
    if (!g_pProject) return;
    const int index = OwnerIndex();
    if (ForEachOwner(index, [](jObject&, const OwnerState&) {}, true) == 0) return;
    const bool local = index == g_nMyPlayerIndex;
    for (jObject_Effect& e : g_pProject->m_Effects) {
        if (!e.m_bActive || e.m_nServerId != index || std::find(kinds, kinds + count, e.m_nKind) == kinds + count)
            continue;
        e.m_bActive = false;
        e.m_nParam1 = 0;
        // The fade is reset only for the local player's effects, and only when called from
        // StateAttack.
        if (stopFading && local) {
            e.m_fFadeStep = 0.0f;
            e.m_bFade = 0;
        }
    }
}

// --- the attack effects -------------------------------------------------------------------------

void jObject_Seance::SpawnFrameEffect() {
    // Testing for a delay of exactly 1 ties the spawn to one point near the end of a frame, so a
    // frame held for many steps does not spawn on each of them.
    if (GetFrameDelay() != 1) return;
    const jMotionFrame* f = GetFrameData();
    if (!f || f->sEffect == 0) return;
    const int x = static_cast<int>(GetX()), y = static_cast<int>(GetY());
    const int d = GetDirection(), n = m_cReach, t = m_asTarget[0];
    const int owner = OwnerIndex(), value = m_nEffectValue.Get();
    // Attack types other than 2 make one effect from the frame. Type 2 makes the frame's effect
    // through SetUpB and a second one from m_sSkillEffect2, which stays at the Seance without a
    // target and is tried even if the first could not be created.
    if (m_cAttackType != 2) {
        jObject_Effect* e = g_MyStage.CreateSeanceAttackEffect(owner, f->sEffect, value);
        if (!e) return;
        SetUpA(*e, x, y, d, n, t);
        return;
    }
    if (jObject_Effect* e = g_MyStage.CreateSeanceAttackEffect(owner, f->sEffect, value)) SetUpB(*e, x, y, d, n, t);
    if (jObject_Effect* e2 = g_MyStage.CreateSeanceAttackEffect(owner, m_sSkillEffect2, value)) {
        AttachSeanceActions(*e2, 0, -1);
        e2->SetSkill(m_nSkillID, m_cSkillLevel);
        e2->m_fSpeed = 0.0f;
        e2->m_nParam1 = e2->m_nParam2 = 2000;
        e2->SetScale(1.0f);
        e2->SetPos(x, y);
        e2->m_byAttributeLevel = m_cEffectAttr;
    }
}

void jObject_Seance::SetUpA(jObject_Effect& e, int x, int y, int d, int reach, int t) {
    const int k = e.m_nKind;
    // Without a first target the kind is forced to 0, so the effect does not carry a target kind
    // with no id behind it.
    const int orderKind = t == -1 ? 0 : m_cTargetKind;
    if (InSeanceActions(k, {8002, 8003, 8030, 8032})) {
        AttachSeanceActions(e, orderKind, t);
        e.m_fFadeStep = -5.0f;
        e.m_bFade = 1;
        if (k == 8030) Buff(e, 91017, m_fSkillValue);
        if (k == 8032) Buff(e, 91018, m_fSkillValue);
    } else if (k == 8007) {
        e.SetScale(1.0f);
        e.m_fFadeStep = 0.0f;
        e.m_bFade = 0;
    } else if (InSeanceActions(k, {8009, 8010, 8014, 8015, 8024, 8025})) {
        e.m_bFade = 0;
    } else if (k == 8012 || k == 8013) {
        e.SetScale(1.0f);
        e.m_fFadeStep = 0.0f;
        e.m_bFade = 0;
        if (m_nSkillParam == 92001) Buff(e, 92001, m_fSkillValue);
        // These two kinds use target kind 1 whenever there is a target, whatever kind the order
        // names.
        AttachSeanceActions(e, t != -1 ? 1 : 0, t);
    } else if (InSeanceActions(k, {8022, 8028, 8029})) {
        // Starts 100 ahead of the Seance: from x 400 with direction -1 this gives 300.
        e.SetPos(x + d * 100, y);
        if ((k == 8028 || k == 8029) && m_nSkillParam == 92004) Buff(e, 92004, m_fSkillValue);
        AttachSeanceActions(e, orderKind, t);
    } else {
        e.SetPos(x, y);
        AttachSeanceActions(e, 0, -1);
    }
    e.m_byAttribute = m_cSkillAttr;
    e.m_fSpeed = 0.0f;
    e.SetSkill(m_nSkillID, m_cSkillLevel);
    // Reach counts in steps of 50 with the first one free: reach 1 gives 0 and reach 5 gives 200.
    e.m_nParam1 = e.m_nParam2 = reach * 50 - 50;
    e.m_byAttributeLevel = m_cEffectAttr;
}

// For target kind 4, ids from 10000 up are shifted down, so 10007 and 7 both become 7, and a
// negative id leaves the effect's target as it was. Other kinds pass the id on unchanged, even -1.
void jObject_Seance::AttachByOrder(jObject_Effect& e, int t) const {
    if (m_cTargetKind == 4) {
        if (t >= 10000)
            AttachSeanceActions(e, 4, t - 10000);
        else if (t >= 0)
            AttachSeanceActions(e, 4, t);
        return;
    }
    AttachSeanceActions(e, m_cTargetKind, t);
}

void jObject_Seance::SetUpB(jObject_Effect& e, int x, int y, int d, int reach, int t) {
    const int k = e.m_nKind;
    if (InSeanceActions(k, {8001, 8017, 8019})) {
        e.SetPos(x + d * 50, y - 35);
        AttachSeanceActions(e, t == -1 ? 0 : m_cTargetKind, t);
        e.m_fFadeStep = -0.2f;
        e.m_bFade = 1;
        e.m_fSpeed = 20.0f;
        e.m_nParam1 = e.m_nParam2 = reach * 50 - 50;
    } else if (InSeanceActions(k, {8006, 8026, 8031, 8033})) {
        e.SetScale(1.0f);
        e.m_fFadeStep = 0.0f;
        e.m_bFade = 0;
        if (k == 8026 && m_nSkillParam == 92004) Buff(e, 92004, m_fSkillValue);
        if (k == 8031) Buff(e, 91017, m_fSkillValue);
        if (k == 8033) Buff(e, 91018, m_fSkillValue);
        // The target is set before FollowTarget because that call works from the effect. If it
        // finds no position, the effect lands (reach - 1) * 50 ahead: reach 4 from x 300 with
        // direction 1 gives 450.
        AttachByOrder(e, t);
        if (g_pProject && g_pProject->FollowTarget(static_cast<float>(x), static_cast<float>(y), &e))
            e.SetPos(e.m_fFollowX, e.m_fFollowY);
        else
            e.SetPos(x + d * (reach - 1) * 50, y + (k == 8026 ? 85 : 95));
        e.m_byTargetKind = 0;
        e.m_fSpeed = 0.0f;
    } else {
        e.SetPos(x, y - 35);
        e.m_fSpeed = 0.0f;
        AttachSeanceActions(e, 0, -1);
        e.m_nParam1 = e.m_nParam2 = 2000;
    }
    // This runs after all three branches and replaces the target they set. Only a kind 4 order
    // with a negative id leaves the branch's values standing.
    AttachByOrder(e, t);
    e.m_byAttribute = m_cSkillAttr;
    e.SetSkill(m_nSkillID, m_cSkillLevel);
}

// --- following the owner and the order broadcast ---------------------------------------------

void jObject_Seance::FollowOwner() {
    const int index = OwnerIndex();
    const PlaceSeanceActions place = FollowPlace(m_nKind);
    ForEachOwner(index, [&](jObject& owner, const OwnerState& s) {
        SetPos(owner.GetX() - s.direction * place.a, owner.GetY() - place.b);
        const int action = GetAction();
        // An attack is not interrupted by the owner's movement. Clearing m_bMoving here lets the
        // Seance start moving again after the attack if the owner is still in action 2.
        if (action == 2 || action == 3) {
            // For these two card kinds the aura is removed during action 2, and the burst effect
            // is attached as the last frame of either attack runs out.
            if (m_nKind == 6820005 || m_nKind == 6820007) {
                if (action == 2) ReleaseAura();
                if (IsLastFrame() && GetFrameDelay() <= 1) {
                    const int id = GetBurstEffectId();
                    g_MyStage.AttachSeanceEffect(this, GetEffectSprite(id), GetEffectMotion(id), id, 0);
                }
            }
            m_bMoving = 0;
        } else if (m_bMoving && (s.action == 0 || s.held)) {
            ChangeAction(0);
            m_bMoving = 0;
        } else if (s.action == 2 && m_bMoving == 1 && s.blocked) {
            ChangeAction(0);
            m_bMoving = 0;
        } else if (s.action == 2 && m_bMoving == 0 && !s.blocked) {
            ChangeAction(1);
            m_bMoving = 1;
        }
        m_nOwnerValue2 = s.side;
    });
    if (m_pOwner && m_pOwner->m_byLayer != m_byLayer) m_byLayer = m_pOwner->m_byLayer;
    // Each change of the order is handled once. The sent order is updated even when the new order
    // is 0 or SendOrder turns its kind down, so neither is tried again on the next step.
    if (index == g_nMyPlayerIndex && m_nOrder.Get() != m_nSentOrder.Get()) {
        if (m_nOrder.Get() != 0) SendOrder();
        m_nSentOrder.Set(m_nOrder.Get());
    }
    if (GetAction() != m_nLastAction) m_nLastAction = GetAction();
}

void jObject_Seance::SendOrder() {
    if (m_cOrderKind != 1 && m_cOrderKind != 2) return;
    // The numbers given to Set are byte offsets in the packet, so a field's offset and width have
    // to agree with what the receiver reads.
    auto r = myplayer::Datagram<PKT_UDP_PLAYER_SKILL>();
    r.Set<int32_t>(12, OwnerIndex());
    r.Set<int16_t>(16, TruncToInt16(RoundTenth(GetX())));
    r.Set<int16_t>(18, TruncToInt16(RoundTenth(GetY())));
    r.Set<int32_t>(20, m_nSkillID);
    r.Set<uint8_t>(24, m_cOrderKind);
    // Only the low byte of the order travels: 258 would arrive as 2.
    r.Set<uint8_t>(25, static_cast<uint8_t>(m_nOrder.Get() & 0xFF));
    r.Set<uint8_t>(26, m_cTargetKind);
    // Six 16-bit ids fill bytes 28 to 39, right up to the next field at 40, so kTargets cannot
    // grow without moving the fields after it.
    for (int i = 0; i < kTargets; ++i) r.Set<int16_t>(28 + 2 * i, m_asTarget[i]);
    r.Set<int16_t>(40, m_sSkillEffect);
    r.Set<int16_t>(42, m_sSkillEffect2);
    // The two order kinds differ in their payload: kind 1 carries the effect value, while kind 2
    // sends 0 here and adds the hit list at bytes 72 to 81.
    r.Set<int32_t>(44, m_cOrderKind == 1 ? m_nEffectValue.Get() : 0);
    r.Set<uint8_t>(48, m_cReach);
    r.Set<uint8_t>(49, m_cSkillAttr);
    r.Set<float>(52, m_fSkillValue);
    r.Set<uint8_t>(56, m_cSkillLevel);
    r.Set<uint8_t>(59, 1);
    r.Set<int32_t>(60, g_SeanceAlbum.GetSlotStep(1));
    // The byte is widened with its sign, so 0xFF goes out as -1.
    r.Set<int32_t>(64, static_cast<int8_t>(m_cAttackType));
    r.Set<int32_t>(68, m_nSkillParam);
    if (m_cOrderKind == 2)
        for (int i = 0; i < kHitList; ++i) r.Set<uint8_t>(72 + i, m_abHitList[i]);
    g_UdpClient.SendPlayerSkill(&r);
    myplayer::ToServer(r);
}
