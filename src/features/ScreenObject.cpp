/*
 * Builds display objects in coordinate mode 2, resting on their first frame.
 */
#include "features/ScreenObject.h"

#include "objects/jObject.h"

jObject* MakeScreenObject(jSprite* sprite, jMotion* motion, bool show, bool loop, bool active) {
    if (!sprite || !motion) return nullptr;
    auto* o = new jObject();
    o->SetSprite(sprite);
    o->m_pMotion = motion;
    o->SetAction(0);
    o->SetFrame(0);
    o->SetLoop(loop);
    o->m_nCoordMode = 2;
    // False keeps the constructor's own active value instead of clearing it.
    if (active) o->m_bActive = true;
    o->m_bShow = show;
    return o;
}
