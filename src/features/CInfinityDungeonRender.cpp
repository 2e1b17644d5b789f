// The dungeon HUD: the title, the floor banner, the top panel with the floor and total time, the
// stage-time box under the top-right panel, the all-clear animations and the revive countdown.
#include "features/CInfinityDungeon.h"

#include "core/ScreenSize.h"
#include "features/QuestTrackerVisibility.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/DialogBuild.h"

namespace {

// White is opaque in every channel. The same white is passed to sprites and to the clock text,
// while black goes only to the clock.
constexpr uint32_t kWhiteDungeonHud = 0xFFFFFFFFu, kBlackDungeonHud = 0xFF000000u;

// How many of the floor's digits are drawn: 1 below 10, 2 below 100, 3 below 1000, else none.
int FloorDigitCount(int floor) {
    if (floor >= 0 && floor <= 9) return 1;
    if (floor >= 10 && floor <= 99) return 2;
    if (floor >= 100 && floor <= 999) return 3;
    return 0;
}

struct DigitPlaces {
    int hundreds, tens, units;
};

// Draws the hundreds, tens and units where each is shown; a digit 1 at its own x.
void DrawFloorDigits(const CInfinityDungeonBase& d, jSprite* sprite, int y, const DigitPlaces& one,
                     const DigitPlaces& other) {
    const int count = FloorDigitCount(d.GetFloor());
    const struct {
        int digit, need, xOne, xOther;
    } places[] = {{d.GetFloorDigit(10), 3, one.hundreds, other.hundreds},
                  {d.GetFloorDigit(1), 2, one.tens, other.tens},
                  {d.GetFloorDigit(0), 1, one.units, other.units}};
    // A zero is drawn only where the floor is long enough to need it, so floor 105 shows 1, 0, 5
    // while floor 7 skips both leading places and floor 0 still shows one 0.
    for (const auto& p : places)
        if (p.digit > 0 || count >= p.need) sprite->Draw(p.digit, p.digit == 1 ? p.xOne : p.xOther, y);
}

// With no player object this is false, so the dimming and the countdown stay off.
bool PlayerDead() { return g_pMyPlayer && g_pMyPlayer->m_bDead > 0; }

}  // namespace

void CInfinityDungeon::Render() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // State 2 falls through on purpose: the banner is drawn first and the panel and stage time
    // after it, so they end up on top where they overlap.
    switch (m_nState) {
    case 1:
        if (IsDungeonMap()) PlayOnce(m_pTitleObj, W, H);
        break;
    case 2:
        RenderBanner(W, H);
        [[fallthrough]];
    case 3:
    case 4:
        RenderTopPanel(W, H);
        RenderStageTime(W);
        break;
    case 5: PlayOnce(m_pSuccessObj, W, H); break;
    case 6: PlayOnce(m_pFailObj, W, H); break;
    default: break;
    }
}

void CInfinityDungeon::PlayOnce(jObject* o, int W, int H) {
    if (!o || !o->m_bActive) return;
    const RECT screen{0, 0, W, H};
    o->SetPos(W / 2, H / 2);
    o->Draw(screen, kWhiteDungeonHud);
    o->Process(screen);
    // Clearing m_bActive makes the next call return at once, and the rewind lets a later
    // activation start at the first frame. An object with m_bShow already false is left as it is.
    if (o->IsLastFrame() && o->m_bShow) {
        o->m_bShow = false;
        o->ResetFrame();
        o->ResetFrameDelay();
        o->m_bActive = false;
    }
}

void CInfinityDungeon::RenderTopPanel(int W, int H) {
    // The countdown sprites are needed even while the player lives: if one is missing, the whole
    // panel is skipped.
    if (!m_pTopPanel || !m_pFloorDigits || !m_pCountdownDigits || !m_pCountdownCaption) return;
    m_pTopPanel->Draw(0, W / 2 - 150, 20);
    DrawFloorDigits(*this, m_pFloorDigits, 30, {W / 2 - 67, W / 2 - 47, W / 2 - 28},
                    {W / 2 - 75, W / 2 - 52, W / 2 - 30});
    if (g_pFontManager) {
        const std::u16string clock = DungeonClockText(m_nTotalTime);
        g_pFontManager->DrawText(W / 2 + 40, 78, clock.c_str(), 0x1001, 1.0f, kWhiteDungeonHud, 255, kBlackDungeonHud);
        g_pFontManager->Flush();
    }
    if (!PlayerDead()) return;
    // Black at alpha 127 of 255 dims all that was drawn so far; the caption and digits follow so
    // that they stay bright.
    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, 0, W, H, 1, 0x7F000000u);
    m_pCountdownCaption->Draw(0, 300, H / 2 - 100);
    // The seconds left, rounded up: 10 for the first 40 steps, 0 only once it ran out.
    m_pCountdownDigits->Draw((m_nReviveCountdown + 39) / 40, W / 2, H / 2);
}

void CInfinityDungeon::RenderStageTime(int W) {
    if (!m_pStageTimeBox || !m_pStageTimeDigits) return;
    // Tested at each draw, so a tracker shown again during the stage is hidden by the next frame.
    if (IsQuestTrackerShown()) SetQuestTrackerHidden(true);
    // Aligned to the right edge: a box 200 wide on a screen of 1024 starts at 824. Without dialog
    // 28000 it moves up to the top.
    const int x0 = W - SpriteFrameW(m_pStageTimeBox, 0);
    const CGUIDialog* panel = FindGameDialog(28000);
    const int y0 = panel ? panel->m_height : 0;
    m_pStageTimeBox->DrawEx(0, x0, y0, 1, 1.0f, 0.0f, kWhiteDungeonHud, 0.0f, 0.0f);
    // 125 seconds give m = 2 and s = 5, drawn as 0, 2, 0, 5. Two minute digits cover up to 5999
    // seconds.
    const int m = m_nStageTime / 60, s = m_nStageTime % 60;
    const struct {
        int digit, dx;
    } digits[] = {{m / 10, 85}, {m % 10, 97}, {s / 10, 152}, {s % 10, 164}};
    for (const auto& d : digits) m_pStageTimeDigits->DrawEx(d.digit, x0 + d.dx, y0 + 8, 1, 1.0f, 0.0f, kWhiteDungeonHud, 0.0f, 0.0f);
    if (m_bCashUsed && m_pCashUseMark) m_pCashUseMark->Draw(0, x0, y0 + 35);
}

void CInfinityDungeon::RenderBanner(int, int H) {
    if (!m_pStageBanner || !m_pBannerDigits) return;
    // m_nBannerX lies between number and banner: with digit frames 60 wide and m_nBannerX 400, the
    // units go to 370 and the banner to 430.
    const int hw = SpriteFrameW(m_pBannerDigits, 0) / 2;
    const int x = m_nBannerX - hw, y = H / 2 - 30;
    DrawFloorDigits(*this, m_pBannerDigits, y, {x - 65, x - 30, x}, {x - 90, x - 45, x});
    m_pStageBanner->Draw(0, m_nBannerX + hw, y);
}
