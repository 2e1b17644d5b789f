// Drawing an event board: the centre popup, the arrow to the target and the state bar with
// the notice, the clock, the map and the warp map.
#include <cmath>

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "game/MyInfoState.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00, kRed = 0xFFFF0000, kGreen = 0xFF00FF00;
constexpr uint32_t kGrey = 0xFF7F7F7F;

// Only the top byte is replaced, so the colour's own alpha is lost: white with 150 becomes
// 0x96FFFFFF.
uint32_t WithAlpha(uint32_t colour, int alpha) { return (colour & 0xFFFFFF) | static_cast<uint32_t>(alpha & 0xFF) << 24; }
// A blinking piece is faint for the first 20 of every 40 frames.
bool BlinkFaint() { return g_nFrameCount % 40 < 20; }

// A null picture is skipped here, so callers can pass a sprite that did not load and lose just
// that piece.
void Piece(jSprite* s, int frame, int x, int y, uint32_t colour) {
    if (s) s->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// A textId of 0 marks a kind without a line; DrawStateBar tests it before it asks for the text.
struct NoticeRow {
    int textId;
    uint32_t colour;
};
// Kinds 1-13 (12 has no line).
const NoticeRow kNotices[14] = {
    {0, 0},        {1060073, kYellow}, {1060071, kYellow}, {1060074, kRed},    {1060072, kRed},
    {1060080, kYellow}, {1060078, kYellow}, {1060081, kRed}, {1060079, kRed}, {1060075, kYellow},
    {1060076, kRed},   {1060066, kGreen},  {0, 0},           {1060077, kWhite},
};

// Where the state bar stands: its left top corner, the width of its row of six icons.
constexpr int kBarIconStep = 40, kBarWidth = 6 * kBarIconStep, kBarTop = 100;
// The bar keeps 10 pixels from the right edge: on a screen 1024 wide it starts at 774.
int BarLeft(int w) { return w - kBarWidth - 10; }

void DrawPopup(const CEventBoard& b, int w, int h) {
    if (b.m_nState != 1 && b.m_nState != 11 && b.m_nState != 12) return;
    const uint32_t c = WithAlpha(kWhite, b.m_byAlpha);
    if (b.m_nPopupKind == 0) Piece(b.m_pSprState, 6, w / 2 - 130, h / 2 - 150, c);
    if (b.m_nPopupKind == 1) Piece(b.m_pSprState, 7, w / 2 - 130, h / 2 - 150, c);
    // Kinds 2 and 3 show no popup at all. Any other kind outside 0 and 1 still gets the pieces
    // below, without the left one.
    if (b.m_nPopupKind == 2 || b.m_nPopupKind == 3) return;
    Piece(b.m_pSprState, 0, w / 2, h / 2 - 150, c);
    Piece(b.m_pSprState, b.m_nState == 1 ? 1 : 2, w / 2 + 130, h / 2 - 150, c);
    Piece(b.m_pSprState, b.m_nState == 1 ? 3 : b.m_nState == 11 ? 4 : 5, w / 2, h / 2 - 70, c);
}

void DrawTwoDigits(const CEventBoard& b, int x, int y) {
    // A negative figure counts as 0 and only the last two digits are kept. The tens digit is left
    // out when it is 0, so 107 shows as a single 7.
    const int v = b.m_nTwoDigit < 0 ? 0 : b.m_nTwoDigit % 100;
    if (v / 10 != 0) Piece(b.m_pSprDigits, v / 10, x - 10, y, kWhite);
    Piece(b.m_pSprDigits, v % 10, x + 10, y, kWhite);
}

void DrawArrow(const CEventBoard& b, const RECT& view, bool tracking) {
    if (b.m_nState != 10 || !b.m_pSprArrow || !b.m_pSprDigits) return;
    // Markers start at -1, so the arrow waits until both A and B have been set. A coordinate of
    // exactly 0 also counts as unset.
    if (!(b.m_dMarkerAX > 0 && b.m_dMarkerAY > 0 && b.m_dMarkerBX > 0 && b.m_dMarkerBY > 0)) return;
    const int ax = static_cast<int>(b.m_dMarkerAX) - view.left, ay = static_cast<int>(b.m_dMarkerAY) - view.top;
    const int bx = static_cast<int>(b.m_dMarkerBX) - view.left, by = static_cast<int>(b.m_dMarkerBY) - view.top;
    // Five frames, each held for five counts of the frame counter.
    const int frame = g_nFrameCount % 25 / 5;
    const double dx = b.m_dMarkerBX - b.m_dMarkerAX, dy = b.m_dMarkerBY - b.m_dMarkerAY;
    // Screen y grows downwards, hence -dy: 0 degrees is up and angles run clockwise. With B
    // straight to the right of A this gives 90, with B straight below 180.
    const float angle = static_cast<float>(std::atan2(dx, -dy) * 180.0 / 3.14159265358979323846);
    const double distance = std::sqrt(dx * dx + dy * dy);
    bool digitsDrawn = false;
    if (distance >= 250.0) {
        // It circles marker A at 100 pixels and points towards B.
        b.m_pSprArrow->DrawCenterEx(frame, ax, ay, 1, 1.0f, angle, kWhite, 0.0f, -100.0f);
    } else if (b.m_nTrackedId == -1) {
        // Near the target with nobody tracked, the arrow is turned by half a circle and points
        // down at B from above.
        b.m_pSprArrow->DrawCenterEx(frame, bx, by - 96, 1, 1.0f, -180.0f, kWhite, 0.0f, -90.0f);
    } else {
        // Near the target with a tracked player, the figure takes the arrow's place.
        DrawTwoDigits(b, bx, by - 170);
        digitsDrawn = true;
    }
    if (!tracking) return;
    // The near branch may already have drawn the figure at this spot; the flag keeps it from being
    // drawn twice.
    if (!digitsDrawn) DrawTwoDigits(b, bx, by - 170);
    if (b.m_dMarkerCX > 0 && b.m_dMarkerCY > 0 && b.m_pSprStar) {
        const int step = g_nFrameCount % 18;
        // Counts 0-2 show frame 0, 3-7 frame 1, 8-12 frame 2 and 13-17 frame 3.
        const int pulse = step <= 2 ? 0 : step <= 7 ? 1 : step <= 12 ? 2 : 3;
        Piece(b.m_pSprStar, pulse, static_cast<int>(b.m_dMarkerCX) - view.left,
              static_cast<int>(b.m_dMarkerCY) - view.top - 96, kWhite);
    }
}

// The remaining time as mm:ss: white above 4 minutes, yellow down to 1, then red in the first
// half of every second and yellow in the second; grey zeros when stopped or run out.
void DrawClock(const CEventBoard& b, bool warRuns, int x, int y) {
    if (!b.m_pSprClock) return;
    Piece(b.m_pSprClock, 11, x, y, kWhite);
    if (warRuns && g_pFontManager) g_pFontManager->DrawText(x + 30, y - 6, GetStringText(1060022), 1, 1.0f, kWhite, 255, 0);
    // Read once, because the connect thread lowers the clock meanwhile; colour and digits must
    // come from the same value.
    const int ms = b.m_nClockRemaining.load();
    const bool grey = b.m_nState == 13 || ms <= 0;
    // Part seconds are dropped: 59999 ms shows 00:59, and the last 999 ms show 00:00 still in
    // colour, since grey needs 0 or less.
    const int seconds = grey ? 0 : ms / 1000;
    uint32_t colour = kWhite;
    if (grey)
        colour = kGrey;
    else if (ms <= 60000)
        colour = ms % 1000 >= 500 ? kRed : kYellow;
    else if (ms <= 240000)
        colour = kYellow;
    // Minutes wrap at 100 to stay within two digits. 125000 ms gives 02:05.
    const int mm = seconds / 60 % 100, ss = seconds % 60, cx = x + 160;
    Piece(b.m_pSprClock, mm / 10, cx - 22, y, colour);
    Piece(b.m_pSprClock, mm % 10, cx - 11, y, colour);
    Piece(b.m_pSprClock, 10, cx, y, colour);
    Piece(b.m_pSprClock, ss / 10, cx + 11, y, colour);
    Piece(b.m_pSprClock, ss % 10, cx + 22, y, colour);
}

void DrawStateBar(const CEventBoard& b, int w, int h, bool flag, bool warRuns) {
    const int left = BarLeft(w), top = kBarTop;
    const uint32_t faint = WithAlpha(kWhite, 150);
    for (int i = 0; i < 5; ++i) {
        const int x = left + kBarIconStep / 2 + i * kBarIconStep, y = top + 16;
        const uint8_t st = b.m_abyObjective[i];
        // Each objective has two frames, the odd one for taken: objective 3 uses 6 or 7. A
        // contested one keeps the even frame and blinks.
        Piece(b.m_pSprStateBar, 2 * i + (st == 2 ? 1 : 0), x, y, st == 1 && BlinkFaint() ? faint : kWhite);
        // A gauge needs its maximum: a current value alone has nothing to be a share of.
        if (b.m_anSlotMax[i] > 0) {
            const int cur = b.m_anSlotCur[i] < 0 ? 0 : b.m_anSlotCur[i];
            // The product is taken in 64 bits so that a large HP value cannot overflow. 250 of
            // 1000 fills 8 of the 32 pixels; a current value above the maximum is capped below.
            const int filled = static_cast<int>(static_cast<int64_t>(cur) * 32 / b.m_anSlotMax[i]);
            g_sprFill.DrawStretch(0, x - 16, y + 20, filled > 32 ? 32 : filled, 5, 1, kRed);
        }
    }
    // The sixth icon has no state of its own and follows the last objective. Its frames run the
    // other way round: 10 is taken, 11 is not.
    Piece(b.m_pSprStateBar, b.m_abyObjective[4] == 2 ? 10 : 11, left + kBarIconStep / 2 + 5 * kBarIconStep, top + 16,
          kWhite);
    // The range test must come before the table lookup, as kNotices has 14 entries.
    if (b.m_nNoticeKind >= 1 && b.m_nNoticeKind <= 13 && kNotices[b.m_nNoticeKind].textId && g_pFontManager) {
        const int bob = g_nFrameCount % 40 < 20 ? 0 : 2;
        g_pFontManager->DrawText(left + kBarWidth - 10, top + 88 + bob,
                                 GetStringText(kNotices[b.m_nNoticeKind].textId), 0x11001, 1.0f,
                                 kNotices[b.m_nNoticeKind].colour, 255, 0);
    }
    DrawClock(b, warRuns, left + 16, top + 130);
    if (b.m_pSprMap) {
        const int mx = w / 2, my = 60;
        Piece(b.m_pSprMap, b.m_byOwnerSide == 2 ? 1 : 0, mx, my, kWhite);
        for (int i = 0; i < 5; ++i) {
            const uint8_t st = b.m_abyObjective[i];
            // Frames 0 and 1 are the map itself, one for each side, so the objectives' pairs start
            // at 2; the last one taken is frame 11.
            Piece(b.m_pSprMap, 2 + 2 * i + (st == 2 ? 1 : 0), mx - 80 + i * 40, my,
                  st == 1 && BlinkFaint() ? faint : kWhite);
        }
        if (b.m_abyObjective[4] == 2 && flag) {
            if (b.m_pBaseObject) {
                // The marker's animation plays in screen space beside the map.
                b.m_pBaseObject->SetPos(mx + 120, my);
                b.m_pBaseObject->Draw(RECT{0, 0, w, h}, kWhite);
            }
            // The star is drawn even when the base animation could not be created.
            Piece(b.m_pSprStar, 0, mx + 120, my - 20, kWhite);
        }
    }
    if (b.m_bWarpMapOpen && b.m_pSprWarpMap) {
        Piece(b.m_pSprWarpMap, 0, w / 2, h / 2, kWhite);
        // Codes 31-37 select overlay frames 1-7; code 0 leaves the plain map.
        if (b.m_nHoverCode >= 31 && b.m_nHoverCode <= 37) Piece(b.m_pSprWarpMap, b.m_nHoverCode - 30, w / 2, h / 2, kWhite);
    }
}
}  // namespace

// Layer 0 is the popup, 1 the arrow and 2 the state bar. The flag depends on the layer: for the
// arrow it adds the figure and star, for the bar the base marker.
void MyStage::DrawEventDisplay(int board, int layer, int flag) {
    const CEventBoard& b = board == 0 ? m_EventBoardA : m_EventBoardB;
    // The popup picture stands for the whole board: without it no layer is drawn.
    if (!b.m_bActive || !b.m_pSprState || !g_pProject || !g_pProject->GetMap()) return;
    const int w = GetScreenWidth(), h = GetScreenHeight();
    if (layer == 0) {
        DrawPopup(b, w, h);
    } else if (layer == 1) {
        DrawArrow(b, g_pProject->GetMap()->GetViewRect(), flag != 0);
    } else if (layer == 2 && (m_nCastleWarState >= 2 || g_nInventoryBlock != 0)) {
        // An inventory block alone can bring up the bar; the clock then goes without its label.
        DrawStateBar(b, w, h, flag != 0, m_nCastleWarState >= 2);
    }
}
