// An effect against the remote players where player combat is allowed. The contact is only
// shown here (the effect's hits counted, its reactions, the victims recorded); what it may do to
// the local player is decided for the next step.
#include <algorithm>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SafeState.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "features/CWhisperOfMonster.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "protocol/MessengerGuild.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageHitsGate.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

int TruncRemote(double v) { return static_cast<int>(v); }

bool OnTeamMatchMapRemote() { return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 28; }

// A Vaded Ezo field, or else a Duder Avoruv Eva field, while its war runs: sides decide.
bool OnRunningSideWar() {
    if (CChaosWar::IsWarMap(g_nTheme, g_nStage) && g_ChaosWar.GetState() == 1) return true;
    return CChaosServerWar::IsWarMap(g_nTheme, g_nStage) && g_ChaosServerWar.GetState() == 1;
}

bool IsAimedOnlyKind(int32_t kind) {
    return kind == 1573 || (kind >= 1580 && kind <= 1583) || (kind >= 1606 && kind <= 1611);
}

bool IsCasterGuildWarEnemy(const jObject_Effect& e) {
    return g_MyInfoState.IsGuildWarEnemy(e.m_szName.c_str());
}

// The kind rules of a contact that every mode shares; false when the player is passed by.
bool TakesTheHit(jObject_Effect& e, const jObject_Player& v) {
    if (IsAimedOnlyKind(e.m_nKind) && e.m_byTargetKind != 0 && e.m_nTargetId != v.m_nServerId) return false;
    if ((e.m_nKind == 1492 || e.m_nKind == 1493) && e.GetAction() == 0) {
        if (e.m_byTargetKind != 1 || e.m_nTargetId != v.m_nServerId) return false;
        e.Timer() = 0;
        e.ChangeAction(1);
    }
    return true;
}

uint8_t SpecialStateOf(const jObject_MyPlayer* me) { return me ? me->m_bySpecialState : 0; }

// Battle mode: the team numbers decide.
void HitInBattle(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, PlayerHitDecision& d) {
    RemoteContact contact(e);
    // A player is changed only after a contact: where none can come, the walk passes them all by.
    const bool mayTouch = e.m_byHitCount >= 0 && SpecialStateOf(me) == 0 && contact.MayTouch();
    // The tests before the kind rules read and change nothing: the contact, which passes most
    // players by, goes first.
    for (int i = mayTouch ? contact.NextTouched(0) : jProject::kPlayers; i < jProject::kPlayers;
         i = contact.NextTouched(i + 1)) {
        jObject_Player* v = g_pProject->GetPlayer(i);
        if (v->m_nTeamId == -1 || v->m_bNoWarHits) continue;
        if (v->m_nTeamId == e.m_nCasterTeamId || IsHitListed(e.m_anHitPlayerIds, v->m_nServerId)) continue;
        if (e.m_byHitCount < 0 || v->m_nServerId == e.m_nServerId || v->GetCountdown() != 0 || SpecialStateOf(me) != 0 ||
            v->m_bHitGuard)
            continue;
        if (!TakesTheHit(e, *v)) continue;
        d.lowestVictim = std::min(d.lowestVictim, v->m_nServerId);
        CountHitAndVanish(e);
        AfterHitReactions(stage, e, *v, kHitT);
    }
    d.mayHit = e.m_nCasterTeamId != g_nMyTeamId;
}

// Which sides open combat takes: the guild war's, a team match's, a side war's, or anyone's.
enum class CombatSides : uint8_t { GuildWar, TeamMatch, SideWar, Anyone };

CombatSides CombatSidesNow() {
    if (g_nSafeState == 2) return CombatSides::GuildWar;
    if (OnTeamMatchMapRemote()) return CombatSides::TeamMatch;
    if (OnRunningSideWar()) return CombatSides::SideWar;
    return CombatSides::Anyone;
}

// Whether a remote player stands on the other side of the caster in open combat.
bool IsEligible(const jObject_Effect& e, const jObject_Player& v, bool enemy, CombatSides sides) {
    switch (sides) {
    case CombatSides::GuildWar: {
        const bool aSideB = e.m_nCasterGuildId == g_MyInfoState.m_nEnemyGuildId && v.m_nGuildId == g_GuildValues.nGuildId &&
                            v.m_nGuildId != g_MyInfoState.m_nEnemyGuildId;
        const bool bSideA = e.m_nCasterGuildId == g_GuildValues.nGuildId && v.m_nGuildId == g_MyInfoState.m_nEnemyGuildId &&
                            v.m_nGuildId != g_GuildValues.nGuildId;
        return (aSideB || bSideA) && enemy;
    }
    case CombatSides::TeamMatch:
        return v.m_byMatchTeam != -1 && v.m_byMatchTeam != e.m_byCasterMatchTeam && e.m_byCasterMatchTeam >= 0;
    case CombatSides::SideWar: return v.m_nSideId != -1 && v.m_nSideId != e.m_byCasterWarSide && e.m_byCasterWarSide >= 0;
    case CombatSides::Anyone: break;
    }
    return true;
}

