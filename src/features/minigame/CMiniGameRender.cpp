// The party pet game over the screen: the countdown digits and the START image, the clock and
// the members' holding times with the holder's star, the END image and the fireworks.
#include <cstdio>

#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/minigame/CMiniGame.h"
#include "gui/CGUIDialog.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "ui/GameDialogs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Colours carry alpha in the top byte, then red, green and blue. DrawClock builds its faded white
// in the same layout.
constexpr uint32_t kMiniGameWhite = 0xFFFFFFFFu;
constexpr uint32_t kMiniGameRed = 0xFFFA0000u;
constexpr uint32_t kMiniGameGreen = 0xFF00FA00u;
constexpr uint32_t kMiniGameStarTint = 0xFF00FFFAu;
constexpr uint32_t kMiniGameOutline = 0xFF000000u;
constexpr int kMiniGameStarLift = 96;

// Falls back to the whole screen when no map is loaded, so the star positions still have a
// rectangle to be worked out against.
RECT MiniGameView() {
    if (g_pProject && g_pProject->GetMap()) return g_pProject->GetMap()->GetViewRect();
    return RECT{0, 0, GetScreenWidth(), GetScreenHeight()};
}

// A null sprite or a frame outside its range draws nothing, so callers can pass a computed digit
// without checking it first.
void MiniGameCentred(jSprite* s, int frame, int x, int y, float scale, uint32_t colour) {
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->DrawCenterEx(frame, x, y, 1, scale, 0.0f, colour, 0, 0);
}

// A holding time as minutes, seconds and hundredths of 40-step seconds.
void MiniGameTicksText(uint32_t ticks, char16_t* out, size_t cap) {
    char narrow[24];
    // At 40 ticks a second, 3001 ticks give 1 minute, 15 seconds and 1 * 5 / 2 = 2 hundredths, so
    // "01:15:02". Minutes wrap to 0 at 60.
    std::snprintf(narrow, sizeof narrow, "%02d:%02d:%02d", static_cast<int>(ticks / 2400 % 60),
                  static_cast<int>(ticks / 40 % 60), static_cast<int>(ticks % 40 * 5 / 2));
    size_t i = 0;
    // Stops one short of cap to leave room for the terminator, so cap must be at least 1.
    for (; narrow[i] && i + 1 < cap; ++i) out[i] = static_cast<char16_t>(narrow[i]);
    out[i] = 0;
}

}  // namespace

void CMiniGame::DrawDigit(int set, int digit, int x, int y, float scale, uint32_t colour) {
    MiniGameCentred(m_apSprites[set], digit, x, y, scale, colour);
}

void CMiniGame::Render() {
    // One sprite answers for the set, since they are loaded together or not at all.
    if (m_nMode != 1 || !m_apSprites[DigitsBig]) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    const int middle = H / 2 - 100;
    switch (m_nPhase) {
        case 1: {
            // START grows from scale 0.1 at 40 to 4.1 at 0. The cast sends a negative countdown to
            // the digit branch, where DrawClock drops it.
            if (static_cast<uint32_t>(m_nCountdown) <= 40) {
                const float scale = static_cast<float>(41 - m_nCountdown) / 10.0f;
                MiniGameCentred(m_apSprites[StartImage], 0, W / 2, middle, scale, kMiniGameWhite);
                return;
            }
            const int r = m_nCountdown % 40;
            // A digit is opaque while r is 20 to 39 and fades below that: r = 10 gives alpha 127,
            // r = 0 gives 0.
            const int alpha = r < 20 ? r * 255 / 20 : 255;
            const int y = r < 30 ? middle : middle + H * (r - 10) / 40;
            DrawClock(W / 2, y, m_nCountdown, alpha, 1);
            return;
        }
        case 2:
            DrawClock(W / 2, 25, m_nTimeLimit - m_nElapsed, 255, 1);
            DrawScores();
            return;
        case 3:
            DrawClock(W / 2, 25, 0, 255, 1);
            DrawScores();
            // END has scale 0.1 at 280 and 2.1 at 300. Below 280 the fireworks take its place.
            if (m_nCountdown >= 280) {
                const float scale = static_cast<float>(m_nCountdown - 280 + 1) / 10.0f;
                MiniGameCentred(m_apSprites[EndImage], 0, W / 2, middle, scale, kMiniGameWhite);
            } else if (m_pParticles) {
                m_pParticles->Render(RECT{0, 0, W, H}, 0, 255, 255, 255, 0, 0);
            }
            return;
        default: return;
    }
}

