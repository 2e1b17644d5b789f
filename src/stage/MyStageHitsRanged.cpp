// Kinds 4001-4499: another character's ranged attack on the local player and the local pet in
// player combat, and the hits on monsters, one a step, with the local player's reported.
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageHitsGate.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

int TruncRanged(double v) { return static_cast<int>(v); }

// The single-precision factors of the damage rolls, widened.
constexpr double kFinalFactor = static_cast<double>(0.12f);

int Roll100Ranged() { return plat::Rand() % 100 + 1; }

// The attack passes the victim's level, defence and the bonus together: the defence comes off;
// otherwise the level and the bonus, or (ordinary, on an even draw) a miss of -1.
int BaseDamage(const jObject_Effect& e, int level, int defence, bool guarded) {
    return TakeHitDamage(e, level, defence, guarded);
}

int AtLeastOne(int v) { return v < 1 ? 1 : v; }

// An equal x counts as the effect being on the left, so direction -1 faces it.
bool FacesEffect(jObject_MyPlayer& me, const jObject_Effect& e) {
    const bool right = me.GetX() >= e.GetX();
    return (right && me.GetDirection() == -1) || (!right && me.GetDirection() == 1);
}

void HitLocalPlayerRanged(jObject_Effect& e, jObject_MyPlayer& me) {
    const int level = g_MyInfoState.m_byLevel, defence = g_MyInfoState.GetDefence();
    if (me.m_nHitState == 1 && FacesEffect(me, e)) {
        const int r = Roll100Ranged();
        if (g_MyInfoState.m_nEvasion >= r) {
            // An evaded hit under guard costs 0 and not -1, and the hit state still becomes 2
            // below.
            me.m_nHitDamage = 0;
        } else {
            int base = BaseDamage(e, level, defence, true);
            base = TruncRanged(g_MyInfoState.GetDamageTakenFactor(false) * base);
            base = effstep::SpreadDamage(base, false);
            // The widened factor lies just under 0.12, so a base of 500 gives 59 and not 60. Small
            // values that cut to 0 are raised to 1.
            me.m_nHitDamage = AtLeastOne(TruncRanged(base * kFinalFactor));
        }
        me.m_nHitState = 2;
        return;
    }
    const int r = Roll100Ranged();
    if (g_MyInfoState.m_nEvasion >= r) {
        me.SetHitDamage(-1);
    } else {
        int base = BaseDamage(e, level, defence, false);
        base = TruncRanged(g_MyInfoState.GetDamageTakenFactor(true) * base);
        // The evasion roll is the one source of a miss here: a negative base skips the spread and
        // ends as 1 through AtLeastOne.
        if (base >= 0) base = effstep::SpreadDamage(base, false);
        me.SetHitDamage(AtLeastOne(TruncRanged(base * kFinalFactor)));
    }
    me.m_nHitState = 0;
    me.m_nSentHitState = 0;
    FaceAttacker(e, me);
}

void HitLocalPet(jObject_Effect& e, jObject_PET& pet) {
    // Counted before the evasion roll, so an evaded hit uses up one of the effect's hits as well.
    CountHit(e, g_nMyPlayerIndex);
    const int r = Roll100Ranged();
    if (pet.GetEvasion() >= r) {
        pet.SetHitDamage(-1);
    } else {
        int base = BaseDamage(e, pet.GetLevel(), pet.GetDefence(), false);
        if (base >= 0) base = effstep::SpreadDamage(base, false);
        // Whole division: a base of 500 costs the pet 100, while 3 gives 0 and is raised to 1.
        pet.SetHitDamage(AtLeastOne(base / 5));
    }
    FaceAttacker(e, pet);
}

constexpr float kMonsterReachRanged = 400.0f;

// Monsters already in the effect's hit list drop out, so an effect that stays in contact moves on
// to another monster in a later step.
bool IsCandidateRanged(const jObject_Effect& e, const jObject_Monster& m) {
    return m.m_bActive && m.m_bShow && !m.m_bUntouchable && m.m_nType != 4 && m.m_nType != 5 &&
           !IsHitListed(e.m_anHitIds, m.m_nServerId);
}

// -1 marks a free slot and the first one is taken. A full list stays unchanged.
void RecordMonster(jObject_Effect& e, int id) {
    for (int16_t& v : e.m_anHitIds)
        if (v == -1) {
            v = static_cast<int16_t>(id);
            return;
        }
}