void HitInOpenCombat(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, PlayerHitDecision& d, bool enemy) {
    RemoteContact contact(e);
    // Off the event's battle field no hit is protected.
    const bool onEventField = IsWhisperOfMonsterField(g_nTheme, g_nStage);
    const bool fateWar = g_FateWar.GetState() != 0;
    const bool anyState = SpecialStateOf(me) == 0 || g_nSafeState == 2 || fateWar || g_ChaosWar.GetState() == 1 ||
                          g_ChaosServerWar.GetState() == 1;
    // A player is changed only after a contact: where none can come, the walk passes them all by.
    if (!anyState || e.m_byHitCount < 0 || !contact.MayTouch()) return;
    CombatSides sides = CombatSidesNow();
    // The tests before the kind rules read and change nothing: the contact, which passes most
    // players by, goes first.
    for (int i = contact.NextTouched(0); i < jProject::kPlayers; i = contact.NextTouched(i + 1)) {
        jObject_Player* v = g_pProject->GetPlayer(i);
        if (!IsEligible(e, *v, enemy, sides)) continue;
        if (IsHitListed(e.m_anHitPlayerIds, v->m_nServerId)) continue;
        if (e.m_byHitCount < 0 || v->m_nServerId == e.m_nServerId ||
            (e.m_nCasterPartyId == v->m_nPartyId && v->m_nPartyId != -1) || v->GetCountdown() != 0 || v->m_bHitGuard)
            continue;
        if (onEventField && g_WhisperOfMonster.CanAttack(e.m_WomForm.Get(), e.m_byWomSide, v->m_byWomForm,
                                                         v->m_byWomSide, v->m_byWomMark))
            continue;
        if (!TakesTheHit(e, *v)) continue;
        if (e.m_nKind == 1791 || (e.m_nKind >= 1793 && e.m_nKind <= 1795)) {
            stage.CreateCharEffect(-1, 2640, TruncRemote(e.GetX()), TruncRemote(e.GetY()), 1, e.GetMapLayer(), 0, 1);
            if (e.m_nServerId == g_nMyPlayerIndex || jProject::FindPlayerOf(&e)) e.m_bActive = false;
        }
        d.lowestVictim = std::min(d.lowestVictim, v->m_nServerId);
        CountHitAndVanish(e);
        AfterHitReactions(stage, e, *v, kHitP);
        // What the hit set off may have changed the war's state.
        sides = CombatSidesNow();
    }
}

// May the effect hit the local player, in open combat; the tie-break hands a spent effect to the
// local player only when its id is below every remote victim's of this step.
void DecideOpenCombat(const jObject_Effect& e, const jObject_MyPlayer* me, PlayerHitDecision& d, bool open,
                      bool enemy) {
    const bool spent = e.m_byHitCount <= 0;
    bool tieBreak = false;
    if (g_nSafeState == 2 && enemy) {
        d.mayHit = e.m_nCasterGuildId == g_MyInfoState.m_nEnemyGuildId;
        tieBreak = d.mayHit;
    } else if (OnTeamMatchMapRemote()) {
        const int mine = me ? me->m_byMatchTeam : -1, theirs = e.m_byCasterMatchTeam;
        d.mayHit = !(theirs == mine || theirs == -1);
        tieBreak = spent && mine != -1 && mine != theirs && theirs >= 0;
    } else if (OnRunningSideWar()) {
        const int mine = me ? me->m_chWarSide : -1, theirs = e.m_byCasterWarSide;
        d.mayHit = !(mine == theirs || theirs < 0);
        tieBreak = spent && mine != theirs && theirs >= -1;
    } else if (!open) {
        d.mayHit = false;
        tieBreak = spent;
    } else {
        d.mayHit = e.m_nTargetId == g_nMyPlayerIndex || e.m_nTargetId == -1;
        tieBreak = spent;
    }
    if (tieBreak) d.mayHit = g_nMyPlayerIndex < d.lowestVictim;
}

}  // namespace

PlayerHitsEnd HitRemotePlayers(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, PlayerHitDecision& d) {
    if (e.m_nSkillId == 32508 && e.Timer() > 360) return PlayerHitsEnd::Everything;
    if (!g_pProject) return PlayerHitsEnd::Monsters;
    if (g_MyInfoState.m_nGuildWarState >= 2) {
        HitInBattle(stage, e, me, d);
        return PlayerHitsEnd::Monsters;
    }
    const bool enemy = g_nSafeState == 2 && IsCasterGuildWarEnemy(e);
    bool open = true;
    if (g_nSafeState == 2)
        open = (e.m_nCasterGuildId == g_MyInfoState.m_nEnemyGuildId || e.m_nCasterGuildId == g_GuildValues.nGuildId) && enemy;
    if (open) HitInOpenCombat(stage, e, me, d, enemy);
    DecideOpenCombat(e, me, d, open, enemy);
    return PlayerHitsEnd::Monsters;
}
