// The damage, guard and conditions of a character's skill on the local player, the condition
// message to the peers of the WhisperOfMonster battle field, and the pet's share of the hit.
#include <cmath>
#include <cstring>
#include <string>

#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/SkillElementRules.h"
#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "net/UdpPeerMessages.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

using charhits::Roll100;

// The decimal factors are single-precision constants; the products are taken in double.
constexpr double kEvade = 0.7f;
constexpr double kConditionShare = 0.4f;
constexpr double kWeakConditionShare = 0.15f;

// Cuts toward zero, so 34.99 gives 34 and -0.5 gives 0.
int TruncDamage(double v) { return static_cast<int>(v); }
bool OnWomField() { return IsWhisperOfMonsterField(g_nTheme, g_nStage); }
bool IsOneOfDamage(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// The weapon factors of the kinds that are not scaled by their attacker.
struct KindFactor {
    int32_t first, last;
    float factor;
};
// Both ends belong to a range and the ranges do not overlap, so the order of the rows does not
// matter.
constexpr KindFactor kKindFactors[] = {{1222, 1227, 0.35f}, {1319, 1321, 0.35f}, {1600, 1700, 0.17f}};

// A kind in the table takes its factor and skips the attacker's scaling. 0.35f lies just under
// 0.35, so 100 damage of kind 1222 becomes 34, not 35.
int ApplyKindFactor(jObject_MyPlayer& me, jObject_Effect& e, int d) {
    for (const KindFactor& f : kKindFactors)
        if (e.m_nKind >= f.first && e.m_nKind <= f.last) return TruncDamage(static_cast<double>(f.factor) * d);
    me.ScaleDamageByAttacker(&e, d);
    return d;
}

// The developer line of the data text, bounded as a 64-unit buffer holds it.
void DeveloperLine(int textId, int value) {
    std::u16string s = FormatCountText(GetStringText(textId), value);
    // 63 units leave the 64th for the terminator.
    if (s.size() > 63) s.resize(63);
    g_SystemMsg.AddGMMsg(s.c_str(), 255, 255, 255, 1000);
}

// Value row k of skill 10602 at the level of the class-11 caster of the effect, as a signed
// byte; 0 without such a caster or record (the last such caster counts).
int CasterClassValue(const jObject_Effect& e, int row) {
    if (!g_pProject || !g_M000011Tbl.Find(10602)) return 0;
    int v = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        const jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !p->m_bShow || p->m_chCharClass != 11 || p->m_nServerId != e.m_nServerId) continue;
        // The byte wraps: a row value of 200 arrives as -56.
        v = static_cast<int8_t>(TruncDamage(SkillRowValue(10602, row, p->m_nClassSkillLevel)));
    }
    return v;
}

void TakeHitMarks(const jObject_Effect& e, jObject_MyPlayer& me) {
    // Without a mark the player's two values stay as earlier hits left them; a marked effect
    // outside kinds 1600 to 1700 resets them to 0 and -1.
    if (!e.m_bHitMark) return;
    const bool kept = e.m_nKind >= 1600 && e.m_nKind <= 1700;
    me.m_nHitValueA = kept ? e.m_nHitMarkA : 0;
    me.m_nHitValueB = kept ? e.m_nHitMarkB : -1;
}

// The guard skills: a level above 0 with a record rolls the trigger and gives row 2 as the
// guard's share; without the record the trigger is off; a level of 0 or less keeps it.
struct GuardSkill {
    int32_t id;
    // Pointers to members let one loop serve both skills, each with its own level and trigger.
    int8_t jObject_MyPlayer::*level;
    uint8_t jObject_MyPlayer::*trigger;
};
constexpr GuardSkill kGuardSkills[] = {{10110, &jObject_MyPlayer::m_nGuard10110Level, &jObject_MyPlayer::m_bGuard10110},
                                       {11110, &jObject_MyPlayer::m_nGuard11110Level, &jObject_MyPlayer::m_bGuard11110}};

