#pragma once
// TODO(objects): what the ride check and switch read and write of the local player and its
// pet that the objects do not name yet: the pet's condition value, the player's ride-blocking
// flag, its castle-war flag byte and its landing state value.
#include <cstdint>

struct RidePetObjectsPending {
    int32_t nPetCondition = 0;
    bool bRideBlocked = false;
    uint8_t byCastleWarFlag = 0;
    int32_t nLandingState = 0;
};
extern RidePetObjectsPending g_RidePetObjects;
