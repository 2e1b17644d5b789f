#pragma once
// Per-skill data from the skill data file: values, per-level effects and the description.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/CGrowArray.h"

constexpr int kSkillLevels = 40;

struct SkillEffect {
    uint16_t kind = 0;
    float values[kSkillLevels] = {};  // value of level L (1-40) at L - 1
};

struct SkillDataRec {
    uint8_t b1 = 0;
    int32_t v2 = 0;
    int32_t v3 = 0;
    uint8_t b4 = 0;
    int32_t id = 0;
    char16_t name[32] = {};
    // The extra-hit byte (the record flag): the condition kind a hit of the skill inflicts,
    // 0 for none, copied into the skill's effects as their extra hit.
    uint8_t byHitExtra = 0;
    // The hit-count byte (the skill's target count): how many targets one effect may hit.
    uint8_t byHitCount = 0;
    float f9 = 0.0f;
    int32_t v10 = 0;
    uint8_t b11 = 0;
    std::vector<SkillEffect> effects;
    char16_t description[128] = {};
    bool t1 = false;
    int32_t t2 = 0;
    int32_t t3 = 0;
    bool t4 = false;
    uint8_t t5 = 0, t6 = 0, t7 = 0;
    // The growth flag the skill window's gauge asks: no cell of the skill file is named for it,
    // so no skill reads as growing.
    bool bGrowthFlag = false;
};

class M000011Tbl {
public:
    static constexpr int kFileKind = 4;

    bool Load(const char16_t* path);
    // Appends the records of the (deciphered) file bytes; false, nothing appended, when a count
    // cannot be held by the bytes that follow it.
    bool LoadBytes(const uint8_t* data, size_t size);
    const SkillDataRec* Find(int32_t id) const;
    // Row i of a record's value table (its effect kind and one value per level); null for a
    // row the record does not hold, so a caller with a bad row skips the value.
    static const SkillEffect* GetValueRow(const SkillDataRec* record, int i);
    const CGrowArray<SkillDataRec>& Records() const { return m_Records; }

private:
    // The records of one loaded file into the table.
    void Keep(CGrowArray<SkillDataRec>&& records);
    CGrowArray<SkillDataRec> m_Records;
};

extern M000011Tbl g_M000011Tbl;