int RollGuardSkills(jObject_MyPlayer& me) {
    int p = 0;
    for (const GuardSkill& g : kGuardSkills) {
        const int level = me.*g.level;
        if (level <= 0) continue;
        if (!g_M000011Tbl.Find(g.id)) {
            me.*g.trigger = 0;
            continue;
        }
        // Replaced, not added up: with both skills rolled, the share of 11110 is returned.
        p = TruncDamage(SkillRowValue(g.id, 2, level));
        const int s = plat::Rand() % 100;
        // s runs from 0 to 99 and the limit is included, so a row value of 30 triggers on 31 of
        // the 100 results.
        me.*g.trigger = s <= TruncDamage(SkillRowValue(g.id, 4, level)) ? 1 : 0;
    }
    return p;
}

// The local player's reaction skills: 13408, then 14208 or, with its switch clear, 14408.
struct ReactionSkill {
    int32_t id;
    uint8_t jObject_MyPlayer::*armed;
    int8_t jObject_MyPlayer::*result;
};
constexpr ReactionSkill kReactionSkills[] = {
    {13408, &jObject_MyPlayer::m_bProcArmed1, &jObject_MyPlayer::m_bCounterRollA},
    {14208, &jObject_MyPlayer::m_bProcArmed2, &jObject_MyPlayer::m_bCounterRollB},
    {14408, &jObject_MyPlayer::m_bProcArmed3, &jObject_MyPlayer::m_bCounterRollC},
};

// An unarmed or unlearned skill, a missing record or a value of 0 leaves the earlier result in
// place; it is not cleared.
void RollReaction(jObject_MyPlayer& me, const ReactionSkill& s) {
    if (!(me.*s.armed)) return;
    const _SKILL_INFO* learned = g_MyInfoState.FindSkill(s.id);
    const int level = learned ? learned->cLevel : -1;
    if (level < 0 || !g_M000011Tbl.Find(s.id)) return;
    const int c = TruncDamage(SkillRowValue(s.id, 2, level));
    if (c > 0) me.*s.result = Roll100() <= c ? 1 : 0;
}

void RollReactions(jObject_MyPlayer& me) {
    RollReaction(me, kReactionSkills[0]);
    RollReaction(me, me.*kReactionSkills[1].armed ? kReactionSkills[1] : kReactionSkills[2]);
}

void SendPlayerCondition(int kind) {
    PKT_UDP_PLAYER_CONDITION r;
    // The fields leave bytes unset: nothing of the memory before may travel.
    std::memset(r.Data(), 0, PKT_UDP_PLAYER_CONDITION::kSize);
    // Init has to follow the clearing, which would wipe whatever it writes.
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<uint16_t>(16, static_cast<uint16_t>(kind));
    r.Set<int32_t>(20, 200);
    r.Set<int32_t>(24, 0);
    r.Set<int32_t>(28, 0);
    r.Set<uint8_t>(32, 1);
    g_UdpClient.SendPlayerCondition(&r);
    myplayer::ToServer(r);
}

void SecondaryConditions(jObject_Effect& e, jObject_MyPlayer& me) {
    struct Secondary {
        int32_t skill;
        float jObject_Effect::*chance;
        bool immunityCounts;
    } const rows[] = {{13208, &jObject_Effect::m_fCondChance13208, false},
                      {33206, &jObject_Effect::m_fCondChance33206, true}};
    for (const Secondary& s : rows) {
        const SkillDataRec* rec = g_M000011Tbl.Find(s.skill);
        const float chance = e.*s.chance;
        // Written as a negated comparison, so that a chance that is not a number is refused too.
        if (!rec || !(chance > 0.0f)) continue;
        const int r = Roll100();
        // Each row makes its own roll, and a condition already on the player stops both. The
        // blocking buffs count for 33206 and not for 13208.
        if (static_cast<float>(r) <= chance && me.m_chCondition == 0 &&
            !(s.immunityCounts && g_MyStage.IsAttackBlockedByBuff(static_cast<uint8_t>(e.m_byHitExtra)))) {
            me.m_nConditionBase = e.m_byAttackBonus;
            me.SetPendingCondition(rec->byHitExtra);
        }
    }
    if (!g_MyStage.IsGuardBuffAboveLevel10() && g_pItemProperty) g_pItemProperty->ApplyElementHitCondition(&e);
}

