// The searches over one kind of target: monsters only or other players only, for the local
// player, its pet's skill and the pet's own attack.
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"

namespace stagetargets {
namespace {

// What a one-kind search is asked, and how its member differs from the others.
struct OneKindAsk {
    // AskFor fills rec, box, count and mode. kind and monsters are set by MonsterSearch or
    // PlayerSearch, so a member need not choose them.
    TargetRecord rec;
    TargetBox box;
    int count = 0, mode = 0;
    uint8_t kind = kKindMonsters;
    bool monsters = true;
    bool aimedModes = false;  // modes 7 and 8
    int skillId = 0;          // read by mode 3 when the member names its target there
    bool namesInMode3 = false;
    float* outX = nullptr;
    float* outY = nullptr;
    void Aim(double x, double y) const {
        if (outX) *outX = static_cast<float>(x);
        if (outY) *outY = static_cast<float>(y);
    }
};

// Modes 7 and 8 count as known only for members that set aimedModes; 4, 5 and 6 are unknown to all
// of them.
bool OneKindModeKnown(const OneKindAsk& a) {
    if (a.mode >= 0 && a.mode <= 3) return true;
    return a.aimedModes && (a.mode == 7 || a.mode == 8);
}

// scan(f, wants) calls f(list code, aimed code, x, y) for each candidate in slot order whose
// place wants takes; Room holds a pass over the pool it walks.
template <int Room, class Scan>
bool SelectOneKind(const OneKindAsk& a, Scan&& scan) {
    // Tested before any scan, so an unknown mode leaves the record and the coordinates as they
    // were.
    if (!OneKindModeKnown(a)) return false;
    if (a.mode == 0) {
        TargetList list{a.rec, a.count};
        const bool aims = a.outX || a.outY;
        scan([&](int code, int, double x, double y) {
            if (!list.Add(a.kind, code)) return false;
            a.Aim(x, y);
            // When coordinates are wanted, saturation does not end the pass, so they follow the
            // last candidate the list accepted.
            return aims || !list.Saturated();
        }, AnyTargetPlace{});
        list.RepeatLast(a.kind);
        return list.any;
    }
    if (a.mode == 8) {
        RunningFarthest run{a.rec};
        // OfferFrom decides after each candidate whether the pass goes on, and the record is
        // written along the way, so no winner has to be picked afterwards.
        scan([&](int code, int, double x, double y) { return run.OfferFrom(a.box, a.kind, code, x, y); },
             AnyTargetPlace{});
        return run.any;
    }
    // Only mode 2 looks for the farthest; modes 1, 3 and 7 share the nearest search and differ in
    // what they write.
    TargetPicks<Room> picks(a.box, a.mode == 2);
    scan([&](int code, int aimedCode, double x, double y) {
        a.Aim(x, y);
        // The aimed code travels with the candidate as its extra value and comes back as best.aux,
        // so the winner needs no second lookup.
        picks.Add(code, aimedCode, x, y);
        return true;
    }, ImprovingPlace<Room>{picks});
    const BestTarget best = picks.Pick();
    if (!best.found) return false;
    const int aimed = best.aux;
    if (a.mode == 7) {
        // Uses the code from aux, which for a monster includes the base, since this record is read
        // without a separate monster or player kind.
        WriteAimed(a.rec, a.box.x, best.x, best.y, a.monsters ? 120 : 60, aimed);
        return true;
    }
    // The pass left the coordinates on the last candidate it met; this moves them to the chosen
    // one.
    a.Aim(best.x, best.y);
    if (a.mode == 3) {
        a.rec.Set(0, GapTo(a.box.x, best.x, 120));
        if (a.namesInMode3 && NamesTargetInMode3(a.skillId)) {
            // The kind becomes mixed because entry 1 holds an aimed code, with the base included
            // for a monster, and entry 0 holds a gap.
            a.rec.SetKind(kKindMixed);
            a.rec.Set(1, aimed);
        }
        return true;
    }
    a.rec.SetKind(a.kind);
    a.rec.Set(0, best.code);
    return true;
}

// The rules are passed in and not kept in the request, because members differ in whose team they
// use and in the league rule.
bool MonsterSearch(OneKindAsk& a, const MonsterRules& rules) {
    if (a.mode == 4) return false;
    a.kind = kKindMonsters;
    a.monsters = true;
    return SelectOneKind<kMonsterRoom>(a, [&](auto&& f, auto wants) {
        ScanMonsters(
            rules, a.box,
            [&](jObject_Monster& m, double x, double y) {
                const int number = MonsterNumber(m);
                // Two codes for one monster: the bare number for a list whose kind says monsters,
                // and the number plus the base for an aimed record.
                return f(number, number + kMonsterCodeBase, x, y);
            },
            wants);
    });
}

// Takes no rules, as IsOpponent alone decides who counts. A player's list code and aimed code are
// the same number, so f gets it twice.
bool PlayerSearch(OneKindAsk& a) {
    if (a.mode == 4) return false;
    a.kind = kKindPlayers;
    a.monsters = false;
    return SelectOneKind<kPlayerRoom>(a, [&](auto&& f, auto wants) {
        ScanPlayers(
            IsOpponent, a.box,
            [&](jObject_Player& p, double x, double y) { return f(p.m_nServerId, p.m_nServerId, x, y); }, wants);
    });
}

OneKindAsk AskFor(jObject& caster, TargetRecord rec, int reach, int count, int below, int above, int mode) {
    OneKindAsk a;
    a.rec = rec;
    a.box = BoxAhead(caster, 20, reach, below, above);
    a.count = count;
    a.mode = mode;
    return a;
}

// The team number of the pet's owner (the local player or another player).
int OwnerTeamOf(const jObject_PET& pet) {
    // Casting a null pointer gives null, so a pet without an owner falls through both tests and
    // gets team 0.
    if (const auto* me = dynamic_cast<const jObject_MyPlayer*>(pet.m_pOwner)) return me->m_nTeamId;
    if (const auto* p = dynamic_cast<const jObject_Player*>(pet.m_pOwner)) return p->m_nTeamId;
    return 0;
}

}  // namespace
}  // namespace stagetargets

