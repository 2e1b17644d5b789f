#pragma once
// TODO(ui): the least of the tooltip object until the tooltips are built: the hover record the
// buff bar writes (the tooltips draw from it) and the remaining update steps of the effect
// group of an item (0 for an item of no group), as the sample data and the tests set them.
#include <cstdint>
#include <map>

struct ToolTipHover {
    int32_t nId = 0;
    int32_t nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    int32_t nControlId = 0;
};

class CToolTip {
public:
    int32_t GetBuffTime(int32_t itemId) const;
    void SetBuffTimePending(int32_t itemId, int32_t steps) { m_mapBuffTime[itemId] = steps; }
    void ResetPending();
    ToolTipHover m_Hover;

private:
    std::map<int32_t, int32_t> m_mapBuffTime;
};
extern CToolTip g_ToolTip;

// The remaining update steps of the effect group of an item (the tooltip's mapping).
int32_t GetItemEffectRemaining(int32_t itemId);
