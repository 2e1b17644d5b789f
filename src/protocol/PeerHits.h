#pragma once
// What the hit appliers of the players' datagrams share: the roles the local and the other
// players keep in fields of different names, the push, the hit effects and numbers at a player,
// the element effect of a condition word and the amounts the follow-up reports carry.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Clock.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerPlayers.h"

namespace peer {

inline int KnockBackOf(jObject_MyPlayer& me) { return me.GetKnockBack(); }
inline int KnockBackOf(jObject_Player& p) { return p.m_nKnockBack; }
inline void SetKnockBackOf(jObject_MyPlayer& me, int v) { me.SetKnockBack(v); }
inline void SetKnockBackOf(jObject_Player& p, int v) { p.m_nKnockBack = v; }

// The damage a defence leaves: the local player's hit-state damage (its tail resolves a changed
// hit state, never this echo of its own), another player's pending damage.
inline int32_t& DefenceDamage(jObject_MyPlayer& me) { return me.m_nHitDamage; }
inline int32_t& DefenceDamage(jObject_Player& p) { return p.m_nPendingDamage; }

template <typename P>
void PushBy(P& p, float speed) {
    p.m_bSliding = 1;
    p.m_fAccel = speed;
}
template <typename P>
void PushOff(P& p) {
    p.m_bSliding = 0;
    p.m_fAccel = 0.0f;
}
// The push ends when any of the first `bytes` no-push bytes is set.
template <typename P>
void EndPushByNoPush(P& p, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (p.m_abNoPush[i]) PushOff(p);
}

// The attack state a hit clears; the attack kind, the knock-back and the skill effect kinds are
// left to the caller.
template <typename P>
void ClearAttackState(P& p) {
    p.m_nMotionState = 0;
    p.m_chSkillTargetKind = 0;
    std::fill(std::begin(p.m_asSkillTargetId), std::end(p.m_asSkillTargetId), int16_t{-1});
    p.m_chSkillTargetCount = 0;
    p.m_nSkillID = 0;
    p.m_chSkillLevel = 1;
    p.m_nSpellState = 0;
}

// The motion a still or moving player takes after a hit without reaction: a still one idles in
// action 9 from now.
template <typename P>
void MotionAfterHit(P& p) {
    const int current = p.GetAction();
    const int action = MoveAction(Posed(p), p.m_fSpeed, p.m_bMusaForm != 0, current, 9);
    if (action == 9) IdleSince(p) = plat::clock::Ms();
    if (action != current) p.ChangeAction(action);
}

// The local player's condition code, time and value into its state; another player has none.
void MirrorCondition(jObject_MyPlayer& me);
inline void MirrorCondition(jObject_Player&) {}

// The match maps (theme 102, stages 1-32), where numbers show for the focus player only.
bool OnMatchField();
bool IsFocus(const jObject& p);
int HitWhole(double v);

// A hit effect of that kind dy above the player's feet, of no owner, facing right.
void HitEffect(const jObject& p, int kind, int dy = 30);
// 2001 or 2002 by a fresh random number.
int PlainHitKind();
// A floating number 90 above the player.
void HitNumber(const jObject& p, int style, int value, float vx, float vy, uint8_t variant);
// The element hit effect a condition word with its element-effect flag names (kinds 2550-2554
// for elements 1-5), owned by the player; element 4 arms the player's reflection.
void ElementEffect(jObject& p, int16_t word);
template <typename P>
void ElementHit(P& p, int16_t word) {
    if (!(word & 0x100)) return;
    if ((word & 7) == 4) p.m_bReflectArmed = 1;
    ElementEffect(p, word);
}

// A damage cut of a tenth, whole, never below 0.
inline int32_t CutDamage(int32_t v) {
    const int64_t cut = static_cast<int64_t>(v) + static_cast<int64_t>(static_cast<double>(v) * -0.1);
    return static_cast<int32_t>(std::clamp<int64_t>(cut, 0, INT32_MAX));
}

// An amount a follow-up report carries: held in 64 bits to 0..INT32_MAX.
inline int32_t ReportAmount(double v) {
    if (!(v > 0.0)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace peer
