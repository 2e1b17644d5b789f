// The parallax views of the background layers, the draw passes of object pools 1-5 and the
// culling of objects outside their layer.
#include <cstdint>

#include "core/ScreenSize.h"
#include "core/WorldDrawState.h"
#include "world/ObjectPassRules.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Works out which part of each background layer is on screen, then draws or culls the object pools
// against such rectangles. Background pools 1 to 3 use a scaled view per layer, while pools 4 and
// 5 use the map's own view. Each draw pass filters by active flag, view, event rules and server
// kind before it picks a colour. Culling works on the same active flag, so an object it switches
// off is skipped by later passes.
uint32_t ArgbPasses(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The object's alpha as a colour byte: the float read capped at 255.
uint32_t AlphaBytePasses(const jObject_Object& o) { return o.AlphaColour() & 0xFFu; }

// The colour is stored in the object as well as passed to Draw, so it remains there after the
// pass.
void DrawWithPasses(jObject& o, const RECT& view, uint32_t colour) {
    o.m_dwColor = colour;
    o.Draw(view, colour);
}

// One axis of a layer's view: the map's view origin scaled by (layer − screen) / (map − screen);
// unscaled when the map is exactly as large as the screen (the divisor would be 0).
int ScaleOrigin(int origin, int layerSize, int mapSize, int screen) {
    // Both sizes count only by what exceeds the screen. With a screen of 800, a layer of 1200 and
    // a map of 2400, origin 400 becomes 400 * 400 / 1600 = 100. A layer exactly as large as the
    // screen stays at 0.
    if (mapSize == screen) return origin;
    // The product is formed in 64 bits before dividing, which keeps precision and avoids overflow
    // on large maps; the fraction is cut off towards zero.
    return static_cast<int>(int64_t(origin) * (layerSize - screen) / (mapSize - screen));
}

// Switches off active objects that lie outside the extent. They stay in their pool, and nothing in
// these passes switches them on again.
template <typename Pool>
void Cull(Pool& pool, const RECT& extent, bool keepGuards = false) {
    for (jObject_Object& o : pool) {
        if (!o.m_bActive) continue;
        if (keepGuards && (o.m_nKind == 3213001 || o.m_nKind == 3213002)) continue;
        if (!o.IsInViewRect(extent)) o.m_bActive = false;
    }
}

}  // namespace

void jProject::GetMapBounds(RECT* out) {
    if (out) *out = GetMapArea();
}

// Fills out with a screen-sized rectangle in layer coordinates. For a layer other than 1, 2, 3 or
// 8, or without a map, it is left all zero, so callers get an empty rectangle instead of old
// values.
void jProject::GetBackgroundView(RECT* out, int layer) {
    if (!out) return;
    *out = RECT{0, 0, 0, 0};
    const RECT* extent = layer == 1   ? &m_rcLayer1
                         : layer == 2 ? &m_rcLayer2
                         : layer == 3 ? &m_rcLayer3
                         : layer == 8 ? &m_rcLayer8
                                      : nullptr;
    if (!extent || !m_pMap) return;
    const RECT v = m_pMap->GetViewRect();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const RECT& bounds = m_pMap->GetBounds();
    // The layer's size is right minus left, but the map's is taken from bounds.right and
    // bounds.bottom alone, which counts on bounds starting at 0.
    const int left = ScaleOrigin(v.left, extent->right - extent->left, bounds.right, W);
    const int top = ScaleOrigin(v.top, extent->bottom - extent->top, bounds.bottom, H);
    out->left = left;
    out->top = top;
    out->right = W + left;
    out->bottom = H + top;
    // This applies when the origin lies a full screen or more before 0: with W 800 and left -900,
    // right would be -100 and becomes 800. Left is not changed.
    if (out->right < 1) out->right = W;
    if (out->bottom < 1) out->bottom = H;
}

RECT jProject::GetBackgroundView(int layer) {
    RECT r;
    GetBackgroundView(&r, layer);
    return r;
}

namespace {

// Shared by the three background passes. The tint comes from the caller, but the alpha comes from
// each object, which is why those passes ignore their alpha argument.
template <typename Pool>
void DrawBackgroundPool(jProject& p, Pool& pool, int layer, uint8_t red, uint8_t green, uint8_t blue) {
    if (!p.GetMap()) return;
    const RECT view = p.GetBackgroundView(layer);
    for (jObject_Object& o : pool) {
        if (!o.m_bActive) continue;
        if (!o.IsInViewRect(view)) continue;
        if (!IsServerKindShown(o.m_nKind)) continue;
        if (IsHiddenByEventRuleA(layer, o.m_nKind, p.m_nTheme, p.m_nStage)) continue;
        // Rule C is asked for layer 1 only; rule A above receives the layer and covers all three.
        if (layer == 1 && IsHiddenByEventRuleC(o.m_nKind, p.m_nTheme, p.m_nStage)) continue;
        DrawWithPasses(o, view, ArgbPasses(AlphaBytePasses(o), red, green, blue));
    }
}

}  // namespace

