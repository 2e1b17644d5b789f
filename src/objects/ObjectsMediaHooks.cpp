/*
 * Gives the particle hit test a reader that copies an object's layer, rectangle, frame, scale and
 * direction.
 */
#include "objects/ObjectsMediaHooks.h"

#include "media/CParticleManager.h"
#include "objects/jObject.h"

namespace {
bool ReadHitShape(jObject* object, const RECT& view, ParticleHitShape& out) {
    if (object->m_byLayer > 2) return false;
    out.layer = object->m_byLayer;
    out.rect = {0, 0, 0, 0};
    // Zeroed again on failure, so a partly written rectangle never reaches the test.
    if (!object->GetScreenRect(view, &out.rect)) out.rect = {0, 0, 0, 0};
    out.frame = object->GetFrameSprite();
    out.scale = object->GetScale();
    out.direction = object->GetDirection();
    return true;
}
}  // namespace

void RegisterObjectsMediaHooks() {
    SetParticleHitShapeReader(&ReadHitShape);
}
