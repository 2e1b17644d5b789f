#pragma once
// The dungeon entry table the whole dialog build reads, loaded from a folder of its own for the
// life of the object (no rows unless given), so that a build finds it wherever the working
// folder is: without it the table reader would ask the client to quit. The table object goes
// again at the end. The raid ranking's reward table, which the build reads too, comes with it
// (no records unless given).
#include <cstdint>
#include <utility>
#include <vector>

#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"

namespace fixture {

// The reward table file: record ids from 1, the item id at byte 11, the count at byte 20.
std::vector<uint8_t> RaidRewardTable(const std::vector<std::pair<int32_t, int8_t>>& rewards);

class ScopedDungeonTable {
public:
    explicit ScopedDungeonTable(const std::vector<IndunUiRow>& rows = {});
    ~ScopedDungeonTable();
    ScopedDungeonTable(const ScopedDungeonTable&) = delete;
    ScopedDungeonTable& operator=(const ScopedDungeonTable&) = delete;
    // Replaces the table with these rows, loaded at once.
    void Rows(const std::vector<IndunUiRow>& rows);
    bool Loaded() const;
    // Replaces the reward table with records 1, 2, ... of these item ids and counts.
    void Rewards(const std::vector<std::pair<int32_t, int8_t>>& rewards);

private:
    FixtureDir m_dir{"dungeon"};
};

}  // namespace fixture
