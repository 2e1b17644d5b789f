// TODO(world): the overlay of one object comes with the rest of the world drawing; until then
// each call is only counted.
#include "world/ObjectOverlayPending.h"

#include "world/jProject.h"

ObjectOverlayCallPending g_LastObjectOverlay;

void jProject::DrawObjectOverlay(jObject* object, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    ++g_LastObjectOverlay.calls;
    g_LastObjectOverlay.object = object;
    g_LastObjectOverlay.argb = static_cast<uint32_t>(alpha) << 24 | red << 16 | green << 8 | blue;
}