// The condition of the hit; damage is the hit's computed damage (before the battle field's
// miss, so that the field still sends its conditions).
void SkillCondition(jObject_Effect& e, jObject_MyPlayer& me, int damage, bool guarded) {
    int q = TruncDamage(e.m_fHitExtraValue);
    // Finding this item sets the main condition's chance to 0; the secondary ones are still
    // rolled.
    if (g_MyInfoState.FindItemSlot(8990078, 4) >= 0) q = 0;
    // These two skills deal exactly 1. It replaces the damage the caller stored, a -1 of the
    // battle field included, and lets the condition pass the damage test below.
    if (e.m_nSkillId == 31302 || e.m_nSkillId == 32302) {
        damage = 1;
        if (guarded)
            me.m_nHitDamage = 1;
        else
            me.SetHitDamage(1);
    }
    // 37 goes in before any roll, so it is what stays pending when no condition follows; moved
    // further down, it would be set after the chosen condition.
    me.SetPendingCondition(37);
    const int kind = e.m_byHitExtra;
    if (q <= 0 || damage <= 0 || kind == 0) {
        SecondaryConditions(e, me);
        return;
    }
    const int r1 = Roll100();
    // An integer division of a signed byte: 99 gives 0, 100 to 127 give 1, so b2 is -1, 0 or 1.
    const int b2 = CasterClassValue(e, 2) / 100;
    int c;
    // With q at 50 and b2 at 0, the weak share gives a chance of 7 and the ordinary one 20.
    if ((guarded && IsOneOfDamage(e.m_nSkillId, {10210, 13204, 11210, 14204})) || (!guarded && e.m_nSkillId == 112))
        c = TruncDamage(q * kWeakConditionShare + b2);
    else if (me.m_nConditionGuard > 0)
        c = TruncDamage((kConditionShare - me.m_nConditionGuard / 100 + b2) * q);
    else
        c = TruncDamage(q * kConditionShare + b2);
    // The secondary conditions are a fallback for a failed roll. Past this point a resisted
    // condition, or one already on the player, ends the step without them.
    if (r1 > c) {
        SecondaryConditions(e, me);
        return;
    }
    const float r2 = static_cast<float>(Roll100());
    const int R = g_MyInfoState.GetAilmentResist(kind);
    // Resistance counts in tenths of a percent: R of 300 lets the condition through on rolls up to
    // 70.
    if ((R > 0 && !(r2 <= 100.0f - static_cast<float>(R) / 10.0f)) || me.m_chCondition != 0) return;
    if (kind == 7) {
        if (e.m_nSkillId != 0) SendHitSkillRequest(e);
    } else if (OnWomField()) {
        SendPlayerCondition(kind);
    } else if (!g_MyStage.IsAttackBlockedByBuff(static_cast<uint8_t>(kind))) {
        if (kind == 2 || kind == 9 || kind == 12) me.m_nConditionBase = e.m_byAttackBonus;
        if (!guarded && kind == 38) {
            // While m_bPulled is set, OrdinarySkillHit leaves out its last FaceAttacker, so that
            // call does not undo the direction taken here.
            me.m_nPullX = TruncDamage(e.GetX());
            me.SetDirection(e.GetDirection());
            me.m_bPulled = 1;
        }
        me.SetPendingCondition(kind);
    }
}

int Level() { return g_MyInfoState.m_byLevel; }
int Defence() { return g_MyInfoState.GetDefence(); }
// 0.7f lies just under 0.7: an evasion of 10 gives a little less than 7, and a roll of 7 is a hit.
bool Evaded(int r) { return r <= kEvade * g_MyInfoState.m_nEvasion; }

void GuardedSkillHit(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me) {
    if (Evaded(Roll100())) {
        me.m_nHitDamage = -1;
        me.m_nHitState = 2;
        return;
    }
    const int p = RollGuardSkills(me);
    // A triggered guard replaces the computed damage, level and defence included, by a share of
    // the attack: p of 50 and an attack of 200 give 100.
    int d = (me.m_bGuard10110 || me.m_bGuard11110)
                ? TruncDamage(static_cast<float>(p) / 100.0f * static_cast<float>(e.m_nAttack))
                : TakeHitDamage(e, Level(), Defence(), true);
    d = TruncDamage(g_MyInfoState.GetDamageTakenFactor(false) * static_cast<float>(d));
    d = effstep::SpreadDamage(d, false);
    if (stage.IsPvPAllowed(nullptr)) d -= g_nPvPDamageCut;
    d = ApplyKindFactor(me, e, d);
    if (d <= 0) d = 1;
    me.m_nHitDamage = OnWomField() ? -1 : d;
    TakeHitMarks(e, me);
    me.m_nHitPlayerId = e.m_nServerId;
    me.m_nHitState = 2;
    me.SetHitAttack(e.m_nSkillId, e.m_bySkillLevel);
    SkillCondition(e, me, d, true);
}