void jProject::DrawBackgroundObjects1(uint8_t, uint8_t red, uint8_t green, uint8_t blue) {
    DrawBackgroundPool(*this, m_ObjectPool1, 1, red, green, blue);
}

void jProject::DrawBackgroundObjects2(uint8_t, uint8_t red, uint8_t green, uint8_t blue) {
    DrawBackgroundPool(*this, m_ObjectPool2, 2, red, green, blue);
}

void jProject::DrawBackgroundObjects3(uint8_t, uint8_t red, uint8_t green, uint8_t blue) {
    DrawBackgroundPool(*this, m_ObjectPool3, 3, red, green, blue);
}

// Objects take the caller's alpha here, except for two kinds that depend on the progress count.
void jProject::DrawMapObjects(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!m_pMap) return;
    const RECT view = m_pMap->GetViewRect();
    const bool counted = g_wProgressCount == 1000;
    for (jObject_Object& o : m_ObjectPool4) {
        if (!o.m_bActive || !o.IsInView(view)) continue;
        if (IsHiddenByEventRuleA(4, o.m_nKind, m_nTheme, m_nStage) || IsHiddenByEventRuleB(4, o.m_nKind)) continue;
        if (!IsServerKindShown(o.m_nKind)) continue;
        uint32_t colour;
        // The two kinds swap at a count of exactly 1000: at 999 kind 3145002 has alpha 255 and
        // 3111046 has 0, at 1000 it is the other way round. The one with alpha 0 still goes
        // through Draw.
        if (o.m_nKind == 3145002)
            colour = ArgbPasses(counted ? 0 : 255, red, green, blue);
        else if (o.m_nKind == 3111046)
            colour = ArgbPasses(counted ? 255 : 0, red, green, blue);
        else
            colour = ArgbPasses(alpha, red, green, blue);
        DrawWithPasses(o, view, colour);
    }
}

// The caller's colour is ignored altogether: objects are drawn opaque white, apart from one kind
// in opaque grey, 0x82 per channel.
void jProject::DrawForegroundObjects(uint8_t, uint8_t, uint8_t, uint8_t) {
    if (!m_pMap) return;
    const RECT view = m_pMap->GetViewRect();
    for (jObject_Object& o : m_ObjectPool5) {
        if (!o.m_bActive || !o.IsInView(view)) continue;
        if (IsHiddenByEventRuleB(5, o.m_nKind) || !IsServerKindShown(o.m_nKind)) continue;
        DrawWithPasses(o, view, o.m_nKind == 3800013 ? 0xFF828282u : 0xFFFFFFFFu);
    }
}

// Mode 0 goes through all eight pools, modes 1 to 8 through the pool of that number, and any other
// mode does nothing. Pools 1, 2, 3 and 8 are measured against their own layer rectangle, the
// others against the map area.
void jProject::CullObjects(int mode) {
    RECT bounds;
    GetMapBounds(&bounds);
    switch (mode) {
    case 0:
        Cull(m_ObjectPool1, m_rcLayer1);
        Cull(m_ObjectPool2, m_rcLayer2);
        Cull(m_ObjectPool3, m_rcLayer3);
        Cull(m_ObjectPool8, m_rcLayer8);
        Cull(m_ObjectPool4, bounds);
        Cull(m_ObjectPool5, bounds);
        Cull(m_ObjectPool6, bounds);
        // Only the full cull spares kinds 3213001 and 3213002; mode 7 on its own treats them like
        // the rest of the pool.
        Cull(m_ObjectPool7, bounds, true);
        break;
    case 1: Cull(m_ObjectPool1, m_rcLayer1); break;
    case 2: Cull(m_ObjectPool2, m_rcLayer2); break;
    case 3: Cull(m_ObjectPool3, m_rcLayer3); break;
    case 8: Cull(m_ObjectPool8, m_rcLayer8); break;
    case 4: Cull(m_ObjectPool4, bounds); break;
    case 5: Cull(m_ObjectPool5, bounds); break;
    case 6: Cull(m_ObjectPool6, bounds); break;
    case 7: Cull(m_ObjectPool7, bounds); break;
    default: break;
    }
}
