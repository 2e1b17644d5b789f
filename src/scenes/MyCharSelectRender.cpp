// The character-select scene's frame: the opening picture, or the login map with the current
// sub-screen, the buttons, the slot overlays, the channel loads, the selected character's
// information, the game-master user count, the dialogs and the particles.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/SceneState.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "data/DataLookups.h"
#include "features/CTaehwaLinkBuff.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kCentredOutline = kTextDraw | kTextCentre | kTextOutline;
// Offsets, not screen positions: Render adds dx and dy to them. With the camera at (700, 400), dx
// is 100 and dy is 200, so the first entry lands at (590, 54).
constexpr int kSlotBack[4][2] = {{490, -146}, {575, -132}, {662, -107}, {750, -87}};
// Pixel shift for each seal frame. The index is m_nSealStep, which wraps at 5, so the row count
// and that modulus have to change together.
constexpr int kSealShift[5][2] = {{0, 0}, {0, 1}, {0, -1}, {0, -1}, {-3, -1}};
constexpr uint32_t kSealStepMs = 300;

// The mask keeps the low byte only, so 256 would wrap to fully transparent. Callers have to pass 0
// to 255.
uint32_t AlphaWhite(int alpha) { return static_cast<uint32_t>(alpha & 0xFF) << 24 | 0x00FFFFFFu; }

// The opening picture's alpha at countdown c (1-200).
int IntroAlpha(int c) {
    // Fade-in while the countdown falls from 200 to 160: c = 200 gives 0, c = 180 gives 255 - 127
    // = 128. A countdown above 200 would turn the result negative.
    if (c > 160) return 255 - 255 * (c - 160) / 40;
    if (c > 40) return 255;
    // 6.375 is 255 / 40, so the fade-out starts at 255 for c = 40, without a jump from the
    // constant part, and ends at 6 for c = 1.
    return static_cast<int>(static_cast<float>(c) * 6.375f);
}

void DrawObjects(jObjectPool<jObject_Object, 200>& pool, const RECT& view) {
    for (jObject_Object& o : pool)
        if (o.m_bActive && o.IsInView(view)) o.Draw(view, o.m_dwColor);
}

// A narrow text field of the list (zero-terminated within its width) as its own string.
std::string Field(const uint8_t* p, int width) {
    // The width test comes first, so a field filled to its last byte without a zero is not read
    // past its end.
    size_t n = 0;
    while (n < static_cast<size_t>(width) && p[n]) ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

void Tooltip(int titleId, int bodyId) {
    if (!g_pFontManager) return;
    const int x = g_nMouseX + 35, y = g_nMouseY + 30;
    g_pFontManager->DrawText(x, y, GetStringText(titleId), kTextDraw | kTextOutline, 0.8f, 0xFF54B1FFu, 255, kBlack);
    g_pFontManager->DrawText(x, y + 16, GetStringText(bodyId), kTextDraw | kTextOutline, 1.0f, 0xFF32FA32u, 255,
                             kBlack);
}

}  // namespace

