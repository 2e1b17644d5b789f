// The world-map panel of one region: the region picture uncovered as the panel slides open,
// the region's labels, the pulsing mark at the current map, the panel's two edges and the
// tooltip of the map under the mouse.
#include <algorithm>

#include "features/CWorldMap.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "core/MousePosition.h"
#include "stage/MyStage.h"

namespace {

struct WorldMapRegion {
    int low, high, frame;
};
// Region picture (frame of worldmap.spr) by theme range.
constexpr WorldMapRegion kWorldMapRegions[] = {
    {1, 6, 2},     {7, 11, 3},    {16, 16, 3},   {12, 15, 4},   {17, 17, 4},   {19, 19, 4},   {20, 21, 5},
    {22, 23, 6},   {24, 26, 7},   {31, 36, 7},   {27, 28, 8},   {37, 41, 9},   {42, 44, 10},  {45, 48, 11},
    {100, 100, 11}, {49, 51, 12}, {52, 55, 14},  {61, 61, 14},  {56, 58, 15},  {60, 60, 15},  {62, 63, 15},
    {65, 65, 16},  {67, 68, 16},  {1101, 1110, 13}, {1121, 1131, 17}};

// The name labels of each region picture (frame of worldmap.spr): a frame of worldmap_ani.spr
// at an offset from the panel's origin, placed on the places the picture shows.
struct WorldMapLabel {
    int region, frame, x, y;
};
constexpr WorldMapLabel kWorldMapLabels[] = {
    {2, 2, 351, 29},    {2, 3, 199, 158},   {2, 45, 109, 198},  {2, 46, 63, 235},   {2, 4, 156, 340},
    {2, 47, 440, 307},  {3, 5, 120, 60},    {3, 6, 300, 150},   {3, 11, 420, 280},  {4, 12, 80, 90},
    {4, 13, 260, 200},  {4, 14, 400, 320},  {5, 15, 140, 60},   {5, 16, 300, 260},  {6, 17, 100, 120},
    {6, 18, 380, 220},  {7, 19, 60, 70},    {7, 20, 240, 180},  {7, 21, 420, 300},  {8, 22, 150, 100},
    {8, 23, 350, 250},  {9, 24, 90, 60},    {9, 25, 260, 220},  {9, 26, 430, 140},  {10, 27, 120, 150},
    {10, 28, 360, 90},  {11, 29, 70, 240},  {11, 30, 230, 80},  {11, 31, 410, 260}, {12, 32, 180, 120},
    {12, 33, 380, 300}, {13, 34, 130, 200}, {13, 35, 330, 110}, {14, 36, 60, 130},  {14, 37, 250, 60},
    {14, 38, 400, 220}, {15, 39, 110, 280}, {15, 40, 280, 150}, {15, 41, 450, 60},  {16, 42, 90, 180},
    {16, 43, 320, 240}, {16, 44, 440, 100}, {17, 48, 160, 90},  {17, 49, 370, 210}};

// The arrows towards a region's neighbours (frame 1 of worldmap_ani.spr, offset from the
// panel's origin, mirrored when the direction is -1).
struct WorldMapArrow {
    int low, high, x, y;
    int8_t direction;
};
constexpr WorldMapArrow kWorldMapArrows[] = {{1, 6, 470, 180, 1}, {1, 6, 12, 300, -1}};

// A map's mark: two rings of worldmap_ani.spr's frame 0 pulsing half a cycle apart.
void DrawPulse(jSprite* ani, int x, int y, int frame) {
    const int a1 = frame - 40 < 0 ? frame + 40 : frame - 40;
    for (int a : {frame, a1}) {
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(255 - a * 255 / 80, 0, 255));
        ani->DrawCenterEx(0, x, y, 1, a / 40.0f + 0.5f, 0.0f, (alpha << 24) | 0xFFFFFFu, 0.0f, 0.0f);
    }
}
// The first record of a map, when it has a mark on its region's picture.
const _WORLDMAP_INFO* MarkedRecord(int theme, int stage) {
    const _WORLDMAP_INFO* r = g_WorldMap.FindMap(theme, stage, -1, -1);
    return r && r->m_nMarkX >= 0 && r->m_nMarkY >= 0 ? r : nullptr;
}

}  // namespace

