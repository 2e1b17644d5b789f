#pragma once
// The daily mission table of our own writer (id, kind byte, target, required count), loaded
// from a folder of its own for the life of the object; the table object goes at the end.
#include <cstdint>
#include <vector>

#include "support/FixtureDir.h"

namespace fixture {

struct DailyMissionRow {
    int32_t id;
    uint8_t kind;
    int32_t target, count;
};
std::vector<uint8_t> DailyMissionTableFile(const std::vector<DailyMissionRow>& rows);

class ScopedDailyMissionTable {
public:
    explicit ScopedDailyMissionTable(const std::vector<DailyMissionRow>& rows);
    ~ScopedDailyMissionTable();
    ScopedDailyMissionTable(const ScopedDailyMissionTable&) = delete;
    ScopedDailyMissionTable& operator=(const ScopedDailyMissionTable&) = delete;
    bool Loaded() const;

private:
    FixtureDir m_dir{"daymission"};
};

}  // namespace fixture
