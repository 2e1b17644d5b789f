// The monster attack effects against the local player and the local pet: contact, the effect's
// reaction, the guarded and the ordinary hit with their overrides, the fixed conditions and the
// condition roll, the steps after the hit and the pet's share.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "core/AccountGrade.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"

// Returns 0, which the callers read as no contact, for a null argument and while there is no
// project or map, so they need no checks of their own.
int TestEffectHitPlayer(jObject_Effect* e, jObject_MyPlayer* player) {
    if (!e || !player || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyToAttack(g_pProject, e, player);
}

int TestEffectHitObject(jObject_Effect* e, jObject* object) {
    if (!e || !object || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyOverlapAll(g_pProject, e, object);
}

// Passes the effect's attack and bonus on with the victim's level and defence. The result can be
// negative, which the unguarded callers treat as a miss.
int TakeHitDamage(const jObject_Effect& e, int level, int defence, bool guarded) {
    return effstep::TakeHitDamage(e.m_nAttack, level, defence, e.m_byAttackBonus, guarded);
}

namespace charhits {

// Gives 1 to 100, so "roll <= p" passes p times in a hundred: 0 fails each time and 100 passes
// each time.
int Roll100() { return plat::Rand() % 100 + 1; }

int PercentOf(int value, int percent) {
    // In 64 bits: 120 % of a large maximum does not fit an int.
    const int64_t v = int64_t{value} * percent / 100;
    // The division drops the fraction: 60 % of 999 gives 599. The clamp keeps 120 % of
    // 2,000,000,000 at the largest int; a wrapped value could turn negative and read as a miss.
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

bool DeveloperNoHit() { return (g_nAccountGrade == 1 || g_nAccountGrade == 2) && g_bDevNoHit != 0; }

}  // namespace charhits

namespace {

using charhits::PercentOf;
using charhits::Roll100;

bool OneOfMonsterEffect(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool OnMap(int theme, int stage) { return g_nTheme == theme && g_nStage == stage; }
// While this holds, the ordinary hit takes 120 % of the maximum HP, the player isn't turned and
// the effect stays active after the contact.
bool ServerState1248(const jObject_Effect& e, const jObject_MyPlayer& me) {
    return e.m_nKind == 1248 && (me.m_byServerEffectState == 2 || me.m_byServerEffectState == 3);
}

// The kinds that change to action 1 when they hit; the player-only rows are left out for the pet.
struct ReactionRow {
    // Both ends belong to the range; a single kind has the same number twice.
    int32_t first, last;
    bool playerOnly;
};
constexpr ReactionRow kReactions[] = {
    {3002, 3002, false}, {3005, 3005, false}, {3019, 3019, false}, {3022, 3022, false}, {3036, 3036, false},
    {3044, 3044, false}, {3056, 3057, false}, {3088, 3088, false}, {3092, 3093, false}, {3095, 3095, false},
    {3104, 3104, false}, {3115, 3115, false}, {3150, 3150, true},  {3162, 3162, false}, {3164, 3164, false},
    {3230, 3230, false}, {3249, 3249, false}, {3257, 3257, false}, {3401, 3403, false}, {3417, 3418, false},
    {3421, 3421, false}, {3428, 3428, false}, {3462, 3462, false}, {3630, 3630, false}, {3753, 3753, false},
    {3819, 3819, false}, {3834, 3834, false}, {3848, 3848, false}, {3880, 3880, false}, {6401, 6403, false},
    {6408, 6408, false}, {6411, 6411, false}, {6413, 6413, false}, {6416, 6416, false}, {6420, 6420, false},
    {6422, 6422, false}, {6426, 6426, false}, {6452, 6452, false}, {6472, 6472, false}, {6493, 6493, false},
    {6494, 6498, true},  {6504, 6504, false}, {6506, 6509, false}, {6512, 6522, false}, {6524, 6524, false},
    {6527, 6527, false},
};

// The first row that holds the kind decides. Kind 6495 lies in 6494-6498, a player-only row, so it
// gives true for the player and false for the pet.
bool Reacts(int32_t kind, bool pet) {
    for (const ReactionRow& r : kReactions)
        if (kind >= r.first && kind <= r.last) return !(pet && r.playerOnly);
    return false;
}

// The conditions a hit starts at once, by the hit's condition kind or the effect kind.
struct FixedCondition {
    uint8_t triggerCondition;  // 0: only the kinds trigger the row
    int32_t kinds[3];          // 0 ends the list
    uint8_t condition;
    int16_t duration;
    int32_t attached;  // the effect kind shown on the player
};
// Order matters: the first row also matches by hit condition 25, so an effect of kind 3459 that
// carries 25 gets condition 25 and not 26.
constexpr FixedCondition kFixedConditions[] = {
    {25, {3490, 0, 0}, 25, 400, 2615},    {0, {3459, 0, 0}, 26, 200, 2113}, {0, {3472, 0, 0}, 1, 200, 2107},
    {0, {3446, 3468, 3491}, 11, 200, 2911}, {0, {3494, 0, 0}, 12, 400, 2912}, {0, {3484, 0, 0}, 8, 400, 2910},
};

const FixedCondition* FindFixedCondition(const jObject_Effect& e) {
    for (const FixedCondition& row : kFixedConditions) {
        if (row.triggerCondition != 0 && e.m_byHitExtra == row.triggerCondition) return &row;
        for (int32_t k : row.kinds)
            if (k != 0 && e.m_nKind == k) return &row;
    }
    return nullptr;
}

// The kinds whose condition always passes the chance.
constexpr int32_t kSureConditionKinds[] = {3300, 3836, 3454, 3455, 3459, 3800, 3446, 3468, 3472,
                                           3504, 3484, 3488, 3489, 3490, 3491, 3494, 3496};

// The particle blocks of kinds 3401-3403: the draws of one block go f2, f1, s, a.
void EmitRockBlocks(jObject_Effect& e) {
    for (int i = 0; i < 4; ++i) {
        const float f2 = static_cast<float>(-10 - plat::Rand() % 5);
        const float f1 = static_cast<float>(-6 - plat::Rand() % 3);
        const float s = static_cast<float>(plat::Rand() % 6 + 3);
        const int a = plat::Rand() % 3 + 2;
        // The test stands after the draws, so the four blocks use up sixteen random numbers with
        // or without a particle manager and later rolls don't shift.
        if (!g_pParticleManager) continue;
        g_pParticleManager->AddEffect(1044, GetEffectSprite(3401), GetEffectMotion(3401), a,
                                      static_cast<float>(e.GetX()), static_cast<float>(e.GetY()), 1, s,
                                      e.GetMapLayer(), false, 0, f1, f2, 0.0f, 1.0f, 1, true);
    }
}

void React(jObject_Effect& e, jObject_MyPlayer& me) {
    // The test for action 0 lets an effect react once; one that is already in action 1 keeps its
    // place and emits no more blocks.
    if (!Reacts(e.m_nKind, false) || e.GetAction() != 0) return;
    e.ChangeAction(1);
    if (e.m_nKind == 3092 || e.m_nKind == 3093) {
        e.SetPos(me.GetX(), me.GetY());
        e.SetScale(2.0f);
    } else if (e.m_nKind >= 3401 && e.m_nKind <= 3403) {
        EmitRockBlocks(e);
    }
}

// The caster on the map of theme 1, stage 1: a monster whose hit flag is clear deals 1.
enum class CasterMonsterEffect { None, Weak, Strong };
// None means that no active monster carries the effect's server id. Both hit methods then go on
// with a damage of 0 and not with the formula.
CasterMonsterEffect FindCasterMonster(const jObject_Effect& e) {
    if (!g_pProject) return CasterMonsterEffect::None;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        const jObject_Monster* m = g_pProject->GetMonster(i);
        // A slot out of use may still carry the id of a monster gone: it cast nothing.
        if (m && m->m_bActive && m->m_nServerId == e.m_nServerId)
            return m->GetHitFlag() ? CasterMonsterEffect::Strong : CasterMonsterEffect::Weak;
    }
    return CasterMonsterEffect::None;
}

int LevelMonsterEffect() { return g_MyInfoState.m_byLevel; }
int DefenceMonsterEffect() { return g_MyInfoState.GetDefence(); }
int MaxHp() { return g_MyInfoState.m_nMaxHP; }

// Damage -1 stands for a miss. Clearing the pending condition keeps one from an earlier hit from
// starting with it. The attacker fields stay as they were.
void Miss(jObject_MyPlayer& me) {
    me.SetHitDamage(-1);
    me.m_nHitState = 0;
    me.m_nSentHitState = 0;
    me.SetPendingCondition(0);
}

void NameAttacker(const jObject_Effect& e, jObject_MyPlayer& me) {
    me.m_nHitMonsterId = e.m_nServerId;
    me.m_nHitMonsterAttack = e.m_nKind;
}

// False when the hit ended the processing (a foreign kind-6463 effect).
bool GuardedHit(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me) {
    // Kind 6463 comes here without a contact test, so the server id is what ties the effect to
    // this player.
    if (e.m_nKind == 6463 && e.m_nServerId != me.m_nServerId) return false;
    int d = 0;
    if (OnMap(1, 1)) {
        const CasterMonsterEffect c = FindCasterMonster(e);
        if (c == CasterMonsterEffect::Weak) d = 1;
        if (c == CasterMonsterEffect::Strong) d = TakeHitDamage(e, LevelMonsterEffect(), DefenceMonsterEffect(), true);
    } else {
        d = TakeHitDamage(e, LevelMonsterEffect(), DefenceMonsterEffect(), true);
    }
    // The cast cuts toward zero: a weak caster's 1 with a factor of 0.5 becomes 0. The lower bound
    // of 1 after the spread is there for such results.
    d = static_cast<int>(g_MyInfoState.GetDamageTakenFactor(false) * static_cast<float>(d));
    d = effstep::SpreadDamage(d, false);
    if (d <= 0) d = 1;
    NameAttacker(e, me);
    me.m_nHitDamage = d;
    // The guard test in HitLocalPlayer asks for state 1, so with state 2 set, a further effect of
    // another kind takes the ordinary path.
    me.m_nHitState = 2;
    me.SetPendingCondition(0);

    const int hp = MaxHp();
    const int kind = e.m_nKind, cond = e.m_byHitExtra;
    // From here the first match wins and replaces the computed damage. With a maximum of 5000,
    // condition 23 costs 3000 here and 6000 in the ordinary hit.
    if (cond == 23 || kind == 6463 || kind == 3467) {
        me.m_nHitDamage = PercentOf(hp, 60);
        // The player's own effect ends with this hit; one of another owner stays active and is
        // left to the later steps.
        if (e.m_nServerId == me.m_nServerId) e.m_bActive = e.m_bShow = false;
    } else if (cond == 24) {
        me.m_nHitDamage = PercentOf(hp, 90);
    } else if (kind == 3454) {
        me.m_nHitDamage = hp - 1;
    } else if (kind == 3455 || kind == 3504) {
        me.m_nHitDamage = PercentOf(hp, 90);
    } else if (StartCondition(stage, e, me)) {
        // A fixed condition started: no later override applies.
    } else if (kind == 3496 || kind == 3488) {
        // With hit condition 25 these kinds don't get here: StartCondition matches the first fixed
        // row and the computed damage stays.
        me.SetHitDamage(PercentOf(hp, 90));
    } else if (kind == 3489) {
        me.SetHitDamage(PercentOf(hp, 120));
    }
    // Must follow the overrides: the roll takes the final damage and reads the effect's condition
    // again, which StartCondition may have replaced. After a fixed condition it sets nothing,
    // because the player already has one.
    RollCondition(stage, e, me, me.m_nHitDamage, true);
    return true;
}

// Direction 1 looks toward larger x. With x0 500 and the effect now at 480, it has moved left and
// the player turns to 1, against the movement. Without movement the effect's own direction is
// reversed instead.
void FaceTheAttack(jObject_Effect& e, jObject_MyPlayer& me, double x0) {
    if (ServerState1248(e, me)) return;
    const double x = e.GetX();
    if (x == x0)
        me.SetDirection(e.GetDirection() == -1 ? 1 : -1);
    else
        me.SetDirection(x < x0 ? 1 : -1);
    // Kind 3424 turns the player the same way as the effect, but only when damage landed. The
    // damage must therefore be final before this call.
    if (e.m_nKind == 3424 && me.GetHitDamage() > 0) me.SetDirection(e.GetDirection());
}

// False when the hit ended the processing (kind 6463).
bool OrdinaryHit(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me, double x0) {
    // The map (1961, 2) still draws its rolls; it takes 100 in their place.
    const bool sure = OnMap(1961, 2);
    // Drawn before the test for kind 6463, so an unguarded effect of that kind uses up a random
    // number too.
    int r = Roll100();
    if (sure) r = 100;
    if (e.m_nKind == 6463) return false;
    // With an evasion of 30, rolls 1 to 30 miss. Kind 1248 can't be evaded. A miss returns here,
    // before the condition roll and the turn.
    if (r <= g_MyInfoState.m_nEvasion && e.m_nKind != 1248) {
        Miss(me);
        return true;
    }
    const int L = LevelMonsterEffect(), D = DefenceMonsterEffect();
    int d = 0;
    // The caster rule covers attacks up to level, defence and bonus together. With 50, 200 and 10,
    // an attack of 260 looks up the caster, while 261 goes straight to the formula.
    if (OnMap(1, 1) && !(e.m_nAttack > L + D + e.m_byAttackBonus)) {
        const CasterMonsterEffect c = FindCasterMonster(e);
        if (c == CasterMonsterEffect::Weak) d = 1;
        if (c == CasterMonsterEffect::Strong) d = TakeHitDamage(e, L, D, false);
    } else {
        d = TakeHitDamage(e, L, D, false);
    }
    d = static_cast<int>(g_MyInfoState.GetDamageTakenFactor(true) * static_cast<float>(d));
    // A negative value is a miss and is set to exactly -1; the spread is meant for zero and above.
    d = d < 0 ? -1 : effstep::SpreadDamage(d, true);
    NameAttacker(e, me);
    me.SetHitDamage(d);
    me.m_nHitState = 0;
    me.m_nSentHitState = 0;
    me.SetPendingCondition(0);

    const int hp = MaxHp();
    const int kind = e.m_nKind, cond = e.m_byHitExtra;
    if (cond == 23 || ServerState1248(e, me) || kind == 3467) {
        me.SetHitDamage(PercentOf(hp, 120));
    } else if (kind == 3800) {
        // Keeps the computed damage and changes just the condition. This has to come before
        // RollCondition, which reads the field again and gives kind 3800 a sure chance.
        e.m_byHitExtra = 6;
    } else if (cond == 24) {
        me.SetHitDamage(PercentOf(hp, 90));
    } else if (kind == 3454) {
        me.SetHitDamage(hp - 1);
    } else if (kind == 3455 || kind == 3504) {
        me.SetHitDamage(PercentOf(hp, 90));
    } else if (StartCondition(stage, e, me)) {
        // A fixed condition started: no later override applies.
    } else if (kind == 3496 || kind == 3488) {
        me.SetHitDamage(PercentOf(hp, 90));
    } else if (kind == 3489) {
        me.SetHitDamage(PercentOf(hp, 120));
    } else if (kind == 6499 || kind == 6500) {
        // Replaces whatever the formula gave, a miss of -1 included; a hit that was evaded has
        // already returned.
        me.SetHitDamage(1);
    }
    RollCondition(stage, e, me, me.GetHitDamage(), false);
    FaceTheAttack(e, me, x0);
    return true;
}

// Contact, reaction and the hit itself; false when the hit ended the processing.
bool HitLocalPlayer(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me, double x0) {
    // Kind 6463 skips contact, hittability and safe state. For the others, a failed test returns
    // true, so the steps after the hit and the pet still get their turn.
    if (e.m_nKind != 6463) {
        if (!TestEffectHitPlayer(&e, &me) || !me.IsHittable(true) || g_nSafeState == 2 || g_nSafeState == 1)
            return true;
        // The lower bound matters when both guild ids are negative: they would be equal, yet there
        // is no guild to fight.
        if (e.m_nKind == 3836 && !(stage.g_nStageGuildId == g_MyInfoState.m_nEnemyGuildId && stage.g_nStageGuildId >= 0)) return true;
    }
    e.m_bShow = false;
    if (OneOfMonsterEffect(e.m_nKind, {3980, 6494, 6498, 3672, 3836})) me.SetHitAttack(10307, 1);
    // Hiding and reaction come before the mini game, the developer switch and the evasion roll, so
    // they happen even when no damage follows.
    React(e, me);
    if (g_MiniGame.IsPlaying()) {
        MiniGameHit(stage, me);
        return true;
    }
    if (charhits::DeveloperNoHit()) {
        Miss(me);
        return true;
    }
    // An effect at the same x counts as being on the left, so the player must look to -1 to guard
    // against it.
    const bool faces = (me.GetX() < e.GetX() && me.GetDirection() == 1) ||
                       (me.GetX() >= e.GetX() && me.GetDirection() == -1);
    const bool guarded = (me.m_nServerEffectValue > 0 && e.m_nKind == 6463) || (me.m_nHitState == 1 && faces);
    return guarded ? GuardedHit(stage, e, me) : OrdinaryHit(stage, e, me, x0);
}

// Also runs after misses and after steps without contact, which is why the last test asks for the
// contact again.
void AfterHit(jObject_Effect& e, jObject_MyPlayer& me) {
    const int kind = e.m_nKind;
    if (kind >= 6407 && kind <= 6423 && kind != 6410) {
        // One value out of n starts the condition: 1 in 20 for kinds 6408 and 6409, 1 in 15 for
        // the others.
        const int n = (kind == 6408 || kind == 6409) ? 20 : 15;
        if (plat::Rand() % n == 3) me.SetPendingCondition(e.m_byHitExtra);
    }
    if (OneOfMonsterEffect(kind, {3484, 3488, 3489, 3490, 3491, 3494, 3496})) {
        me.SetPendingCondition(e.m_byHitExtra);
        // StartCondition has set the base to 1 for those of these kinds with a fixed row; the
        // bonus replaces it here, so this must run after the hit.
        me.m_nConditionBase = e.m_byAttackBonus;
    }
    if (TestEffectHitPlayer(&e, &me) && me.GetCountdown() > 0 && !e.IsLingeringMonsterKind() &&
        !ServerState1248(e, me) && kind != 3880 && kind != 3180)
        e.m_bActive = false;
}

void HitLocalPetByMonster(jObject_Effect& e) {
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    if (!pet) return;
    if (TestEffectHitObject(&e, pet) && pet->IsAttackable()) {
        e.m_bShow = false;
        // The pet's contact changes just the action; the move, the scaling and the rock blocks of
        // React belong to the player.
        if (Reacts(e.m_nKind, true)) e.ChangeAction(1);
        if (pet->m_nEvasion.Get() >= Roll100()) {
            pet->m_nDamage.Set(-1);
        } else {
            int d = TakeHitDamage(e, pet->GetLevel(), pet->m_nStatN.Get(), false);
            if (d >= 0) d = effstep::SpreadDamage(d, false);
            pet->m_nDamage.Set(d < 0 ? -1 : d);
        }
    }
    // Tested apart from the hit, so a pet in its countdown uses up the effect even when it can't
    // be attacked.
    if (TestEffectHitObject(&e, pet) && pet->GetCountdown() > 0 && !e.IsLingeringMonsterKind()) e.m_bActive = false;
}

}  // namespace

// Changes nothing and returns false without a matching row. Otherwise the condition starts at
// once, not as a pending one: kind 3446 gives condition 11 with duration 200 and shows effect
// 2911. The effect's own condition is replaced too, for the code that reads it later in the step.
bool StartCondition(MyStage& stage, jObject_Effect& e, jObject_MyPlayer& me) {
    const FixedCondition* row = FindFixedCondition(e);
    if (!row) return false;
    e.m_byHitExtra = row->condition;
    me.m_chCondition = row->condition;
    me.SetConditionTime(row->duration);
    me.m_nConditionBase = 1;
    me.m_fSpeed = 0.0f;
    stage.AttachMyPlayerEffect(&me, GetEffectSprite(row->attached), GetEffectMotion(row->attached), row->attached, 0,
                               false);
    // The combat record repeats the condition, duration and power given to the player above;
    // change both together.
    g_MyInfoState.m_Combat.chConditionCode = row->condition;
    g_MyInfoState.m_Combat.nConditionDuration = row->duration;
    g_MyInfoState.m_Combat.nConditionPower = 1;
    return true;
}

void RollCondition(MyStage&, jObject_Effect& e, jObject_MyPlayer& me, int damage, bool guarded) {
    if (g_bConditionRollOff) return;
    const int cond = e.m_byHitExtra;
    // The chance is bonus minus level plus 12: bonus 50 against level 45 gives 17 in 100, bonus 30
    // against level 42 gives 0 and ends below without a draw.
    int c = int{e.m_byAttackBonus} - LevelMonsterEffect() + 12;
    if ((cond >= 23 && cond <= 26) ||
        std::find(std::begin(kSureConditionKinds), std::end(kSureConditionKinds), e.m_nKind) !=
            std::end(kSureConditionKinds))
        c = 100;
    const bool sure = !guarded && OnMap(1961, 2);
    // Damage 1 lets even a missed ordinary hit on this map pass the damage test; condition 0 still
    // ends the roll.
    if (sure) c = 100, damage = 1;
    if (c <= 0 || damage <= 0 || cond == 0) return;
    int r1 = Roll100();
    if (sure) r1 = 100;
    if (r1 > c) return;
    const float r2 = static_cast<float>(Roll100());
    const int R = g_MyInfoState.GetAilmentResist(cond);
    // Resistance counts in tenths of a percent: 250 lets rolls up to 75 through and stops the
    // other 25. The roll is drawn even with no resistance.
    if (R > 0 && !(r2 <= 100.0f - static_cast<float>(R) / 10.0f)) return;
    if (me.m_chCondition != 0) return;
    // Condition 7 isn't set here but asked of the server, and an effect without a skill id asks
    // for nothing.
    if (cond == 7) {
        if (e.m_nSkillId != 0) SendHitSkillRequest(e);
        return;
    }
    if (g_MyStage.IsAttackBlockedByBuff(static_cast<uint8_t>(cond))) return;
    // These three conditions take their strength from the effect's bonus; the others leave the
    // base as it is.
    if (cond == 2 || cond == 9 || cond == 12) me.m_nConditionBase = e.m_byAttackBonus;
    me.SetPendingCondition(cond);
}

void SendHitSkillRequest(const jObject_Effect& e) {
    PKT_SKILL_CONDITION r;
    r.Init();
    r.Set<int32_t>(12, e.m_nServerId);
    r.Set<int32_t>(16, e.m_nSkillId);
    g_FieldServer.Send(r.Data(), PKT_SKILL_CONDITION::kSize);
}

void MiniGameHit(MyStage&, jObject_MyPlayer& me) {
    me.SetHitDamage(-1);
    me.SetCountdown(1);
    jObject_PET* pet = g_pProject ? g_pProject->FindPet(g_nMyPlayerIndex, true) : nullptr;
    if (!pet) return;
    jObject_Player* stand = nullptr;
    for (int i = 0; i < jProject::kPlayers && !stand; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == 99999999) stand = p;
    }
    if (!stand) return;
    stand->SetPos(pet->GetX(), pet->GetY());
    pet->m_pRider = stand;
    pet->m_fSpeed = 0.0f;
    pet->ChangeAction(0);
    pet->m_bActive = true;
    PKT_OBJECT_PLACE r;
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, static_cast<int32_t>(pet->GetX()));
    r.Set<int32_t>(20, static_cast<int32_t>(pet->GetY()));
    g_FieldServer.Send(r.Data(), PKT_OBJECT_PLACE::kSize);
}

bool HitCharactersByMonsterEffect(MyStage& stage, jObject_Effect& e, double x0) {
    // Without a local player in the stage (or with one not in the world) only the pet is hit.
    jObject_MyPlayer* me = stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    if (me) {
        // False comes from kind 6463 alone and skips both the steps after the hit and the pet.
        if (!HitLocalPlayer(stage, e, *me, x0)) return false;
        AfterHit(e, *me);
    }
    HitLocalPetByMonster(e);
    return true;
}
