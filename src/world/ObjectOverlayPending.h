#pragma once
// TODO(world): what the overlay of one object was last asked, until the overlay is drawn.
#include <cstdint>

class jObject;

struct ObjectOverlayCallPending {
    int calls = 0;
    jObject* object = nullptr;
    uint32_t argb = 0;
};
extern ObjectOverlayCallPending g_LastObjectOverlay;
