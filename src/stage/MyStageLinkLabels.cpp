// The exits' labels, faded in while the local player stands near one, and the route guide's
// arrow over the player (or its bouncing marker over a close target).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/CWorldMap.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Slot number given to SelectFontSlot for the names; DrawMapLinkLabels goes back to slot 0 once it
// has used this one.
constexpr int kLabelFontLabels = 1;
constexpr float kLabelScaleLabels = 0.66f;
constexpr uint32_t kMarkedNameLabels = 0xFF2D2D, kPlainNameLabels = 0x0BF5FF;
// All three are pixel distances. The rise is subtracted from a screen y, so 120 puts the picture
// above its target, and the two reaches are compared on each axis separately, which makes them
// half sides of a square and not a radius.
constexpr int kArrowRiseLabels = 120, kNpcReachLabels = 200, kExitReachLabels = 100;
constexpr float kPiLabels = 3.1415927f;
constexpr int kGuideNpcFirstLabels = 4200001, kGuideNpcLastLabels = 4899999;

// Each of the eight arrow frames, 0 to 7, is held for five counts before the next: count 23 gives
// 23 % 40 / 5 = 4, and count 40 starts again at 0.
int ArrowFrameLabels() { return g_nFrameCount % 40 / 5; }
// The marker's frames 8 to 15 follow the arrow's in the same sprite and keep its pace, so count 23
// gives 12.
int MarkerFrameLabels() { return ArrowFrameLabels() + 8; }

// The whole-pixel place of an object (its position to one decimal, truncated).
int TruncXLabels(const jObject& o) { return static_cast<int>(o.GetX()); }
int TruncYLabels(const jObject& o) { return static_cast<int>(o.GetY()); }

// The object's place on the screen; one without a picture frame by its position.
void ScreenPosLabels(jObject& o, const RECT& view, int& x, int& y) {
    if (o.GetScreenPos(view, &x, &y)) return;
    x = static_cast<int>(o.GetX() - view.left);
    y = static_cast<int>(o.GetY() - view.top);
}

// The arrow over the player turned toward (dx, dy): faces right, rotated by angle - 90, when
// the target lies to the right, else faces left, rotated by angle + 90.
void DrawArrowTowardLabels(jSprite& arrow, int sx, int sy, bool right, float dx, float dy) {
    // The arguments are dx first, so the angle is measured from straight up, with dy positive for
    // a target above. A target level on the right gives 90, which less 90 leaves the picture
    // unturned; one equally far up and right gives 45 and turns it by -45. On the left, -90 plus
    // 90 is again 0.
    const float degrees = std::atan2(dx, dy) * 180.0f / kPiLabels;
    arrow.DrawCenterEx(ArrowFrameLabels(), sx, sy - kArrowRiseLabels, right ? 1 : -1, 1.0f, right ? degrees - 90.0f : degrees + 90.0f,
                       0xFFFFFFFF, 0, 0);
}

}  // namespace

// The fade lives in each gate area's byLabelAlpha and moves by 10 a call, so its speed follows the
// draw rate: from 0 it takes 26 calls to reach 255.
void MyStage::DrawMapLinkLabels() {
    jObject_MyPlayer* me = m_pMyPlayer;
    if (!me || !g_pProject || !g_pProject->GetMap()) return;
    jProject& pj = *g_pProject;
    const RECT& view = pj.GetMap()->GetViewRect();
    const int px = TruncXLabels(*me), py = TruncYLabels(*me);
    // The label font is taken with the first name and the normal font given back after the
    // last, as the names are all drawn in it and nothing between them draws text.
    bool labelFont = false;
    for (int i = 0; i < pj.m_nGateAreaCount; ++i) {
        GateArea* link = pj.GetGateArea(i);
        if (!link) continue;
        // While monster slot 0 is active on this map the labels are skipped before their alpha is
        // touched, so a fade stops where it was and goes on from there later.
        if (g_nTheme == 1961 && g_nStage == 1) {
            const jObject_Monster* first = pj.GetMonster(0);
            if (first && first->m_bActive) continue;
        }
        const RECT& box = link->rc;
        // Only the right and bottom edges count, not the width of the exit. With right 800 and
        // bottom 600 the player is near for px 700 to 800 and py 400 to 600, ends included.
        const bool near = std::abs(px + 50 - box.right) <= 50 && std::abs(py - (box.bottom - 100)) <= 100;
        link->byLabelNear = near ? 1 : 0;
        if (near) {
            // The sum is an int and is capped before the cast; without the cap 250 + 10 would wrap
            // to 4 in the byte and the label would blink.
            link->byLabelAlpha = static_cast<uint8_t>(std::min(link->byLabelAlpha + 10, 255));
        } else {
            // A label that has faded out completely costs nothing more, neither the map lookup nor
            // the drawing.
            if (link->byLabelAlpha == 0) continue;
            link->byLabelAlpha = static_cast<uint8_t>(std::max(link->byLabelAlpha - 10, 0));
        }
        const uint32_t alpha = link->byLabelAlpha;
        const int theme = link->anValue[0], stage = link->anValue[1];
        // A map of grade 1 is named in the marked colour.
        const _WORLDMAP_INFO* record = g_WorldMap.FindMap(theme, stage, -1, -1);
        const bool marked = record && record->m_byGrade == 1;
        // Half the width serves both axes: x becomes the middle of the exit, while y rises with
        // the width. For left 600, right 800, bottom 600 and a view at 0,0 the label stands at
        // 700, 400.
        const int half = (box.right - box.left) / 2;
        const int x = box.right - view.left - half, y = box.bottom - 100 - view.top - half;
        if (m_pSprLinkMarker) {
            // The marker stops at alpha 180 and stays translucent, while the name drawn over it
            // goes on to 255.
            const uint32_t colour = std::min<uint32_t>(alpha, 180) << 24 | 0xFFFFFF;
            m_pSprLinkMarker->DrawCenterEx(0, x, y - 50, 1, 1.0f, 0.0f, colour, 0, 0);
            m_pSprLinkMarker->DrawCenterEx(4, x, y - 36, 1, 1.0f, 0.0f, colour, 0, 0);
            m_pSprLinkMarker->DrawCenterEx(5, x, y - 22, 1, 1.0f, 0.0f, colour, 0, 0);
        }
        // Without the table or a name the marker pieces above still show, only without text.
        const char16_t* name = g_pMapTbl ? g_pMapTbl->GetMapName(theme, stage) : nullptr;
        if (g_pFontManager && name && name[0]) {
            if (!labelFont) SelectFontSlot(kLabelFontLabels);
            labelFont = true;
            g_pFontManager->DrawText(x, y - 44, name, 0x1001, kLabelScaleLabels, alpha << 24 | (marked ? kMarkedNameLabels : kPlainNameLabels),
                                     static_cast<int>(alpha), 0xFF000000);
        }
    }
    if (labelFont) SelectFontSlot(0);
}

