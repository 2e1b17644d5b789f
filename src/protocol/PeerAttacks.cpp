// How another player, its shadow or its Seance (and the local player, through the server's relay
// or the own broadcast) starts a plain attack, a skill or a spell as its owner's datagram says:
// the attack state is written and the matching motion started; the player's own action process
// plays the rest.
#include <algorithm>
#include <cmath>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/Clock.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerHits.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace peer;

namespace {

constexpr int kTargets = 6;

// The attack damage: the local player's through its setter.
void SetDamage(jObject_MyPlayer& me, int32_t v) { me.SetAttackDamage(v); }
void SetDamage(jObject_Player& p, int32_t v) { p.m_nSkillAttackValue = v; }
void ClearKnockBack(jObject_MyPlayer& me) { me.SetKnockBack(0); }
void ClearKnockBack(jObject_Player& p) { p.m_nKnockBack = 0; }

// The target from two fields: both 0 clears it, a first of 0 or more is mode 1 (or `firstMode`),
// else a second of 0 or more mode 2, else the mode and first target stay; the rest become -1.
template <typename P>
void SetPairTarget(P& p, int16_t first, int16_t second, int8_t firstMode) {
    if (first == 0 && second == 0) {
        p.m_chSkillTargetKind = 0;
        p.m_asSkillTargetId[0] = -1;
    } else if (first >= 0) {
        p.m_chSkillTargetKind = firstMode;
        p.m_asSkillTargetId[0] = first;
    } else if (second >= 0) {
        p.m_chSkillTargetKind = 2;
        p.m_asSkillTargetId[0] = second;
    }
    std::fill(p.m_asSkillTargetId + 1, p.m_asSkillTargetId + kTargets, int16_t{-1});
}

template <typename P>
void SetListTarget(P& p, uint8_t mode, const uint8_t* d, size_t at) {
    p.m_chSkillTargetKind = static_cast<int8_t>(mode);
    for (int i = 0; i < kTargets; ++i) p.m_asSkillTargetId[i] = PeerField<int16_t>(d, at + 2 * static_cast<size_t>(i));
}

// A count of targets a peer sends is held to the list's six.
uint8_t TargetCount(uint8_t n) { return std::min<uint8_t>(n, kTargets); }

template <typename P>
void ClearHit(P& p) {
    p.m_nHitState = 0;
    p.m_nPendingDamage = 0;
    ClearKnockBack(p);
}

template <typename P>
void ApplyAttack(P& p, const uint8_t* d) {
    p.m_bLaunchTargetEffect = d[16];
    SetPairTarget(p, PeerField<int16_t>(d, 18), PeerField<int16_t>(d, 20), 1);
    p.m_nMotionState = static_cast<int8_t>(d[17]);
    SetDamage(p, PeerField<int32_t>(d, 28));
    p.m_byRangeStep = d[32];
    p.m_sSkillEffectKind = PeerField<int16_t>(d, 22);
    p.m_sSkillTargetEffectKind = PeerField<int16_t>(d, 24);
    p.m_chSkillTargetCount = TargetCount(d[33]);
    p.m_chElementKind = d[52];
    p.m_chElementLevel = d[53];
    ClearHit(p);
    p.m_nSpellState = 0;
    p.ChangeAction(10);
    p.SetStealth(0);
}

bool IsStealthSkill(int32_t skill) { return skill == 31304 || skill == 32304; }

// The hold of the start motion: 20 for 10111 and 11511, 10 for the skill the local player has
// selected.
template <typename P>
void SetSkillHold(P& p, int32_t skill) {
    if (skill == 10111 || skill == 11511) p.m_nSkillCountdown = 20;
    if (skill == g_MyInfoState.m_nCurrentSkillID) p.m_nSkillCountdown = 10;
}
// The local player's own skill use set its hold already; the relayed copy leaves it.
void SetSkillHold(jObject_MyPlayer&, int32_t) {}

template <typename P>
void WriteSkill(P& p, const uint8_t* d) {
    p.SetPos(PeerField<int16_t>(d, 16), PeerField<int16_t>(d, 18));
    p.m_chSkillSpawnMode = d[24];
    SetListTarget(p, d[26], d, 28);
    SetDamage(p, PeerField<int32_t>(d, 44));
    p.m_byRangeStep = d[48];
    p.m_sSkillEffectKind = PeerField<int16_t>(d, 40);
    p.m_sSkillTargetEffectKind = PeerField<int16_t>(d, 42);
    p.m_chSkillTargetCount = TargetCount(d[49]);
    p.m_nSkillID = PeerField<int32_t>(d, 20);
    p.m_chSkillLevel = static_cast<int8_t>(d[56]);
    p.m_chElementKind = d[57];
    p.m_chElementLevel = d[58];
    p.m_nWeaponLookId = PeerField<int32_t>(d, 84);
}

void WriteSeanceSkill(jObject_Seance& s, const uint8_t* d) {
    s.SetPos(PeerField<int16_t>(d, 16), PeerField<int16_t>(d, 18));
    s.m_cOrderKind = d[24];
    s.m_cTargetKind = d[26];
    for (int i = 0; i < kTargets; ++i) s.m_asTarget[i] = PeerField<int16_t>(d, 28 + 2 * static_cast<size_t>(i));
    s.m_nEffectValue.Set(PeerField<int32_t>(d, 44));
    s.m_cReach = d[48];
    s.m_sSkillEffect = PeerField<int16_t>(d, 40);
    s.m_sSkillEffect2 = PeerField<int16_t>(d, 42);
    s.m_cSkillAttr = TargetCount(d[49]);
    s.m_cAttackType = d[64];
    s.m_nSkillID = PeerField<int32_t>(d, 20);
    s.m_cSkillLevel = d[56];
    s.m_nSkillParam = PeerField<int32_t>(d, 68);
}

// Skill 91005: an item over each live, shown, fully opaque monster for every id byte naming it.
void SpawnSeanceItems(const uint8_t* d, int32_t caster) {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || !m->m_bShow || m->m_nDeath == 1 || m->m_nMoveType == 4 || m->m_nMoveType == 5 ||
            m->m_fAlpha <= 254.0f)
            continue;
        for (int k = 0; k < 10; ++k)
            if (static_cast<int8_t>(d[72 + k]) == m->m_nServerId) SpawnBurstItem(9900004, m->GetX(), m->GetY() - 30, caster);
    }
}

