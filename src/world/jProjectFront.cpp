// The two object layers drawn in front of the players (pool 7 and the ambient objects of
// background layer 8), which turn see-through while the local player stands behind them; the
// backdrop picture and the black screen fill.
#include <algorithm>
#include <cstdint>

#include "core/ScreenSize.h"
#include "core/WorldDrawState.h"
#include "game/MyInfoState.h"
#include "media/FillSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "stage/MyStage.h"
#include "world/MapDrawInputs.h"
#include "world/ObjectPassRules.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kWiden = 100;         // the object's box grows this far toward the player
// The floor is reached at a depth of 100, since 255 - 100 = 155; going deeper changes nothing.
constexpr int kLeastSeeThrough = 155;

// Nothing is masked, so each part must be 0 to 255; a larger one would spill into the part above
// it.
uint32_t ArgbFront(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
uint32_t AlphaByteFront(const jObject_Object& o) { return o.AlphaColour() & 0xFFu; }

bool ThemeStageIs(int theme, int stage, int wantTheme, std::initializer_list<int> stages) {
    return theme == wantTheme && std::find(stages.begin(), stages.end(), stage) != stages.end();
}

// Themes on which pool 7 never turns see-through.
bool IsNoFadeThemeOfPool7(int theme, int stage) {
    // These themes count on every stage, theme 46 only on stages 1 and 2, so its stage 3 still
    // fades.
    static constexpr int kThemes[] = {1, 9, 10, 15, 17, 26, 27, 32, 33, 42, 43, 50};
    return std::find(std::begin(kThemes), std::end(kThemes), theme) != std::end(kThemes) ||
           ThemeStageIs(theme, stage, 46, {1, 2});
}

// The same for pool 8; its theme 23 rule reads the current map's numbers.
bool IsNoFadeThemeOfPool8(int theme, int stage) {
    // Not the same list as for pool 7: 17, 32 and 50 are absent and 64 is added.
    static constexpr int kThemes[] = {1, 9, 10, 15, 26, 27, 33, 42, 43, 64};
    return std::find(std::begin(kThemes), std::end(kThemes), theme) != std::end(kThemes) ||
           ThemeStageIs(g_nTheme, g_nStage, 23, {16, 17}) || ThemeStageIs(theme, stage, 46, {1, 2});
}

bool IsNeverFadeKind(int32_t kind) {
    struct Range {
        int32_t first, last;
    };
    // Both ends belong to a range, and a single kind is written with equal ends. Kind 3109010, for
    // one, lies in 3109009 to 3109012 and stays unfaded.
    static constexpr Range kKinds[] = {{3107004, 3107004}, {3109006, 3109006}, {3109009, 3109012},
                                       {3114210, 3114213}, {3310136, 3310136}, {3580052, 3580053},
                                       {3673001, 3673002}};
    for (const Range& r : kKinds)
        if (kind >= r.first && kind <= r.last) return true;
    return false;
}

bool IsWhiteOnTheme57() { return ThemeStageIs(g_nTheme, g_nStage, 57, {1, 2, 3, 21}); }

// An object without a frame or an image counts as not additive.
bool IsAdditive(jObject& o) {
    const jSpriteFrame* fs = o.GetFrameSprite();
    return fs && fs->m_pImage && fs->m_pImage->m_nBlend == 1;
}

}  // namespace

// 255 less the depth of the local player's box inside the object's widened box (left, right and
// down; with up also upward), never below 155; 255 when the boxes do not meet.
int SeeThroughAlpha(const RECT& object, const RECT& player, bool up) {
    const RECT w{object.left - kWiden, up ? object.top - kWiden : object.top, object.right + kWiden,
                 object.bottom + kWiden};
    if (player.right < w.left || player.left > w.right || player.bottom < w.top || player.top > w.bottom) return 255;
    // The depth is the shortest way out of the widened box. With up false, an object at
    // 200,100,300,200 widens to 100,100,400,300; a player at 250,250,290,310 has depths 190, 150,
    // 210 and 50, so the alpha is 255 - 50 = 205.
    const int depth = std::min({player.right - w.left, w.right - player.left, player.bottom - w.top,
                                w.bottom - player.top});
    return std::max(255 - depth, kLeastSeeThrough);
}

namespace {

// The see-through colour of an object against the local player; opaque when either has no box.
uint32_t SeeThroughColour(jObject& o, const RECT& objectView, jObject& player, const RECT& mapView, bool up,
                          uint8_t red, uint8_t green, uint8_t blue) {
    // Each box is taken with its own view, because a background layer may have another view than
    // the map the player stands on; the boxes are then compared on the screen.
    RECT ob, pb;
    int alpha = 255;
    if (o.GetScreenRect(objectView, &ob) && player.GetScreenRect(mapView, &pb)) alpha = SeeThroughAlpha(ob, pb, up);
    return ArgbFront(static_cast<uint32_t>(alpha), red, green, blue);
}

}  // namespace

