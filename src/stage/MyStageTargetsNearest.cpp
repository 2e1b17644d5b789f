// The nearest-first lists of the area skills: the first six candidates in slot order, sorted by
// their exact distance.
#include <utility>

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"

namespace stagetargets {
namespace {

// At most six (code, distance) pairs on the stack: no allocation.
struct NearestList {
    // codes and dists run in parallel: index i in both belongs to one candidate, and only the
    // first n are filled.
    int codes[kEntries] = {};
    float dists[kEntries] = {};
    int n = 0;
    bool Full() const { return n >= kEntries; }
    // False once six are held: the pass stops.
    bool Add(int code, float d) {
        if (Full()) return false;
        codes[n] = code, dists[n] = d, ++n;
        // The sixth candidate is stored and still returns false, so false here means stop and not
        // that the code was lost.
        return !Full();
    }
    // An insertion sort, enough for six entries. The strict < leaves equal distances in the order
    // they were added, and each code moves with its distance.
    void Sort() {
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && dists[j] < dists[j - 1]; --j) {
                std::swap(dists[j], dists[j - 1]);
                std::swap(codes[j], codes[j - 1]);
            }
    }
    bool WriteTo(const TargetRecord& rec, uint8_t kind) {
        // An empty list returns before anything is written, so the record keeps its old kind and
        // entries. Otherwise only the first n entries are replaced.
        if (n == 0) return false;
        Sort();
        rec.SetKind(kind);
        for (int i = 0; i < n; ++i) rec.Set(i, codes[i]);
        return true;
    }
};

// codeBase is 0 when the record's kind already says monsters, and kMonsterCodeBase when players
// share the list.
void NearestMonsters(const TargetBox& box, const MonsterRules& rules, int codeBase, NearestList& list) {
    ScanMonsters(rules, box, [&](jObject_Monster& m, double x, double y) {
        return list.Add(MonsterNumber(m) + codeBase, TargetDistance(box, x, y));
    });
}

template <class Takes>
void NearestPlayers(const TargetBox& box, Takes&& takes, NearestList& list) {
    // Needed because Add reports a full list only once it is called; this saves starting a player
    // pass that could add nothing.
    if (list.Full()) return;
    ScanPlayers(takes, box, [&](jObject_Player& p, double x, double y) {
        return list.Add(p.m_nServerId, TargetDistance(box, x, y));
    });
}

}  // namespace
}  // namespace stagetargets

bool MyStage::ListNearestMonsters(jObject_MyPlayer* caster, int reach, int, int below, int above) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    NearestList list;
    // The pass stops at six, so with eight monsters in the box those in the last two slots are
    // missed even if they stand closest.
    NearestMonsters(BoxAhead(*caster, 20, reach, below, above), LocalMonsterRules(caster, caster->m_nTeamId),
                    0, list);
    return list.WriteTo(SkillRecordOf(*caster), kKindMonsters);
}

bool MyStage::ListNearestPlayers(jObject_MyPlayer* caster, int reach, int, int below, int above) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded() || !m_bPlayerCombat) return false;
    NearestList list;
    NearestPlayers(BoxAhead(*caster, 20, reach, below, above), IsOpponent, list);
    return list.WriteTo(SkillRecordOf(*caster), kKindPlayers);
}

bool MyStage::ListNearestMixed(jObject_MyPlayer* caster, int reach, int, int below, int above) {
    using namespace stagetargets;
    if (!caster) return false;
    const bool pvp = IsPvPAllowed(nullptr);
    if (!(m_bPlayerCombat || pvp) || !TargetWorldLoaded()) return false;
    const TargetBox box = BoxAhead(*caster, 20, reach, below, above);
    MonsterRules monsters = LocalMonsterRules(caster, caster->m_nTeamId);
    monsters.neverKinds = false;
    PlayerRules players = CombatPlayerRules(*this, caster, pvp);
    players.Prepare();
    NearestList list;
    // Monsters fill the list first. Four of them leave room for two players, and six leave none;
    // WriteTo then sorts both kinds together by distance.
    NearestMonsters(box, monsters, kMonsterCodeBase, list);
    NearestPlayers(box, [&](jObject_Player& p) { return players.Takes(p); }, list);
    return list.WriteTo(SkillRecordOf(*caster), kKindMixed);
}
