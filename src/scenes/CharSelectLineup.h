#pragma once
// The character lineup of the character select that the world's drawing reads: its view mode,
// whether it is shown, its fade, the hover switch and the account's character slots (three a
// page; the page is m_nCharPage).
#include <cstdint>

struct CharSelectLineup {
    struct CharSlot {
        char szName[64] = {};  // client code page
        uint8_t bUsed = 0;
        uint8_t byFlag = 0;    // a flagged slot counts only while nValue is positive
        int32_t nValue = 0;
    };
    static constexpr int kLineupSlots = 13;
    int m_nViewMode = 0;  // 4 the character lineup, 1 another lineup view
    uint8_t m_bLineupShown = 0;
    float m_fLineupFade = 0.0f;
    uint8_t m_bLineupHover = 0;
    CharSlot m_aCharSlots[kLineupSlots];
};
