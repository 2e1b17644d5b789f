// The result of a hit in player combat as the hit player's client worked it out, applied to the
// hit player here (the local player or another): its hit reaction, push and hit time by the map,
// the numbers and effects, the burst of items, the condition and the counter strikes it may
// answer with.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "features/CGtEvent.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "platform/Crt.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerHits.h"
#include "core/MatchState.h"
#include "features/CPvpLeague.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

using namespace peer;

// File-local names in their own namespace: the folder compiles in batches.
namespace peerdamage {

// One decoded hit message. k picks the reaction in HitPath: 1 to 74 light, 75 and up heavy, 0 no
// hit reaction, -1 a miss, -2 a reaction without numbers. A non-zero amount can divert the hit to
// AmountPath, and k then only feeds the condition and the counter strikes.
struct Hit {
    int32_t k;
    int8_t code;
    int32_t skill, amount;
    uint8_t flags;
    int32_t attacker;
    int8_t level;
    int32_t roll, attackRoll;
    int16_t word;
    int32_t secondStyle, secondValue;
    uint8_t selector[3];
    uint8_t womField;
    int32_t gradeA, gradeB;
};

// The offsets match those ReportOwnDamage writes for the same message (16 damage, 22 code, 24
// skill, 28 amount, 40 level, 64 to 66 selectors), so a change here must be made there too. The
// code byte is read as signed: 200 arrives as -56, and ConditionStep rejects it as below 1.
Hit Read(const uint8_t* d) {
    Hit h{};
    h.k = PeerField<int32_t>(d, 16);
    h.code = static_cast<int8_t>(d[22]);
    h.skill = PeerField<int32_t>(d, 24);
    h.amount = PeerField<int32_t>(d, 28);
    h.flags = d[32];
    h.attacker = PeerField<int32_t>(d, 36);
    h.level = static_cast<int8_t>(d[40]);
    h.roll = PeerField<int32_t>(d, 44);
    h.attackRoll = PeerField<int32_t>(d, 48);
    h.word = PeerField<int16_t>(d, 52);
    h.secondStyle = PeerField<int32_t>(d, 56);
    h.secondValue = PeerField<int32_t>(d, 60);
    for (int i = 0; i < 3; ++i) h.selector[i] = d[64 + i];
    h.womField = d[67];
    h.gradeA = PeerField<int32_t>(d, 68);
    h.gradeB = PeerField<int32_t>(d, 72);
    return h;
}

// --- the hit time: a base by the map the field server last sent the player to, times the
// factor the first set selector picks ---

enum class Class { kLight, kHeavy, kMiss, kSpecial };

bool FieldPvpStages() { return (g_nFieldTheme == 10 || g_nFieldTheme == 110) && g_nFieldStage >= 63 && g_nFieldStage <= 67; }
bool FieldQuickStages() {
    return ((g_nFieldTheme == 10 || g_nFieldTheme == 110) && g_nFieldStage == 68) || g_nFieldTheme == 102;
}
bool FieldWarStages() { return g_nFieldTheme == 10 && g_nFieldStage >= 31 && g_nFieldStage <= 38; }
bool Struck(Class c) { return c == Class::kLight || c == Class::kHeavy; }

// The first matching rule wins. Outside a team match, a heavy hit on a field war stage therefore
// gives 32 even while the match state is active, because the 80 is tested later.
int BaseOf(jObject_MyPlayer&, Class c, const Hit& h) {
    if (g_nTeamMatchState == 2 || CTeamMatch::IsMatchMap(0)) return 20;
    if (FieldPvpStages()) return 32;
    if (FieldQuickStages()) return 8;
    if (Struck(c) && FieldWarStages()) return 32;
    if (c == Class::kHeavy && IsMatchStateActive()) return 80;
    if (c == Class::kMiss && h.womField) return 8;
    return 40;
}
// For another player the heavy match rule comes first, so a heavy hit on theme 10, stage 65 gives
// 80 when nState is 1 and 45 otherwise. The order differs from the local player's, so the two
// lists cannot be merged as they stand.
int BaseOf(jObject_Player&, Class c, const Hit& h) {
    if (c == Class::kHeavy && g_MatchState.nState == 1) return 80;
    if (FieldPvpStages()) return 45;
    if (FieldQuickStages()) return 8;
    if (Struck(c) && FieldWarStages()) return 32;
    if (c == Class::kMiss && h.womField) return 8;
    return 60;
}

// The lowest set selector wins and the rest are ignored: 0, 1, 1 gives m_nHitTimeFactor2. With
// none set the factor is 1 and the base time stands.
template <typename P>
int Factor(P& p, const Hit& h) {
    const int16_t factors[3] = {p.m_nHitTimeFactor1, p.m_nHitTimeFactor2, p.m_nHitTimeFactor3};
    for (int i = 0; i < 3; ++i)
        if (h.selector[i]) return factors[i];
    return 1;
}

template <typename P>
void SetHitTime(P& p, const Hit& h, int base) {
    p.SetCountdown(base * Factor(p, h));
}
template <typename P>
void HitTime(P& p, const Hit& h, Class c) {
    SetHitTime(p, h, BaseOf(p, c, h));
}

// --- numbers ---

uint8_t LightVariant(jObject_MyPlayer&, const Hit& h) { return h.gradeB == 2 ? 4 : h.gradeA == 2 ? 2 : 0; }
// gradeB is tested before gradeA, so with both at 2 the result is 2. The values 2 and 4 are
// swapped against LightVariant, which is why the light and heavy hits need separate functions.
uint8_t HeavyVariant(jObject_MyPlayer&, const Hit& h) { return h.gradeB == 2 ? 2 : h.gradeA == 2 ? 4 : 0; }

float AwayFromFacing(jObject& p, float v) { return p.GetDirection() == 1 ? -v : v; }

void Second(jObject& p, const Hit& h) {
    if (h.secondValue > 0) HitNumber(p, h.secondStyle, h.secondValue, AwayFromFacing(p, 10.0f), -10.0f, 0);
}

// A k below 2 gets variant 0 whatever the grades. That covers a hit of 1 and also the -1 and -2
// that reach the heavy branch while the match state is active.
void StruckNumbers(jObject_MyPlayer& me, const Hit& h, Class c, int k) {
    const uint8_t variant = k >= 2 ? (c == Class::kLight ? LightVariant(me, h) : HeavyVariant(me, h)) : 0;
    HitNumber(me, 1, k, 0.0f, -10.0f, variant);
    Second(me, h);
}
// On the match field a light hit shows its number on every struck player, while a heavy hit's
// number and the second number appear on the focus only. Elsewhere, style 0 on a light hit tells
// the local player's own hits from those of others, which use style 1.
void StruckNumbers(jObject_Player& p, const Hit& h, Class c, int k) {
    const bool match = OnMatchField(), focus = IsFocus(p);
    const bool byMe = h.attacker == g_nMyPlayerIndex;
    if (c == Class::kLight) {
        HitNumber(p, match && focus ? 1 : byMe ? 0 : 1, k, 0.0f, -10.0f, 0);
    } else if (!match) {
        HitNumber(p, 0, k, 0.0f, -10.0f, h.gradeA == 2 ? 3 : h.gradeB == 2 && byMe ? 1 : 0);
    } else if (focus) {
        HitNumber(p, 0, k, 0.0f, -10.0f, 0);
    }
    if (!match || focus) Second(p, h);
}

// On the match maps another player's guarded and amount numbers show for the focus only.
bool ShowsOwnNumbers(jObject_MyPlayer&) { return true; }
bool ShowsOwnNumbers(jObject_Player& p) { return !OnMatchField() || IsFocus(p); }
int GuardStyle(jObject_MyPlayer&) { return 1; }
int GuardStyle(jObject_Player&) { return 0; }
uint8_t GuardVariant(jObject_MyPlayer&, const Hit& h) { return h.gradeB == 2 ? 2 : h.gradeA == 2 ? 4 : 0; }
uint8_t GuardVariant(jObject_Player&, const Hit& h) { return h.gradeA == 2 ? 3 : h.gradeB == 2 ? 1 : 0; }

// --- the three paths ---

template <typename P>
void GuardedPath(P& p, const Hit& h) {
    if (h.k == -1) {
        HitEffect(p, 2102);
    } else {
        if (ShowsOwnNumbers(p)) {
            const uint8_t variant = GuardVariant(p, h);
            HitNumber(p, GuardStyle(p), h.k, AwayFromFacing(p, 8.0f), -10.0f, variant);
            if (h.secondValue > 0) HitNumber(p, h.secondStyle, h.secondValue, 0.0f, -10.0f, variant);
        }
        HitEffect(p, PlainHitKind());
    }
    // The guard does not go through BaseOf, but the selector's factor still applies: 20 with a
    // factor of 2 gives 40. Zeroing the knock-back afterwards keeps a value left by an earlier hit
    // from surviving the guard.
    SetHitTime(p, h, FieldQuickStages() ? 20 : 40);
    SetKnockBackOf(p, 0);
}

template <typename P>
void AmountPath(P& p, const Hit& h) {
    // Both draws come before the visibility test, so a hidden number still uses up two random
    // values. They give a sideways speed of 1 to 8 and a vertical one of -1 to -10. This path sets
    // no action, knock-back or hit time.
    const int r1 = plat::Rand() % 8, r2 = plat::Rand() % 10;
    if (ShowsOwnNumbers(p))
        HitNumber(p, GuardStyle(p), h.amount, AwayFromFacing(p, static_cast<float>(r1 + 1)), -static_cast<float>(r2 + 1), 0);
}

void TakeKnockBack(jObject_MyPlayer& me, const Hit& h) {
    g_MyStage.CancelToggleSkills(false);
    me.SetKnockBack(h.k);
}
void TakeKnockBack(jObject_Player& p, const Hit& h) { p.m_nKnockBack = h.k; }

int16_t ClearedEffectKind(jObject_MyPlayer&) { return 1; }
int16_t ClearedEffectKind(jObject_Player&) { return 0; }

// The cut is taken of the hit's value: the local player's action change out of a hit reaction
// has cleared its knock-back by now.
template <typename P>
void CutKnockBack(P& p, int k) {
    if (p.m_bDamageCut) SetKnockBackOf(p, CutDamage(k));
}

// The still motion after a hit without knock-back: another player keeps a hit reaction running.
bool KeepsReaction(jObject_MyPlayer&) { return false; }
bool KeepsReaction(jObject_Player& p) { return p.GetAction() == 15 || p.GetAction() == 16; }

// The light hit's effects: the local player two of 2001/2002, another player one, none for
// codes 66 and 67.
void LightEffects(jObject_MyPlayer& me, const Hit&) {
    HitEffect(me, PlainHitKind());
    HitEffect(me, PlainHitKind());
    HitEffect(me, 2102);
}
void LightEffects(jObject_Player& p, const Hit& h) {
    if (h.code == 66 || h.code == 67) return;
    HitEffect(p, PlainHitKind());
    HitEffect(p, 2102);
}

// The miss mark: the local player's not for skills 31302 and 32302; another player's for every
// skill, on the match maps for the focus only.
bool ShowsMissMark(jObject_MyPlayer&, const Hit& h) { return h.skill != 31302 && h.skill != 32302; }
bool ShowsMissMark(jObject_Player& p, const Hit&) { return !OnMatchField() || IsFocus(p); }

void SkillEffect(jObject& p, int32_t skill) {
    struct Row {
        int first, last, kind;
    };
    // The range and the remainder work together: 21105, 21205 and so on up to 21605 match the
    // first row, while 21206 lies in its range but leaves 6 and matches nothing.
    constexpr Row kRows[] = {{21105, 21605, 2745}, {22105, 22605, 2746}, {23105, 23505, 2754}};
    for (const Row& r : kRows) {
        if (skill < r.first || skill > r.last || skill % 100 != 5) continue;
        if (jObject_Effect* e = g_MyStage.CreateCharEffect(p.m_nServerId, r.kind, HitWhole(p.GetX()), HitWhole(p.GetY()),
                                                           1, p.m_byLayer, 0, 1))
            e->m_nOwnerId = p.m_nServerId;
        return;
    }
}

// An attacker of -1 leaves speed unused, so such a hit can play its reaction without starting a
// push.
template <typename P>
void Push(P& p, const Hit& h, float speed) {
    if (h.attacker == -1)
        PushOff(p);
    else
        PushBy(p, speed);
}

template <typename P>
void HitPath(P& p, const Hit& h) {
    TakeKnockBack(p, h);
    // The word must be stored before ConditionStep runs, because the condition table reads its bit
    // 7 to choose the alternate effect. With that bit set, code 4 shows 2547 in place of 2110.
    p.m_sConditionWord = h.word;
    ElementHit(p, h.word);
    if (p.m_bStealth == 3 && (p.m_nSkillID == 31210 || p.m_nSkillID == 32210 || p.m_nSkillID == 33103)) p.m_bStealth = 0;
    ClearAttackState(p);
    p.m_chSkillSpawnMode = 0;
    p.m_nHitState = 0;
    p.m_sSkillEffectKind = ClearedEffectKind(p);
    p.m_sSkillTargetEffectKind = 0;
    // The branch is chosen by the value read back from the player, not by h.k. This local copy
    // also outlives CutKnockBack, which changes the stored value only, so the numbers below show
    // the uncut hit.
    const int k = KnockBackOf(p);
    const bool match = IsMatchStateActive();
    if (k == 0 && p.m_nHitState == 0) {
        PushOff(p);
        const int jump = JumpKind(p);
        if ((jump == 1 || jump == 6) && p.m_fMaxSpeed > 0.0f)
            p.ChangeAction(4);
        else if (!KeepsReaction(p))
            MotionAfterHit(p);
    } else if (k >= 1 && k <= 74) {
        HitTime(p, h, Class::kLight);
        p.ChangeAction(h.code == 66 ? 16 : 15);
        Push(p, h, 6.0f);
        CutKnockBack(p, k);
        LightEffects(p, h);
        StruckNumbers(p, h, Class::kLight, k);
        SkillEffect(p, h.skill);
    } else if (k >= 75 || (k <= 0 && match)) {
        // This test stands before those for -1 and -2, so while the match state is active both
        // values take the heavy reaction and its hit time. The miss branch is reached only outside
        // it.
        HitTime(p, h, Class::kHeavy);
        p.ChangeAction(16);
        Push(p, h, 8.0f);
        CutKnockBack(p, k);
        HitEffect(p, 2003);
        HitEffect(p, 2013, 60);
        HitEffect(p, 2102);
        StruckNumbers(p, h, Class::kHeavy, k);
        SkillEffect(p, h.skill);
    } else if (k == -1) {
        PushOff(p);
        HitTime(p, h, Class::kMiss);
        SetKnockBackOf(p, 0);
        // A set womField makes the miss silent, with neither effect nor mark, and in BaseOf it can
        // also shorten the hit time to 8.
        if (!h.womField) {
            HitEffect(p, 2102);
            if (ShowsMissMark(p, h)) HitNumber(p, 3, -1, 0.0f, -10.0f, 0);
        }
    } else if (k == -2) {
        HitTime(p, h, Class::kSpecial);
        p.ChangeAction(15);
        Push(p, h, 6.0f);
        HitEffect(p, PlainHitKind());
        HitEffect(p, 2102);
    }
    // A hit of 0 ends here, so its flags cause neither the item burst nor the lift.
    if (k == 0 && p.m_nHitState == 0) return;
    const double x = p.GetX(), y = p.GetY();
    if (h.flags & 1) {
        // Each of the three items gets its own offset: x from -80 to +79 and y from -99 to +50
        // around the player.
        for (int i = 0; i < 3; ++i) {
            const int r1 = plat::Rand() % 150, r2 = plat::Rand() % 160;
            SpawnBurstItem(9900003, x - 80 + r2, y + 50 - r1, p.m_nServerId);
        }
    }
    // The lift comes after the branch's push and sets m_fAccel to 15. ConditionStep runs later
    // still, so a push from code 6, 38 or 66 can replace that value.
    if (h.flags & 2) {
        p.SetSpeed(-30.0f);
        p.m_fAccel = 15.0f;
        p.SetPos(x, y - 1.0);
    }
}

// --- the condition and the counter strikes ---

bool InGuardStance(jObject_MyPlayer& me) { return me.m_nMotionState == 15 && me.m_nSkillID == 31401; }
bool InGuardStance(jObject_Player& p) { return p.m_nMotionState == 15 && p.m_nSkillID == 31401; }

// The codes that take the defence column's time and effect; the others the condition column's.
bool DefenceColumn(int code) { return code == 4 || code == 5 || code == 11 || code == 16 || code == 17; }
// The local player is pushed by 51403 only at levels 1-20.
bool PushAllowed(jObject_MyPlayer&, const Hit& h) { return !(h.code == 6 && h.skill == 51403 && (h.level < 1 || h.level > 20)); }
bool PushAllowed(jObject_Player&, const Hit&) { return true; }

// Misses, zero hits and a guarding player take no condition. The test uses the message's k, so a
// damage cut that lowers the stored knock-back does not prevent one.
template <typename P>
void ConditionStep(P& p, const Hit& h) {
    if (h.k < 1 || InGuardStance(p) || h.code < 1 || h.code > 67 || h.code == 37) return;
    // A locked player stores 0. That code has no row in the condition table, so the call below
    // then sets neither time nor effect.
    p.m_chCondition = p.m_nLockState > 0 ? 0 : static_cast<uint8_t>(h.code);
    // The duration is left unset here. It is read only for code 5 in the condition column, and
    // DefenceColumn sends code 5 to the other one.
    PeerCondition c;
    c.column = DefenceColumn(p.m_chCondition) ? PeerCondition::kDefence : PeerCondition::kCondition;
    c.code = p.m_chCondition;
    c.skill = h.skill;
    c.level = h.level;
    // Code 11 uses this value as its strength with a floor of 25: a k of 10 gives 25, a k of 60
    // stays 60.
    c.value = h.k;
    if (PushAllowed(p, h)) g_MyStage.ApplyCondition(&p, c);
    // The mirror copies the ticks and value that ApplyCondition has just set, so it has to follow
    // that call. It also runs when PushAllowed refused the push, since the code itself was stored.
    MirrorCondition(p);
}

struct Strike {
    int32_t skill;
    int slot;     // in the counter-strike levels: 31507, 32507, 33506
    int faction;  // the local player's
    int row;      // of the chance
    int16_t kind;
};
constexpr Strike kStrikes[] = {{32507, 1, 1, 3, 1455}, {31507, 0, 0, 3, 1430}, {33506, 2, 2, 2, 1877}};

// Despite its name, m_bCounterReady holds a level per slot, and CounterStrikes accepts it only
// from 1 to kSkillLevels.
int StrikeLevel(jObject_MyPlayer& me, int slot) { return me.m_bCounterReady[slot]; }
int StrikeLevel(jObject_Player& p, int slot) { return p.m_achCounterLevel[slot]; }
bool FactionAllows(jObject_MyPlayer& me, const Strike& s) { return me.m_nFaction == s.faction; }
bool FactionAllows(jObject_Player&, const Strike&) { return true; }

void TestLine(jObject_MyPlayer&, int roll, int threshold, int level) {
    char text[96];
    std::snprintf(text, sizeof text, " random ->>> %d  <=  %d Level -> %d", roll, threshold, level);
    g_SystemMsg.AddMsg(std::u16string(text, text + std::char_traits<char>::length(text)), 50, 255, 50, 1600);
}
void TestLine(jObject_Player&, int roll, int threshold, int level) {
    char text[96];
    std::snprintf(text, sizeof text, " random User ->>> %d  <=  %d Level -> %d", roll, threshold, level);
    g_SystemMsg.AddMsg(std::u16string(text, text + std::char_traits<char>::length(text)), 50, 100, 50, 1600);
}

void ArmStrike(jObject_MyPlayer& me, const Strike& s, int level, const Hit&) {
    // Row 1 is a percentage of a fresh attack roll, cut to a whole number: 150 percent of a roll
    // of 201 gives 301.
    const double damage = SkillRowValue(s.skill, 1, level) / 100.0 * g_MyInfoState.RollAttackDamage(false);
    me.SetAttackDamage(static_cast<int>(std::trunc(damage)));
    if (s.skill == 33506) me.m_fSkillValue = SkillRowValue(s.skill, 2, level);
    me.m_cParticleSpeed = static_cast<int8_t>(s.slot);
}
// Another player's strike scales the attack roll carried in the message instead of rolling here,
// so the amount follows from what was sent.
void ArmStrike(jObject_Player& p, const Strike& s, int level, const Hit& h) {
    p.m_nSkillAttackValue = WholePart(static_cast<float>(std::trunc(SkillRowValue(s.skill, 1, level) / 100.0 * h.attackRoll)));
    p.m_chCounterSlot = static_cast<uint8_t>(s.slot);
}

// The loop does not stop at the first success. The local player's faction fits at most one row,
// but for another player several may succeed, and the later row overwrites the skill, level and
// damage of the earlier one.
template <typename P>
void CounterStrikes(P& p, const Hit& h) {
    if (h.k <= 0) return;
    for (const Strike& s : kStrikes) {
        const int level = StrikeLevel(p, s.slot);
        if (level < 1 || level > kSkillLevels || !FactionAllows(p, s)) continue;
        const SkillDataRec* rec = g_M000011Tbl.Find(s.skill);
        if (!rec) continue;
        const float threshold = SkillRowValue(s.skill, s.row, level);
        // The line is printed before the roll is compared, so failed chances show as well.
        if (g_nAccountGrade == 1 || g_nAccountGrade == 2) TestLine(p, h.roll, WholePart(threshold), level);
        // The roll succeeds when it is at or below the threshold: 30 against 30.0 arms the strike,
        // 31 does not.
        if (!(static_cast<float>(h.roll) <= threshold)) continue;
        p.m_byRangeStep = 3;
        p.m_sSkillEffectKind = s.kind;
        p.m_sSkillTargetEffectKind = 0;
        p.m_chSkillSpawnMode = 1;
        p.m_chSkillTargetCount = std::min<uint8_t>(rec->byHitCount, 6);
        p.m_nSkillID = s.skill;
        p.m_chSkillLevel = static_cast<int8_t>(level);
        ArmStrike(p, s, level, h);
        p.m_bCounterPending = 1;
    }
}

// --- the two branches ---

bool IgnoresHits(jObject_MyPlayer& me) {
    const int32_t s = me.m_nSkillID;
    return me.GetAction() == 18 && (s == 10308 || s == 11308 || s == 13309 || s == 14309);
}

template <typename P>
void Paths(P& p, const Hit& h, bool amountOnAny) {
    if (InGuardStance(p)) {
        GuardedPath(p, h);
    } else if ((!p.m_bHitGuard1 && !p.m_bHitGuard2) || h.code == 6) {
        // The local player takes any non-zero amount as an amount, another player only a positive
        // one. An amount of -5 shows as a number on the local player but sends another player
        // through HitPath.
        if (amountOnAny ? h.amount != 0 : h.amount > 0)
            AmountPath(p, h);
        else
            HitPath(p, h);
    } else if (h.amount >= 1) {
        AmountPath(p, h);
    } else {
        GuardedPath(p, h);
    }
    ConditionStep(p, h);
    // This must follow both steps above. HitPath clears the spawn mode and effect kind that an
    // armed strike sets, and ConditionStep checks m_nSkillID for the guard stance, which a strike
    // overwrites.
    CounterStrikes(p, h);
    EndPushByNoPush(p, 4);
}

void ApplyToMe(jObject_MyPlayer& me, const Hit& h) {
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3 && (h.selector[0] || h.selector[1] || h.selector[2]))
        g_SystemMsg.AddMsg(GetStringText(1090001), 255, 0, 128, 1600);
    // An ignored hit leaves before Paths, so it brings no condition and no counter strike either.
    if (IgnoresHits(me)) return;
    Paths(me, h, true);
}