// Returns 0 when no frame was drawn and 1 otherwise. The order of the calls is the layering:
// whatever is drawn later lies over what came before.
int MyCharSelect::Render() {
    if (!m_bInitialised || g_nScreenAlpha >= 255 || !charsel::HasProject()) return 0;
    jProject& prj = *g_pProject;
    const int W = GetScreenWidth();

    // The opening picture replaces the whole scene while the countdown runs. If the picture is
    // missing the frame still counts as drawn.
    if (m_nIntroCountdown > 0) {
        if (m_pReviewImage) m_pReviewImage->DrawEx(0, 0, 0, 1, 1.0f, 0.0f, AlphaWhite(IntroAlpha(m_nIntroCountdown)), 0, 0);
        return 1;
    }

    prj.DrawBackdrop(255, 255, 255, 255);
    prj.DrawBackgroundObjects1(255, 255, 255, 255);
    prj.DrawBackgroundObjects2(255, 255, 255, 255);
    prj.DrawBackgroundObjects3(255, 255, 255, 255);
    prj.DrawMapObjects(255, 255, 255, 255);
    SelectFontSlot(0);
    // Draws the panel pictures of the current sub-screen. It runs before m_ObjectPool5, which
    // holds the scene buttons, so the panels stay beneath them.
    DrawSubScreen();
    prj.DrawTileLayer(2, 255, 255, 255, 255);
    prj.Render(2, 255, 255, 255, 255, nullptr, false);

    const RECT view = prj.GetMap()->GetViewRect();
    DrawObjects(prj.m_ObjectPool5, view);
    DrawSlotOverlays();

    const int panelAlpha = static_cast<int>(m_fPanelAlpha);
    if (m_nSubScreen == 1 && m_pChannelState) {
        for (int i = 0; i < 8; ++i) {
            const _CHANNEL_INFO* c = Channel(m_nServerIndex, i);
            if (!c) break;
            // The state is tested before the load, so a channel in state 0 or 2 shows frame 2
            // however many users it reports. Only the other states choose between busy (1) and
            // normal (0).
            const int frame = (c->byState == 0 || c->byState == 2) ? 2 : charsel::IsBusy(*c) ? 1 : 0;
            // The 31-pixel row step matches the channel buttons placed in SetUpChannelScreen; row
            // 3 is at y = 360 in both. Move one and the other has to follow.
            m_pChannelState->DrawCenterEx(frame, W / 2 + 57, 267 + 31 * i, 1, 1.0f, 0.0f, AlphaWhite(panelAlpha), 0, 0);
        }
    }

    prj.DrawTileLayer(1, 255, 255, 255, 255);
    prj.Render(1, 255, 255, 255, 255, nullptr, false);
    prj.DrawLayer8Objects(255, 255, 255);

    const float camX = prj.GetMap()->GetCameraX(), camY = prj.GetMap()->GetCameraY();
    // How far the camera is short of (800, 600), or 0 once it is past that. Adding dx and dy makes
    // the arrow and slot pictures slide with the camera: at x = 700 they are shifted right by 100.
    const int dx = camX < 800.0f ? static_cast<int>(800.0f - camX) : 0;
    const int dy = camY < 600.0f ? static_cast<int>(600.0f - camY) : 0;

    if (m_nSubScreen == 0 && m_pSelMarkOldServ && (m_nServerIndex == 0 || m_nServerIndex == 1))
        m_pSelMarkOldServ->DrawCenterEx(0, W / 2 + 11, m_nServerIndex == 0 ? 255 : 324, 1, 1.0f, 0.0f,
                                        AlphaWhite(panelAlpha), 0, 0);

    if (m_nSubScreen == 4 && g_pFontManager) {
        if (const uint8_t* e = CharEntry(m_nSelectedSlot)) {
            std::u16string job;
            GetJobName(job, e[charentry::kJob], e[charentry::kJob + 1], e[charentry::kJob + 2],
                       e[charentry::kJob + 3]);
            // The text is drawn at full opacity, so it waits until the panel has finished fading
            // in. The exact comparison needs the fade to stop on precisely 255.0f.
            if (e[charentry::kLevel] != 0 && m_bCharListReceived && m_fPanelAlpha == 255.0f) {
                // All four lines in the large font; the three under the name at two thirds of it.
                SelectFontSlot(1);
                // The name occupies a fixed 20 bytes and may lack a terminator, so Field makes a
                // terminated copy that lives until the call returns.
                g_pFontManager->DrawTextA(W / 2 + 5, 222, Field(e + charentry::kName, 20).c_str(), kCentredOutline,
                                          1.0f, kWhite, 255, kBlack);
                constexpr uint32_t kInfo = 0xFF9DE5E5u;
                char level[16];
                std::snprintf(level, sizeof level, "%d", e[charentry::kLevel]);
                g_pFontManager->DrawTextA(W / 2 + 28, 255, Field(e + charentry::kLine, 20).c_str(), kCentredOutline,
                                          0.66f, kInfo, 255, kBlack);
                g_pFontManager->DrawTextA(W / 2 + 28, 286, level, kCentredOutline, 0.66f, kInfo, 255, kBlack);
                g_pFontManager->DrawText(W / 2 + 29, 317, job.c_str(), kCentredOutline, 0.66f, kInfo, 255, kBlack);
                // Puts slot 0 back, since the text drawn later in the frame expects it.
                SelectFontSlot(0);
            }
        }
    }

    if (m_nServerMirror >= 0) {
        if (m_pArrowBack) m_pArrowBack->DrawCenterEx(0, dx + 600, dy - 35, 1, 1.0f, 0.0f, 0xD8FFFFFFu, 0, 0);
        if (m_pCharSlotBack && (m_nCharPage == 1 || m_nCharPage == 3)) {
            // Page 1 covers entries 0 to 3 and page 3 covers entries 6 and 7. Positions are taken
            // by j, so entry 6 uses the first place again.
            const int first = m_nCharPage == 1 ? 0 : 6, places = m_nCharPage == 1 ? 4 : 2;
            for (int j = 0; j < places; ++j) {
                const uint8_t* e = CharEntry(first + j);
                if (e[charentry::kLevel] != 0) continue;
                // Only the values 0 and 1 have a picture; another value draws nothing.
                const int frame = e[charentry::kOpened] == 1 ? 1 : e[charentry::kOpened] == 0 ? 0 : -1;
                if (frame < 0) continue;
                m_pCharSlotBack->DrawEx(frame, kSlotBack[j][0] + dx, kSlotBack[j][1] + dy, 1, 1.0f, 0.0f,
                                        0xD2FFFFFFu, 0, 0);
            }
        }
    }

    if (IsGameMaster() && m_nScreenMode == 1 && g_bCountKeyHome && g_bCountKeyEnd && g_pFontManager) {
        int64_t users = 0, capacity = 0;
        // The second bound keeps the loop inside the table if the server count exceeds
        // kServerRows. Only channels in state 1 add to the two totals.
        for (int s = 0; s < m_nServerCount && s < kServerRows; ++s)
            for (int c = 0; c < kChannelColumns; ++c)
                if (m_aServerTable[s][c].byState == 1) {
                    users += m_aServerTable[s][c].dwUsers;
                    capacity += m_aServerTable[s][c].wCapacity;
                }
        const std::u16string line = FormatSafe(u"[GM]동시접속자 : %d / %d", {users, capacity});
        g_pFontManager->DrawText(510, 50, line.c_str(), kCentredOutline, 1.5f, 0xFF96FF96u, 255, kBlack);
    }
    if (g_pFontManager) g_pFontManager->Flush();

    DrawObjects(prj.m_ObjectPool7, view);

    // The name dialog comes first, then the message box, then the notice, so a later one covers an
    // earlier one when several are visible.
    if (m_nScreenMode == 3 && m_NameDialog.IsVisible()) m_NameDialog.OnRender();
    if (g_MessageBoxDialog.IsVisible()) g_MessageBoxDialog.OnRender();
    if (m_NoticeDialog.IsVisible()) m_NoticeDialog.OnRender();

    if (g_pParticleManager) g_pParticleManager->RenderFiltered(view, 1, 255, 255, 255, -1);
    if (m_nSubScreen == 4 && CharEntry(m_nSelectedSlot) && g_pTaehwaLinkBuff) g_pTaehwaLinkBuff->DrawInfo(50, 720);
    return 1;
}

