// How a player reacts to another player's hit as the hit player's client tells it: the hit
// motion, the push, the miss or damage numbers, the element effect and the condition; and, when
// the local player made the hit, what its own side answers (its shadow's target, the reflected
// and thorn damage, the counter pushes and the counter).
#include <cmath>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillElementRules.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/Crt.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerHits.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace peer;

namespace peer {

void MirrorCondition(jObject_MyPlayer& me) {
    g_MyInfoState.m_Combat.chConditionCode = me.m_chCondition;
    g_MyInfoState.m_Combat.nConditionDuration = me.m_sConditionTicks;
    g_MyInfoState.m_Combat.nConditionPower = me.m_nConditionValue;
}

bool OnMatchField() { return g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32; }
bool IsFocus(const jObject& p) { return p.m_nServerId == g_nFocusPlayerIndex; }

int HitWhole(double v) { return WholePart(static_cast<float>(v)); }

void HitEffect(const jObject& p, int kind, int dy) {
    g_MyStage.CreateCharEffect(-1, kind, HitWhole(p.GetX()), HitWhole(p.GetY()) - dy, 1, p.m_byLayer, 0, 1);
}

int PlainHitKind() { return plat::Rand() % 2 == 0 ? 2001 : 2002; }

void HitNumber(const jObject& p, int style, int value, float vx, float vy, uint8_t variant) {
    g_MyStage.ShowDamageNumber(style, value, HitWhole(p.GetX()), HitWhole(p.GetY()) - 90, p.m_byLayer, vx, vy, variant);
}

void ElementEffect(jObject& p, int16_t word) {
    const int element = word & 7;
    if (element < 1 || element > 5) return;
    g_MyStage.CreateCharEffect(p.m_nServerId, 2549 + element, HitWhole(p.GetX()), HitWhole(p.GetY()), p.GetDirection(),
                               p.m_byLayer, 0, 1);
}

}  // namespace peer

// File-local names in their own namespace: the folder compiles in batches.
namespace peerdefence {

struct Defence {
    int8_t hitState;
    int32_t damage;
    int8_t code;
    int32_t attacker;
    int32_t skill;
    int8_t level;
    int16_t word;
    int32_t secondStyle, secondValue;
    uint8_t noPush, counterPush;
    int32_t gradeA, gradeB;
};

Defence Read(const uint8_t* d) {
    return {static_cast<int8_t>(d[16]),      PeerField<int32_t>(d, 20), static_cast<int8_t>(d[24]),
            PeerField<int32_t>(d, 28),       PeerField<int32_t>(d, 32), static_cast<int8_t>(d[36]),
            PeerField<int16_t>(d, 38),       PeerField<int32_t>(d, 40), PeerField<int32_t>(d, 44),
            d[48],                           d[49],                     PeerField<int32_t>(d, 52),
            PeerField<int32_t>(d, 56)};
}

// The damage numbers: another player's by focus and grade, the local player's in style 1.
void Numbers(jObject_Player& p, const Defence& f, int32_t v) {
    if (IsFocus(p))
        HitNumber(p, 1, v, 0.0f, -10.0f, 0);
    else
        HitNumber(p, 0, v, 0.0f, -10.0f, f.gradeA == 2 ? 3 : f.gradeB == 2 ? 1 : 0);
    if (f.secondValue > 0 && (!OnMatchField() || IsFocus(p)))
        HitNumber(p, f.secondStyle, f.secondValue, p.GetDirection() == 1 ? -10.0f : 10.0f, -10.0f, 0);
}
void Numbers(jObject_MyPlayer& me, const Defence& f, int32_t v) {
    HitNumber(me, 1, v, 0.0f, -10.0f, f.gradeA == 2 ? 4 : f.gradeB == 2 ? 2 : 0);
    if (f.secondValue > 0) HitNumber(me, f.secondStyle, f.secondValue, me.GetDirection() == 1 ? -10.0f : 10.0f, -10.0f, 0);
}

// The local player's damage after its attacker's element against its own.
void AttributeDamage(jObject_MyPlayer&, const Defence& f, int32_t& v) {
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* q = g_pProject->GetPlayer(i);
        if (!q || !q->m_bActive || q->m_nServerId != f.attacker) continue;
        v = CalcAttributeDamage(v, q->m_chElementKind, q->m_chElementLevel, g_MyInfoState.m_Combat.byAttrKind,
                                g_MyInfoState.m_Combat.byAttrLevel);
    }
}
void AttributeDamage(jObject_Player&, const Defence&, int32_t&) {}

