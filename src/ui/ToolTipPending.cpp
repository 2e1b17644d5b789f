// TODO(ui): replaced by the tooltips.
#include "ui/ToolTipPending.h"

CToolTip g_ToolTip;

int32_t CToolTip::GetBuffTime(int32_t itemId) const {
    const auto it = m_mapBuffTime.find(itemId);
    return it == m_mapBuffTime.end() ? 0 : it->second;
}

void CToolTip::ResetPending() {
    m_mapBuffTime.clear();
    m_Hover = ToolTipHover{};
}

int32_t GetItemEffectRemaining(int32_t itemId) { return g_ToolTip.GetBuffTime(itemId); }
