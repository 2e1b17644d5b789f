#include "ui/StaticRenderPetPending.h"

#include <map>
#include <utility>

PetSecondValuesPending g_PetSecondValuesPending;
PetSkillInfo g_PetSkillInfo;

namespace {
std::map<std::pair<int32_t, int>, PetLevelRow>& Rows() {
    static std::map<std::pair<int32_t, int>, PetLevelRow> rows;
    return rows;
}
std::map<int32_t, int16_t>& Bonuses() {
    static std::map<int32_t, int16_t> bonuses;
    return bonuses;
}
}  // namespace

bool FindPetLevelRowPending(int32_t petItem, int level, PetLevelRow& out) {
    const auto r = Rows().find({petItem, level});
    if (r == Rows().end()) return false;
    out = r->second;
    return true;
}

void SetPetLevelRowPending(int32_t petItem, int level, const PetLevelRow& row) { Rows()[{petItem, level}] = row; }

int16_t PetAccessoryExpBonusPending(int32_t accessory) {
    const auto b = Bonuses().find(accessory);
    return b == Bonuses().end() ? 0 : b->second;
}

void SetPetAccessoryExpBonusPending(int32_t accessory, int16_t bonus) { Bonuses()[accessory] = bonus; }

void ClearPetLevelRowsPending() {
    Rows().clear();
    Bonuses().clear();
}
