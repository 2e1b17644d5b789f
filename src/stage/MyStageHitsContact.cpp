// A character's skill effect touching the local player: the contact gate, the skill's reaction
// (sparks and follow-ups), the rules that end or stop the effect, the hit record and the way on
// to the damage step. Every way out ends with the pet step.
#include <algorithm>
#include <iterator>

#include "core/PlayerIndex.h"
#include "features/CWhisperOfMonster.h"
#include "features/minigame/CMiniGame.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageHitsGate.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

int TruncContact(double v) { return static_cast<int>(v); }

template <size_t N>
bool InContact(const int32_t (&list)[N], int32_t v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// --- the skill's reaction --------------------------------------------------------------------

enum class SparkWhen : uint8_t { Always, OfKind, HitsLeftNotAimedAtMe };
struct SparkRow {
    int32_t skill;
    SparkWhen when;
    int32_t kind;    // for OfKind
    int32_t sprite;  // effect id of the spark's sprite and motion
    int8_t action;
    int8_t tag;
    bool atPlayerX;  // x from the local player (y stays the effect's)
    bool flat;       // angle 0 instead of the effect's
};
// RunReaction stops at the first row of a skill, so a second row for the same skill would never be
// reached.
constexpr SparkRow kSparks[] = {
    {10203, SparkWhen::HitsLeftNotAimedAtMe, 0, 2033, 0, 0, false, true},
    {11104, SparkWhen::HitsLeftNotAimedAtMe, 0, 2033, 0, 0, false, true},
    {10303, SparkWhen::OfKind, 1211, 2035, 0, 0, false, false},
    {11303, SparkWhen::OfKind, 1211, 2035, 0, 0, false, false},
    {10304, SparkWhen::OfKind, 1213, 2036, 0, 0, false, false},
    {11304, SparkWhen::OfKind, 1213, 2036, 0, 0, false, false},
    {10306, SparkWhen::OfKind, 1219, 2039, 0, 0, true, false},
    {11306, SparkWhen::OfKind, 1219, 2039, 0, 0, true, false},
    {10307, SparkWhen::OfKind, 1221, 1221, 0, 0, true, false},
    {11307, SparkWhen::OfKind, 1221, 1221, 0, 0, true, false},
    {10505, SparkWhen::Always, 0, 2524, 0, 0, false, false},
    {10512, SparkWhen::Always, 0, 1338, 1, 1, false, false},
    {11512, SparkWhen::Always, 0, 1338, 1, 1, false, false},
    {13506, SparkWhen::Always, 0, 2724, 0, 0, true, false},
    {32502, SparkWhen::Always, 0, 1451, 1, 1, false, false},
    {32504, SparkWhen::Always, 0, 2537, 1, 0, false, false},
};

bool SparkApplies(const SparkRow& r, const jObject_Effect& e, const jObject_MyPlayer& me) {
    switch (r.when) {
    case SparkWhen::Always: return true;
    case SparkWhen::OfKind: return e.m_nKind == r.kind;
    // The hit in progress is already taken off the count: an effect that arrives with 1 is at 0
    // here and gives no spark.
    case SparkWhen::HitsLeftNotAimedAtMe: return e.m_byHitCount > 0 && e.m_nTargetId != me.m_nServerId;
    }
    return false;
}

void EmitSpark(const SparkRow& r, jObject_Effect& e, jObject_MyPlayer& me) {
    if (!g_pParticleManager) return;
    const double x = r.atPlayerX ? me.GetX() : e.GetX();
    g_pParticleManager->AddEffect(1015, GetEffectSprite(r.sprite), GetEffectMotion(r.sprite), r.action,
                                  static_cast<float>(x), static_cast<float>(e.GetY()), 1, 0.0f, e.GetMapLayer(), false,
                                  r.tag, 0.0f, 0.0f, r.flat ? 0.0f : e.GetAngle(), 1.0f, e.GetDirection(), false);
}

constexpr int32_t kCompanionKindsContact[] = {1791, 1793, 1794, 1795};

void RunReaction(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me) {
    const int32_t skill = e.m_nSkillId;
    for (const SparkRow& r : kSparks) {
        if (r.skill != skill) continue;
        if (SparkApplies(r, e, me)) EmitSpark(r, e, me);
        // A listed skill is done here even when its spark did not apply; the branches below serve
        // skills without a row.
        return;
    }
    if (skill == 33301 && e.m_nKind == 1776) {
        CastFollowUp1777(stage, e);
    } else if (skill == 33306) {
        stage.CreateCharEffect(-1, 2635, TruncContact(me.GetX()), TruncContact(me.GetY()) - 30, 1, me.m_byLayer, 0, 1);
    } else if (skill == 33310) {
        stage.CreateCharEffect(-1, 2640, TruncContact(e.GetX()), TruncContact(e.GetY()), 1, e.GetMapLayer(), 0, 1);
        // The effect ends at the touch only for these kinds, and only if it carries the local
        // player's index or FindPlayerOf finds its player.
        if (InContact(kCompanionKindsContact, e.m_nKind) && (e.m_nServerId == g_nMyPlayerIndex || jProject::FindPlayerOf(&e)))
            e.m_bActive = false;
    } else if ((skill == 33504 || skill == 33511) && e.GetAction() != 1) {
        e.ChangeAction(1);
    }
}

// --- the ending rules ---------------------------------------------------------------------------

// Projectiles that end on the player, unless their skill lets them fly on.
bool IsProjectileKind(int32_t k) {
    // Parity matters: between 1166 and 1200 only even kinds count, between 10001 and 10999 only
    // odd ones, so 1168 and 10003 do while 1167 and 10002 do not.
    return (k >= 1121 && k <= 1134) || (k >= 1160 && k <= 1162) || (k >= 1166 && k <= 1200 && k % 2 == 0) ||
           k == 1403 || k == 1917 || k == 1925 || (k >= 10001 && k <= 10999 && k % 2 == 1);
}
constexpr int32_t kFlyOnSkills[] = {10503, 13502, 10511, 13509, 33109};
// T1 and T3: the timer ends; T2 and T4: the timer ends and the impact action starts.
constexpr int32_t kTimerEndsT1[] = {1421, 1423, 1426, 1428, 1450, 1453, 1454, 1631, 1635, 1641,
                                    1645, 1664, 1671, 1675, 1676, 1678, 1682, 1683, 1746, 1820,
                                    1821, 1822, 1828, 1835, 1836, 1844, 1845, 1847, 1849, 1855};
// These three also stand in the first timer list, so their timer is cleared twice to no further
// effect; what this list adds is the action.
constexpr int32_t kImpactT2[] = {1428, 1454, 1822};
constexpr int32_t kTimerEndsT3[] = {1494, 1495, 1533, 1534, 1568, 1569, 1570, 1587, 1593, 1782, 1783};
constexpr int32_t kImpactT4[] = {1580, 1581, 1582, 1583, 1606, 1607, 1608, 1609, 1610, 1611};
constexpr int32_t kSnapKinds[] = {8001, 8017, 8019};
constexpr int32_t kFadeKinds[] = {1496, 1497, 1632, 1636};
constexpr int32_t kStayOnPlayer[] = {1218, 1644, 1875, 1882};

// Rules 1-3 of the first pass, which the second pass runs again.
void EndProjectileAndTimers(jObject_Effect& e) {
    if (IsProjectileKind(e.m_nKind)) {
        // 33109 is among the fly-on skills as well, so it changes action here and stays active.
        if (e.m_nSkillId == 33109 && e.GetAction() != 1) e.ChangeAction(1);
        if (!InContact(kFlyOnSkills, e.m_nSkillId)) {
            e.Timer() = 0;
            e.m_bActive = false;
        }
    }
    if (InContact(kTimerEndsT1, e.m_nKind)) e.Timer() = 0;
    if (InContact(kImpactT2, e.m_nKind)) {
        e.Timer() = 0;
        e.ChangeAction(1);
    }
}

void RunEndingRules(jObject_Effect& e, jObject_MyPlayer& me) {
    const int32_t kind = e.m_nKind;
    EndProjectileAndTimers(e);
    // Needing action 0 keeps this to the first contact, since the action is 1 afterwards. Speed
    // and fading are cleared and alpha is set to 255, so that the effect stands still and opaque.
    if (InContact(kSnapKinds, kind) && e.GetAction() == 0) {
        e.ChangeAction(1);
        e.Timer() = 0;
        e.m_fSpeed = 0.0f;
        e.m_bFade = 0;
        e.m_fFadeStep = 0.0f;
        e.m_fAlpha = 255.0f;
        if (kind == 8001) e.SetPos(me.GetX(), me.GetY() - 12.0);
    }
    if (InContact(kFadeKinds, kind)) {
        e.m_bFade = 1;
        e.m_fFadeStep = -30.0f;
    }
    if (InContact(kTimerEndsT3, kind)) e.Timer() = 0;
    if (InContact(kImpactT4, kind)) {
        e.Timer() = 0;
        e.ChangeAction(1);
    }
    // Zero and below both count as spent: a count of 1 comes here as 0, and one that was negative
    // on arrival was not lowered at all. This rule hides an effect with target kind 0 but does not
    // end it.
    if (e.m_byHitCount <= 0) {
        e.m_bShow = false;
        if (e.m_byTargetKind != 0 && !e.IsLingeringSkillKind()) e.m_bActive = false;
        // The skills that change action or fly on past the player when their hits ran out.
        SkillReactionsWhenSpent(e, me, kHitT);
    }
    // Run again after the spent-hit reactions, so a projectile without a fly-on skill leaves
    // inactive and with its timer at 0 whatever they did.
    EndProjectileAndTimers(e);
    // An effect aimed at the local player ends on contact even with hits left; the kinds in
    // kStayOnPlayer are only hidden.
    if (e.m_nTargetId == me.m_nServerId && e.m_byTargetKind != 0 && !e.IsLingeringSkillKind()) {
        e.m_bShow = false;
        if (!InContact(kStayOnPlayer, kind)) e.m_bActive = false;
    }
}

void RecordHit(jObject_Effect& e, int id) {
    if (e.m_nKind == 1849) return;
    // The id takes the first slot holding -1 and is cut to 16 bits; with no free slot it is
    // dropped. Duplicates are not looked for.
    for (int16_t& v : e.m_anHitPlayerIds)
        if (v == -1) {
            v = static_cast<int16_t>(id);
            return;
        }
}

// The contact gate; false when the effect goes straight on to the pet step.
bool Touches(jObject_Effect& e, jObject_MyPlayer& me, bool mayHit) {
    if (!me.IsHittable(false)) mayHit = false;
    // -1 stands for no party, so two characters without one do not pass as members of the same
    // party.
    if (e.m_nCasterPartyId == me.m_nPartyId && me.m_nPartyId != -1) mayHit = false;
    // A true result blocks the contact, whatever the method's name suggests.
    const bool guarded = g_WhisperOfMonster.CanAttack(e.m_WomForm.Get(), e.m_byWomSide, me.m_WomForm.Get(),
                                                           me.m_byWomSide, me.m_byWomFlag);
    if (e.m_nServerId == me.m_nServerId || !mayHit || guarded) return false;
    return TestEffectHitPlayer(&e, &me) != 0;
}

}  // namespace

