/*
 * Declares a table filled by Load or LoadBytes and then searched by Find, which gives the first
 * pair with the skill id or null.
 */
#pragma once
// Per-skill counts shown by the skill tooltips.
#include <cstddef>
#include <cstdint>

#include "data/CGrowArray.h"

struct SkillCountPair {
    int32_t skillId = 0;
    int32_t count = 0;
};

class SkillCountTable {
public:
    bool Load(const char16_t* path);
    bool LoadBytes(const uint8_t* data, size_t size);
    const SkillCountPair* Find(int32_t id) const;
    const CGrowArray<SkillCountPair>& Pairs() const { return m_Pairs; }

private:
    CGrowArray<SkillCountPair> m_Pairs;
};

extern SkillCountTable g_SkillCountTable;