bool MyStage::CollectMonsterTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    a.aimedModes = true;
    a.namesInMode3 = true;
    a.skillId = caster->m_nSkillID;
    MonsterRules rules = LocalMonsterRules(caster, caster->m_nTeamId);
    rules.league = false;  // this member alone leaves monsters to the league's own rule
    return MonsterSearch(a, rules);
}

// tx and ty may each be null. aimedModes stays off, so modes 7 and 8 return false here.
bool MyStage::CollectMonsterTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                                      float* ty, int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    a.outX = tx;
    a.outY = ty;
    return MonsterSearch(a, LocalMonsterRules(caster, caster->m_nTeamId));
}

bool MyStage::CollectPetMonsterTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!pet || !TargetWorldLoaded()) return false;
    OneKindAsk a = AskFor(*pet, SkillRecordOf(*pet), reach, count, below, above, mode);
    // The box is the pet's, while the rules take the local player's view; with no local player
    // they get a null pointer and team 0.
    return MonsterSearch(a, LocalMonsterRules(m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0));
}

bool MyStage::CollectPetAttackTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!pet || !TargetWorldLoaded() || !m_pMyPlayer) return false;
    // Writes to the pet's attack record and not its skill record, so an attack search does not
    // replace the targets of a skill.
    OneKindAsk a = AskFor(*pet, AttackRecordOf(*pet), reach, count, below, above, mode);
    // The team is that of the pet's owner, who may be another player, while the other rules come
    // from the local player. That is why this member returns early when there is no local player.
    return MonsterSearch(a, LocalMonsterRules(m_pMyPlayer, OwnerTeamOf(*pet)));
}

bool MyStage::CollectPlayerTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    // Only the player-combat flag opens this search; unlike the combined searches, it does not ask
    // IsPvPAllowed.
    if (!caster || !TargetWorldLoaded() || !m_bPlayerCombat) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    a.aimedModes = true;
    a.namesInMode3 = true;
    a.skillId = caster->m_nSkillID;
    return PlayerSearch(a);
}

bool MyStage::CollectPlayerTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                                     float* ty, int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded() || !m_bPlayerCombat) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    a.outX = tx;
    a.outY = ty;
    return PlayerSearch(a);
}

// The pet's version offers modes 0 to 3 only and never names a target in mode 3, as those flags
// keep their defaults.
bool MyStage::CollectPetPlayerTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!pet || !TargetWorldLoaded() || !m_bPlayerCombat) return false;
    OneKindAsk a = AskFor(*pet, SkillRecordOf(*pet), reach, count, below, above, mode);
    return PlayerSearch(a);
}

bool MyStage::CollectSeanceMonsterTargets(jObject_Seance* caster, int reach, int count, int below, int above,
                                          int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded()) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    // The seance gives the place and the record; the local player gives the side and team, as for
    // a pet's skill.
    return MonsterSearch(a, LocalMonsterRules(m_pMyPlayer, m_pMyPlayer ? m_pMyPlayer->m_nTeamId : 0));
}

bool MyStage::CollectSeancePlayerTargets(jObject_Seance* caster, int reach, int count, int below, int above,
                                         int mode) {
    using namespace stagetargets;
    if (!caster || !TargetWorldLoaded() || !m_bPlayerCombat) return false;
    OneKindAsk a = AskFor(*caster, SkillRecordOf(*caster), reach, count, below, above, mode);
    // No team is passed on, because PlayerSearch relies on IsOpponent and not on the caster.
    return PlayerSearch(a);
}