// Handles the three entries of the current page: page 1 is 0 to 2 and page 4 is 9 to 11. It also
// advances the seal animation, so its speed follows the clock and not the frame rate.
void MyCharSelect::DrawSlotOverlays() {
    if (!m_bCharListReceived || m_nCharPage < 1 || m_nCharPage > 4) return;
    const int H = GetScreenHeight();
    const uint32_t now = plat::clock::Ms();
    // Unsigned subtraction keeps the interval right when the millisecond counter wraps. A long
    // pause advances one step only, because the time restarts at now.
    if (now - m_dwSealTime >= kSealStepMs) {
        m_dwSealTime = now;
        m_nSealStep = (m_nSealStep + 1) % 5;
    }
    for (int s = m_nCharPage * 3 - 3; s <= m_nCharPage * 3 - 1; ++s) {
        const uint8_t* e = CharEntry(s);
        const int k = s % 3;
        // The boxes are 200 pixels apart with both edges included: k = 1 covers x from 450 to 600.
        const bool inBox = g_nMouseX >= 250 + 200 * k && g_nMouseX <= 400 + 200 * k && g_nMouseY >= 400 &&
                           g_nMouseY <= 550;
        // An empty entry, or a page that is not shown yet, gets at most the tooltip for an
        // unopened slot and skips everything below.
        if (e[charentry::kBody] == 0 || !m_bPageShown) {
            if (e[charentry::kOpened] == 0 && s >= 4 && s <= 10 && inBox) Tooltip(109010, 109011);
            continue;
        }
        // The unopened-slot tooltip above does not depend on the sub-screen; the seal and the
        // deletion notice appear on the character list only.
        if (m_nSubScreen != 4) continue;
        if (e[charentry::kNormal] == 0 && m_pCharacterSeal) {
            if (inBox) {
                Tooltip(109000, 109001);
                // The seal animates only under the mouse; elsewhere it rests on frame 0 without a
                // shift.
                const int f = m_nSealStep;
                m_pCharacterSeal->DrawCenterEx(f, 330 + 200 * k + kSealShift[f][0], H - 345 + kSealShift[f][1], 1,
                                               1.0f, 0.0f, kWhite, 0, 0);
            } else {
                m_pCharacterSeal->DrawCenterEx(0, 330 + 200 * k, H - 345, 1, 1.0f, 0.0f, kWhite, 0, 0);
            }
        } else if (e[charentry::kNormal] == 0 && inBox) {
            // Keeps the tooltip available when the seal picture is not loaded.
            Tooltip(109000, 109001);
        }
        // Zero means that no deletion time is set, so no notice is drawn.
        const uint32_t deleteTime = charsel::ReadU32(e + charentry::kDeleteTime);
        if (deleteTime > 0 && m_pDelCharInfo) {
            const plat::clock::LocalTime t = plat::clock::ToLocal(deleteTime);
            // The wording comes from the string table, so its placeholders have to take year,
            // month, day, hour and minute in this order.
            const std::u16string when = FormatSafe(GetStringText(109015), {int64_t{t.year}, int64_t{t.month},
                                                                           int64_t{t.day}, int64_t{t.hour},
                                                                           int64_t{t.minute}});
            m_pDelCharInfo->DrawEx(0, 250 + 200 * k, H - 185, 1, 1.0f, 0.0f, kWhite, 0, 0);
            if (g_pFontManager) {
                g_pFontManager->DrawText(324 + 200 * k, H - 149, when.c_str(), kCentredOutline, 1.0f, kWhite, 255,
                                         kBlack);
                g_pFontManager->DrawText(324 + 200 * k, H - 136, GetStringText(109020), kCentredOutline, 1.0f,
                                         kWhite, 255, kBlack);
            }
        }
    }
}
