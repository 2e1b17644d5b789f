// TODO(ui): replaced by the tooltips.
#include "ui/ToolTipPending.h"

#include <map>

namespace {
std::map<int32_t, int32_t> g_BuffTimes;
}

void SetBuffTimePending(int32_t itemId, int32_t steps) { g_BuffTimes[itemId] = steps; }
void ResetBuffTimePending() { g_BuffTimes.clear(); }

int32_t CToolTip::GetBuffTime(int32_t itemId) const {
    const auto it = g_BuffTimes.find(itemId);
    return it == g_BuffTimes.end() ? 0 : it->second;
}

int32_t GetItemEffectRemaining(int32_t itemId) { return g_ToolTip.GetBuffTime(itemId); }

// Least forms until the tooltips are built: no box is drawn.
void CToolTip::RenderTips() {}
void CToolTip::ShowBuffTip() {}
void CToolTip::ShowSkillTip(int32_t) {}
bool CToolTip::IsCountedSkill(int32_t) const { return false; }
