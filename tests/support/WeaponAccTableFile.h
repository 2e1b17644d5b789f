#pragma once
// Writes a "tb_WeaponAcc.tbl" of the given rows into a scratch folder and builds the
// weapon-accessory list from it through the start-up builder, so the list holds just them; and
// the weapon records whose class byte the pair rule reads.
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

struct WeaponClassRecord {
    int32_t weaponId = 0;
    int weaponClass = 0;  // the record's class byte, which picks the accessory row's flag
};
// Loads an item file holding just these weapons' records as the item data.
void LoadWeaponClassRecords(std::initializer_list<WeaponClassRecord> weapons);

}  // namespace fixture