// The miss shows for everyone but another player that is not the focus on a match map.
bool ShowsMiss(jObject_MyPlayer&) { return true; }
bool ShowsMiss(jObject_Player& p) { return !OnMatchField() || IsFocus(p); }

// The hit state may start the still motion only while no cast runs (the local player's own rule).
bool MayMove(jObject_MyPlayer& me) { return me.m_nMotionState == 0 && me.m_nSpellState == 0; }
bool MayMove(jObject_Player& p) { return p.m_nMotionState == 0; }

template <typename P>
void React(P& p, const Defence& f) {
    p.m_nHitState = f.hitState;
    ClearAttackState(p);
    p.m_bLaunchTargetEffect = 0;
    SetKnockBackOf(p, 0);
    p.m_abCounterPush[0] = p.m_abCounterPush[1] = f.counterPush;
    int32_t& pending = DefenceDamage(p);
    if (f.damage == -1) {
        pending = 0;
        if (f.noPush == 0) {
            PushBy(p, 8.0f);
            p.ChangeAction(14);
            HitEffect(p, 2102);
            if (ShowsMiss(p)) HitNumber(p, 3, -1, 0.0f, -10.0f, 0);
        } else {
            p.ChangeAction(14);
        }
    } else if (f.hitState == 0) {
        if (MayMove(p)) MotionAfterHit(p);
    } else if (f.hitState != 2) {
        p.ChangeAction(14);
    } else {
        pending = f.damage;
        p.m_sConditionWord = f.word;
        PushBy(p, 8.0f);
        g_MyStage.CreateCharEffect(p.m_nServerId, 2104, WholePart(static_cast<float>(p.GetX())),
                                   WholePart(static_cast<float>(p.GetY())), p.GetDirection(), p.m_byLayer, 0, 1);
        ElementHit(p, f.word);
        if (p.m_bDamageCut) pending = CutDamage(pending);
        AttributeDamage(p, f, pending);
        if (pending > 0) Numbers(p, f, pending);
        p.ChangeAction(14);
    }
    if (pending >= 1 && f.code >= 1 && f.code != 37) {
        p.m_chCondition = p.m_nLockState > 0 ? 0 : static_cast<uint8_t>(f.code);
        PeerCondition c;
        c.column = PeerCondition::kDefence;
        c.code = p.m_chCondition;
        c.skill = f.skill;
        c.level = f.level;
        c.value = pending;
        g_MyStage.ApplyCondition(&p, c);
        MirrorCondition(p);
    }
}

// --- what the local player's side answers when its hit was taken ---

// A PlayerDamage of the local player as its own victim, broadcast (and so applied here) and sent
// to the game server.
void ReportOwnDamage(int32_t damage, int32_t amount, int8_t code, int32_t skill, int8_t level) {
    jObject_MyPlayer* me = g_pMyPlayer;
    auto r = myplayer::Datagram<PKT_UDP_PLAYER_DAMAGE>();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, damage);
    r.Set<int16_t>(20, g_MyInfoState.m_Combat.sRating);
    r.Set<int32_t>(28, amount);
    if (code) {
        r.Set<uint8_t>(22, static_cast<uint8_t>(code));
        r.Set<int32_t>(24, skill);
        r.Set<uint8_t>(40, static_cast<uint8_t>(level));
    }
    if (me) {
        if (me->m_bMarkA) r.Set<uint8_t>(64, me->m_chMarkA);
        if (me->m_bMarkB) r.Set<uint8_t>(65, me->m_chMarkB);
        if (me->m_bMarkC) r.Set<uint8_t>(66, me->m_chMarkC);
    }
    g_UdpClient.SendPlayerDamage(&r);
    myplayer::ToServer(r);
}

// The field server's damage request for what the answer cost the local player.
void ReportToField(int32_t amount, int16_t code) {
    PKT_CS_70 r;
    r.Init();
    r.Set<int32_t>(12, amount);
    r.Set<int16_t>(16, code);
    g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
}

