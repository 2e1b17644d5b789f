// What the duel shows: the ready count and the fight clock, the start banner flying apart, the
// result banners, the match-up and pass screens and the notice of the duel field.
#include <string>

#include "core/ScreenSize.h"
#include "features/duel/CDuelMatch.h"
#include "media/FillSprite.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "protocol/RequestResults.h"
#include "tables/StringTbl.h"

namespace {

// The dark band behind the banners, across the screen.
void DuelBand(int y, uint32_t colour) { g_sprFill.DrawStretchCenter(0, GetScreenWidth() / 2, y, GetScreenWidth(), 60, 1, colour); }

// Null sprites and frame numbers outside the set draw nothing, so callers can pass a slot of
// m_apSprite and a chosen frame without testing either.
void DuelFrame(jSprite* s, int frame, int x, int y, uint32_t colour = 0xFFFFFFFFu) {
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// A name may fill its 20 bytes with no terminator. The copy into a zeroed buffer of 21 stops at a
// zero or after 20 bytes, so the conversion gets a terminated string either way.
std::u16string DuelWide(const char (&name)[20]) {
    char narrow[21] = {};
    for (int i = 0; i < 20 && name[i]; ++i) narrow[i] = name[i];
    char16_t wide[21] = {};
    AnsiToWide(wide, narrow, g_nCodePage, 21);
    return wide;
}

void DuelText(int x, int y, const std::u16string& text, uint32_t colour, float scale) {
    if (g_pFontManager) g_pFontManager->DrawText(x, y, text.c_str(), 0x11001, scale, colour, 255, 0xFF000000u);
}

}  // namespace

void CDuelMatch::Render() {
    DrawCountdown(m_nRemaining, m_nTotal);
    DrawAnnouncements();
}

// Style 0 takes the large digits and applies alpha and scale; any other style takes the small
// digits at full size and opacity and ignores both. Values outside 0-999 draw nothing.
void CDuelMatch::DrawNumber(int style, int x, int y, int value, int alpha, float scale) {
    const bool big = style == 0;
    jSprite* s = m_apSprite[big ? Number1 : Number2];
    if (!s || value < 0 || value > 999) return;
    const int step = big ? 40 : 30, half = big ? 20 : 15;
    const uint32_t colour = static_cast<uint32_t>(alpha & 0xFF) << 24 | 0xFFFFFFu;
    auto digit = [&](int d, int at) {
        if (d < 0 || d >= s->GetFrameCount()) return;
        if (big) s->DrawCenterEx(d, at, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
        else s->DrawCenterEx(d, at, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    };
    // Digits are centred on x as a group. In style 0, 47 at x = 400 puts the 4 at 380 and the 7 at
    // 420; 123 puts its digits at 360, 400 and 440.
    if (value >= 100) {
        digit(value / 100, x - step), digit(value / 10 % 10, x), digit(value % 10, x + step);
    } else if (value >= 10) {
        digit(value / 10, x - half), digit(value % 10, x + half);
    } else {
        digit(value, x);
    }
}

// r and t are in update steps, 40 to a count. With t = 400, n is 10; r = 399 gives cur = 10 and a
// = 39, and a falls to 0 before cur drops to 9. Counts 10 to 4 are then the ready phase, and 3 to
// 1 show the fight clock.
void CDuelMatch::DrawCountdown(int r, int t) {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int a = r % kSteps, cur = r / kSteps + 1, n = t / kSteps;
    jSprite* state = m_apSprite[State];
    // While this result banner's timer runs, it replaces both the ready count and the clock.
    if ((m_nResultKind == 1 || m_nResultKind == 2) && g_nDuelResultATimer > 0) {
        DuelBand(H / 2 - 150, 0xA0000000u);
        DuelFrame(state, m_nResultKind == 1 ? 1 : 3, W / 2, H / 2 - 150);
        return;
    }
    if (t <= 0) return;
    if (cur >= n - 6 && cur <= n) {
        // First count of the ready phase: the band's alpha climbs from 4 to 160 while the banner
        // drops in from above. With H = 800 it stands at y = -180 for a = 39 and rests at 200 from
        // a = 20 on.
        if (cur == n) {
            DuelBand(H / 2 - 200, static_cast<uint32_t>((40 - a) * 160 / 40) << 24);
            const int y = H / 2 - 200 - (a > 19 ? H * (a - 20) / 40 : 0);
            DuelFrame(state, 4, W / 2, y);
            return;
        }
        DuelBand(H / 2 - 200, 0xA0000000u);
        jSprite* start = m_apSprite[Start];
        // The banner stands still for five counts. The sixth, cur == n - 6, plays start frames 0,
        // 1 and 2 and then sends the two halves apart.
        if (cur > n - 6) {
            DuelFrame(state, 4, W / 2, H / 2 - 200);
        } else if (a >= 20) {
            DuelFrame(start, 0, W / 2, H / 2 - 200);
        } else if (a >= 18) {
            DuelFrame(start, 1, W / 2, H / 2 - 200);
        } else if (a >= 16) {
            DuelFrame(start, 2, W / 2, H / 2 - 200);
        } else if (a > 1) {
            // The test a > 1 keeps halfA at 1 or more, so the divisions below are defined. Both
            // halves meet at the centre for a = 15 and part as a falls: with W = 1024 and a = 10,
            // frame 3 is at x = 2 and frame 4 at x = 1024.
            const int halfA = a / 2;
            DuelFrame(start, 3, W / 2 + (W / 2) / halfA * (a - 15), H / 2 - 224);
            DuelFrame(start, 4, W / 2 - (a - 15) * (W / 2) / halfA, H / 2 - 175);
        }
        // Opaque for the first half of a count, then fading out: a = 10 gives 127 and a = 0 gives
        // 0.
        const int alpha = a >= 20 ? 255 : a * 255 / 20;
        const int y = a >= 30 ? H / 2 - 100 + H * (a - 10) / 40 : H / 2 - 100;
        // Only the closing 0 grows, from 1.1 at a = 39 to 5.0 at a = 0, while it fades.
        const float scale = cur == n - 6 ? static_cast<float>(40 - a) / 10.0f + 1.0f : 1.0f;
        DrawNumber(0, W / 2, y, cur - (n - 6), alpha, scale);
        return;
    }
    if (cur <= n - 7) DrawNumber(1, W / 2, 25, cur, 255, 1.0f);
}

// Each block has its own condition, so several can show at once. X is the left edge of a 1024-wide
// layout centred on the screen.
void CDuelMatch::DrawAnnouncements() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int X = (W - 1024) / 2;
    if (g_nDuelMatchUpTimer > 0) {
        if (jSprite* s = m_apSprite[Match]) s->Draw(0, X + 180, 205);
        const struct {
            int x, value;
            const char (&name)[20];
        } sides[2] = {{X + 370, m_nAnnounceA, m_szNameA}, {X + 670, m_nAnnounceB, m_szNameB}};
        for (const auto& side : sides) {
            DuelText(side.x, 280, FormatSafe(u"%s %d", {std::u16string(GetStringText(1015556)), int64_t{side.value}}),
                     0xFFA5FEE0u, 1.0f);
            DuelText(side.x, 310, DuelWide(side.name), 0xFFFFFFFFu, 1.3f);
        }
        // Values 2, 3 and 4 select fixed texts; 1 and anything from 5 up is printed as a number
        // before its text. Zero or less prints nothing.
        if (m_nMatchValue > 0) {
            if (m_nMatchValue == 3 || m_nMatchValue == 4) DuelText(X + 520, 325, GetStringText(1010174), 0xFF00FF00u, 1.3f);
            else if (m_nMatchValue == 2) DuelText(X + 520, 325, GetStringText(1010040), 0xFFFF0000u, 1.3f);
            else
                DuelText(X + 520, 325,
                         FormatSafe(u"%d %s", {int64_t{m_nMatchValue}, std::u16string(GetStringText(1015567))}),
                         0xFFFFFF00u, 1.3f);
        }
    }
    if (g_nDuelPassTimer > 0)
        if (jSprite* s = m_apSprite[Pass]) s->Draw(0, X + 180, 200);
    if (g_nDuelResultBTimer > 0) {
        if (jSprite* s = m_apSprite[Result]) s->DrawEx(0, X + 180, 200, 1, 1.0f, 0.0f, 0xA0FFFFFFu, 0.0f, 0.0f);
        const struct {
            int x, value;
            const char (&name)[20];
        } sides[2] = {{X + 370, m_nResultA, m_szNameA}, {X + 670, m_nResultB, m_szNameB}};
        for (const auto& side : sides) {
            DuelText(side.x, 270, DuelWide(side.name), 0xFFFFFFFFu, 1.0f);
            DuelText(side.x, 300, FormatSafe(u"%d%s", {int64_t{side.value}, std::u16string(GetStringText(1015568))}),
                     0xFFFFFFFFu, 1.0f);
        }
        // Kinds 3 and 4 reuse the frames that DrawCountdown shows for kinds 1 and 2, but run on
        // this timer and sit 100 pixels higher.
        if (m_nResultKind == 3 || m_nResultKind == 4) {
            DuelBand(H / 2 - 250, 0xA0000000u);
            DuelFrame(m_apSprite[State], m_nResultKind == 3 ? 1 : 3, W / 2, H / 2 - 250);
        }
    }
    // This notice depends on the server-move countdown and the theme alone, not on a duel timer.
    if (g_nServerMoveCountdown > 0 && g_nTheme == 102) {
        g_sprFill.DrawStretch(0, 0, H / 2 - 99, W, 35, 1, 0xFF000000u);
        DuelText(W / 2, H / 2 - 91, GetStringText(1065012), 0xFFFF0000u, 1.0f);
    }
    if (g_pFontManager) g_pFontManager->Flush();
}
