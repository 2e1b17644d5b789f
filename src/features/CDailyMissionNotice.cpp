// The daily missions' notice banner: its states on the millisecond clock, the slide and frames
// by the time since its phase began, and its drawing; and the mission page of the quest window.
#include <cstdint>
#include <string>

#include "core/ScreenSize.h"
#include "features/CDailyMission.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"

namespace {

constexpr int kBackground = 18, kStrings = 19, kPagePanel = 2, kProgress = 16;

// One row of the banner's slide: up to the time (ms, as a factor of the speed or past the
// base), the banner's y and its background frame (-1 unchanged).
struct SlideRow {
    float limit;
    bool scaled;  // limit x speed; else base + limit
    int y, frame;
};
// StepBanner takes the first row whose limit has not passed, so the limits must rise from row to
// row. With Update's speed 0.6 and base 1000, the first row ends at 180 ms, the last scaled one at
// 1590 ms and the next at 3700 ms.
constexpr SlideRow kSlide[] = {
    {300, true, 150, -1},  {350, true, 150, -1},  {400, true, 160, -1},  {450, true, 170, -1},
    {500, true, 180, -1},  {550, true, 190, 1},   {600, true, 180, 1},   {1000, true, 170, 1},
    {1100, true, 170, 2},  {1200, true, 170, 3},  {1300, true, 170, 4},  {2650, true, 170, 5},
    {2700, false, 170, 5}, {2750, false, 170, 3}, {2800, false, 170, 2}, {2950, false, 170, 0},
    {3000, false, 150, 0},
};

// Works per call, not per millisecond, so the fade's length depends on how often Update runs. From
// 0 it takes 17 calls to reach 255.
void NoticeRiseBy15(float& a) { a = a >= 240.0f ? 255.0f : a + 15.0f; }
void NoticeFallBy15(float& a) { a = a - 15.0f < 0.0f ? 0.0f : a - 15.0f; }

uint32_t NoticeWithAlpha(float alpha, uint32_t rgb) {
    // The clamp comes before the shift, so an alpha outside 0 to 255 cannot spill out of the top
    // byte. An alpha of 127.5 becomes 127, giving 0x7FFFFFFF for white.
    const int a = alpha <= 0.0f ? 0 : alpha >= 255.0f ? 255 : static_cast<int>(alpha);
    return (static_cast<uint32_t>(a) << 24) | (rgb & 0xFFFFFFu);
}

void NoticeDrawCentred(int sprite, int frame, int x, int y, uint32_t colour) {
    g_QuestUISprites[sprite].DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

}  // namespace

void CDailyMission::StepBanner(uint32_t now) {
    // The unsigned difference stays right when the millisecond clock wraps. It is kept in
    // m_dwElapsed so that DrawNotice judges by the same moment as this step.
    const uint32_t d = now - m_dwPhaseStart;
    m_dwElapsed = d;
    const float b = static_cast<float>(m_dwBannerBase), f = m_fSpeed, t = static_cast<float>(d);
    if (t <= b + 2800.0f) {
        // With base 1000 the title brightens from 1000 ms and the mission line from 1300 ms; both
        // darken from 3300 ms.
        if (t >= 1000.0f && t < b + 2300.0f) NoticeRiseBy15(m_fTitleAlpha);
        else if (t >= b + 2300.0f) NoticeFallBy15(m_fTitleAlpha);
        if (t >= 1300.0f && t < b + 2300.0f) NoticeRiseBy15(m_fLineAlpha);
        else if (t >= b + 2300.0f) NoticeFallBy15(m_fLineAlpha);
    }
    for (int i = 0; i < static_cast<int>(sizeof kSlide / sizeof kSlide[0]); ++i) {
        const SlideRow& r = kSlide[i];
        if (t > (r.scaled ? r.limit * f : b + r.limit)) continue;
        m_nBannerY = r.y;
        if (r.frame >= 0) m_nBackFrame = r.frame;
        // m_fFade is the background's transparency, since DrawNotice uses 255 minus it. It drops
        // by 20 a call during the first row, and the second row sets it to 0 however few calls
        // there were.
        if (i == 0 && m_fFade > 20.0f) m_fFade -= 20.0f;
        if (i == 1) m_fFade = 0.0f;
        // Recognises its row by the limit itself, so changing that 2800 in kSlide means changing
        // it here too.
        if (r.limit == 2800 && !r.scaled) m_fTitleAlpha = m_fLineAlpha = 0.0f;
        return;
    }
    // Reached only after the last row, at 4000 ms with base 1000. The background fades out in 24
    // calls of 10, and the call after them ends the banner.
    if (m_fFade < 240.0f) {
        m_fFade += 10.0f;
        return;
    }
    // States 3 and 6 are at rest: Update and DrawNotice both ignore them until OnMissions sets a
    // new state.
    m_nNoticeState = m_nNoticeState == 2 ? 3 : 6;
}

void CDailyMission::Update() {
    if (!Running()) return;
    const uint32_t now = plat::clock::Ms();
    if (m_nNoticeState == 1 || m_nNoticeState == 4) {
        // Base and speed are set while waiting because StepBanner needs them from its first call.
        // With the speed of 0 that Clear leaves, the scaled rows would be over at once.
        m_dwBannerBase = 1000;
        m_fSpeed = 0.6f;
        m_nBackFrame = 0;
        if (now - m_dwStateStart >= m_dwStateDuration) {
            // If everything was done during the wait of state 1, the completion banner of state 5
            // is shown instead of the mission list.
            m_nNoticeState = m_nNoticeState == 4 ? 5 : AllDone() ? 5 : 2;
            m_dwPhaseStart = now;
            m_fTitleAlpha = m_fLineAlpha = 0.0f;
            m_fFade = 254.0f;
        }
        return;
    }
    if (m_nNoticeState == 2 || m_nNoticeState == 5) StepBanner(now);
}

// Draws only from what StepBanner last left behind and changes no state itself.
void CDailyMission::DrawNotice() {
    if (!Running() || (m_nNoticeState != 2 && m_nNoticeState != 5)) return;
    const uint32_t d = m_dwElapsed;
    const uint32_t b = m_dwBannerBase;
    const int x = GetScreenWidth() / 2, y = m_nBannerY;
    const uint32_t back = NoticeWithAlpha(255.0f - m_fFade, 0xFFFFFF);
    if (d > b + 3000) {
        NoticeDrawCentred(kBackground, 0, x, y, back);
        return;
    }
    NoticeDrawCentred(kBackground, m_nBackFrame, x, y, back);
    if (m_nNoticeState == 2) {
        NoticeDrawCentred(kBackground, m_nBackFrame, x, y, back);
        if (d >= 400 && d <= b + 2800) NoticeDrawCentred(kStrings, 0, x, y, NoticeWithAlpha(m_fTitleAlpha, 0xFFFFFF));
        if (d >= 1000 && d <= b + 2800 && BonusState() == 0 && g_pFontManager) {
            const std::u16string line = NoticeLine(3);
            const uint32_t colour = NoticeWithAlpha(m_fLineAlpha, 0x010101);
            g_pFontManager->DrawText(x + 6, y + 35, line.c_str(), 0x1001, 1.0f, colour, static_cast<int>(m_fLineAlpha), 0);
            const int W = g_pFontManager->GetTextWidth(line.c_str());
            // Each width includes the gap after its part, so it is the offset of the next part's
            // start. With x 512, W 300, w0 90 and w01 190 the bullets stand at 355, 445 and 545.
            const int w0 = g_pFontManager->GetTextWidth(NoticeLine(1).c_str());
            const int w01 = g_pFontManager->GetTextWidth(NoticeLine(2).c_str());
            const uint32_t bullet = NoticeWithAlpha(m_fLineAlpha, 0xFFFFFF);
            for (int offset : {0, w0, w01})
                g_QuestUISprites[kStrings].DrawEx(1, x - W / 2 + offset - 7, y + 32, 1, 1.0f, 0.0f, bullet, 0.0f, 0.0f);
        }
        return;
    }
    if (d >= 400) NoticeDrawCentred(kStrings, 2, x, y - 10, NoticeWithAlpha(m_fTitleAlpha, 0xFFFFFF));
    if (d >= 1000) {
        NoticeDrawCentred(kStrings, 3, x, y + 35, NoticeWithAlpha(m_fLineAlpha, 0xFFFFFF));
        NoticeDrawCentred(kStrings, 4, x + 95, y + 35, NoticeWithAlpha(m_fLineAlpha, 0xFFFFFF));
    }
}

void CDailyMission::DrawQuestPanel() {
    CGUIDialog* quest = FindGameDialog(15335);
    if (!m_bPageShown) {
        // While the page is hidden its button is hidden too, since it belongs to the quest window
        // and would otherwise stay on the other pages.
        if (CGUIButton* b = quest ? quest->GetButton(24231) : nullptr; b && b->GetVisible()) b->SetVisible(false);
        return;
    }
    if (!quest) return;
    const int qx = quest->m_x, qy = quest->m_y;
    g_QuestUISprites[kPagePanel].DrawEx(2, qx + 337, qy + 64, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const std::u16string text = GetMissionText(i, false);
        if (g_pFontManager)
            g_pFontManager->DrawText(qx + 376, qy + 170 + 37 * i, text.c_str(), 0x10001, 1.0f, 0xFFFFFFFFu, 255,
                                     0xFF000000u);
        // Rows are 37 pixels apart, matching the text above; frame 1 marks a mission as done.
        g_QuestUISprites[kProgress].DrawEx(Done(i) ? 1 : 0, qx + 594, qy + 163 + 37 * i, 1, 1.0f, 0.0f, 0xFFFFFFFFu,
                                           0.0f, 0.0f);
    }
}
