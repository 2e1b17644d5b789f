#pragma once
// The tooltip builder: turns what lies under the mouse into boxes of text queued on the font
// manager, rebuilt every drawn frame, and keeps the little that tooltips carry from one frame
// to the next (the buff-bar icon under the mouse, where the last item box went).
#include <cstdint>

#include "platform/WinRect.h"

class CToolTip {
public:
    CToolTip();
    ~CToolTip();

    // The per-frame pass over every tooltip, from the stage's drawing step.
    void RenderTips();
    void ShowBuffTip();
    void ShowSkillTip(int32_t skillId);
    // Remaining time (update steps) of the item's buff group; 0 when none.
    int32_t GetBuffTime(int32_t itemId) const;
    bool IsCountedSkill(int32_t skillId) const;
    // The item tooltip; id -1 is the item under the mouse.
    void SetItem(int32_t itemId, int32_t value, uint8_t compare);
    void ShowSetTip(int32_t itemId, int32_t x, bool nearTop, bool compare);
    void ShowGiftPocketTip(int32_t itemId, int32_t x, int32_t y);

    // Written by the buff bar's drawing while the mouse is over one of its icons; cleared by the
    // buff tooltip once the mouse leaves the icon.
    int32_t m_nBuffIconId = 0;
    RECT m_rcBuffIcon{0, 0, 0, 0};
    int32_t m_nBuffSlotId = 0;  // 18622-18648, else 0

    // Decisions of the main item box handed to its comparison box within the frame.
    bool m_bCannotUse = true;
    bool m_bCompare = false;
    int32_t m_nCompareX = 0, m_nCompareY = 0;
    int32_t m_nBoxX = 0, m_nBoxY = 0;
    int32_t m_nBoxRight = 0, m_nBoxHeight = 0;
    bool m_bNearTop = false;

    // The start-up values again (also what destruction leaves).
    void Reset();
};

extern CToolTip g_ToolTip;
