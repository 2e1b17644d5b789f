#pragma once
// What the stage's skill target searches share: a view onto a caster's target record, the box
// ahead of the caster, the eligibility of monsters and players, and the selection by mode. The
// searches read the pools and write nothing but the record, so every write goes through the
// view, which keeps the index inside the record's six entries.
#include <cmath>
#include <cstdint>

#include "objects/jObject.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_Player.h"
#include "world/jProject.h"

class jObject_MyPlayer;
class jObject_PET;
class MyStage;

namespace stagetargets {

constexpr int kEntries = 6;
constexpr int kMonsterCodeBase = 10000;
// Target kinds of the record.
constexpr uint8_t kKindNone = 0, kKindPlayers = 1, kKindMonsters = 2, kKindMixed = 4;

// A caster's record: the kind byte and six 16-bit entries, wherever the caster keeps them.
struct TargetRecord {
    uint8_t* kind = nullptr;
    int16_t* entry[kEntries] = {};

    bool Valid() const { return kind != nullptr; }
    void SetKind(uint8_t k) const { *kind = k; }
    uint8_t Kind() const { return *kind; }
    // Writes outside entries 0-5 are dropped: a count or slot from a caller never reaches past
    // the record.
    void Set(int i, int value) const {
        if (i >= 0 && i < kEntries) *entry[i] = static_cast<int16_t>(value);
    }
    int Get(int i) const { return i >= 0 && i < kEntries ? *entry[i] : -1; }
};

TargetRecord SkillRecordOf(jObject_MyPlayer& p);
TargetRecord SkillRecordOf(jObject_Player& p);
TargetRecord SkillRecordOf(jObject_PET& p);
TargetRecord AttackRecordOf(jObject_PET& p);

// The 0.1-pixel rounding of jObject::GetX / GetY, here so that a scan over a pool keeps it in
// line (the searches read every slot's position).
inline double TargetTenths(double v) { return std::floor((v + 0.05) * 10.0); }
inline double TargetRound(double v) { return TargetTenths(v) / 10.0; }
inline double TargetX(const jObject& o) { return TargetRound(o.m_dX.Get()); }
inline double TargetY(const jObject& o) { return TargetRound(o.m_dY.Get()); }

// The box ahead of the caster, strict on every edge: facing right x + near < tx < x + near +
// reach, facing left x - near - reach < tx < x - near, any other facing nothing; and y + above
// < ty < y + below. x and y are the caster's rounded position, ex and ey its exact one
// (distances start there).
struct TargetBox {
    double x = 0, y = 0;
    double ex = 0, ey = 0;
    int dir = 0;
    int near = 20, reach = 0, below = 0, above = 0;
    // The edges in whole tenths of a pixel, worked out once by Prepare: a position of t tenths
    // (t / 10 as GetX gives it) is inside exactly when t / 10 lies between the edges, so a scan
    // divides only for the positions inside.
    double loX = 1, hiX = 0, loY = 1, hiY = 0;
    void Prepare();
    bool ContainsTenths(double tx, double ty) const { return tx >= loX && tx <= hiX && ty >= loY && ty <= hiY; }
};
TargetBox BoxAhead(jObject& caster, int near, int reach, int below, int above);

// The low 16 bits of the monster id.
int MonsterNumber(const jObject_Monster& m);
// max(0, trunc(|caster x - target x|) - gap).
inline int GapTo(double casterX, double targetX, int gap) {
    const int d = static_cast<int>(std::fabs(casterX - targetX)) - gap;
    return d > 0 ? d : 0;
}

// World loaded: a current project whose map is loaded.
bool TargetWorldLoaded();
bool OnLeagueArena();
bool LeagueBarsMonsters();  // the league's active flag on an arena
bool GtEventBarsMonsters();  // the gt event's loaded flag on an arena
int TeamBattleState();
int BattlingTeam(int which);  // 0 first, 1 second
int OwnTeamNumber();

// Which monster rules a search applies, and the values they compare.
struct MonsterRules {
    bool league = true;       // the league arena rule
    bool gt = true;           // the gt event rule
    bool neverKinds = true;   // the kinds that are never targets
    bool guildWarNone = false;  // no monster at all while a guild war is on
    int matchSide = -1;       // the team-match side the kind rule reads
    int ownTeam = 0;          // the team number the war-structure kinds compare with the second team
    int casterTeam = 0;       // the caster's team number in a team battle
    // True when no monster can pass whatever its slot holds (checked once per search).
    bool NoneAtAll() const;
    bool Takes(jObject_Monster& m) const;
};
// The rules of a search on behalf of the local player (or its pet: the local player's values).
MonsterRules LocalMonsterRules(const jObject_MyPlayer* me, int casterTeam);

bool IsNeverTargetKind(int kind);

// The maps where the team-match side decides.
enum class MatchMaps { kChannel5, kTheme15AnyChannel };
bool OnTeamMatchMap(MatchMaps maps);

// The player rules of the searches that may hit other players.
struct PlayerRules {
    bool opponentOnly = true;  // the opponent flag is required
    bool teamMatch = false;    // the team-match, war, party, guild-war and team-battle rules apply
    MatchMaps matchMaps = MatchMaps::kChannel5;
    bool compareByte = false;      // skip the side equal to the local player's comparison byte
    bool league = false;           // the league arena rule on players
    int stageTeam = -1;
    // The local player's values the rules compare.
    int matchSide = -1, compare = -1, warSide = -1, party = -1, group = -1;
    // What the map and the war, league and battle states decide for every player alike, worked
    // out by Prepare once the rules are set and before the scan.
    struct Maps {
        bool matchMap = false, sideWar = false, leagueArena = false, gtArena = false, partyMap = false,
             guildWar = false, teamBattle = false;
    } maps;
    void Prepare();
    bool Takes(jObject_Player& p) const;
};
// The pool holds plain jObject_Player objects, whose countdown is the base's own.
inline int PlayerCountdown(jObject_Player& p) { return p.jObject::GetCountdown(); }
// The plain rule of player-only searches: in use, shown, not dying, no countdown, an opponent.
inline bool IsOpponent(jObject_Player& p) {
    return p.m_bActive && p.m_bShow && p.m_nState != 1 && PlayerCountdown(p) <= 0 && p.m_bDuelParticipant;
}
// The combined searches' rules for the local player's values.
PlayerRules CombatPlayerRules(const MyStage& stage, const jObject_MyPlayer* me, bool pvpAllowed);

// The best of the candidates by whole-pixel distance; ties keep the one met first.
struct BestTarget {
    int code = -1;
    double x = 0, y = 0;
    int dist = 0;
    bool found = false;
    // farthest: replace only when strictly farther, else only when strictly nearer; true when
    // the candidate became the best.
    bool Offer(bool farthest, int c, double tx, double ty, int d) {
        if (found && !(farthest ? d > dist : d < dist)) return false;
        code = c, x = tx, y = ty, dist = d, found = true;
        return true;
    }
    // The same with the whole-pixel distance from the box's caster. Only that whole distance
    // decides, so a square already at or past the next whole pixel (or below the kept one, for
    // the farthest) settles it without the root.
    bool OfferFrom(const TargetBox& b, bool farthest, int c, double tx, double ty);
};

// The list of mode 0: entries are taken until count is reached (the scan then stops); only
// entries 0-5 are written.
struct TargetList {
    TargetRecord rec;
    int count = 0;
    int n = 0;
    bool any = false;
    // False when the list is full and the scan must stop.
    bool Add(uint8_t kind, int code) {
        if (n >= count) return false;
        rec.SetKind(kind);
        rec.Set(n, code);
        ++n;
        any = true;
        return true;
    }
    // The last target once more when the list ended short.
    void RepeatLast(uint8_t kind) {
        if (rec.Kind() == kind && n >= 1 && n < count && n < kEntries) rec.Set(n, rec.Get(n - 1));
    }
};

// The running farthest of mode 8: after each candidate the farthest so far is appended while
// fewer than five entries are held (entry 5 is never written).
struct RunningFarthest {
    TargetRecord rec;
    int n = 0;
    bool any = false;
    BestTarget best;
    void OfferFrom(const TargetBox& b, uint8_t kind, int code, double x, double y) {
        best.OfferFrom(b, true, code, x, y);
        if (n < 5) {
            rec.SetKind(kind);
            rec.Set(n, best.code);
            ++n;
            any = true;
        }
    }
};

// The aimed single target: gap, position, code.
void WriteAimed(const TargetRecord& rec, double casterX, double x, double y, int gap, int code);

// The pools' objects are large and a scan reads a few fields of each: the fields of the slot a
// few ahead are asked for early so that their loads overlap.
constexpr int kTargetLookAhead = 4;
inline void TargetPrefetch(const jObject_Monster* m) {
    if (!m) return;
    __builtin_prefetch(&m->m_bActive);
    __builtin_prefetch(&m->m_dX);
    __builtin_prefetch(&m->m_nType);
    __builtin_prefetch(&m->m_fAlpha);
}
inline void TargetPrefetch(const jObject_Player* p) {
    if (!p) return;
    __builtin_prefetch(&p->m_bActive);
    __builtin_prefetch(&p->m_dX);
    __builtin_prefetch(&p->m_bDuelParticipant);
}

// The monsters that pass the rules and stand in the box, in slot order, until f returns false.
// Every test is a plain read, so the box goes before the rules: a monster outside it costs
// only its position.
template <class F>
void ScanMonsters(const MonsterRules& rules, const TargetBox& box, F&& f) {
    if (rules.NoneAtAll()) return;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        TargetPrefetch(g_pProject->GetMonster(i + kTargetLookAhead));
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || !m->m_bShow) continue;
        const double tx = TargetTenths(m->m_dX.Get()), ty = TargetTenths(m->m_dY.Get());
        if (!box.ContainsTenths(tx, ty) || !rules.Takes(*m)) continue;
        if (!f(*m, tx / 10.0, ty / 10.0)) return;
    }
}