// Another player's effect of 31211 or 32211 bound to it by someone else starts.
void StartBoundEffect(const jObject_Player& p) {
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* e = g_pProject->GetEffect(i);
        if (!e || !e->m_bActive || (e->m_nKind != 1492 && e->m_nKind != 1493)) continue;
        // Only an effect still in action 0 qualifies, so one already started is not restarted. The
        // search ends at the first match, and a second hit can start the next one.
        if (e->m_nServerId != p.m_nServerId || e->m_nOwnerId == p.m_nServerId || e->GetAction() != 0) continue;
        e->Timer() = 0;
        e->ChangeAction(1);
        return;
    }
}

void ApplyToOther(jObject_Player& p, const Hit& h) {
    for (int i = 0; i < 3; ++i) p.m_abHitTimeSelector[i] = h.selector[i];
    Paths(p, h, false);
    if (h.skill == 31211 || h.skill == 32211) StartBoundEffect(p);
}

}  // namespace peerdamage

void MyStage::ApplyPlayerDamage(const uint8_t* d) {
    using namespace peerdamage;
    const Hit h = Read(d);
    PeerTarget t = SelectPeerTarget(DatagramId(d), PeerField<int32_t>(d, 12), true);
    if (t.me) {
        ApplyToMe(*t.me, h);
    } else if (jObject_Player* p = t.other) {
        // With the arena group check on, a hit on a player of another group is dropped whole.
        // Without a local player there is no group to compare, and the hit is applied.
        if (g_bArenaGroupCheck && IsLeagueArenaMap2() && (g_pMyPlayer && p->m_nArenaGroup != g_pMyPlayer->m_nArenaGroup))
            return;
        ApplyToOther(*p, h);
    }
}
