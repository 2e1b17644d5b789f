// The mini-game's drawing: the background, the windows, the countdown, the moving units of
// every phase (the falling ones clipped to the board), walls, trick images, guard hits and the
// results.
#include <algorithm>

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIStatic.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "ui/SlotRender.h"
#include "world/WorldDraw.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Numbers handed to Sprite(). The two draw helpers below test its result for null, so their
// callers pass it on unchecked.
constexpr int kVlkUnit = 38, kVlkDie = 39, kVlkReady = 41, kVlkLoser = 44, kVlkPencil = 46, kVlkReadyStart = 47,
              kVlkStartNumber = 48, kVlkTimeOver = 49, kVlkTitle = 50, kVlkBurst = 51, kVlkWall = 53, kVlkWinner = 54,
              kVlkChallenge = 56, kVlkAddSoul = 57, kVlkBack = 59;

void VlkDraw(jSprite* s, int frame, int x, int y) {
    // The frame test lets callers pass a kind minus 1 without checking it: kind 0 gives frame -1
    // and draws nothing.
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->Draw(frame, x, y);
}
void VlkDrawCentre(jSprite* s, int frame, int x, int y, float scale = 1.0f, uint32_t colour = 0xffffffff) {
    if (s && frame >= 0 && frame < s->GetFrameCount()) s->DrawCenterEx(frame, x, y, 0, scale, 0.0f, colour, 0.0f, 0.0f);
}
bool VlkUnitKind(int k) { return k >= 1 && k <= 14; }

// The world's particles the game's souls leave (the two trails and the charms) are drawn once
// more over the game's windows, which would hide them otherwise.
void VlkDrawParticles() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!g_pParticleManager || !map) return;
    const RECT view = map->GetViewRect();
    for (int kind : {1001, 1035, 1060}) g_pParticleManager->RenderFiltered(view, 1, 255, 255, 255, kind);
}

}  // namespace

bool CVLKeeper::BoardOrigin(const VLKeeperSide& side, int& left, int& top) {
    CGUIDialog& d = m_bSinglePlay ? m_SoloDialog : m_DuelDialog;
    // In a duel the spot belongs to side A or B, not to the local player, so callers that mean a
    // player pass LocalSide or OtherSide. If the static is missing, left and top stay untouched
    // and the result is false.
    const int id = m_bSinglePlay ? 29254 : (&side == &m_SideA ? 29270 : 29271);
    CGUIStatic* s = d.GetStatic(id);
    if (!s) return false;
    left = d.m_x + s->m_x;
    top = d.m_y + s->m_y;
    return true;
}

void CVLKeeper::DrawSwap(VLKeeperSide& s, VLKeeperBoard& b, bool left) {
    (void)b, (void)left;
    int bx = 0, by = 0;
    if (!s.HasFirstCell() || !s.HasSecondCell() || !BoardOrigin(s, bx, by)) return;
    const int S = CellSize();
    jSprite* unit = Sprite(kVlkUnit);
    // The offsets run from the first cell to the second: k1 adds them and k2 subtracts them. With
    // x1 = 2, x2 = 3 and dx = 10, k1 is at 2S + 10 and k2 at 3S - 10. k1 is drawn last and passes
    // over k2.
    VlkDraw(unit, s.k2 - 1, bx + s.x2 * S - s.dx, by + s.y2 * S - s.dy);
    VlkDraw(unit, s.k1 - 1, bx + s.x1 * S + s.dx, by + s.y1 * S + s.dy);
}

void CVLKeeper::DrawFreeSwap(VLKeeperSide& s, VLKeeperBoard& b, bool left) { DrawSwap(s, b, left); }

void CVLKeeper::DrawSwapBack(VLKeeperSide& s, VLKeeperBoard& b, bool left) {
    (void)b, (void)left;
    int bx = 0, by = 0;
    if (!s.HasFirstCell() || !s.HasSecondCell() || !BoardOrigin(s, bx, by)) return;
    const int S = CellSize();
    jSprite* unit = Sprite(kVlkUnit);
    // The offsets are applied as in DrawSwap, but the drawing order is reversed, so k2 passes on
    // top on the way back.
    VlkDraw(unit, s.k1 - 1, bx + s.x1 * S + s.dx, by + s.y1 * S + s.dy);
    VlkDraw(unit, s.k2 - 1, bx + s.x2 * S - s.dx, by + s.y2 * S - s.dy);
}

