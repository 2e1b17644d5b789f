/*
 * Turns a trail point into the place where the object's current frame is drawn, using the offset
 * of its frame layer.
 */
#include "objects/AfterimageTrail.h"

#include "media/jMotion.h"
#include "objects/jObject.h"

bool TrailDrawPoint(jObject& o, const RECT& view, int x, int y, int& outX, int& outY) {
    const jMotionFrame* f = o.GetFrameData();
    if (!f) return false;
    int ox, oy;
    switch (o.m_nFrameLayer) {
    case 1: ox = f->sX1, oy = f->sY1; break;
    case 2: ox = f->sX2, oy = f->sY2; break;
    default: ox = f->sX0, oy = f->sY0; break;
    }
    // Doubles keep fractions until the casts, which cut towards zero: x 100, view.left 30, offset
    // -8, scale 1.5 and direction -1 give 70 + 12 = 82.
    double bx = x, by = y;
    if (o.m_nCoordMode != 2) bx -= view.left, by -= view.top;
    outX = static_cast<int>(bx + ox * o.GetScale() * o.GetDirection());
    outY = static_cast<int>(by + oy * o.GetScale());
    return true;
}