// The same over the remote players, with takes deciding eligibility.
template <class Takes, class F>
void ScanPlayers(Takes&& takes, const TargetBox& box, F&& f) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        TargetPrefetch(g_pProject->GetPlayer(i + kTargetLookAhead));
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !p->m_bShow) continue;
        const double tx = TargetTenths(p->m_dX.Get()), ty = TargetTenths(p->m_dY.Get());
        if (!box.ContainsTenths(tx, ty) || !takes(*p)) continue;
        if (!f(*p, tx / 10.0, ty / 10.0)) return;
    }
}

// jObject::GetDistance from the caster's exact position, as a single-precision value.
inline float TargetDistance(const TargetBox& b, double x, double y) {
    const double dx = x - b.ex, dy = y - b.ey;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}
inline int TruncDistance(const TargetBox& b, double x, double y) { return static_cast<int>(TargetDistance(b, x, y)); }

inline bool BestTarget::OfferFrom(const TargetBox& b, bool farthest, int c, double tx, double ty) {
    const double dx = tx - b.ex, dy = ty - b.ey, d2 = dx * dx + dy * dy;
    if (found) {
        const double kept = dist, next = kept + 1.0;
        if (farthest ? d2 < kept * kept : d2 >= next * next) return false;
    }
    return Offer(farthest, c, tx, ty, static_cast<int>(static_cast<float>(std::sqrt(d2))));
}

// Skill ids whose mode-3 search also names the target.
inline bool NamesTargetInMode3(int skillId) { return skillId == 13206 || skillId == 14206 || skillId == 33204; }

}  // namespace stagetargets
