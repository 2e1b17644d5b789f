#include "tables/SkillTbl.h"

#include <cstring>

SkillTbl* g_pSkillTbl = nullptr;

bool SkillLevelTbl::Load() {
    if (m_bLoad) return true;  // the index was built by the load that set the flag
    if (!LoadTbl()) return false;
    if (!g_pSkillTbl) return true;  // nothing to fill
    for (const auto& e : m_mapData) {
        const TB_SKILL_LEVEL_ORG* rec = e.second;
        if (!rec) continue;
        auto info = std::make_unique<_SKILL_LEVEL_INFO>();
        info->nValue1 = rec->nValue4;
        info->nValue2 = rec->byValue8;
        for (int i = 0; i < 5; ++i) info->anValue[i] = rec->anValue9[i];
        // Up to seven (kind, value) slots; the first kind 0 ends the list.
        for (size_t pos = 0; pos + sizeof(_SKILL_LEVEL_VALUE) <= sizeof rec->abySlot; pos += 5) {
            _SKILL_LEVEL_VALUE v;
            std::memcpy(&v, rec->abySlot + pos, sizeof v);
            if (v.byKind == 0) break;
            info->vecLevel.push_back(v);
        }
        int id = rec->nID;
        g_pSkillTbl->m_mapLevel[id] = std::move(info);
    }
    return true;
}
