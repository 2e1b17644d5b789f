#pragma once
// tb_Map.tbl of (theme, stage, name) rows in g_pMapTbl while the object lives.
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

class MapTbl;

namespace fixture {

struct MapNameRow {
    int theme, stage;
    std::string name;
};

// tb_Map.tbl of the rows.
std::vector<uint8_t> MapTableFile(const std::vector<MapNameRow>& rows);

class ScopedMapNames {
public:
    explicit ScopedMapNames(const std::vector<MapNameRow>& rows);
    ~ScopedMapNames();
    ScopedMapNames(const ScopedMapNames&) = delete;
    ScopedMapNames& operator=(const ScopedMapNames&) = delete;
    bool Loaded() const { return m_pTable != nullptr; }

private:
    FixtureDir m_dir{"mapnames"};
    MapTbl* m_pTable = nullptr;
    MapTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