void CVLKeeper::DrawDeleting(VLKeeperSide& s, VLKeeperBoard& b, bool left) {
    (void)left;
    int bx = 0, by = 0;
    if (!BoardOrigin(s, bx, by)) return;
    const int S = CellSize();
    for (int i = 0; i < VLKeeperBoard::kCells; ++i) {
        // The kinds come from abDying and not from the cells, so the deleted units can be shown
        // whatever the board holds by then.
        const int k = b.abDying[i];
        if (k == VLKeeperBoard::kEmpty) continue;
        const int x = bx + (i % 8) * S, y = by + (i / 8) * S;
        // Above 10 the unit's own dying image is shown, from 10 down to 1 the burst. Its frame
        // runs 0-4 with two frame counts each: count 27 gives 7 / 2 = 3. At 0 or below nothing is
        // drawn.
        if (s.nDeleteCounter > 10) VlkDraw(Sprite(kVlkDie), k - 1, x, y);
        else if (s.nDeleteCounter >= 1) VlkDrawCentre(Sprite(kVlkBurst), (g_nFrameCount % 10) / 2, x + 20, y + 20);
    }
}

void CVLKeeper::DrawFalling(VLKeeperSide& s, VLKeeperBoard& b, bool left) {
    (void)left;
    int bx = 0, by = 0;
    if (!BoardOrigin(s, bx, by) || !g_pD3DDevice) return;
    const int S = CellSize();
    jSprite* unit = Sprite(kVlkUnit);
    // Texts queued later are drawn at depth 0, whichever path the fall takes below.
    if (g_pFontManager)
        if (jFontRenderer* text = g_pFontManager->GetRenderer()) text->SetZ(0.0f);
    // Units wholly above the board are not drawn, those wholly inside need no clip; only the
    // ones across the board's top edge are clipped through the board's depth.
    int crossing = 0;
    // The first pass draws the units wholly inside and counts those across the top edge. The
    // second draws the latter, and returns before any depth state is changed if there are none.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            if (!crossing) return;
            plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
            SetSpriteQuadZ(0.0f);
            worlddraw::DepthEnable(dev, true);
            worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Always);
            // The fill writes depth 0 over the 8 by 8 cells, with an alpha of 1 so that it hardly
            // shows. Under Equal, units also drawn at depth 0 then appear only inside that square,
            // which cuts off the part above the edge. The fill must therefore come before the
            // switch to Equal.
            g_sprFill.DrawStretch(0, bx, by, S * 8, S * 8, 0, 0x01ffffff);
            worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Equal);
        }
        for (int r16 = VLKeeperBoard::kRows16 - 1; r16 >= 0; --r16) {
            for (int x = 0; x < 8; ++x) {
                const VLKeeperBoard::Fall& f = b.aFall[x + 8 * r16];
                const int k = b.At16(x, r16);
                if (f.nLeft <= 0 || !VlkUnitKind(k)) continue;
                // Rows 0-7 of the 16 lie above the visible board. nDistance - nLeft is the way
                // already fallen: a unit in row 6 with a distance of 3S starts at by - 2S and ends
                // at by + S.
                const int y = by + (r16 - 8) * S + f.nDistance - f.nLeft;
                if (y + S <= by) continue;
                const bool across = y < by;
                if (pass == 0 && across) ++crossing;
                // True for a unit inside the board in pass 0 and for one across the edge in pass
                // 1, so a unit is drawn in one pass only.
                if ((pass == 1) == across) VlkDraw(unit, k - 1, bx + x * S, y);
            }
        }
    }
    plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
    // Reached only after the second pass, which left Equal and depth 0 set. Whatever draws next
    // finds the depth test off, LessEqual as its function and sprites at depth 1.
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Always);
    SetSpriteQuadZ(1.0f);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    worlddraw::DepthEnable(dev, false);
}

void CVLKeeper::DrawMoving(VLKeeperSide& s, bool left) {
    VLKeeperBoard& b = BoardOf(s);
    switch (s.nPhase) {
        case 0: DrawSwap(s, b, left); break;
        case 4: DrawFreeSwap(s, b, left); break;
        case 2: DrawSwapBack(s, b, left); break;
        case 7: DrawDeleting(s, b, left); break;
        case 9: DrawFalling(s, b, left); break;
        default: break;
    }
}

