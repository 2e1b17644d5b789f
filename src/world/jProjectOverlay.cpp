// The overlay of one object has no picture of its own; each request is counted and kept.
#include "world/ObjectOverlayCall.h"

#include "world/jProject.h"

ObjectOverlayCall g_LastObjectOverlay;

void jProject::DrawObjectOverlay(jObject* object, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    ++g_LastObjectOverlay.calls;
    g_LastObjectOverlay.object = object;
    g_LastObjectOverlay.argb = static_cast<uint32_t>(alpha) << 24 | red << 16 | green << 8 | blue;
}
