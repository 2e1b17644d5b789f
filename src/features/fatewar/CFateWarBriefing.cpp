// The timed briefing over the game view when the war starts on the war channel: picture bands
// slide in and message pages alternate, on two interleaved steps driven by one tick counter.
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/fatewar/CFateWar.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jSprite.h"
#include "protocol/OptionData.h"
#include "ui/DialogBuild.h"

// Starts both step counters at 1 and the tick at 0, so a call during a running briefing begins it
// again from the first page.
void CFateWar::StartBriefing() {
    // The player's option turns the briefing off.
    if (g_nOption24 == 1) return;
    m_bBriefing = 1;
    m_nBriefTick = 0;
    m_nBriefStep = 1;
    m_nBriefMsgStep = 1;
    m_nBriefWidth = kBriefingLineWidth;
    m_nBriefPage = 0;
}

// Two step counters share one tick: step chooses the bands and lines, msg times the pages, and
// each can move the other on. Most moves wait for one exact tick, so a time changed alone can
// leave a step waiting for a tick already past. On excluded maps or without the sprites the tick
// stands still and the briefing resumes later.
void CFateWar::UpdateBriefing() {
    if (!m_bBriefing || !m_pDirectionSprite || !m_pMessageSprite || IsExcludedMap(g_nTheme, g_nStage)) return;
    const int t = ++m_nBriefTick;
    const int W = GetScreenWidth();
    int& step = m_nBriefStep;
    int& msg = m_nBriefMsgStep;
    switch (step) {
    case 1:
        // The line starts 158 wide and spans the screen from tick 5 until step 2 begins at tick
        // 10.
        if (t == 5) m_nBriefWidth = W;
        if (t == 10) step = 2;
        break;
    case 2:
        if (t == 13) step = 3;
        break;
    case 3:
        if (t == 20 || t == 485) msg = 1;
        break;
    case 4:
        if (t == 245) m_nBriefWidth = W;
        if (t == 250) step = 5;
        break;
    case 5:
        if (t == 255) step = 6;
        break;
    case 6:
        if (t == 260) msg = 5;
        break;
    case 7:
        // Step 7 draws no line itself. The width is prepared for step 9, which shows the line
        // across the screen until tick 720 and then at 158. Step 11 does the same for step 13.
        m_nBriefWidth = W;
        if (t == 710) step = 8;
        break;
    case 8:
        if (t == 715) step = 9;
        break;
    case 9:
        if (t == 720) m_nBriefWidth = kBriefingLineWidth;
        // Step 10 has no case in this switch; it lasts until the page counter sets step 11 at tick
        // 945.
        if (t == 725) step = 10, msg = 5;
        break;
    case 11:
        m_nBriefWidth = W;
        if (t == 950) step = 12;
        break;
    case 12:
        if (t == 955) step = 13;
        break;
    case 13:
        if (t == 960) m_nBriefWidth = kBriefingLineWidth;
        if (t == 965) step = 14;
        break;
    // Step 14 draws nothing and ends the briefing on the next update, at tick 966.
    case 14: m_bBriefing = 0; break;
    default: break;
    }
    switch (msg) {
    case 1:
        if (t == 25) msg = 2;
        // The page index starts at 0 and grows at ticks 265, 490 and 730, so pages 0 to 3 are
        // shown in turn.
        if (t == 490) ++m_nBriefPage, msg = 2;
        break;
    case 2:
        if (t == 30 || t == 495) msg = 3;
        break;
    case 3:
        if (t == 35 || t == 500) msg = 4;
        break;
    case 4:
        if ((t >= 40 && t <= 240) || (t >= 505 && t <= 705)) {
            // The end of the first page hands over to step 4 and puts the line back to 158, ready
            // to widen again at tick 245.
            if (t == 240) msg = 5, step = 4, m_nBriefWidth = kBriefingLineWidth;
            if (t == 705) step = 7;
        }
        break;
    case 5:
        if (t == 265 || t == 730) ++m_nBriefPage, msg = 6;
        break;
    case 6:
        if (t == 270 || t == 735) msg = 8;
        break;
    case 8:
        if (t == 275 || t == 740) msg = 9;
        break;
    case 9:
        if ((t >= 280 && t <= 480) || (t >= 745 && t <= 945)) {
            // Step 3 is used twice, for page 0 and, from here, for page 2.
            if (t == 480) step = 3, msg = 1;
            if (t == 945) step = 11;
        }
        break;
    default: break;
    }
}