void CVLKeeper::DrawWall(bool left) {
    VLKeeperSide& s = left ? m_SideA : m_SideB;
    int bx = 0, by = 0;
    if (!BoardOrigin(s, bx, by)) return;
    const int w = s.sWallTimer;
    jSprite* wall = Sprite(kVlkWall);
    // Five strips, 50 pixels apart, each with its own range of timer values. At 7 the top two are
    // drawn, from 20 to 380 all five, and at 392 the lowest two. A negative timer means no wall.
    if (w >= 20) VlkDraw(wall, 0, bx, by + 200);
    if (w >= 15 && w <= 395) VlkDraw(wall, 1, bx, by + 150);
    if (w >= 10 && w <= 390) VlkDraw(wall, 2, bx, by + 100);
    if (w >= 5 && w <= 385) VlkDraw(wall, 3, bx, by + 50);
    if (w >= 0 && w <= 380) VlkDraw(wall, 4, bx, by);
}

void CVLKeeper::DrawTrickImages() {
    jSprite* pencil = Sprite(kVlkPencil);
    for (int k = 0; k < 2; ++k) {
        VLKeeperSide& s = k == 0 ? m_SideA : m_SideB;
        if (s.sTrickImageTimer >= 0) {
            if (CGUIStatic* spot = m_DuelDialog.GetStatic(k == 0 ? 29266 : 29267)) {
                // The timer gives 0 at 80, 100 at 75 and the cap of 255 at 67 and below. The cap
                // matters because the value is shifted into the top byte of the colour.
                const int alpha = std::min(255, (80 - s.sTrickImageTimer) * 20);
                // The doubled image keeps its hard pixel edges; the filter before it comes back.
                plat::gfx::Device* dev = g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr;
                const plat::gfx::Filter before = dev ? dev->CurrentFilter() : plat::gfx::Filter::Linear;
                if (dev) g_pD3DDevice->SetTextureFilter(1);
                VlkDrawCentre(pencil, s.byTrickImage - 1, m_DuelDialog.m_x + spot->m_x, m_DuelDialog.m_y + spot->m_y - 32,
                              2.0f, static_cast<uint32_t>(alpha) << 24 | 0xffffff);
                if (dev) dev->SetFilter(before);
            }
        }
        if (s.bGuardHit && s.cGuardHitAnim > 0) {
            const int v = s.cGuardHitAnim;
            // The image grows from scale 1 at 120 to 4 at 90 and stays there. Its alpha holds at
            // 180 down to 40 and then falls by 4.5 a frame: 39 gives 175 and 10 gives 45.
            const float scale = std::min(4.0f, static_cast<float>(120 - v) / 10.0f + 1.0f);
            const int alpha = v >= 40 ? 180 : static_cast<int>(v * 4.5f);
            int bx = 0, by = 0;
            if (BoardOrigin(s, bx, by)) {
                const int half = CellSize() * 4;
                VlkDrawCentre(pencil, 3, bx + half, by + half, scale, static_cast<uint32_t>(alpha) << 24 | 0xffffff);
            }
            // The count is lowered by the drawing itself, even when the board's place is not
            // found, so the effect lasts a number of rendered frames and stands still outside
            // state 12.
            --s.cGuardHitAnim;
        }
    }
}

void CVLKeeper::DrawCooldownClock(int x, int y, float max, float left) {
    if (max <= 0.0f) return;
    // The clock has 60 frames for the whole time. With max 30 and left 10 the step is 10 / 0.5 =
    // 20, so frame 40 is drawn. A full wait gives frame 0; at left 0 the frame is 60, which is
    // refused, so the clock disappears.
    const float step = left / (max / 60.0f);
    // Written as a negated range so that a NaN is refused as well, before it is converted to an
    // int.
    if (!(step > -1.0f && step <= 61.0f)) return;
    const int frame = 60 - static_cast<int>(step);
    jSprite* clock = slotdraw::CooltimeSprite();
    if (frame < 0 || frame > 59 || !clock) return;
    clock->DrawEx(frame, x, y, 0, 1.0f, 0.0f, 0x7fffffff, 0.0f, 0.0f);
}

