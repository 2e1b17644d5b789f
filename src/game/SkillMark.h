#pragma once
// The marked skill of list 1 (message 694): its list and index (255, 255 for none), the mark
// flag, and the mark state of the last message. The inventory list, the tooltips, the buttons
// and list boxes, and the key handler read it.
#include <cstdint>

struct SkillMark {
    uint8_t byList = 0xFF;
    uint8_t byIndex = 0xFF;
    uint8_t byFlag = 0;
    uint8_t byState = 0;
};

extern SkillMark g_SkillMark;
