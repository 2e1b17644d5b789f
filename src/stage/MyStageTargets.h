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
class jObject_Seance;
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
TargetRecord SkillRecordOf(jObject_Seance& s);

// The 0.1-pixel rounding of jObject::GetX / GetY, here so that a scan over a pool keeps it in
// line (the searches read every slot's position). TargetScaled is the value whose floor is the
// position in whole tenths.
inline double TargetScaled(double v) { return (v + 0.05) * 10.0; }
inline double TargetTenths(double v) { return std::floor(TargetScaled(v)); }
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
    // Scaled values (TargetScaled) are tested as they are: the edges are whole, so floor(s) >=
    // lo exactly when s >= lo and floor(s) <= hi exactly when s < hi + 1, and a slot outside
    // costs no floor.
    bool ContainsScaled(double sx, double sy) const {
        return sx >= loX && sx < hiX + 1.0 && sy >= loY && sy < hiY + 1.0;
    }
    // The floor of a scaled value inside the box. While the edges are well inside the range of
    // a 64-bit integer (any map is), the truncation is exact and the floor is it, one less below
    // zero when it was not whole; past that the library's floor.
    bool castFloor = false;
    double FloorInside(double s) const {
        if (!castFloor) return std::floor(s);
        const double t = static_cast<double>(static_cast<int64_t>(s));
        return t > s ? t - 1.0 : t;
    }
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

bool IsNeverTargetKind(int kind);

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
    // What the battle states decide for every monster alike, read once per scan.
    struct States {
        int battle = 0;       // the team battle's state
        int team0 = 0, team1 = 0;  // the battling teams
    };
    static States ReadStates();
    bool Takes(jObject_Monster& m) const { return Takes(m, ReadStates()); }
    bool Takes(jObject_Monster& m, const States& st) const {
        if (!m.m_bActive || !m.m_bShow || m.m_nState == 1 || m.m_nType == 4 || m.m_nType == 5) return false;
        if (!(m.GetAlpha() > 254.0f)) return false;
        const int kind = m.m_nKind;
        if (matchSide == 0 && (kind == 1000021 || kind == 1000023)) return false;
        if (matchSide == 1 && (kind == 1000022 || kind == 1000024)) return false;
        if (kind >= 1000031 && kind <= 1000036 && st.team1 == ownTeam) return false;
        if (neverKinds && kind >= kFirstNeverKind && kind <= kLastNeverKind && IsNeverTargetKind(kind)) return false;
        if (st.battle >= 2) {
            if (casterTeam == st.team0 && m.m_byWarSide == 2) return false;
            if (casterTeam == st.team1 && m.m_byWarSide == 1) return false;
        }
        return true;
    }
    // The kinds that are never targets all lie between these.
    static constexpr int kFirstNeverKind = 1013003, kLastNeverKind = 1060073;
};
// The rules of a search on behalf of the local player (or its pet: the local player's values).
MonsterRules LocalMonsterRules(const jObject_MyPlayer* me, int casterTeam);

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
        bool any = false;  // one of them holds
    } maps;
    void Prepare();
    // The plain tests here, where a scan keeps them in line; those of the maps only when one
    // holds, since each reads another part of the object.
    bool Takes(jObject_Player& p) const {
        if (!p.m_bActive || !p.m_bShow || p.m_nState == 1 || p.jObject::GetCountdown() > 0) return false;
        if (opponentOnly && !p.m_bDuelParticipant) return false;
        return !teamMatch || !maps.any || TakesOnMaps(p);
    }

private:
    bool TakesOnMaps(jObject_Player& p) const;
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
    int aux = -1;  // a second code the search keeps with the candidate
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

// The square of the distance from the box's caster, and the whole-pixel distance the searches
// compare: the root as a single-precision value, truncated. The whole distance never falls as
// the square grows.
inline double TargetSquare(const TargetBox& b, double x, double y) {
    const double dx = x - b.ex, dy = y - b.ey;
    return dx * dx + dy * dy;
}
inline int WholeDistance(double square) { return static_cast<int>(static_cast<float>(std::sqrt(square))); }

// The best of one pass's candidates, as BestTarget::OfferFrom would leave it after offering
// them in turn, weighed once the pass is over. Since the whole distance follows the square, the
// extreme square gives the winning distance, and the winner is the first candidate at that
// distance: a pass takes a root or two rather than one for every candidate that improves on
// the best so far, and the roots are what a walk over a full pool waited on. Room holds one
// full pool; a pass longer than that folds what it holds into its best and goes on, which picks
// the same.
template <int Room>
class TargetPicks {
public:
    TargetPicks(const TargetBox& box, bool farthest) : m_box(box), m_bFarthest(farthest) {}
    TargetPicks(const TargetPicks&) = delete;
    TargetPicks& operator=(const TargetPicks&) = delete;