void CVLKeeper::Render() {
    if (m_nState == -1 || m_nState == 0) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    VlkDrawCentre(Sprite(kVlkBack), 0, W / 2, H / 2);
    for (CGUIDialog* d : {&m_SoloDialog, &m_DuelDialog, &m_RankingDialog})
        if (d->IsVisible()) d->OnRender();
    // The mark shows as soon as the opponent is ready and stays through states 10-14 whatever the
    // flag says. It is drawn after the dialogs so that it lies over the button.
    if (m_bOpponentReady || (m_nState >= 10 && m_nState <= 14))
        if (CGUIButton* ready = m_DuelDialog.GetButton(29281))
            VlkDraw(Sprite(kVlkReady), 0, m_DuelDialog.m_x + ready->m_x, m_DuelDialog.m_y + ready->m_y);
    const int T = m_nStateTimer;
    switch (m_nState) {
        case 3:
        case 10:
            if (T >= 320 && T <= 400) {
                // The product copies one brightness into red, green and blue: 128 gives 0x808080.
                // A value above 255 would spill into the next channel.
                const uint32_t grey = static_cast<uint32_t>(m_nBrightness) * 0x010101u;
                VlkDrawCentre(Sprite(kVlkTitle), 0, W / 2, H / 2, 1.0f, 0xff000000u + grey);
            } else if (T >= 281 && T <= 319) {
                VlkDrawCentre(Sprite(kVlkReadyStart), 0, m_nDigitX, m_nDigitY);
            } else if (T >= 81 && T <= 280) {
                VlkDrawCentre(Sprite(kVlkStartNumber), m_nDigit, W / 2, H / 2);
                if (T > 115) VlkDrawCentre(Sprite(kVlkReadyStart), 0, m_nDigitX, m_nDigitY);
            } else if (T <= 80) {
                VlkDrawCentre(Sprite(kVlkReadyStart), 1, m_nDigitX, m_nDigitY);
                // While the zoom lies between 1 and 2, three half-transparent copies are laid over
                // the solid image. At 1.5 their scales are 1.5, 1.2 and 0.9.
                if (m_fZoom > 1.0f && m_fZoom < 2.0f)
                    for (float z : {m_fZoom, m_fZoom - 0.3f, m_fZoom - 0.6f})
                        VlkDrawCentre(Sprite(kVlkReadyStart), 1, m_nDigitX, m_nDigitY, z, 0x7fffffff);
            }
            break;
        case 5:
            DrawMoving(m_SideA, true);
            VlkDrawParticles();
            break;
        case 6:
            if (T >= 1 && T <= 80)
                VlkDrawCentre(Sprite(kVlkTimeOver), T < 76 ? 1 : 0, m_SoloDialog.m_x + m_SoloDialog.m_width / 2,
                              m_SoloDialog.m_y + m_SoloDialog.m_height / 2);
            break;
        case 7: VlkDrawCentre(Sprite(kVlkChallenge), T >= 116 ? 0 : 1, W / 2, H / 2); break;
        case 12:
            DrawMoving(m_SideA, true);
            // The order is back to front: the units of both boards, the walls that cover them, the
            // trick images, then the particles.
            DrawMoving(m_SideB, false);
            if (m_SideA.sWallTimer >= 0) DrawWall(true);
            if (m_SideB.sWallTimer >= 0) DrawWall(false);
            DrawTrickImages();
            VlkDrawParticles();
            break;
        case 13:
        case 14: {
            const int m = T < 156 ? 1 : 0;
            int lx = 0, ly = 0, ox = 0, oy = 0;
            // The results are placed by player, not by side, because the local player may hold
            // either board. A board whose place is not found just loses its image.
            const bool haveL = BoardOrigin(LocalSide(), lx, ly), haveO = BoardOrigin(OtherSide(), ox, oy);
            const int half = CellSize() * 4;
            if (m_nState == 13) {
                if (haveL) {
                    VlkDrawCentre(Sprite(kVlkWinner), m, lx + half, ly + half);
                    VlkDraw(Sprite(kVlkAddSoul), m, lx + half + 5, ly + half / 2);
                }
                if (haveO) VlkDrawCentre(Sprite(kVlkLoser), m, ox + half, oy + half);
                if (m_pFireworks) m_pFireworks->Render(RECT{0, 0, W, H}, 0, 255, 255, 255, 0, 0);
            } else if (T >= 0) {
                // The dark fill and the result images share one alpha, 250 - T: 250 at T = 0, 150
                // at T = 100 and 0 from T = 250 on. The clamp keeps a negative value out of the
                // shift.
                const uint32_t fade = static_cast<uint32_t>(std::clamp(250 - T, 0, 255)) << 24;
                g_sprFill.DrawStretch(0, 0, 0, W, H, 0, fade | 0x010101);
                if (haveO) VlkDrawCentre(Sprite(kVlkWinner), m, ox + half, oy + half, 1.0f, fade | 0xffffff);
                if (haveL) VlkDrawCentre(Sprite(kVlkLoser), m, lx + half, ly + half, 1.0f, fade | 0xffffff);
            }
            break;
        }
        default: break;
    }
    // Called after everything else is drawn, and left out in the two result states.
    if (m_nState != 13 && m_nState != 14) UpdateTrickTooltip();
}
