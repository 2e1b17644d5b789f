/*
 * Puts the shared item record back to its empty state; the constructor runs the same reset, so a
 * new record starts with nLead 1 and nValue2 -1, not the zeros of its initialisers.
 */
#include "media/misc/ItemInfoSnapshot.h"

#include <cstring>

ItemInfoSnapshot g_ItemInfoSnapshot;

void ItemInfoSnapshot::Reset() {
    nLead = 1;
    nItemID = 0;
    byValue1 = 0;
    std::memset(abBlock1, 0, sizeof abBlock1);
    byValue2 = 0;
    std::memset(abBlock2, 0, sizeof abBlock2);
    byValue3 = 0;
    nValue1 = 0;
    sValue1 = 0;
    nValue2 = -1;
    nValue3 = 0;
    byValue4 = 0;
    strText.clear();
    strShownName.clear();
    std::memset(anValues8, 0, sizeof anValues8);
    std::memset(szText2, 0, sizeof szText2);
    nValue4 = 0;
}
