#pragma once
// The world map's records, loaded into g_WorldMap from our own data file for the life of the
// object and cleared again at its end, with the window state reset as a stage change leaves it.
#include <vector>

#include "support/WorldMapWriter.h"

namespace fixture {

class ScopedWorldMap {
public:
    explicit ScopedWorldMap(const std::vector<WorldMapRow>& rows = {});
    ~ScopedWorldMap();
    ScopedWorldMap(const ScopedWorldMap&) = delete;
    ScopedWorldMap& operator=(const ScopedWorldMap&) = delete;
    // Replaces the records with these rows.
    void Rows(const std::vector<WorldMapRow>& rows);
    bool Loaded() const { return m_bLoaded; }

private:
    bool m_bLoaded = false;
};

}  // namespace fixture
