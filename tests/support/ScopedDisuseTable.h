#pragma once
// A disuse table of our own writer loaded into g_pDisuseTbl for the life of the object (the
// table that was there before comes back afterwards).
#include <cstdint>
#include <vector>

#include "support/FixtureDir.h"

class DisuseTbl;

namespace fixture {

// One record: an id, its kind (4 a range or one item by map, 5 one item by map), the map
// ranges it holds on and the item (with the low end of a range, 0 for one item).
struct DisuseRow {
    int32_t id;
    int8_t kind;
    int16_t themeMin, themeMax, stageMin, stageMax;
    int32_t item, low;
};

class ScopedDisuseTable {
public:
    explicit ScopedDisuseTable(const std::vector<DisuseRow>& rows);
    ~ScopedDisuseTable();
    ScopedDisuseTable(const ScopedDisuseTable&) = delete;
    ScopedDisuseTable& operator=(const ScopedDisuseTable&) = delete;
    bool Loaded() const { return m_pTable != nullptr; }

private:
    FixtureDir m_dir{"disuse"};
    DisuseTbl* m_pTable = nullptr;
    DisuseTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
