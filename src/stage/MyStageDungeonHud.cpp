// The dungeon HUD of each frame: the stage notice in the lower part of the screen (the own text
// on a band, or a dungeon-text row with its frame, name plate and portrait), the result banner
// and the time-limit clock.
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"

namespace {

constexpr int kResultSprite = 1, kClockSprite = 2, kDigitSprite = 3;  // of m_apSprInDun
constexpr uint32_t kBandColour = 0x55000000u;  // black at alpha 85
constexpr int kNoticeFontSlot = 0;
// Offsets from the clock's left edge for the digits HH MM SS. Digits of a pair are 14 apart, and
// the wider steps of 27 and 26 separate the pairs.
constexpr int kDigitOffsets[6] = {12, 26, 53, 67, 93, 107};
constexpr uint32_t kClockWhite = 0xFFFFFFFFu, kClockYellow = 0xFFFFFF00u, kClockRed = 0xFFFF0000u;
constexpr int kMirrored = -1, kPlain = 1;
constexpr int kTranslucentPortrait = 20;

// Clamping keeps an alpha outside 0-255 from spilling out of its byte, and the mask drops any
// alpha already in the colour: 0xFF6464 at 128 gives 0x80FF6464.
uint32_t MyStageDungeonHudWithAlpha(uint32_t rgb, int alpha) {
    const int a = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
    return static_cast<uint32_t>(a) << 24 | (rgb & 0xFFFFFFu);
}

void Fill(int x, int y, int w, int h, uint32_t colour) {
    if (w > 0 && h > 0) g_sprFill.DrawStretch(0, x, y, w, h, kPlain, colour);
}

// A frame of a notice sprite set: frame index (negative: none), drawn with its left edge at x.
void DrawSetFrame(jSprite* set, int frame, int x, int y, int direction, uint32_t colour) {
    // Frame numbers come from the text rows, so one beyond the set draws nothing.
    if (!set || frame < 0 || frame >= set->GetFrameCount()) return;
    set->DrawEx(frame, x, y, static_cast<int8_t>(direction), 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// A dungeon-text notice that the special maps draw themselves.
bool HudHiddenOnThisMap(int noticeId, int remaining) {
    // The own text has id -1 and is therefore never hidden here.
    if (noticeId <= 0 || remaining <= 0) return false;
    return g_nTheme == 77 || (g_nTheme == 1 && (g_nStage == 96 || g_nStage == 97)) ||
           (g_nTheme == 64 && g_nStage >= 91 && g_nStage <= 97);
}

}  // namespace

void MyStage::DrawDungeonHud() {
    // Leaves the whole HUD out, including the result banner, the clock and the director's drawing
    // at the end.
    if (HudHiddenOnThisMap(m_nStageNoticeId, m_nStageNoticeTime)) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (m_nStageNoticeTime > 0) {
        // Id -1 stands for the own text. An id without a row gets an empty text and returns just
        // below, so a null row past that point always means the own text.
        const InDunEntry* row = m_nStageNoticeId == -1 ? nullptr : FindDungeonText(m_nStageNoticeId);
        const char16_t* text = m_nStageNoticeId == -1 ? m_szStageNoticeText.c_str() : (row ? row->szText : u"");
        if (!text[0]) return;
        SelectFontSlot(kNoticeFontSlot);
        const int alpha = m_nStageNoticeAlpha;
        if (!row) {
            Fill(0, 250, W, 35, MyStageDungeonHudWithAlpha(0, alpha));
            static constexpr uint32_t kStyles[3] = {0xFF6464u, 0x64FF64u, 0xFFFFFFu};
            // A style outside 0-2 falls back to white.
            const uint32_t rgb = kStyles[m_nStageNoticeStyle >= 0 && m_nStageNoticeStyle < 3 ? m_nStageNoticeStyle : 2];
            if (g_pFontManager) g_pFontManager->DrawText(W / 2, 260, text, kTextDraw | kTextCentre, 1.0f, MyStageDungeonHudWithAlpha(rgb, alpha), alpha, 0);
        } else {
            // The two bands overlap between H - 248 and H - 136, which makes the strip behind the
            // text darker than its edges. Their alpha is fixed; only the text follows the notice's
            // alpha.
            Fill(0, H - 284, W, 184, kBandColour);
            Fill(0, H - 248, W, 112, kBandColour);
            const int pw = SpriteFrameWidth(m_apSprNotice[kNoticePortraits], row->wPortrait);
            const int ph = SpriteFrameHeight(m_apSprNotice[kNoticePortraits], row->wPortrait);
            const int plateW = SpriteFrameWidth(m_apSprNotice[kNoticePlates], row->wNamePlate);
            const int frameW = SpriteFrameWidth(m_apSprNotice[kNoticeFrames], row->wFrame);
            // The text is W - pw - 48 wide in both layouts. With W 1024 and a portrait 200 wide
            // that is 776: from 24 to 800 beside a portrait on the right, or from 224 to 1000
            // beside one on the left.
            int textX = 24;
            if (row->wLayout == -1) {
                DrawSetFrame(m_apSprNotice[kNoticeFrames], row->wFrame, W - frameW, H - 284, kMirrored, kClockWhite);
                DrawSetFrame(m_apSprNotice[kNoticePlates], row->wNamePlate, W - plateW - pw - 12, H - 278, kPlain,
                             kClockWhite);
                // Subtracting the portrait's height stands it on the lower edge of the band, H -
                // 100, whatever its size.
                DrawSetFrame(m_apSprNotice[kNoticePortraits], row->wPortrait, W - pw, H - 100 - ph, kMirrored,
                             kClockWhite);
            } else {
                DrawSetFrame(m_apSprNotice[kNoticeFrames], row->wFrame, 0, H - 284, kPlain, kClockWhite);
                DrawSetFrame(m_apSprNotice[kNoticePlates], row->wNamePlate, pw + 12, H - 278, kPlain, kClockWhite);
                if (row->wPortrait == kTranslucentPortrait)
                    DrawSetFrame(m_apSprNotice[kNoticePortraits], row->wPortrait, 0, H - 100 - ph, kMirrored,
                                 MyStageDungeonHudWithAlpha(0xFFFFFF, 180));
                else
                    DrawSetFrame(m_apSprNotice[kNoticePortraits], row->wPortrait, 0, H - 100 - ph, kPlain, kClockWhite);
                textX = pw + 24;
            }
            if (g_pFontManager)
                g_pFontManager->DrawTextEx(textX, H - 236, static_cast<float>(W - pw - 48), 24.0f * 1.2f, text,
                                           kTextDraw, 1.0f, MyStageDungeonHudWithAlpha(0xFFFFFF, alpha), false, false, false);
        }
        SelectFontSlot(0);
    }
    const DungeonHudState& d = m_DungeonHud;
    const bool result = d.nResultCount > 0 && d.nResultAlpha > 0;
    if (result) {
        // Kinds 1 and 2 are frames 0 and 1 of the banner; 3 and 4 cover the screen in white or
        // black. Any other kind draws nothing but still holds back the clock.
        if (d.nResultKind == 1 || d.nResultKind == 2) {
            jSprite* banner = m_apSprInDun[kResultSprite];
            const int frame = d.nResultKind - 1;
            DrawSetFrame(banner, frame, (W - SpriteFrameWidth(banner, frame)) / 2, 200, kPlain,
                         MyStageDungeonHudWithAlpha(0xFFFFFF, d.nResultAlpha));
        } else if (d.nResultKind == 3 || d.nResultKind == 4) {
            Fill(0, 0, W, H, MyStageDungeonHudWithAlpha(d.nResultKind == 3 ? 0xFFFFFF : 0, d.nResultAlpha));
        }
    }
    if (d.nTimeLimit > 0 && !result) {
        jSprite* clock = m_apSprInDun[kClockSprite];
        const int left = W - SpriteFrameWidth(clock, 0);
        DrawSetFrame(clock, 0, left, 184, kPlain, kClockWhite);
        // The limit counts 40 to the second: 3000 gives 75 seconds, shown as 00:01:15 in yellow. A
        // rest below 40 already reads 00:00:00.
        const int seconds = d.nTimeLimit / 40;
        int h = seconds / 3600, m = seconds / 60 % 60;
        const int s = seconds % 60;
        uint32_t colour = kClockWhite;
        bool shown = true;
        if (h == 0 && m == 0) {
            colour = kClockRed;
            // In the last minute the digits show for 30 of every 40 frames, while the clock face
            // stays.
            shown = g_nFrameCount % 40 < 30;
        } else if (h == 0 && m >= 1 && m <= 5) {
            colour = kClockYellow;
        }
        // Keeps h / 10 a single digit, since each digit is used as a frame number.
        if (h > 99) h = 99;
        const int digits[6] = {h / 10, h % 10, m / 10, m % 10, s / 10, s % 10};
        for (int i = 0; shown && i < 6; ++i)
            DrawSetFrame(m_apSprInDun[kDigitSprite], digits[i], left + kDigitOffsets[i], 209, kPlain, colour);
    }
    // Drawn last, so it lies over the notice, banner and clock.
    if (!m_bYangYakLayerHidden && g_nTheme != 105) m_YangYakDirector.Render();
}