void StartSeanceSkill(jObject_Seance& s, const uint8_t* d, int32_t caster) {
    const SkillDataRec* rec = g_M000011Tbl.Find(s.m_nSkillID);
    if (!rec || (s.m_cOrderKind != 1 && s.m_cOrderKind != 2)) return;
    s.m_nOrder.Set(static_cast<int8_t>(d[25]));
    const int level = PeerField<int32_t>(d, 60);
    s.ChangeAction(rec->t1 && level + 1 >= rec->t2 ? 3 : 2);
    if (s.m_nSkillID == 91005) SpawnSeanceItems(d, caster);
}

// The local player's shadow answers whoever aims a skill at its owner.
void AnswerAttacker(jObject_Player& attacker) {
    if (g_nMyPlayerIndex < 0) return;
    const bool aimsAtMe = (attacker.m_chSkillTargetKind == 1 || attacker.m_chSkillTargetKind == 4) &&
                          std::find(std::begin(attacker.m_asSkillTargetId), std::end(attacker.m_asSkillTargetId),
                                    g_nMyPlayerIndex) != std::end(attacker.m_asSkillTargetId);
    if (!aimsAtMe) return;
    if (jObject_PlayerShadow* shadow = g_pProject->m_Shadows.Get(0); shadow && shadow->m_bActive)
        shadow->SetTargetPlayer(attacker.m_nServerId);
}

template <typename P>
void StartSkillMotion(P& p, const uint8_t* d) {
    const int8_t step = static_cast<int8_t>(d[25]);
    const int32_t skill = p.m_nSkillID;
    if (p.m_chSkillSpawnMode == 1) {
        p.ChangeAction(10);
        p.m_nMotionState = step;
        p.m_nSpellState = 0;
        p.SetStealth(0);
        SetSkillHold(p, skill);
    } else if (p.m_chSkillSpawnMode == 2) {
        p.ChangeAction(18);
        p.m_nSpellState = step;
        p.m_nMotionState = 0;
    }
}