    // Whether a candidate at (x, y) could be picked over the candidates already added. One that
    // is no nearer (no farther) than an added one is at its whole distance or beyond, and met
    // after it, so a scan need not ask whether it may be a target at all.
    bool Improves(double x, double y) const {
        if (m_n == 0) return true;
        const double square = TargetSquare(m_box, x, y);
        return m_bFarthest ? square > m_dExtreme : square < m_dExtreme;
    }
    void Add(int code, int aux, double x, double y) {
        if (m_n == Room) Fold();
        Keep(code, aux, x, y, TargetSquare(m_box, x, y));
    }
    BestTarget Pick() const {
        BestTarget best;
        if (m_n == 0) return best;
        // Every candidate is at d or beyond it on the far (nearest) or near (farthest) side, so
        // the winner is the first at d. Squares at or past d^2 are at d at least, those below
        // (d - 1)^2 below d, and those at or past (d + 1)^2 past d (exact while the squares of
        // whole distances are); the rest take their root.
        const int d = WholeDistance(m_dExtreme);
        const bool bySquare = d < (1 << 24);
        const double at = static_cast<double>(d) * d;
        const double below = d > 0 ? static_cast<double>(d - 1) * (d - 1) : 0.0;
        const double past = static_cast<double>(d + 1) * (d + 1);
        for (int i = 0; i < m_n; ++i) {
            const Met& c = m_aMet[i];
            bool hit;
            if (!bySquare)
                hit = WholeDistance(c.square) == d;
            else if (m_bFarthest)
                hit = c.square >= at || (c.square >= below && WholeDistance(c.square) == d);
            else
                hit = c.square < past && WholeDistance(c.square) == d;
            if (!hit) continue;
            best.code = c.code, best.aux = c.aux, best.x = c.x, best.y = c.y, best.dist = d, best.found = true;
            return best;
        }
        return best;  // not reached: the extreme itself is at d
    }

private:
    struct Met {
        double x, y, square;
        int code, aux;
    };
    void Keep(int code, int aux, double x, double y, double square) {
        if (m_n == 0 || (m_bFarthest ? square > m_dExtreme : square < m_dExtreme)) m_dExtreme = square;
        m_aMet[m_n++] = Met{x, y, square, code, aux};
    }
    void Fold() {
        const BestTarget b = Pick();
        m_n = 0;
        Keep(b.code, b.aux, b.x, b.y, TargetSquare(m_box, b.x, b.y));
    }

    const TargetBox& m_box;
    const bool m_bFarthest;
    int m_n = 0;
    double m_dExtreme = 0;
    Met m_aMet[Room];
};
constexpr int kMonsterRoom = jProject::kMonsters;
constexpr int kPlayerRoom = jProject::kPlayers;
constexpr int kPetRoom = jProject::kPets;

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
    // Every entry the record holds is written: a further target changes nothing but the count,
    // so a scan that aims at nothing may stop.
    bool Saturated() const { return n >= kEntries; }
    // The last target once more when the list ended short.
    void RepeatLast(uint8_t kind) {
        if (rec.Kind() == kind && n >= 1 && n < count && n < kEntries) rec.Set(n, rec.Get(n - 1));
    }
};

// The running farthest of mode 8: after each candidate the farthest so far is appended while
// fewer than five entries are held (entry 5 is never written).
struct RunningFarthest {
    static constexpr int kHeld = 5;
    TargetRecord rec;
    int n = 0;
    bool any = false;
    BestTarget best;
    // False once five entries are held: later candidates write nothing, and the scan stops.
    bool OfferFrom(const TargetBox& b, uint8_t kind, int code, double x, double y) {
        best.OfferFrom(b, true, code, x, y);
        if (n < kHeld) {
            rec.SetKind(kind);
            rec.Set(n, best.code);
            ++n;
            any = true;
        }
        return n < kHeld;
    }
    bool Full() const { return n >= kHeld; }
};

// The aimed single target: gap, position, code.
void WriteAimed(const TargetRecord& rec, double casterX, double x, double y, int gap, int code);

