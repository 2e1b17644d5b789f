#pragma once
// The skill table and the skill level table, whose load builds the skill's level index.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tables/TblClasses.h"

#pragma pack(push, 1)
struct _SKILL_LEVEL_VALUE {
    uint8_t byKind;
    int32_t nValue;
};
#pragma pack(pop)
static_assert(sizeof(_SKILL_LEVEL_VALUE) == 5);

struct _SKILL_LEVEL_INFO {
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    int32_t anValue[5] = {};
    std::vector<_SKILL_LEVEL_VALUE> vecLevel;
};

class SkillTbl : public CTblTable<TB_SKILL, TblMap<TB_SKILL>> {
public:
    SkillTbl() : CTblTable(u"tb_Skill.tbl", kTblKeyColumn) {}
    std::map<int, std::unique_ptr<_SKILL_LEVEL_INFO>> m_mapLevel;
};

class SkillLevelTbl : public CTblTable<TB_SKILL_LEVEL_ORG, TblMap<TB_SKILL_LEVEL_ORG>> {
public:
    SkillLevelTbl() : CTblTable(u"tb_SkillLevel.tbl", kTblKeyColumn) {}
    // Loads the file, then fills the level index of g_pSkillTbl.
    bool Load() override;
};

extern SkillTbl* g_pSkillTbl;
