#pragma once
// Monster kind to model path ("./Data/OBJ/Monster/<file>", no extension): filled once at
// start-up, then searched in table order, the first row of a kind winning.
#include <cstdint>

struct MonsterModelEntry {
    int32_t nKind;
    char16_t szPath[260];
};

constexpr int kMonsterModelSlots = 450;
constexpr int kMonsterModelRows = 405;
extern MonsterModelEntry g_MonsterModelTable[kMonsterModelSlots];

void InitMonsterModelTable();
// The first entry of that kind, or null; kind 0 finds the first unfilled entry.
const MonsterModelEntry* FindMonsterModel(int32_t kind);
