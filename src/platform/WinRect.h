#pragma once
// The Windows rectangle record (left, top, right, bottom), kept with its layout.
#include <cstdint>

#ifndef VD_HAVE_RECT
#define VD_HAVE_RECT
struct RECT {
    int32_t left, top, right, bottom;
};
static_assert(sizeof(RECT) == 16);
#endif
