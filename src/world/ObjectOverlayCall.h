#pragma once
// What the overlay of one object was last asked: the world draws no overlay picture of its own,
// so the request is kept where the drawing's callers can see it.
#include <cstdint>

class jObject;

struct ObjectOverlayCall {
    int calls = 0;
    jObject* object = nullptr;
    uint32_t argb = 0;
};
extern ObjectOverlayCall g_LastObjectOverlay;
