#pragma once
// Skill data records for the skill tests, loaded through our own skill-file writer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "data/M000011Tbl.h"
#include "support/ScrambledFileWriter.h"

namespace skillrec {

// A record with value rows of the given kinds, each holding one value at every level; the job
// is that of the stage fixture's player and the second job 0.
inline SkillDataRec Record(int id, std::initializer_list<std::pair<int, float>> rows, int weaponKind = 0) {
    SkillDataRec rec;
    rec.id = id;
    rec.b1 = 1;
    rec.b4 = static_cast<uint8_t>(weaponKind);
    rec.byHitCount = 3;
    rec.f9 = 2.0f;
    for (const auto& [kind, v] : rows) {
        SkillEffect fx;
        fx.kind = static_cast<uint16_t>(kind);
        for (float& x : fx.values) x = v;
        rec.effects.push_back(fx);
    }
    return rec;
}

// Replaces the skill table with these records.
inline void Load(const std::vector<SkillDataRec>& recs) {
    const auto bytes = fixture::SkillDataFile(recs);
    g_M000011Tbl = M000011Tbl();
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
}

}  // namespace skillrec