bool SkillHasData(int32_t skill) { return g_M000011Tbl.Find(skill) != nullptr; }

void Reflect(jObject_Player& q, int32_t pending) {
    if (!q.m_bReflectArmed) return;
    const ItemRec8800000* item = g_ItemManager.FindItem8800000(8872041);
    if (!item) return;
    const int32_t amount = std::max(ReportAmount(std::trunc(item->baseValue / 100.0 * pending)), 1);
    int32_t& hp = g_MyInfoState.m_nHP;
    hp = static_cast<int32_t>(std::max<int64_t>(int64_t{hp} - amount, 0));
    q.m_bReflectArmed = 0;
    ReportOwnDamage(amount, amount, 0, 0, 0);
    ReportToField(amount, 0);
}

void Thorns(jObject_Player& q, int32_t pending) {
    const int level = q.m_nThornLevel;
    int32_t skill = 0;
    int at = 0;
    if (level >= 1 && level <= 40) skill = 31204, at = level;
    else if (level >= 41 && level <= 80) skill = 32204, at = level - 40;
    else if (level >= 81 && level <= 120) skill = 33203, at = level - 80;
    if (!skill || !SkillHasData(skill)) return;
    const double v = std::trunc(SkillRowValue(skill, 2, at) / 100.0 * pending);
    const int32_t amount = v < 0.0 ? 1 : ReportAmount(v);
    ReportOwnDamage(amount, amount, 0, 0, 0);
    ReportToField(amount, 0);
    if (g_MyInfoState.m_nHP < amount) {
        PKT_REQ71 req;
        req.Init();
        g_FieldServer.SendReq71(req.Data());
    }
}

// A push back on the local player by the hit player's skill: a damage of 1 with condition 6.
void PushBack(int32_t skill, int level) {
    ReportOwnDamage(1, 0, 6, skill, static_cast<int8_t>(level));
    ReportToField(1, 6);
}

void CounterPushes(jObject_Player& q) {
    constexpr int32_t kSkills[2] = {10110, 11110};
    for (int i = 0; i < 2; ++i) {
        const int level = q.m_anPushCounterLevel[i];
        if (level >= 1 && level <= 20 && q.m_abCounterPush[i] && SkillHasData(kSkills[i])) PushBack(kSkills[i], level);
    }
}

void Counter(jObject_Player& q) {
    const int level = q.m_nCounterLevel;
    if (level < 1 || level > 20) return;
    const int32_t skill = g_MyInfoState.FindSkill(13310) ? 13310 : 14310;
    if (!g_MyInfoState.FindSkill(skill) || !SkillHasData(skill)) return;
    const int r = plat::Rand() % 100;
    if (r > static_cast<int>(std::trunc(SkillRowValue(skill, 3, level)))) return;
    PushBack(skill, level);
    auto t = myplayer::Datagram<PKT_UDP_TARGET_EFFECT>();
    t.Set<int32_t>(12, q.m_nServerId);
    t.Set<int32_t>(16, 2734);
    g_UdpClient.SendTargetEffect(&t);
    myplayer::ToServer(t);
}

void AnswerOwnHit(jObject_Player& q) {
    if (jObject_PlayerShadow* shadow = g_pProject->m_Shadows.Get(0); shadow && shadow->m_bActive)
        shadow->SetTargetPlayer(q.m_nServerId);
    const int32_t pending = q.m_nPendingDamage;
    Reflect(q, pending);
    Thorns(q, pending);
    CounterPushes(q);
    Counter(q);
}

}  // namespace peerdefence

void MyStage::ApplyPlayerDefence(const uint8_t* d) {
    using namespace peerdefence;
    const Defence f = Read(d);
    PeerTarget t = SelectPeerTarget(DatagramId(d), PeerField<int32_t>(d, 12), true);
    if (jObject_MyPlayer* me = t.me) {
        React(*me, f);
        EndPushByNoPush(*me, 3);
    } else if (jObject_Player* p = t.other) {
        React(*p, f);
        if (f.attacker == g_nMyPlayerIndex && g_nMyPlayerIndex >= 0) AnswerOwnHit(*p);
        EndPushByNoPush(*p, 3);
    }
}
