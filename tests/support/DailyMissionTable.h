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
// The sample world's three missions (a hunt, a talk and a fishing trip).
std::vector<DailyMissionRow> SampleDailyMissionRows();
// The field server's 758 of those three missions, none done: the banner announces them.
std::vector<uint8_t> SampleDailyMissionsPacket();
// The field server's gift list (460) of two waiting gifts: the gift doll walks in.
std::vector<uint8_t> SampleGiftListPacket();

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
