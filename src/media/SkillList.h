#pragma once
// The fixed skill list: icon frame, name and level limits of every skill id the client knows,
// filled once by InitSkillList and read through the skill lookups.
#include <cstdint>

class jSprite;
class jSpriteFrame;

struct SkillListEntry {
    int32_t nSkillId;    // 0 = free entry
    int32_t nIconFrame;  // frame of g_SkillIconSprite; -1 = none
    char16_t szName[50];
    uint8_t nMaxLevel;
    uint8_t nSecondLevel;
};
static_assert(sizeof(SkillListEntry) == 112);

constexpr int kSkillListEntries = 900;
constexpr int kSkillListIds = 814;
extern SkillListEntry g_SkillList[kSkillListEntries];
extern jSprite g_SkillIconSprite;  // loaded by the shared interface start-up

// Reads the skill data (g_M000011Tbl), which must be loaded first.
void InitSkillList();

// Skill ids 0-99,999 only; any other id finds nothing.
jSpriteFrame* GetSkillIcon(int32_t skillId);
const char16_t* GetSkillName(int32_t skillId);
int GetSkillMaxLevel(int32_t skillId);
int GetSkillSecondLevel(int32_t skillId);
// The first entry with that id by walking the list (what the id index answers, slower).
const SkillListEntry* FindSkillListEntry(int32_t skillId);