// Skill 29999's leap of the local player: up at 16 with a push by its speed.
void StartLeap(jObject_MyPlayer& me, int8_t step) {
    me.ChangeAction(28);
    me.m_nMotionState = step;
    me.m_nSpellState = 0;
    me.SetStealth(0);
    me.SetSpeed(-16.0f);
    const float v = me.m_fSpeed;
    me.m_fAccel = std::min(v == 0.0f ? 6.0f : v > 5.0f ? v * 1.5f : v * 2.0f, 10.0f);
    me.m_bSliding = 1;
}

bool SpellListsTargets(int32_t skill) {
    for (int s : {2011, 2013, 2014, 2015, 2017, 3011, 3013, 3015, 3017})
        if (s == skill) return true;
    return false;
}
bool IsSoulSpell(int32_t skill) {
    const int32_t base = skill / 1000, place = skill % 1000;
    return (base == 2 || base == 3) && place >= 10 && place <= 47 && place % 10 <= 7;
}

template <typename P>
void SpellMotion(P& p, int step) {
    if (step == 1) {
        p.ChangeAction(17);
        return;
    }
    if (step == 2 || step == 3) {
        p.ChangeAction(step == 2 ? 18 : 19);
        return;
    }
    if (step != 0 || p.m_nHitState != 0) return;
    const int jump = JumpKind(p);
    if ((jump == 1 || jump == 6) && p.m_fMaxSpeed >= 0.0f) {
        p.ChangeAction(3);
        return;
    }
    const int current = p.GetAction();
    const int action = MoveAction(Posed(p), p.m_fSpeed, p.m_bMusaForm != 0, current);
    if (action != current) p.ChangeAction(action);
}

template <typename P>
void ApplySpell(P& p, const uint8_t* d) {
    const int32_t skill = PeerField<int32_t>(d, 36);
    const int step = PeerField<int16_t>(d, 32);
    p.m_nSpellState = step;
    SetDamage(p, PeerField<int32_t>(d, 28));
    SetSpellValues(p, PeerField<int32_t>(d, 60), PeerField<int32_t>(d, 64));
    p.SetPos(PeerField<int16_t>(d, 16), PeerField<int16_t>(d, 18));
    if (IsSoulSpell(skill)) SetSpellHold(p);
    if (SpellListsTargets(skill))
        SetListTarget(p, d[47], d, 48);
    else
        SetPairTarget(p, PeerField<int16_t>(d, 20), PeerField<int16_t>(d, 22),
                      g_MyStage.IsPvPAllowed(nullptr) ? int8_t{4} : int8_t{1});
    p.m_byRangeStep = d[34];
    p.m_sSkillEffectKind = PeerField<int16_t>(d, 24);
    p.m_sSkillTargetEffectKind = PeerField<int16_t>(d, 26);
    p.m_nMotionState = 0;
    p.m_bLaunchTargetEffect = 0;
    ClearHit(p);
    const SkillDataRec* rec = g_M000011Tbl.Find(skill);
    p.m_chSkillTargetCount = rec ? TargetCount(rec->byHitCount) : 1;
    p.m_fSkillValue = PeerField<float>(d, 40);
    p.m_nSkillID = skill;
    p.m_chSkillLevel = static_cast<int8_t>(d[44]);
    p.m_chElementKind = d[45];
    p.m_chElementLevel = d[46];
    SpellMotion(p, step);
    if (step == 1 && p.m_sSkillEffectKind == 1270) SetCastPose(p);
    if (p.GetAction() == 0) IdleSince(p) = plat::clock::Ms();
}

}  // namespace

void MyStage::ApplyPlayerAttack(const uint8_t* d) {
    PeerTarget t = SelectPeerTarget(DatagramId(d), PeerField<int32_t>(d, 12), true);
    if (t.me) ApplyAttack(*t.me, d);
    else if (t.other) ApplyAttack(*t.other, d);
}

