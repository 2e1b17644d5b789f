#pragma once
// TODO(objects): the local player object's state cells, flags and counters that the dialogs'
// busy and personal-shop checks read, and the two personal-shop bytes of each remote player
// slot (-1: no shop), kept as plain values until the player objects carry them.
#include <cstdint>

struct DialogChecksObjectsPending {
    int32_t nCountA = 0, nCountC = 0;
    bool bStateCell = false;
    int8_t cSecondState = 0;
    uint8_t byFlagR = 0;
    int8_t cSpecialState = 0;
    int32_t nFlagB = 0;
    int32_t nHoldCounter = 0;
    uint8_t byHoldFlag = 0;
    float fVerticalSpeed = 0.0f;
    int8_t acRemoteShop[250][2];
    DialogChecksObjectsPending() { Reset(); }
    void Reset();
};
extern DialogChecksObjectsPending g_DialogChecksObjects;
