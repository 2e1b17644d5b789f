// The targets a pet attacking for its owner finds during player combat: other players, or the
// pets of other players, ahead of it (or ahead of the local player).
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageTargets.h"

namespace stagetargets {
namespace {

constexpr uint8_t kPetFoundPlayers = 1, kPetFoundPets = 2;

// forEach(f, wants) calls f(player index, x, y) for each candidate in slot order whose place
// wants takes, until f returns false.
template <int Room, class ForEach>
bool PetAheadSelect(const TargetBox& box, const TargetRecord& rec, uint8_t found, int count, int mode, ForEach&& forEach) {
    if (mode == 0) {
        int n = 0;
        bool any = false;
        // Once every entry is written a further target changes nothing but the count.
        forEach([&](int index, double, double) {
            if (n >= count) return false;
            rec.Set(n, index);
            rec.SetKind(found);
            ++n;
            any = true;
            return n < kEntries;
        }, AnyTargetPlace{});
        // The last one once more when fewer than asked were found; a flag left by an earlier
        // search with nothing stored now has nothing to repeat.
        if (rec.Kind() != 0 && n >= 1 && n < count && n <= 5) rec.Set(n, rec.Get(n - 1));
        return any;
    }
    if (mode < 1 || mode > 3) return false;
    TargetPicks<Room> picks(box, mode == 2);
    forEach([&](int index, double x, double y) {
        picks.Add(index, 0, x, y);
        return true;
    }, ImprovingPlace<Room>{picks});
    const BestTarget best = picks.Pick();
    if (!best.found) return false;
    if (mode == 3) {
        const int gap = static_cast<int>(std::fabs(box.x - best.x)) - 120;
        rec.Set(0, gap < 1 ? 0 : gap);
    } else {
        rec.SetKind(found);
        rec.Set(0, best.code);
    }
    return true;
}

bool PlayersAhead(jObject& searcher, const TargetRecord& rec, int reach, int count, int below, int above, int mode) {
    const TargetBox box = BoxAhead(searcher, 20, reach, below, above);
    return PetAheadSelect<kPlayerRoom>(box, rec, kPetFoundPlayers, count, mode, [&](auto&& f, auto wants) {
        ScanPlayers(
            IsOpponent, box, [&](jObject_Player& p, double x, double y) { return f(p.m_nServerId, x, y); }, wants);
    });
}

bool PetsAhead(jObject& searcher, const TargetRecord& rec, int reach, int count, int below, int above, int mode) {
    const TargetBox box = BoxAhead(searcher, 20, reach, below, above);
    return PetAheadSelect<kPetRoom>(box, rec, kPetFoundPets, count, mode, [&](auto&& f, auto wants) {
        // Slot 0 is the local pet.
        for (int i = 1; i < jProject::kPets; ++i) {
            jObject_PET* pet = g_pProject->GetPet(i);
            if (!pet || !pet->m_bActive || !pet->m_bShow || !pet->m_pOwner) continue;
            if (!pet->IsAttackable() || !pet->IsCombatRestricted()) continue;
            const double sx = TargetScaled(pet->m_dX.Get()), sy = TargetScaled(pet->m_dY.Get());
            if (!box.ContainsScaled(sx, sy)) continue;
            const double x = box.FloorInside(sx) / 10.0, y = box.FloorInside(sy) / 10.0;
            if (wants(x, y) && !f(pet->m_pOwner->m_nServerId, x, y)) return;
        }
    });
}

}  // namespace
}  // namespace stagetargets

bool MyStage::FindPlayerTargetsAhead(jObject_PET* searcher, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!searcher || !m_bPlayerCombat || !TargetWorldLoaded()) return false;
    return PlayersAhead(*searcher, AttackRecordOf(*searcher), reach, count, below, above, mode);
}

bool MyStage::FindPetTargetsAhead(jObject_PET* searcher, int reach, int count, int below, int above, int mode) {
    using namespace stagetargets;
    if (!searcher || !m_bPlayerCombat || !TargetWorldLoaded()) return false;
    return PetsAhead(*searcher, AttackRecordOf(*searcher), reach, count, below, above, mode);
}

bool MyStage::FindPetTargetsAheadOfPlayer(jObject_MyPlayer* searcher, int reach, int count, int below, int above,
                                          int mode) {
    using namespace stagetargets;
    if (!searcher || !m_bPlayerCombat || !TargetWorldLoaded()) return false;
    return PetsAhead(*searcher, SkillRecordOf(*searcher), reach, count, below, above, mode);
}
