// A locked target found again each time its skill fires, and the slot-by-slot search that
// hands a multi-target skill one new target per entry.
#include "core/PlayerIndex.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"

namespace stagetargets {
namespace {

// The record's entry 3 names the locked target; the code passed is the one looked for.
template <class NearestPlayer>
bool RefreshLocked(jObject& caster, const TargetRecord& rec, int code, const MonsterRules& rules, bool playerCombat,
                   NearestPlayer&& nearestPlayer) {
    if (!TargetWorldLoaded()) return false;
    // Entry 3 picks the pool to search: 10000 and up means a monster, 0 to 9999 a player, and a
    // negative value no lock at all. The code argument then picks the target within that pool.
    const int locked = rec.Get(3);
    const double cx = caster.GetX();
    if (locked > 9999) {
        if (rules.NoneAtAll()) return false;
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            // The rules are asked again on each refresh, so a monster that no longer passes them
            // is not found even though its number still matches.
            if (!m || !rules.Takes(*m) || MonsterNumber(*m) != code - kMonsterCodeBase) continue;
            // No box is tested, so a locked target is kept however far it has moved and whichever
            // way the caster faces.
            WriteAimed(rec, cx, m->GetX(), m->GetY(), 120, MonsterNumber(*m) + kMonsterCodeBase);
            return true;
        }
        return false;
    }
    if (locked < 0 || !playerCombat) return false;
    // Called only on the player path, so a monster lock never pays for a walk over the players.
    jObject* found = nearestPlayer();
    if (!found) return false;
    WriteAimed(rec, cx, found->GetX(), found->GetY(), 60, code);
    return true;
}

// The nearest eligible remote player of that number.
jObject* NearestPlayerNumbered(jObject& caster, int code) {
    // Only the caster's place is needed from this box, as the origin for TruncDistance, so its
    // extents are zero and no candidate is tested against them.
    const TargetBox from = BoxAhead(caster, 0, 0, 0, 0);
    jObject* best = nullptr;
    int bestDist = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !IsOpponent(*p) || p->m_nServerId != code) continue;
        const int d = TruncDistance(from, TargetX(*p), TargetY(*p));
        // Both assignments belong to the if, joined by the comma. The strict < keeps the lower
        // slot when two whole-number distances are equal, and bestDist is not read until best is
        // set.
        if (!best || d < bestDist) best = p, bestDist = d;
    }
    return best;
}

// The record itself is the memory of which targets were already handed out. Monsters must be
// looked up with kMonsterCodeBase added and players without it, the way FindNext stores them.
bool NamedInRecord(const TargetRecord& rec, int code) {
    for (int i = 0; i < kEntries; ++i)
        if (rec.Get(i) == code) return true;
    return false;
}

// How one slot-by-slot member looks.
struct NextAsk {
    bool monsters = true, players = false;
    bool neverKinds = false;  // FindNextMonsterTarget alone
    bool pvpPlayers = false;  // players without the opponent flag while attacks on players are allowed
    bool teamMatch = false;   // the team-match rule and the wider vertical range
};

