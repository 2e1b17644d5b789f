#pragma once
// Writes a "tb_WeaponAcc.tbl" of the given rows into a scratch folder and builds the
// weapon-accessory list from it through the start-up builder, so the list holds just them.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fixture {

struct WeaponAccTableRow {
    int32_t accessoryId = 0;
    std::vector<int> classes;  // the weapon classes (1-12) the accessory serves
};

// The previous rows are replaced.
void LoadWeaponAccRows(std::initializer_list<WeaponAccTableRow> rows);
// Builds the list from a table without rows: the list is empty again.
void ClearWeaponAccRows();

}  // namespace fixture