void ReportRangedHit(MyStage& stage, jObject_Effect& e, jObject_Monster& m, double x0) {
    m.m_nLastAttackerId = e.m_nServerId;
    m.m_nHitState = 3;
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    PKT_MONSTER_HIT rec;
    rec.Init();
    rec.Set<int16_t>(12, static_cast<int16_t>(e.m_nServerId));
    rec.Set<int16_t>(14, static_cast<int16_t>(m.m_nServerId));
    rec.Set<uint16_t>(16, m.m_wSpawnNo);
    // The record carries the effect's raw attack; no damage is worked out here.
    rec.Set<int32_t>(20, e.m_nAttack);
    rec.Set<int16_t>(24, static_cast<int16_t>(HitFromX(e, x0, m)));
    rec.Set<int32_t>(28, e.m_nSkillId);
    rec.Set<uint8_t>(32, 1);
    rec.Set<int32_t>(36, e.m_nCastSerial);
    rec.Set<uint16_t>(42, m.m_wValue6);
    rec.Set<uint16_t>(44, m.m_wValue7);
    // Without a local player both skill effect kinds go out as 0.
    rec.Set<int16_t>(46, me ? me->m_sSkillEffectKind : int16_t(0));
    rec.Set<int16_t>(48, me ? me->m_sSkillTargetEffectKind : int16_t(0));
    rec.Set<uint8_t>(50, static_cast<uint8_t>(m.GetAction()));
    g_FieldServer.SendReq69(rec);
    stage.CreateCharEffect(-1, 2102, TruncRanged(m.GetX()), TruncRanged(m.GetY()) - 30, 1, m.m_byLayer, 0, 1);
}

void HitMonsterInReach(MyStage& stage, jObject_Effect& e, double x0) {
    // Slot order decides, not distance: the first monster that passes the tests takes the hit and
    // the walk ends.
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !IsCandidateRanged(e, *m)) continue;
        // The distance is tested before the contact and must be below 400. A monster with its hit
        // guard up is passed by unrecorded, so it can still be hit later.
        if (!(m->GetDistance(e.GetX(), e.GetY()) < kMonsterReachRanged) || !TestEffectHitMonster(&e, m) || m->m_bHitGuard)
            continue;
        CountHit(e, m->m_nServerId);
        RecordMonster(e, m->m_nServerId);
        // Monsters with a negative id take the attack directly and nothing is sent. For the others
        // only the local player's effects are reported; those of other players are just counted
        // and recorded.
        if (m->m_nServerId < 0) {
            m->m_nHitAttack = e.m_nAttack;
            m->m_nLastAttackerId = e.m_nServerId;
            FaceAttacker(e, *m);
        } else if (e.m_nServerId == g_nMyPlayerIndex) {
            ReportRangedHit(stage, e, *m, x0);
        }
        return;
    }
}

}  // namespace

// Target kind 0 reaches characters and monsters, 1 characters only, 2 monsters only. Player combat
// matters for the characters alone.
void HitByRangedKind(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, double x0) {
    if (!g_pProject) return;
    const uint8_t tk = e.m_byTargetKind;
    if (stage.m_bPlayerCombat && (tk == 0 || tk == 1)) {
        // A caster that isn't found among the remote players counts as not hostile, so its effect
        // passes the player and the pet by.
        const jObject_Player* caster = FindRemotePlayer(e.m_nServerId);
        const bool hostile = caster && caster->m_bHostile;
        const bool foreign = e.m_nServerId != g_nMyPlayerIndex;
        if (me && foreign && hostile && TestEffectHitPlayer(&e, me) && me->IsHittable(false)) {
            CountHit(e, me->m_nServerId);
            HitLocalPlayerRanged(e, *me);
        }
        jObject_PET* pet = g_pProject->GetPet(0);
        // The pet is tested on its own, so one effect can hit both the player and the pet in the
        // same step.
        if (pet && pet->m_bShow && pet->m_bActive && foreign && hostile && TestEffectHitObject(&e, pet) &&
            pet->IsAttackable())
            HitLocalPet(e, *pet);
    }
    if (tk == 0 || tk == 2) HitMonsterInReach(stage, e, x0);
}