// With no next map on the route, the target is the named NPC on the current map; otherwise it is
// the exit to that next map, and failing such an exit, the NPCs of the guide range.
void MyStage::DrawRouteGuideArrow() {
    if (!m_bRouteGuide || !m_pSprRouteArrow || !g_pProject || !g_pProject->GetMap()) return;
    jProject& pj = *g_pProject;
    jObject_MyPlayer* me = m_pMyPlayer;
    const RECT& view = pj.GetMap()->GetViewRect();
    jSprite& arrow = *m_pSprRouteArrow;
    if (!m_pRouteNext) {
        if (g_nTheme != m_nRouteTheme || g_nStage != m_nRouteStage || !m_szRouteNpc[0] || !me) return;
        for (int i = 0; i < jProject::kNPCs; ++i) {
            jObject_NPC* npc = pj.m_NPCs.Get(i);
            if (!npc || !npc->m_bActive) continue;
            const char16_t* name = g_pNPCNameTbl ? g_pNPCNameTbl->GetName(npc->m_nKind) : nullptr;
            if (!name || plat::WcsIcmp(name, m_szRouteNpc) != 0) continue;
            // Screen y grows downward, so dy is taken as player minus NPC to be positive when the
            // NPC is above, as DrawArrowTowardLabels expects.
            const double dx = npc->GetX() - me->GetX(), dy = me->GetY() - npc->GetY();
            // Either axis beyond 200 is enough for the arrow. At 150 and 190 the marker is drawn,
            // though the straight distance is about 242.
            if (std::fabs(dx) > kNpcReachLabels || std::fabs(dy) > kNpcReachLabels) {
                int sx = 0, sy = 0;
                ScreenPosLabels(*me, view, sx, sy);
                DrawArrowTowardLabels(arrow, sx, sy, dx > 0, static_cast<float>(dx), static_cast<float>(dy));
            } else {
                int sx = 0, sy = 0;
                ScreenPosLabels(*npc, view, sx, sy);
                arrow.DrawCenterEx(MarkerFrameLabels(), sx, sy - kArrowRiseLabels, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
            }
            // The first active NPC of that name, compared without regard to case, ends the search,
            // so namesakes in later slots get nothing.
            return;
        }
        return;
    }
    if (!me) return;
    bool exitFound = false;
    const double mx = me->GetX(), my = me->GetY();
    for (int i = 0; i < pj.m_nGateAreaCount; ++i) {
        const GateArea* link = pj.GetGateArea(i);
        // The loop does not stop at a match: when several exits lead to the next map, each gets
        // its own arrow or marker.
        if (!link || link->anValue[0] != m_pRouteNext->nTheme || link->anValue[1] != m_pRouteNext->nStage) continue;
        exitFound = true;
        const RECT& box = link->rc;
        const int cx = box.left + (box.right - box.left) / 2, cy = box.top + (box.bottom - box.top) / 2;
        if (std::fabs(cx - mx) <= kExitReachLabels && std::fabs(cy - my) <= kExitReachLabels) {
            arrow.DrawCenterEx(MarkerFrameLabels(), cx - view.left, box.top - view.top - kArrowRiseLabels, 1, 1.0f, 0.0f, 0xFFFFFFFF,
                               0, 0);
        } else {
            int sx = 0, sy = 0;
            ScreenPosLabels(*me, view, sx, sy);
            DrawArrowTowardLabels(arrow, sx, sy, box.left - mx > 0, static_cast<float>(cx - mx), static_cast<float>(my - box.bottom));
        }
    }
    if (exitFound) return;
    for (int i = 0; i < jProject::kNPCs; ++i) {
        jObject_NPC* npc = pj.m_NPCs.Get(i);
        // Both ends of the kind range belong to it, and every active NPC inside is marked whatever
        // its distance from the player.
        if (!npc || !npc->m_bActive || npc->m_nKind < kGuideNpcFirstLabels || npc->m_nKind > kGuideNpcLastLabels) continue;
        int sx = 0, sy = 0;
        ScreenPosLabels(*npc, view, sx, sy);
        arrow.DrawCenterEx(MarkerFrameLabels(), sx, sy - kArrowRiseLabels, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
    }
}
