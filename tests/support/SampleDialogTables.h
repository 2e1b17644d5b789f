#pragma once
// The sample folder's share of the late dialog tables: the looks of their backgrounds, so that
// the auction, purchase, ranking, donation, event and refining windows open at a size their
// controls fit, and the instance UI table with the pictures of its entry buttons.
#include <cstdint>
#include <string>
#include <vector>

#include "support/InterfaceTables.h"
#include "support/SampleInterfaceSprites.h"

namespace fixture {

// The look of one of these backgrounds or pictures; null for any other file.
const InterfaceLook* SampleDialogTableLook(const std::string& name);
// The entry-button pictures the instance UI table names (written with the interface sprites).
const std::vector<std::string>& SampleDungeonPictures();
// The instance UI table's rows: four entry buttons in two groups; the tower (38101) is entered
// at once, with request 679 for this dungeon number.
constexpr int32_t kSampleTowerDungeon = 2101;
const std::vector<IndunUiRow>& SampleDungeonRows();

}  // namespace fixture
