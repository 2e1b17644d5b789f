// The scripted guide over the HUD: a timeline of steps and sub-steps driven by a counter of
// update steps, pointing at the left panel and the top-right board while message panels
// explain them.
#include "features/CWhisperOfMonster.h"

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "protocol/OptionData.h"
#include "stage/MyStage.h"
#include "ui/DialogBuild.h"

namespace {

// Works as a switch rather than a drawn position: DrawGuide shows the arrow while m_nGuidePointerX
// is below the screen width, so storing the width hides it and storing this value brings it back.
constexpr int kPointerHome = 158;
constexpr uint32_t kBandColour = 0x7FFFFFFF;

// The guide waits while these windows cover the HUD: the first two together, or the third.
bool GuideBlocked() {
    return (MyStage::IsDialogShown(70692) && MyStage::IsDialogShown(70712)) || MyStage::IsDialogShown(70773);
}

}  // namespace

// Can be called while a guide is running; the timeline then starts over from count 0 with the new
// kind and message.
void CWhisperOfMonster::StartGuide(int kind, int messageFrame) {
    // The option that turns event guides off.
    if (g_nOption24 == 1) return;
    m_bGuideRunning = 1;
    m_nGuideCounter = 0;
    m_nGuideStep = 1;
    m_nGuideSubStep = 1;
    m_nGuidePointerX = kPointerHome;
    m_nGuideMessage = messageFrame;
    m_nGuideKind = kind;
}

// Step selects the part of the HUD being explained, and sub-step the state of the message panel.
// Both switches run on the same count, step first, so a step set by the sub-step switch takes
// effect at the next update.
void CWhisperOfMonster::UpdateGuide() {
    if (!m_bGuideRunning || !m_pGuidePointerSprite || !m_pGuideMessageSprite || GuideBlocked()) return;
    // The transitions below test for exact counts, so the counter may only grow by one and must
    // not skip a value, or the guide would stay in its step for good. The early return above comes
    // before the increment, so a blocked guide resumes at the count where it paused.
    const int c = ++m_nGuideCounter;
    const int W = GetScreenWidth();
    int& step = m_nGuideStep;
    int& sub = m_nGuideSubStep;
    int& px = m_nGuidePointerX;
    // Kind 0 shows four messages, at counts 25 to 240, 265 to 480, 490 to 705 and 730 to 945,
    // raising the message frame by one between them. It reaches step 14 at 965 and stops at 966.
    if (m_nGuideKind == 0) {
        switch (step) {
        case 1:
            if (c == 5) px = W;
            if (c == 10) step = 2;
            break;
        case 2:
            if (c == 13) step = 3;
            break;
        case 3:
            if (c == 20 || c == 485) sub = 1;
            break;
        case 4:
            if (c == 245) px = W;
            if (c == 250) step = 5;
            break;
        case 5:
            if (c == 255) step = 6;
            break;
        case 6:
            if (c == 260) sub = 5;
            break;
        case 7:
            px = W;
            if (c == 710) step = 8;
            break;
        case 8:
            if (c == 715) step = 9;
            break;
        case 9:
            if (c == 720) px = kPointerHome;
            if (c == 725) step = 10, sub = 5;
            break;
        case 11:
            px = W;
            if (c == 950) step = 12;
            break;
        case 12:
            if (c == 955) step = 13;
            break;
        case 13:
            if (c == 960) px = kPointerHome;
            if (c == 965) step = 14;
            break;
        case 14: m_bGuideRunning = 0; break;
        default: break;
        }
        switch (sub) {
        case 1:
            if (c == 25) sub = 2;
            else if (c == 490) ++m_nGuideMessage, sub = 2;
            break;
        case 2:
            if (c == 30 || c == 495) sub = 3;
            break;
        case 3:
            if (c == 35 || c == 500) sub = 4;
            break;
        case 4:
            // The first pass through sub-step 4 leads on to the second message; the second pass,
            // at 705, moves to step 7, where the board part begins.
            if (c == 240) step = 4, sub = 5, px = kPointerHome;
            else if (c == 705) step = 7;
            break;
        case 5:
            if (c == 265 || c == 730) ++m_nGuideMessage, sub = 6;
            break;
        case 6:
            if (c == 270 || c == 735) sub = 7;
            break;
        case 7:
            if (c == 275 || c == 740) sub = 8;
            break;
        case 8:
            // Going back to step 3 lets count 485 open sub-step 1 again, which is how the third
            // message reuses the states of the first.
            if (c == 480) step = 3, sub = 1;
            else if (c == 945) step = 11;
            break;
        default: break;
        }
        return;
    }
    // Kinds 1-4: the short guide; kind 3 stops after its single message.
    const bool single = m_nGuideKind == 3;
    switch (step) {
    case 1:
        if (c == 5) px = W;
        if (c == 10) step = 2;
        break;
    case 2:
        if (c == 13) step = 3;
        break;
    case 3:
        if (c == 20) sub = 1;
        break;
    case 7:
        px = W;
        if (c == 245) step = 8;
        break;
    case 8:
        if (c == 250) step = 9;
        break;
    case 9:
        if (c == 255) px = kPointerHome;
        // Kind 3 jumps straight to 14 here and ends at 261. The other short kinds wait in step 10
        // while the sub-steps show a second message from 265 to 480, and end at 501.
        if (c == 260) step = single ? 14 : 10;
        break;
    case 11:
        px = W;
        if (c == 485) step = 12;
        break;
    case 12:
        if (c == 490) step = 13;
        break;
    case 13:
        if (c == 495) px = kPointerHome;
        if (c == 500) step = 14;
        break;
    case 14: m_bGuideRunning = 0; break;
    default: break;
    }
    switch (sub) {
    case 1:
        if (c == 25) sub = 2;
        break;
    case 2:
        if (c == 30) sub = 3;
        break;
    case 3:
        if (c == 35) sub = 4;
        break;
    case 4:
        // Kind 3 keeps sub-step 4, so sub-steps 5 to 8 and the second message are not reached.
        if (c == 240) {
            step = 7;
            if (!single) px = kPointerHome, sub = 5;
        }
        break;
    case 5:
        if (!single && c == 265) ++m_nGuideMessage, sub = 6;
        break;
    case 6:
        if (!single && c == 270) sub = 7;
        break;
    case 7:
        if (!single && c == 275) sub = 8;
        break;
    case 8:
        if (!single && c == 480 && c >= 280) step = 11;
        break;
    default: break;
    }
}