void OrdinarySkillHit(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me) {
    if (Evaded(Roll100())) {
        me.SetHitDamage(-1);
        me.m_nHitState = 0;
        me.m_nSentHitState = 0;
        FaceAttacker(e, me);
        return;
    }
    DeveloperLine(1062012, e.m_nAttack);
    int d = TakeHitDamage(e, Level(), Defence(), false);
    d = TruncDamage(g_MyInfoState.GetDamageTakenFactor(true) * static_cast<float>(d));
    if (stage.IsPvPAllowed(nullptr)) d -= g_nPvPDamageCut;
    // A value the cut took below 0 skips the spread; the floor of 1 further down raises what is
    // still 0 or less.
    if (d >= 0) d = effstep::SpreadDamage(d, false);
    d = ApplyKindFactor(me, e, d);
    if (e.m_nKind < 8000 || e.m_nKind > 8999)
        d = CalcAttributeDamage(d, e.m_byAttribute, e.m_byAttributeLevel, g_MyInfoState.m_Combat.byAttrKind,
                                g_MyInfoState.m_Combat.byAttrLevel);
    if (d <= 0) d = 1;
    DeveloperLine(1062013, d);
    // A value of 50 makes b 0.5; with m_nSkillHitBonus at 2, a hit of 100 gains 100. It is added
    // after the developer line, which therefore shows the damage without it.
    const double b = CasterClassValue(e, 1) / 100.0;
    if (me.m_nSkillHitBonus > 0 && b > 0.0 &&
        IsOneOfDamage(e.m_nSkillId, {10604, 10607, 10610, 13601, 13606, 13609, 31602, 31605, 31608, 32602, 32605, 32608,
                               51605, 52605}))
        d += TruncDamage(b * me.m_nSkillHitBonus * d);
    if (OnWomField()) {
        me.SetHitDamage(-1);
        FaceAttacker(e, me);
    } else {
        me.SetHitDamage(d);
    }
    TakeHitMarks(e, me);
    me.m_nHitPlayerId = e.m_nServerId;
    me.m_nHitState = 0;
    me.m_nSentHitState = 0;
    if (!me.m_bPulled) FaceAttacker(e, me);
    me.SetHitAttack(e.m_nSkillId, e.m_bySkillLevel);
    RollReactions(me);
    SkillCondition(e, me, d, false);
}

}  // namespace

void HitLocalPlayerBySkill(MyStage& stage, jObject_Effect& e) {
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    if (!me || !me->m_bActive) return;
    // At equal x only direction -1 counts as facing. A player in state 1 with the back to the
    // effect takes the ordinary hit.
    const bool faces =
        (me->GetX() < e.GetX() && me->GetDirection() == 1) || (me->GetX() >= e.GetX() && me->GetDirection() == -1);
    if (me->m_nHitState == 1 && faces)
        GuardedSkillHit(stage, e, *me);
    else
        OrdinarySkillHit(stage, e, *me);
}

void HitLocalPetBySkill(MyStage&, jObject_Effect& e) {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    if (!pet || !pet->m_bShow || !pet->m_bActive || !TestEffectHitObject(&e, pet) || !pet->IsAttackable()) return;
    // Counted before the evasion roll, so an evaded hit is counted as well.
    CountHit(e, pet->m_nServerId);
    if (pet->m_nEvasion.Get() >= Roll100()) {
        pet->m_nDamage.Set(-1);
        return;
    }
    int d = TakeHitDamage(e, pet->GetLevel(), pet->m_nStatN.Get(), false);
    if (d >= 0) d = effstep::SpreadDamage(d, false);
    // The pet takes a fifth, cut down: 23 gives 4, and 3 gives 0, which is raised to 1.
    d /= 5;
    pet->m_nDamage.Set(d < 1 ? 1 : d);
}