void CFateWar::DrawBriefing() {
    jSprite* D = m_pDirectionSprite;
    jSprite* M = m_pMessageSprite;
    if (!m_bBriefing || !D || !M || g_nTheme == 64) return;
    const int W = GetScreenWidth();
    const int w1 = SpriteFrameW(D, 1), h1 = SpriteFrameH(D, 1);
    const int w2 = SpriteFrameW(D, 2), h2 = SpriteFrameH(D, 2);
    const int w3 = SpriteFrameW(D, 3), h3 = SpriteFrameH(D, 3);
    const int msg = m_nBriefMsgStep;
    auto Band = [&](int y, int h) {
        if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, y, W, h, 1, 0x7F000000);
    };
    // The width comes from UpdateBriefing, so the line's widening and narrowing are timed there.
    auto Line = [&](int y) { D->DrawStretchCenter(8, W / 2, y, m_nBriefWidth, 6, 1, 0xFFFFFFFF); };
    // The page shakes between two places every five update steps.
    auto Page = [&](int first, int second, int y) { M->Draw(m_nBriefPage, g_nFrameCount % 10 < 5 ? first : second, y); };
    auto L = [&] {
        if (msg == 1) D->Draw(5, w1 / 2 - 5, 190);
        else D->Draw(4, w1 / 2 + 15, 190);
    };
    auto R = [&] { D->Draw(msg == 5 ? 7 : 6, W - 140 - w3 / 2, h2 + 190); };
    switch (m_nBriefStep) {
    case 1: Line(230); break;
    case 2:
        Band(200, 60);
        D->Draw(0, 0, 200);
        break;
    case 3:
        Band(180, 120);
        D->Draw(1, 0, 180);
        L();
        // No page is drawn while msg is 1. On the second pass, ticks 480 to 489, the index still
        // names page 1, which belongs to the other side.
        if (msg != 1) Page(w1 / 2 + 16, w1 / 2 + 14, 220);
        // True only on the second pass through step 3, as the first one ends at tick 240. The
        // right-hand band then stays visible below the left one.
        if (m_nBriefTick >= 255) {
            Band(h1 + 180, 60);
            D->Draw(2, W - w2, h1 + 180);
        }
        break;
    case 4:
        Band(180, 120);
        D->Draw(1, 0, 180);
        D->Draw(4, w1 / 2 + 15, 190);
        Line(h1 + 200);
        break;
    case 5:
        Band(180, 120);
        D->Draw(1, 0, 180);
        Band(h1 + 180, 60);
        D->Draw(2, W - w2, h1 + 180);
        break;
    case 6:
        Band(180, 60);
        D->Draw(0, 0, 180);
        Band(h2 + 180, 120);
        D->Draw(3, W - w3, h2 + 180);
        R();
        // As in step 3, the page waits until its index has moved on: msg leaves 5 at tick 265, in
        // the same update that raises the index.
        if (msg != 5) Page(W - 439 - w3 / 2, W - 441 - w3 / 2, h2 + 220);
        break;
    case 7:
        Band(180, 120);
        D->Draw(1, 0, 180);
        Band(h1 + 180, 60);
        D->Draw(2, W - w2, h1 + 180);
        L();
        break;
    case 8:
        Band(180, 60);
        D->Draw(0, 0, 180);
        Band(h2 + 180, 120);
        D->Draw(3, W - w3, h2 + 180);
        break;
    case 9:
        Line(225);
        Band(h2 + 180, 120);
        D->Draw(3, W - w3, h2 + 180);
        break;
    case 10:
        Band(h2 + 180, 120);
        D->Draw(3, W - w3, h2 + 180);
        R();
        // Shows page 3 from tick 730, when msg leaves 5, until step 11 begins at tick 945.
        if (msg != 5) Page(W - 459 - w3 / 2, W - 461 - w3 / 2, h2 + 220);
        break;
    case 11:
        Band(h2 + 180, 120);
        D->Draw(3, W - w3, h2 + 180);
        break;
    case 12:
        Band(h3 + 180, 60);
        D->Draw(2, W - w2, h3 + 180);
        break;
    case 13: Line(h3 + 210); break;
    default: break;
    }
}