// The pools' objects are large and a scan reads a few fields of each, spread over several
// cache lines: the lines of the slot a few ahead are asked for early so that their loads
// overlap. A player's base fields from its number to its countdown span at most four lines,
// each of which holds one of the four fields named.
constexpr int kTargetLookAhead = 4;
inline void TargetPrefetch(const jObject_Monster* m) {
    if (!m) return;
    __builtin_prefetch(&m->m_nKind);
    __builtin_prefetch(&m->m_bActive);
    __builtin_prefetch(&m->m_dX);
    __builtin_prefetch(&m->m_fAlpha);
    __builtin_prefetch(&m->m_nType);
}
inline void TargetPrefetch(const jObject_Player* p) {
    if (!p) return;
    __builtin_prefetch(&p->m_nServerId);
    __builtin_prefetch(&p->m_bActive);
    __builtin_prefetch(&p->m_dX);
    __builtin_prefetch(&p->m_nCountdown);
    __builtin_prefetch(&p->m_bDuelParticipant);
}

// The slots 0 to N - 1 of a pool in order, get(i) giving slot i (null past the end), each slot's
// lines asked for kTargetLookAhead slots before it is visited; until visit returns false.
template <int N, class Get, class Visit>
void WalkTargetPool(Get&& get, Visit&& visit) {
    decltype(get(0)) ahead[kTargetLookAhead];
    for (int k = 0; k < kTargetLookAhead; ++k) TargetPrefetch(ahead[k] = get(k));
    for (int i = 0; i < N; ++i) {
        auto* const slot = ahead[i % kTargetLookAhead];
        TargetPrefetch(ahead[i % kTargetLookAhead] = get(i + kTargetLookAhead));
        if (!visit(slot)) return;
    }
}

// What a scan asks of a place in the box before it reads whether the slot may be a target: by
// default every place is wanted.
struct AnyTargetPlace {
    bool operator()(double, double) const { return true; }
};
// A best-target search wants only the places that improve on what it holds.
template <int Room>
struct ImprovingPlace {
    const TargetPicks<Room>& picks;
    bool operator()(double x, double y) const { return picks.Improves(x, y); }
};

// The slots of a pool of N in use and shown whose place is in the box and wanted, and which
// takes accepts, in slot order until f returns false. Every test is a plain read, so the box and
// the place go before the rules: a slot outside costs only its flags and position.
template <int N, class Get, class Takes, class F, class Wants>
void ScanTargetPool(Get&& get, const TargetBox& box, Takes&& takes, F&& f, Wants& wants) {
    WalkTargetPool<N>(get, [&](auto* o) {
        if (!o || !o->m_bActive || !o->m_bShow) return true;
        const double sx = TargetScaled(o->m_dX.Get()), sy = TargetScaled(o->m_dY.Get());
        if (!box.ContainsScaled(sx, sy)) return true;
        const double x = box.FloorInside(sx) / 10.0, y = box.FloorInside(sy) / 10.0;
        if (!wants(x, y) || !takes(*o)) return true;
        return f(*o, x, y);
    });
}

// The monsters that pass the rules and stand in the box, until f returns false.
template <class F, class Wants = AnyTargetPlace>
void ScanMonsters(const MonsterRules& rules, const TargetBox& box, F&& f, Wants wants = Wants{}) {
    if (rules.NoneAtAll()) return;
    const MonsterRules::States states = MonsterRules::ReadStates();
    jProject* const project = g_pProject;
    ScanTargetPool<jProject::kMonsters>([project](int i) { return project->GetMonster(i); }, box,
                                        [&](jObject_Monster& m) { return rules.Takes(m, states); }, f, wants);
}

// The same over the remote players, with takes deciding eligibility.
template <class Takes, class F, class Wants = AnyTargetPlace>
void ScanPlayers(Takes&& takes, const TargetBox& box, F&& f, Wants wants = Wants{}) {
    jProject* const project = g_pProject;
    ScanTargetPool<jProject::kPlayers>([project](int i) { return project->GetPlayer(i); }, box, takes, f, wants);
}

// jObject::GetDistance from the caster's exact position, as a single-precision value.
inline float TargetDistance(const TargetBox& b, double x, double y) {
    return static_cast<float>(std::sqrt(TargetSquare(b, x, y)));
}
inline int TruncDistance(const TargetBox& b, double x, double y) { return WholeDistance(TargetSquare(b, x, y)); }

inline bool BestTarget::OfferFrom(const TargetBox& b, bool farthest, int c, double tx, double ty) {
    const double d2 = TargetSquare(b, tx, ty);
    if (found) {
        const double kept = dist, next = kept + 1.0;
        if (farthest ? d2 < kept * kept : d2 >= next * next) return false;
    }
    return Offer(farthest, c, tx, ty, WholeDistance(d2));
}

// Skill ids whose mode-3 search also names the target.
inline bool NamesTargetInMode3(int skillId) { return skillId == 13206 || skillId == 14206 || skillId == 33204; }

}  // namespace stagetargets