// Does not test for the blocking windows, so a waiting guide is still drawn, held at its current
// step.
void CWhisperOfMonster::DrawGuide() {
    jSprite* dir = m_pGuidePointerSprite;
    jSprite* msg = m_pGuideMessageSprite;
    if (!m_bGuideRunning || !dir || !msg) return;
    const int W = GetScreenWidth();
    // The first steps of each part describe the left panel, the later ones the board.
    const bool board = m_nGuideStep >= 7 && m_nGuideStep <= 13;
    const bool blink = (g_nFrameCount % 20) >= 10;
    // Builds a strip across the screen from two end pieces and a stretched middle. The ends take
    // 28 pixels each, so at a width of 1024 the middle covers 968.
    auto Band = [&](int y, int left, int middle, int right) {
        dir->DrawEx(left, 0, y, 1, 1.0f, 0.0f, kBandColour, 0.0f, 0.0f);
        dir->DrawStretch(middle, 28, y, W - 56, SpriteFrameH(dir, middle), 1, kBandColour);
        dir->DrawEx(right, W - 28, y, 1, 1.0f, 0.0f, kBandColour, 0.0f, 0.0f);
    };
    if (!board) {
        Band(167, 9, 10, 11);
        dir->Draw(blink ? 1 : 0, 3, 170);
    } else {
        Band(232, 12, 13, 14);
        const int fw = SpriteFrameW(dir, 2), fh = SpriteFrameH(dir, 2);
        dir->Draw(blink ? 3 : 2, W - fw - 3, fh + 175);
    }
    const int mw = SpriteFrameW(msg, m_nGuideMessage);
    if (m_nGuidePointerX < W) dir->Draw(blink ? 5 : 4, mw / 2 + (board ? 70 : 55), 180);
    // Sub-steps 1 and 5 are the gaps between messages, where the arrow may show but the panel does
    // not.
    if (m_nGuideSubStep == 1 || m_nGuideSubStep == 5 || m_nGuideMessage < 0) return;
    if (!board) {
        const int phase = g_nFrameCount % 20;
        // Shifts the panel by two pixels every five frames. The width of frame 1 is used for each
        // message, so the centre does not move when the message changes.
        const int dx = (phase < 5 || (phase >= 10 && phase < 15)) ? 66 : 64;
        msg->DrawCenter(m_nGuideMessage, SpriteFrameW(msg, 1) / 2 + dx, 220);
    } else {
        // Half the message's own width is taken off, which keeps the right edge 479 pixels from
        // the screen border whatever the width.
        msg->DrawCenter(m_nGuideMessage, W - mw / 2 - 479, SpriteFrameH(msg, m_nGuideMessage) + 220);
    }
}
