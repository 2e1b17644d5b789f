#pragma once
// Pet records and pet sayings of our own, written as the client's .etb files and loaded into
// g_ItemManager: one pet row per kind with its per-level columns, and speech groups with a
// number of lines per occasion and size band.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct PetRow {
    int32_t id = 9210011;
    int32_t d = 1;              // behaviour class
    int32_t e = 1, f = 1, g = 1;  // least levels of modes 0, 2, 3
    // Per level 1..10: columns J, K, L and M..U (mu[8] is U, its low byte the move class).
    int32_t j[10] = {}, k[10] = {}, l[10] = {};
    int32_t mu[10][9] = {};
    // The name, the least player level (C), the class code (H: the trade kind, what may not be
    // traded, renamed or stored) and the pet type (W).
    std::u16string name = u"pet";
    int32_t c = 0, h = 0, w = 0;
    // The same value for every level of one of J, K and the M..U columns.
    PetRow& AllLevels(char column, int32_t value);
};

// Replaces the pet records of g_ItemManager with these rows.
bool LoadPetRows(const std::vector<PetRow>& rows);

struct PetSayGroup {
    int32_t group = 0;
    // lines[occasion][band]: how many lines (each its own text "g<group> o<occasion> b<band> n").
    int lines[11][2] = {};
};

// Appends the groups to g_ItemManager's pet sayings (the loader appends; groups not named stay
// empty).
bool LoadPetSayGroups(const std::vector<PetSayGroup>& groups);

}  // namespace fixture