int MyStage::WorldMapRegionFrame(int theme, int stage) {
    if (theme == 18) return stage >= 10 && stage <= 13 ? 6 : 4;
    for (const WorldMapRegion& r : kWorldMapRegions)
        if (theme >= r.low && theme <= r.high) return r.frame;
    return -1;
}

void MyStage::DrawWorldMap(int theme, int stage) {
    jSprite* map = m_pSprWorldMap;
    if (!m_bLoaded || !map) return;
    const int sizeFrame = map->GetFrameCount() > 2 ? 2 : 0;
    const int w = SpriteFrameWidth(map, sizeFrame), h = SpriteFrameHeight(map, sizeFrame);
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int ox = W / 2 - w / 2, oy = H / 2 - h / 2;
    const int percent = w > 0 ? std::min(100, m_nMapSlidePos * 100 / w + 5) : 100;
    const int region = WorldMapRegionFrame(theme, stage);
    if (region >= 0 && region < map->GetFrameCount())
        map->DrawPercent(region, ox, oy - 4, 0.0f, 0.0f, static_cast<float>(percent), 100.0f, 0xFFFFFFFFu);
    jSprite* ani = m_pSprWorldMapAni;
    const bool open = m_nWorldMapState == 2;
    if (open && ani && m_nMapAnimFrame > 39) {
        for (const WorldMapLabel& l : kWorldMapLabels)
            if (l.region == region && l.frame < ani->GetFrameCount()) ani->Draw(l.frame, ox + l.x, oy + l.y);
        if (ani->GetFrameCount() > 1)
            for (const WorldMapArrow& a : kWorldMapArrows)
                if (theme >= a.low && theme <= a.high)
                    ani->DrawEx(1, ox + a.x, oy + a.y, a.direction, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
        if (theme == 20 || theme == 21) {
            // A blinking pair of marks, a third of the cycle each.
            static constexpr int kPairs[3][2] = {{8, 9}, {9, 10}, {10, 8}};
            const int* pair = kPairs[(m_nMapAnimFrame % 30) / 10];
            if (pair[0] < ani->GetFrameCount()) ani->Draw(pair[0], ox + 250, oy + 90);
            if (pair[1] < ani->GetFrameCount()) ani->Draw(pair[1], ox + 390, oy + 155);
        }
    }
    // The current map's mark, and the same for the navigation target while the region shown
    // is the target's.
    if (open && ani && ani->GetFrameCount() > 0) {
        const int view = g_WorldMap.m_nRegionView;
        if (view == -1 || view == g_nTheme)
            if (const _WORLDMAP_INFO* here = MarkedRecord(g_nTheme, g_nStage))
                DrawPulse(ani, ox + here->m_nMarkX, oy + here->m_nMarkY, m_nMapAnimFrame);
        if (g_WorldMap.m_bShowTarget && view != -1 && g_WorldMap.m_nTargetRegion == view)
            if (const _WORLDMAP_INFO* target = MarkedRecord(m_nRouteTheme, m_nRouteStage))
                DrawPulse(ani, ox + target->m_nMarkX, oy + target->m_nMarkY, m_nMapAnimFrame);
    }
    // The fixed edge just left of the picture and the sliding edge at the slide position.
    if (map->GetFrameCount() > 0) {
        const int f0w = SpriteFrameWidth(map, 0), f0h = SpriteFrameHeight(map, 0);
        map->Draw(0, ox - f0w + 3, H / 2 - f0h / 2 - 9);
    }
    if (map->GetFrameCount() > 1) map->Draw(1, ox - 4 + m_nMapSlidePos, H / 2 - SpriteFrameHeight(map, 1) / 2 - 6);
    // The tooltip of the map the mouse has rested on.
    const _WORLDMAP_INFO* hover = m_pWorldMapHover;
    if (open && m_pSprWorldMapEtc && hover && hover->m_nTheme != 0 && hover->m_nStage >= 0 && m_nWorldMapHoverTime > 5)
        g_WorldMap.DrawTooltip(g_nMouseX, g_nMouseY + 30);
}