// The phase decides what value means: in phase 1 it is the countdown, shown as one big digit; in
// phase 2 it is the steps left; in phase 3 it is ignored and the clock shows zeros.
void CMiniGame::DrawClock(int x, int y, int value, int alpha, int scale) {
    if (!m_apSprites[DigitsBig] || !m_apSprites[DigitsClock]) return;
    const uint32_t colour = static_cast<uint32_t>(alpha & 0xFF) << 24 | 0x00FFFFFFu;
    const float s = static_cast<float>(scale);
    if (m_nPhase == 1) {
        const uint32_t d = static_cast<uint32_t>(value) / 40;
        // A countdown of 200 shows 5. Anything that would need a second digit is left out.
        if (d < 10) DrawDigit(DigitsBig, static_cast<int>(d), x, y, s, colour);
        return;
    }
    if (m_nPhase != 2 && m_nPhase != 3) return;
    int minutes = 0, seconds = 0, hundredths = 0;
    if (m_nPhase == 2) {
        // 7199 steps left split into 2 minutes, 2399 / 40 = 59 seconds and 39 * 5 / 2 = 97
        // hundredths.
        minutes = value / 2400;
        seconds = value % 2400 / 40;
        hundredths = value % 40 * 5 / 2;
        m_nClockMinutes = minutes, m_nClockSeconds = seconds, m_nClockHundredths = hundredths;
    }
    DrawDigit(DigitsClock, minutes / 10, x - 50, y, s, colour);
    DrawDigit(DigitsClock, minutes % 10, x - 20, y, s, colour);
    MiniGameCentred(m_apSprites[ClockColon], 0, x, y, 1.0f, kMiniGameWhite);
    DrawDigit(DigitsClock, seconds / 10, x + 20, y, s, colour);
    DrawDigit(DigitsClock, seconds % 10, x + 50, y, s, colour);
    MiniGameCentred(m_apSprites[ClockComma], 0, x + 70, y + 11, 1.0f, kMiniGameWhite);
    // Just the tens of the hundredths are drawn, so 97 appears as 9.
    DrawDigit(DigitsClock, hundredths / 10, x + 90, y, s, colour);
}

void CMiniGame::DrawScores() {
    jFontManager* fonts = g_pFontManager;
    if (fonts) {
        fonts->SelectFont("Image/Font/vlfont2.fnt");
        fonts->Flush();
    }
    // The low two bits cycle the star through frames 0 to 3, one per step. The countdown stands in
    // while no elapsed time is set.
    const int star = (m_nElapsed != -1 ? m_nElapsed : m_nCountdown) & 3;
    const int W = GetScreenWidth();
    const RECT view = MiniGameView();
    int row = 0;
    for (const MiniGameEntry& e : m_aEntries) {
        if (e.nId == -1) continue;
        char16_t text[24];
        MiniGameTicksText(e.nTicks, text, 24);
        const uint32_t colour = e.bHolding ? kMiniGameRed : kMiniGameGreen;
        // The player's own time goes near the top centre, below the clock, and takes no row in the
        // list.
        if (e.nId == g_nMyPlayerIndex) {
            int sx = 0, sy = 0;
            if (e.bHolding && g_pMyPlayer && g_pMyPlayer->GetScreenPos(view, &sx, &sy))
                MiniGameCentred(m_apSprites[HolderStar], star, sx, sy - kMiniGameStarLift, 1.0f, kMiniGameWhite);
            if (fonts) fonts->DrawText(W / 2 - 20, 50, text, 1, 1.2f, colour, 255, kMiniGameOutline);
            continue;
        }
        if (e.bHolding && g_pProject) {
            // The holder is matched by server id among the active players. The search ends at the
            // first match, even if that player has no screen position.
            for (int i = 0; i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (!p || !p->m_bActive || p->m_nServerId != e.nId) continue;
                int sx = 0, sy = 0;
                if (p->GetScreenPos(view, &sx, &sy))
                    MiniGameCentred(m_apSprites[HolderStar], star, sx, sy - kMiniGameStarLift, 1.0f, kMiniGameStarTint);
                break;
            }
        }
        if (fonts)
            fonts->DrawText(g_Dialog38000.m_x + 140, g_Dialog38000.m_y + 18 + 48 * row, text, 1, 0.66f, colour, 255,
                            kMiniGameOutline);
        // Rows advance for the other members alone, so neither an empty entry nor the player's own
        // leaves a gap. The third such member is drawn 96 below the first.
        ++row;
    }
    if (fonts) {
        // Selects vlfont1 again so that text drawn later does not come out in the score font.
        fonts->SelectFont("Image/Font/vlfont1.fnt");
        fonts->Flush();
    }
}