// One call deals with entry s alone. Monsters are tried first, and players only if no new monster
// was met. Modes 5 and 6 write the target found, mode 4 skips both scans, and other modes only
// note that a candidate exists.
bool FindNext(jObject_MyPlayer& caster, int reach, int below, int above, int s, int mode,
              const NextAsk& ask, bool pvpAllowed) {
    const TargetRecord rec = SkillRecordOf(caster);
    const bool takes = mode != 4;
    bool met = false, taken = false;
    if (ask.monsters && takes) {
        MonsterRules rules = LocalMonsterRules(&caster, caster.m_nTeamId);
        rules.neverKinds = ask.neverKinds;
        ScanMonsters(rules, BoxAhead(caster, 60, reach, below, above), [&](jObject_Monster& m, double, double) {
            const int number = MonsterNumber(m);
            // Returning true moves on to the next monster, so one that already has an entry is
            // passed over and not given twice.
            if (NamedInRecord(rec, number + kMonsterCodeBase)) return true;
            met = true;
            if (mode == 5 || mode == 6) {
                rec.SetKind(kKindMonsters);
                rec.Set(s, number + kMonsterCodeBase);
                taken = true;
            }
            // The first new monster ends the pass in every mode, so the choice follows slot order
            // and not distance.
            return false;
        });
    }
    if (!met && ask.players && takes) {
        // Adds 20 at both ends of the vertical range: below 30 and above -80 become 50 and -100.
        const int widen = ask.teamMatch ? 20 : 0;
        const TargetBox box = BoxAhead(caster, 60, reach, below + widen, above - widen);
        // Masked to 0 to 255 like the player's side further down, so that a negative char and an
        // unsigned byte holding the same bits compare equal.
        const int compare = caster.m_chNameColour & 0xFF;
        const bool matchMap = ask.teamMatch && OnTeamMatchMap(MatchMaps::kTheme15AnyChannel);
        ScanPlayers(
            [&](jObject_Player& p) {
                if (!p.m_bActive || !p.m_bShow || p.m_nState == 1 || p.GetCountdown() > 0) return false;
                // A duel participant passes whatever the flags say; anyone else needs both a
                // member that asks for such players and permission for the attack.
                if (!p.m_bDuelParticipant && !(ask.pvpPlayers && pvpAllowed)) return false;
                // Players already named are dropped in the filter, so the first one to reach the
                // callback is new and the pass can stop there.
                if (NamedInRecord(rec, p.m_nServerId)) return false;
                const int side = p.m_byMatchTeam & 0xFF;
                // On a team-match map, players on the caster's side and those whose side is 0xFF
                // are left out.
                return !(matchMap && (side == compare || side == 0xFF));
            },
            box,
            [&](jObject_Player& p, double, double) {
                met = true;
                if (mode == 5 || mode == 6) {
                    rec.SetKind(kKindPlayers);
                    rec.Set(s, p.m_nServerId);
                    taken = true;
                }
                return false;
            });
    }
    if (taken) return true;
    const uint8_t kind = rec.Kind();
    if ((kind == kKindPlayers || kind == kKindMonsters) && mode != 6) {
        // With no new target written, the entry repeats the one before it. If entries 0 and 1 hold
        // two targets and s is 2, entry 2 gets the code of entry 1. For s of 0 there is nothing to
        // repeat and -1 is stored.
        rec.Set(s, s >= 1 && s - 1 < kEntries ? rec.Get(s - 1) : -1);
        return true;
    }
    rec.Set(s, -1);
    rec.SetKind(kKindNone);
    // In modes 5 and 6 a candidate met was also taken and has returned above, so this gives false
    // for them. It can be true only for a mode that looks without writing.
    return met;
}

}  // namespace
}  // namespace stagetargets

bool MyStage::RefreshLockedTarget(jObject_MyPlayer* caster, int code) {
    using namespace stagetargets;
    if (!caster) return false;
    return RefreshLocked(*caster, SkillRecordOf(*caster), code, LocalMonsterRules(caster, caster->m_nTeamId),
                         m_bPlayerCombat, [&] { return NearestPlayerNumbered(*caster, code); });
}

bool MyStage::RefreshPlayerLockedTarget(jObject_Player* caster, int code) {
    using namespace stagetargets;
    if (!caster) return false;
    // Another player's skill judges the monsters by its own side and team.
    MonsterRules rules;
    rules.matchSide = caster->m_byMatchTeam;
    rules.ownTeam = caster->m_nTeamId;
    rules.casterTeam = caster->m_nTeamId;
    jObject_MyPlayer* me = m_pMyPlayer;
    return RefreshLocked(*caster, SkillRecordOf(*caster), code, rules, m_bPlayerCombat, [&]() -> jObject* {
        // The local player is checked first because the walk in NearestPlayerNumbered covers
        // remote players only, and another player's skill may be locked on this one.
        if (me && g_nMyPlayerIndex == code) return me;
        return NearestPlayerNumbered(*caster, code);
    });
}

// The third int parameter is unnamed and has no effect; the other FindNext members ignore theirs
// as well.
bool MyStage::FindNextMonsterTarget(jObject_MyPlayer* caster, int reach, int, int below, int above, int s, int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    NextAsk ask;
    ask.neverKinds = true;
    return FindNext(*caster, reach, below, above, s, mode, ask, false);
}

// Runs only during a duel, and with pvpPlayers off it accepts duel participants alone.
bool MyStage::FindNextPlayerTarget(jObject_MyPlayer* caster, int reach, int, int below, int above, int s, int mode) {
    using namespace stagetargets;
    if (!caster || !m_bDuel || !TargetWorldLoaded()) return false;
    NextAsk ask;
    ask.monsters = false;
    ask.players = true;
    return FindNext(*caster, reach, below, above, s, mode, ask, false);
}

bool MyStage::FindNextTarget(jObject_MyPlayer* caster, int reach, int, int below, int above, int s, int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    NextAsk ask;
    ask.players = true;
    ask.teamMatch = true;
    return FindNext(*caster, reach, below, above, s, mode, ask, false);
}

bool MyStage::FindNextPvPTarget(jObject_MyPlayer* caster, int reach, int, int below, int above, int s, int mode) {
    using namespace stagetargets;
    if (!caster) return false;
    // Kept in a variable because it is used twice: to open the search, and in FindNext to admit
    // players who are not in the duel.
    const bool pvp = IsPvPAllowed(nullptr);
    if (!(m_bPlayerCombat || pvp) || !TargetWorldLoaded()) return false;
    NextAsk ask;
    ask.players = true;
    ask.teamMatch = true;
    ask.pvpPlayers = true;
    return FindNext(*caster, reach, below, above, s, mode, ask, pvp);
}
