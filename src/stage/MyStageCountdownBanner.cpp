// The event countdown banner with its firecracker bursts around the local player, and the
// player marks of the mark window (message 930).
#include <cmath>
#include <string>

#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_EffectFlights.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "core/TextUtil.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

using namespace stagemsg;

namespace {

// A random offset up to half a screen side, with a random sign.
int RandomReach(int half) {
    // A half of 400 gives 0..399, and the sign makes it -399..399. A half of zero or less gives 0,
    // which also keeps the modulo from dividing by zero.
    const int reach = half > 0 ? plat::Rand() % half : 0;
    return plat::Rand() % 2 ? -reach : reach;
}

}  // namespace

// Draws the banner, then may start a burst; the two have separate conditions, so bursts also run
// with the banner hidden or its sprite null. The counter is only read here.
void MyStage::DrawCountdownBanner() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (m_pSprCountdownBanner && !m_bCountdownHidden) {
        // Counter values 5 to 195, both included, show the banner with its text; outside them it
        // is drawn with 0 as first argument and no text.
        if (m_nCountdownCounter >= 5 && m_nCountdownCounter <= 195) {
            m_pSprCountdownBanner->DrawCenterEx(1, W / 2, H / 3, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
            const bool endedAtZero = m_bCountdownEnded && m_nCountdownA == 0 && m_nCountdownB == 0;
            // With A 0 and B 30, or A 2 and B 0, the numbers are shown. With both 0 only an ended
            // countdown has text, the closing line, and a negative B shows none.
            if ((m_nCountdownB > 0 || (m_nCountdownB >= 0 && m_nCountdownA != 0) || endedAtZero) && g_pFontManager) {
                char16_t text[256] = {};
                if (endedAtZero) {
                    const std::u16string ended = GetStringText(1010043);
                    // At most 255 units go into the zeroed 256, so the text stays terminated.
                    ended.copy(text, 255);
                } else {
                    const int values[2] = {m_nCountdownA, m_nCountdownB};
                    FormatWithInts(text, 256, GetStringText(1015034), values, 2);
                }
                SelectFontSlot(1);
                g_pFontManager->DrawText(W / 2, H / 3 + 60, text, kTextDraw | kTextCentre, 1.5f, 0xFF64FF64, 255,
                                         0xFF000000);
                // The selected slot outlives this call, so slot 0 is put back for whatever draws
                // text next.
                SelectFontSlot(0);
            }
        } else {
            m_pSprCountdownBanner->DrawCenterEx(0, W / 2, H / 3, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
        }
    }
    // Bursts begin at count 40 when the banner is hidden, otherwise at 120.
    const unsigned start = m_bCountdownHidden ? 40u : 120u;
    if (!m_bFirecrackers || m_nCountdownCounter < start || !m_pMyPlayer) return;
    const int kind = 2224 + plat::Rand() % 3;
    const float px = static_cast<float>(m_pMyPlayer->GetX()), py = static_cast<float>(m_pMyPlayer->GetY());
    const int dx = RandomReach(W / 2), dy = RandomReach(H / 2);
    // About one call in eight makes a burst. The kind and offsets are drawn before this test, so
    // moving it up would change how many numbers each call takes from the shared generator.
    if (plat::Rand() % 8 != 0) return;
    const int pattern = plat::Rand() % 4;
    FireworkBurst(kind, pattern, px + static_cast<float>(dx), py + static_cast<float>(dy), px, py,
                  m_pMyPlayer->m_byLayer);
}

// The record carries the player index at byte 12 and the mark at byte 16. The local player is
// reached through m_pMyPlayer and also goes through MarkWornTitle; for others the first active
// pool player with that server id gets the mark, and an unknown index is ignored.
void MyStage::ApplyPlayerMark(const uint8_t* r) {
    const int32_t index = I32(r, 12), mark = I32(r, 16);
    if (index == g_nMyPlayerIndex) {
        if (!m_pMyPlayer) return;
        m_pMyPlayer->SetMark(mark);
        MarkWornTitle(*m_pMyPlayer);
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == index) {
            p->SetMark(mark);
            return;
        }
    }
}

// Near means a box of 8 by 8 around the mark point, lower edge included and upper edge not: for a
// point at x 100, 96 is near and 104 is away. Without a local player the answer is false, the same
// as being near.
bool MyStage::IsAwayFromMarkPoint() const {
    if (!m_pMyPlayer) return false;
    const double x = m_pMyPlayer->GetX(), y = m_pMyPlayer->GetY();
    const bool near = x >= m_anMarkPoint[0] - 4 && x < m_anMarkPoint[0] + 4 && y >= m_anMarkPoint[1] - 4 &&
                      y < m_anMarkPoint[1] + 4;
    return !near;
}
