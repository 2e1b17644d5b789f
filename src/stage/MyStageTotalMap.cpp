// The total world map: one picture of all regions uncovered in the world map's panel frame,
// with the hovered region's highlight, the close button and the current-position marker.
#include "features/CWorldMap.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "core/MapNumbers.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"

namespace {

// The hover value is matched against m_nTotalMapHover, and x and y count from the top left corner
// of the centred picture: hover 1 draws frame 22 at X + 383, Y + 179.
struct TotalMapHighlight {
    int hover, frame, x, y;
};
constexpr TotalMapHighlight kTotalMapHighlights[] = {
    {1, 22, 383, 179}, {7, 14, 342, 154}, {12, 19, 278, 117}, {20, 13, 307, 230}, {22, 8, 229, 131},
    {24, 6, 242, 57},  {27, 23, 485, 197}, {37, 5, 184, 100}, {42, 9, 414, 363},  {45, 17, 274, 364},
    {51, 21, 214, 306}, {52, 20, 18, 329}, {57, 11, 19, 170}, {65, 12, 94, 168}};

}  // namespace

void MyStage::DrawTotalMap() {
    jSprite* map = m_pSprWorldMap;
    jSprite* total = m_pSprWorldMapTotal;
    if (!map || !total) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int w0 = SpriteFrameWidth(total, 0), h0 = SpriteFrameHeight(total, 0);
    const int X = W / 2 - w0 / 2, Y = H / 2 - h0 / 2;
    // The slide position in pixels becomes a whole percentage of the picture's width: 100 of 800
    // gives 12.5, cut to 12. A width of 0 gives 0 percent and avoids the division.
    const float percent = w0 > 0 ? static_cast<float>(static_cast<int>(100.0f / w0 * m_nMapSlidePos)) : 0.0f;
    if (percent > 0.0f) total->DrawPercent(0, X, Y - 4, 0.0f, 0.0f, percent, 100.0f, 0xFFFFFFFFu);
    const int w2 = SpriteFrameWidth(map, 2);
    // The edge moves with the slide position and is drawn again after a highlight, which could
    // otherwise cover it.
    const auto drawEdge = [&] {
        if (map->GetFrameCount() > 1)
            map->Draw(1, W / 2 - w2 / 2 + m_nMapSlidePos - 6, H / 2 - SpriteFrameHeight(map, 1) / 2 - 6);
    };
    if (map->GetFrameCount() > 0)
        map->Draw(0, W / 2 - w2 / 2 - SpriteFrameWidth(map, 0) + 3, H / 2 - SpriteFrameHeight(map, 0) / 2 - 9);
    drawEdge();
    // In any state but 2 the drawing ends with the picture, the frame and its edge.
    if (m_nTotalMapState != 2) return;
    for (const TotalMapHighlight& h : kTotalMapHighlights) {
        if (h.hover != m_nTotalMapHover || h.frame >= total->GetFrameCount()) continue;
        total->Draw(h.frame, X + h.x, Y + h.y);
        drawEdge();
    }
    // Values 0 to 2 select frames 1 to 3; any other value draws no button.
    if (m_pSprWorldMapEtc && m_nMapButtonA >= 0 && m_nMapButtonA <= 2 &&
        m_nMapButtonA + 1 < m_pSprWorldMapEtc->GetFrameCount())
        m_pSprWorldMapEtc->DrawCenter(m_nMapButtonA + 1, X + 534, Y + 10);
    // The current theme's point on the total map, where it has one.
    int mx = -1, my = -1;
    // Both start at -1, and a coordinate still at -1 leaves the marker undrawn.
    g_WorldMap.GetMarkerPosition(mx, my);
    if (m_pWorldMapCurPosObj && mx != -1 && my != -1) {
        m_pWorldMapCurPosObj->m_bActive = true;
        m_pWorldMapCurPosObj->m_bShow = true;
        m_pWorldMapCurPosObj->SetPos(X + mx, Y + my);
        m_pWorldMapCurPosObj->Draw(RECT{0, 0, W, H}, 0xFFFFFFFFu);
    }
}
