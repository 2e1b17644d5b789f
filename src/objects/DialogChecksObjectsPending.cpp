// TODO(objects): replaced by the player objects' own fields.
#include "objects/DialogChecksObjectsPending.h"

#include <cstring>

// Also run by the constructor, which is what fills acRemoteShop at first. memset writes the byte
// 0xFF, which an int8_t reads as -1.
void DialogChecksObjectsPending::Reset() {
    nCountA = nCountC = 0;
    bStateCell = false;
    cSecondState = 0;
    byFlagR = 0;
    cSpecialState = 0;
    nFlagB = 0;
    nHoldCounter = 0;
    byHoldFlag = 0;
    fVerticalSpeed = 0.0f;
    std::memset(acRemoteShop, -1, sizeof acRemoteShop);
}

DialogChecksObjectsPending g_DialogChecksObjects;