namespace peer {

// What a skill message may carry: a skill and effect kinds of 0 or more, a level of 0-40 (the
// per-level rows hold 40), a target mode of the list's modes, at most one hit per target slot,
// and a parameter that is a number.
const char* SkillRefusal(const uint8_t* d) {
    if (PeerField<int32_t>(d, 20) < 0) return "skill id";
    if (d[56] > kSkillLevels) return "level";
    if (PeerField<int16_t>(d, 40) < 0 || PeerField<int16_t>(d, 42) < 0) return "effect kind";
    const uint8_t mode = d[26];
    if (mode != 0 && mode != 1 && mode != 2 && mode != 4) return "target kind";
    if (d[49] > kTargets) return "target count";
    if (!std::isfinite(PeerField<float>(d, 52))) return "value";
    return nullptr;
}

}  // namespace peer

namespace {

// The condition the local player holds as its strike starts goes to its state and to the field
// server.
void ReportOwnCondition(jObject_MyPlayer& me) {
    MirrorCondition(me);
    PKT_CS_70 r;
    r.Init();
    r.Set<int16_t>(16, me.m_chCondition);
    g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
}

// What differs between the local player and the others after the skill state is written: the
// local player's leap of 29999; another player's flags of an earlier attack, its count of
// 33111's effects, 32411's repeat and its shadow's answer.
void StartPlayerSkill(jObject_MyPlayer& me, const uint8_t* d, int32_t skill) {
    if (me.m_chSkillSpawnMode == 1 && skill == 29999) {
        StartLeap(me, static_cast<int8_t>(d[25]));
        return;
    }
    StartSkillMotion(me, d);
    if (me.m_chSkillSpawnMode == 1 && (skill == 31405 || skill == 32405)) ReportOwnCondition(me);
}
void StartPlayerSkill(jObject_Player& p, const uint8_t* d, int32_t skill) {
    p.m_nSpawnCount = 0;  // a new start of 33111 makes its three effects again
    StartSkillMotion(p, d);
    if (p.m_chSkillSpawnMode == 1 && skill == 32411) p.m_nSkillRepeat = 1;
}
// A skill message carries no attack kind: no target effect is launched from an earlier attack's
// flag. The local player's relayed copy leaves its own.
void ClearAttackFlag(jObject_MyPlayer&) {}
void ClearAttackFlag(jObject_Player& p) { p.m_bLaunchTargetEffect = 0; }
void AnswerAttacker(jObject_MyPlayer&) {}

template <typename P>
bool ApplySkill(P& p, const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    if (const char* what = SkillRefusal(d)) {
        g_Log.Write("player %d: skill message %d refused, bad %s", index, PeerField<int32_t>(d, 20), what);
        return false;
    }
    const int32_t skill = PeerField<int32_t>(d, 20);
    const float param = PeerField<float>(d, 52);
    const bool seance = d[59] != 0;
    jObject_Seance* s = seance && g_pProject ? g_pProject->FindSeance(index) : nullptr;
    if (s) WriteSeanceSkill(*s, d);
    if (!seance) {
        WriteSkill(p, d);
        ClearAttackFlag(p);
    }
    if (IsStealthSkill(skill)) {
        p.SetStealth(param == -1.0f ? 1 : 0);
        p.m_fSkillValue = 0.0f;
    } else if (!seance) {
        p.m_fSkillValue = param;
    } else if (s) {
        s->m_fSkillValue = param;
    }
    ClearHit(p);
    if (seance) {
        if (s) StartSeanceSkill(*s, d, index);
        return true;
    }
    StartPlayerSkill(p, d, skill);
    if (p.m_chSkillSpawnMode == 2 && IsStealthSkill(skill)) SetStealthTimer(p, p.IsStealth() ? 200 : 20);
    if (g_pProject) AnswerAttacker(p);
    return true;
}

}  // namespace

bool peer::ApplySkillToPlayer(jObject_Player& p, const uint8_t* d) { return ApplySkill(p, d); }

void MyStage::ApplyPlayerSkill(const uint8_t* d) {
    PeerTarget t = SelectPeerTarget(DatagramId(d), PeerField<int32_t>(d, 12), true);
    if (t.me) ApplySkill(*t.me, d);
    else if (t.other) ApplySkill(*t.other, d);
}

void MyStage::ApplyPlayerSpell(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    if (!std::isfinite(PeerField<float>(d, 40))) {
        g_Log.Write("UDP spell of player %d with a parameter that is no number, dropped", index);
        return;
    }
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, true);
    if (t.me) ApplySpell(*t.me, d);
    else if (t.other) ApplySpell(*t.other, d);
}