void HitLocalPlayerByContact(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, bool mayHit) {
    if (me && Touches(e, *me, mayHit)) {
        // Set for kinds 1492 and 1493 that are still at action 0 and not aimed at the local
        // player: the contact then runs its reaction, ending rules and record but deals no skill
        // damage.
        bool harmless = false;
        if ((e.m_nKind == 1492 || e.m_nKind == 1493) && e.GetAction() == 0) {
            if (e.m_byTargetKind == 1 && e.m_nTargetId == g_nMyPlayerIndex) {
                e.Timer() = 0;
                e.ChangeAction(1);
            } else {
                harmless = true;
            }
        }
        // Lowered before the reaction, which reads what is left. A count of 0 still reacts and
        // drops to -1; from then on contacts skip this step.
        if (e.m_byHitCount >= 0) {
            --e.m_byHitCount;
            RunReaction(stage, e, *me);
        }
        RunEndingRules(e, *me);
        RecordHit(e, me->m_nServerId);
        // A running mini game takes the hit in place of the damage step, harmless or not.
        if (g_MiniGame.IsPlaying())
            MiniGameHit(stage, *me);
        else if (!harmless)
            HitLocalPlayerBySkill(stage, e);
    }
    // Reached without a local player too, and after the ending rules may have made the effect
    // inactive.
    HitLocalPetBySkill(stage, e);
}
