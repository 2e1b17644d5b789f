#pragma once
// The dungeon entry table the whole dialog build reads, loaded from a folder of its own for the
// life of the object (no rows unless given), so that a build finds it wherever the working
// folder is: without it the table reader would ask the client to quit. The table object goes
// again at the end.
#include <vector>

#include "support/FixtureDir.h"
#include "support/InterfaceTables.h"

namespace fixture {

class ScopedDungeonTable {
public:
    explicit ScopedDungeonTable(const std::vector<IndunUiRow>& rows = {});
    ~ScopedDungeonTable();
    ScopedDungeonTable(const ScopedDungeonTable&) = delete;
    ScopedDungeonTable& operator=(const ScopedDungeonTable&) = delete;
    // Replaces the table with these rows, loaded at once.
    void Rows(const std::vector<IndunUiRow>& rows);
    bool Loaded() const;

private:
    FixtureDir m_dir{"dungeon"};
};

}  // namespace fixture
