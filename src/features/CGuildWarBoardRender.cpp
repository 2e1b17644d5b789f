// The guild war board's score board and its front banner, drawn every frame.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/ScreenSize.h"
#include "features/CGuildWarBoard.h"
#include "gui/UILoaders.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/DialogBuild.h"

namespace {

constexpr uint32_t kNameFlags = 0x1010;
constexpr uint32_t kNameOutline = 0xFF000000u;

// Packs alpha and one brightness into a 32-bit colour, alpha in the top byte. Each value is masked
// to eight bits, so callers must stay within 0 to 255 or it wraps. Grey(200, 255) gives
// 0xC8FFFFFF.
uint32_t Grey(int alpha, int v) {
    return static_cast<uint32_t>(alpha & 0xFF) << 24 | static_cast<uint32_t>(v & 0xFF) << 16 |
           static_cast<uint32_t>(v & 0xFF) << 8 | static_cast<uint32_t>(v & 0xFF);
}
// Lowers brightness together with alpha, as the fades here need: Even(128) is 0x80808080.
uint32_t Even(int v) { return Grey(v, v); }

int FrameW(const jSprite& s, int frame) { return SpriteFrameW(&s, frame); }

// DrawText takes the opacity as its own argument, so it is cut out of the colour's top byte and
// the two cannot disagree.
void Name(int x, int y, const char16_t* text, uint32_t colour) {
    if (!g_pFontManager || !text || !text[0]) return;
    g_pFontManager->DrawText(x, y, text, kNameFlags, 0.75f, colour, static_cast<int>(colour >> 24), kNameOutline);
}

void Digit(int index, int x, int y, float scale, uint32_t colour) {
    if (jSprite* s = GetUIPackSprite(index)) s->DrawCenterEx(0, x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

}  // namespace

// The score comes by reference because the clamp is written back to the member. Digits are
// right-aligned, 30 pixels each: 125 starts at l + 193, and its last digit sits at l + 253
// whatever the length.
void CGuildWarBoard::DrawScore(int& score, int prev, int pop, int y, int l, bool firstSide) {
    score = std::clamp(score, 0, kMaxScore);
    // The first side's digits are pack sprites 10 to 19, the second side's 0 to 9.
    const int base = firstSide ? 10 : 0;
    char now[16], old[16];
    std::snprintf(now, sizeof now, "%d", score);
    const int n = static_cast<int>(std::strlen(now));
    for (int i = 0; i < n; ++i) Digit(base + (now[i] - '0'), l + 283 - 30 * n + 30 * i, y, 1.0f, m_nNameColour);
    if (pop <= 0 || score == prev) return;
    // The old score may be negative here. The clamp bounds its text, and the minus sign is skipped
    // below because it has no digit sprite.
    std::snprintf(old, sizeof old, "%d", std::clamp(prev, -kMaxScore, kMaxScore));
    const int m = static_cast<int>(std::strlen(old));
    const char* shown = now;
    int shownLen = n;
    // A longer new score loses its leading digits so that units meet units. Going from 99 to 100
    // compares "00" with "99", and both old digits pop.
    if (shownLen > m) shown += shownLen - m, shownLen = m;
    // As pop falls from 40 to 1, the old digit grows from 1.1 to about 2.1 times its size while
    // its colour fades from 255 to 6; 6.375 is 255 / 40.
    const float scale = static_cast<float>(kPopSteps - pop) / kPopSteps + 1.1f;
    const int v = static_cast<int>(pop * 6.375f);
    for (int i = 0; i < shownLen && i < m; ++i)
        if (shown[i] != old[i] && old[i] >= '0' && old[i] <= '9')
            Digit(base + (old[i] - '0'), l + 283 - 30 * m + 30 * i, y, scale, Even(v));
}

void CGuildWarBoard::DrawBoard(bool force) {
    if (!m_bShown && !force) return;
    const int w = GetScreenWidth(), c = w / 2, l = c - 119;
    int v = 255;
    // The fade-in wins if both counters run. With 10 steps left it gives 30 * 6.375, so 191; the
    // fade-out uses its remaining steps directly.
    if (m_nFadeIn > 0)
        v = static_cast<int>((kFadeSteps - m_nFadeIn) * 6.375f);
    else if (m_nFadeOut > 0)
        v = static_cast<int>(m_nFadeOut * 6.375f);
    // The frame's alpha stops at 200, so the panel stays translucent even at full brightness.
    const uint32_t frame = Grey(std::min(200, v), v);
    // DrawScore reads this member for its digits, so it must be set before the two calls below.
    m_nNameColour = Even(v);
    m_Sprite.DrawEx(10, c - 130, 2, 1, 1.0f, 0.0f, frame, 0.0f, 0.0f);
    m_Sprite.DrawStretch(11, c - 102, 2, 233, 106, 1, frame);
    m_Sprite.DrawEx(12, c + 131, 2, 1, 1.0f, 0.0f, frame, 0.0f, 0.0f);
    m_Sprite.DrawEx(7, l, 40, 1, 1.0f, 0.0f, m_nNameColour, 0.0f, 0.0f);
    m_Sprite.DrawEx(8, l, 82, 1, 1.0f, 0.0f, m_nNameColour, 0.0f, 0.0f);
    SelectFontSlot(1);
    Name(l + 58, 24, m_szFirst, m_nNameColour);
    Name(l + 58, 66, m_szSecond, m_nNameColour);
    SelectFontSlot(0);
    DrawScore(m_nFirst, m_nPrevFirst, m_nPopFirst, 32, l, true);
    DrawScore(m_nSecond, m_nPrevSecond, m_nPopSecond, 74, l, false);
}

void CGuildWarBoard::DrawBanner() {
    const GuildWarBanner* b = FrontBanner();
    if (!b || b->nKind < 0 || b->nKind > 3) return;
    const int w = GetScreenWidth(), c = w / 2;
    // Kind 3 has one phase fewer than the others because its single caption does not slide in, so
    // its fade-out comes at phase 3 instead of 4.
    const int fadePhase = b->nKind == 3 ? 3 : 4;
    // Opacity follows the remaining steps in the last phase: 10 of 40 left gives 63. A zero
    // duration counts as fully opaque.
    const int a = b->nPhase == fadePhase && b->nDuration > 0 ? 255 * b->nCounter / b->nDuration : 255;
    if (b->nPhase == 0) {
        // The band opens from the centre by whole pixels per step. At width 1024 and duration 160
        // that is 6 a step, so after 80 steps 480, less 56 for the two 28-pixel ends, leaves a
        // middle of 424.
        int m = b->nDuration > 0 ? (w - 10) / b->nDuration * (b->nDuration - b->nCounter) : 0;
        // An even width keeps both halves equal about the centre.
        m -= m % 2;
        m -= 56;
        // Until the band is wider than its two ends there is no middle piece, and the ends
        // themselves are stretched, each to half the open width.
        if (m <= 0) {
            const int u = (m + 56) / 2;
            m_Sprite.DrawStretch(4, c - u, 187, u, 126, 1, 0xC8FFFFFFu);
            m_Sprite.DrawStretch(6, c, 187, u, 126, 1, 0xC8FFFFFFu);
        } else {
            m_Sprite.DrawStretchCenter(5, c, 250, m, 126, 1, 0xC8FFFFFFu);
            m_Sprite.DrawEx(4, c - m / 2 - 28, 187, 1, 1.0f, 0.0f, 0xC8FFFFFFu, 0.0f, 0.0f);
            m_Sprite.DrawEx(6, c + m / 2, 187, 1, 1.0f, 0.0f, 0xC8FFFFFFu, 0.0f, 0.0f);
        }
        return;
    }
    const uint32_t band = Grey(std::min(200, a), a);
    // The ends cover 5 to 33 and w - 33 to w - 5, which leaves exactly w - 66 for the middle.
    m_Sprite.DrawStretchCenter(5, c, 250, w - 66, 126, 1, band);
    m_Sprite.DrawEx(4, 5, 187, 1, 1.0f, 0.0f, band, 0.0f, 0.0f);
    m_Sprite.DrawEx(6, w - 33, 187, 1, 1.0f, 0.0f, band, 0.0f, 0.0f);
    if (b->nKind == 3)
        DrawOneName(*b, w, a);
    else
        DrawTwoNames(*b, w, a);
}

void CGuildWarBoard::DrawTwoNames(const GuildWarBanner& b, int w, int a) {
    const int left = b.nKind == 2 ? 13 : 0;
    const int right = b.nKind == 2 ? 14 : b.nKind == 0 ? 1 : 2;
    const int wL = FrameW(m_Sprite, left), wR = FrameW(m_Sprite, b.nKind == 2 ? 14 : 1);
    // Centres the two captions with a gap of 41. For widths 300 and 200 on a 1024 screen the left
    // one starts at 241 and the right one at 582.
    const int A = (w - wR - wL - 41) / 2;
    const int rightY = b.nKind == 0 ? 194 : 197;
    // The captions slide in from outside both edges, the left from -wL to A and the right from w
    // to its place. A zero duration puts them there at once.
    if (b.nPhase == 1) {
        const int t = b.nDuration - b.nCounter;
        const int lx = b.nDuration > 0 ? -wL + t * (A + wL) / b.nDuration : A;
        const int rx = b.nDuration > 0 ? w - t * (w - (A + wL + 41)) / b.nDuration : A + wL + 41;
        m_Sprite.Draw(left, lx, 194);
        m_Sprite.Draw(right, rx, rightY);
        return;
    }
    m_Sprite.DrawEx(left, A, 194, 1, 1.0f, 0.0f, Even(a), 0.0f, 0.0f);
    m_Sprite.DrawEx(right, A + wL + 41, rightY, 1, 1.0f, 0.0f, Even(a), 0.0f, 0.0f);
    const int w7 = FrameW(m_Sprite, 7), w8 = FrameW(m_Sprite, 8);
    const int f = (w - w8 - w7 - 70) / 2, g = w7 + f + 70;
    // The names fade in during phase 2; afterwards they share the captions' opacity, so everything
    // fades out together.
    const int v = b.nPhase == 2 && b.nDuration > 0 ? (b.nDuration - b.nCounter) * 255 / b.nDuration : a;
    m_Sprite.DrawEx(7, f, 287, 1, 1.0f, 0.0f, Even(v), 0.0f, 0.0f);
    m_Sprite.DrawEx(8, g, 287, 1, 1.0f, 0.0f, Even(v), 0.0f, 0.0f);
    m_Sprite.DrawEx(9, f + 129, 260, 1, 1.0f, 0.0f, Even(v), 0.0f, 0.0f);
    SelectFontSlot(1);
    Name(f + w7 / 2, 267, b.szFirst, Even(v));
    Name(g + w8 / 2, 267, b.szSecond, Even(v));
    SelectFontSlot(0);
}

void CGuildWarBoard::DrawOneName(const GuildWarBanner& b, int w, int a) {
    const int d = (w - FrameW(m_Sprite, 3)) / 2;
    // The caption and name fade in together during phase 1, then follow the band's opacity.
    const int v = b.nPhase == 1 && b.nDuration > 0 ? (b.nDuration - b.nCounter) * 255 / b.nDuration : a;
    m_Sprite.DrawEx(3, d, 206, 1, 1.0f, 0.0f, Even(v), 0.0f, 0.0f);
    SelectFontSlot(1);
    Name(d + 70, 215, b.szFirst, Even(v));
    SelectFontSlot(0);
}
