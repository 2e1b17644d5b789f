#pragma once
// The in-game stage's copy of its current item-information record, read by the item
// tooltip and the slot drawing.
#include <cstdint>
#include <string>

struct ItemInfoSnapshot {
    ItemInfoSnapshot() { Reset(); }
    void Reset();

    int32_t nLead = 0;
    int32_t nItemID = 0;
    uint8_t byValue1 = 0;
    uint8_t abBlock1[10] = {};
    uint8_t byValue2 = 0;
    uint8_t abBlock2[20] = {};
    uint8_t byValue3 = 0;
    int32_t nValue1 = 0;
    int16_t sValue1 = 0;
    int32_t nValue2 = 0;
    int32_t nValue3 = 0;
    uint8_t byValue4 = 0;
    int16_t sValue2 = 0;       // kept by Reset
    char szText1[20] = {};     // kept by Reset
    uint8_t byValue5 = 0;      // kept by Reset
    int32_t anValues3[3] = {}; // kept by Reset
    std::u16string strText;
    std::u16string strShownName;
    int32_t anValues8[8] = {};  // the sixth: an id the slot shows instead when 1 or more
    char szText2[20] = {};
    int32_t nValue4 = 0;
};

extern ItemInfoSnapshot g_ItemInfoSnapshot;