void jProject::DrawFrontObjects(uint8_t red, uint8_t green, uint8_t blue) {
    if (!m_pMap) return;
    // The character states 3 and 12 keep the front objects out of sight.
    const uint8_t form = g_MyInfoState.m_byCharState;
    if (form == 3 || form == 12) return;
    const RECT view = m_pMap->GetViewRect();
    jObject_MyPlayer* me = m_pMyPlayer && m_pMyPlayer->m_bActive ? m_pMyPlayer : nullptr;
    const bool themeFades = !IsNoFadeThemeOfPool7(m_nTheme, m_nStage);
    // The monster slot is looked at only on this stage; while it is active, objects of kind
    // 3900008 are not drawn.
    const bool guardOut = m_nTheme == 1961 && m_nStage == 1 && m_Monsters.Get(0)->m_bActive;
    for (jObject_Object& o : m_ObjectPool7) {
        if (!o.m_bActive) continue;
        if (guardOut && o.m_nKind == 3900008) continue;
        if (!o.IsInView(view)) continue;
        const int32_t k = o.m_nKind;
        // The first matching case decides, so the order matters: kind 3560185 and the white stages
        // of theme 57 come before IsServerKindShown and are drawn even for kinds it would hide.
        uint32_t colour;
        if (k == 3560185) {
            colour = 0xCCCCCCCC;
        } else if (IsWhiteOnTheme57()) {
            colour = 0xFFFFFFFF;
        } else if (!IsServerKindShown(k)) {
            continue;
        } else if (k == 20013 || (k >= 3103151 && k <= 3103153) || k == 3320001 || k == 3320002 || k == 3900000) {
            colour = 0xFFFFFFFF;
        } else if (k == 3219109) {
            colour = ArgbFront(AlphaByteFront(o), red, green, blue);
        } else if (IsAdditive(o)) {
            // Additive images take neither the tint nor the see-through alpha.
            colour = o.AlphaColour();
        } else if (me && themeFades && !IsNeverFadeKind(k)) {
            colour = SeeThroughColour(o, view, *me, view, false, red, green, blue);
        } else {
            colour = o.m_dwColor;
        }
        o.m_dwColor = colour;
        o.Draw(view, colour);
    }
}

void jProject::DrawLayer8Objects(uint8_t red, uint8_t green, uint8_t blue) {
    if (!m_pMap) return;
    const RECT mapView = m_pMap->GetViewRect();
    // The layer has its own view, used to cull its objects and measure their boxes, while the
    // player is measured with the map's view.
    const RECT view = GetBackgroundView(8);
    jObject_MyPlayer* me = m_pMyPlayer && m_pMyPlayer->m_bActive ? m_pMyPlayer : nullptr;
    const bool themeFades = !IsNoFadeThemeOfPool8(m_nTheme, m_nStage);
    const bool white = IsWhiteOnTheme57();
    for (jObject_Object& o : m_ObjectPool8) {
        if (!o.m_bActive || !o.IsInView(view)) continue;
        // Comes before the kind checks, so on these stages the event flags below hide nothing.
        if (white) {
            o.m_dwColor = 0xFFFFFFFF;
            o.Draw(mapView, o.m_dwColor);
            continue;
        }
        const int32_t k = o.m_nKind;
        if (k == 3109010 && !g_bTraGrEventFlag) continue;
        if (k == 3360418 && !g_EventPhases.AnyFlagIs(1)) continue;
        if (!IsServerKindShown(k)) continue;
        // Passing true for up widens the box upward as well, so a player above the object fades it
        // sooner than in pool 7.
        if (me && themeFades && !IsNeverFadeKind(k))
            o.m_dwColor = SeeThroughColour(o, view, *me, mapView, true, red, green, blue);
        else
            o.m_dwColor = ArgbFront(AlphaByteFront(o), red, green, blue);
        o.Draw(view, o.m_dwColor);
    }
}

void jProject::DrawBackdrop(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!m_pMap || !m_pMap->m_pBackground || !m_pMapRecord) return;
    const RECT& b = m_pMap->GetBounds();
    const int W = GetScreenWidth();
    int w = b.right - b.left, h = b.bottom - b.top;
    // A map narrower than the screen keeps its own size. Otherwise the width is the screen's and
    // the height follows from it: 1024 gives 1024 at the first resolution, while 1280 at another
    // gives 1280 * 0.75 = 960.
    if (w >= W) {
        // The first resolution (1024 x 768) draws the picture square.
        w = W;
        h = static_cast<int>(static_cast<float>(W) * (g_nResolution == 0 ? 1.0f : 0.75f));
    }
    m_pMap->DrawBackground(m_pMap->m_pBackground, w, h, ArgbFront(alpha, red, green, blue));
}

// The four colour arguments are ignored: the fill is opaque black. Like the backdrop, it needs a
// map with a background and a map record.
void jProject::DrawScreenFill(uint8_t, uint8_t, uint8_t, uint8_t) {
    if (!m_pMap || !m_pMap->m_pBackground || !m_pMapRecord) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (g_sprFill.GetFrameCount() > 0) g_sprFill.DrawStretch(0, 0, 0, W, H, 1, 0xFF000000);
    // Drawn after the fill so that it lies on top, centred 20 pixels above the middle: a height of
    // 768 gives 364.
    if (m_pWaitingPicture) m_pWaitingPicture->DrawCenter(m_nWaitingFrame, W / 2, H / 2 - 20);
}
