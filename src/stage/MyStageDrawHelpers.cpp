// The stage's small drawing helpers that the frame drawing calls at fixed points: the waiting
// text, the helper and its tooltip, the player's balloon, the centre message, the big digits,
// the guide arrows and texts, the falling particles, the fading panel, the screen picture, the
// dialog mark, the capture status, the hover hints and the NPC illustration. Each draws
// nothing while its picture or the font manager is missing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/CaptureLib.h"
#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "world/WorldDrawSprites.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr uint32_t kWhiteDrawHelpers = 0xFFFFFFFF;

constexpr uint32_t kBlack = 0xFF000000;

// The control under the mouse, when it is that control of that dialog and both are shown. The
// manager makes a control of a dialog below the topmost the one under the mouse without
// raising its mouse-over flag, so the hints ask for the control itself, not for the flag.
bool HoveredDrawHelpers(int dialog, int control) {
    // The rectangle is tested against the present mouse position, so a control still remembered as
    // hovered doesn't count once the mouse has moved off it.
    CGUIControl* c = g_pControlMouseOver;
    return c && c->m_nID == control && c->GetVisible() && c->m_pDialog && c->m_pDialog->m_nID == dialog &&
           c->m_pDialog->IsVisible() && c->ContainsPoint(g_nMouseX, g_nMouseY);
}

}  // namespace

void MyStage::DrawWaitingText() {
    if (!g_pFontManager) return;
    SelectFontSlot(2);
    const char16_t* text = GetStringText(1150082);
    g_pFontManager->DrawText(440, 720, text, 1, 1.0f, 0xFFFF0000, 255, kBlack);
    // The dots grow for 30 frames of each 40-frame second and are gone for the last 10.
    static const char16_t* const kDots[4] = {u".", u"..", u"...", u""};
    // Frame 65 gives 65 % 40 = 25 and 25 / 10 = 2, so three dots. The dots are drawn separately
    // behind the measured text, which therefore doesn't move as they change.
    const char16_t* dots = kDots[(g_nFrameCount % 40) / 10];
    if (*dots) g_pFontManager->DrawText(440 + g_pFontManager->GetTextWidth(text), 720, dots, 1, 1.0f, 0xFFFF0000, 255,
                                        kBlack);
    // The helpers here put slot 0 back when they finish, so text drawn afterwards without its own
    // choice doesn't take over their font.
    SelectFontSlot(0);
}

void MyStage::DrawCenterMessage() {
    const int w = GetScreenWidth(), h = GetScreenHeight();
    // A see-through band 60 pixels high runs across the middle of the screen. It is drawn before
    // the font check, so it appears even when no text can be.
    g_sprFill.DrawStretchCenter(0, w / 2, h / 2, w, 60, 1, 0xA0000000);
    if (!g_pFontManager) return;
    SelectFontSlot(1);
    g_pFontManager->DrawText(w / 2, h / 2 - 10, m_szCenterMessage.c_str(), 0x11001, 1.0f, 0xFF64FF64, 255, kBlack);
    SelectFontSlot(0);
}

// Draws a number of up to three digits centred on x, with each digit's value as its frame. The
// alpha fills the top byte of a white colour, so 128 gives 0x80FFFFFF.
void MyStage::DrawBigNumber(int kind, int x, int y, int value, uint8_t alpha, float scale) {
    // Only kind 0 has a digit sheet; a value past three digits has no layout and is not drawn.
    if (kind != 0 || !m_pSprBigNumber || !m_pSprBigNumber->m_bLoaded) return;
    if (value < 0 || value > 999) return;
    const uint32_t colour = static_cast<uint32_t>(alpha) << 24 | 0xFFFFFF;
    auto digit = [&](int d, int at) { m_pSprBigNumber->DrawCenterEx(d, at, y, 1, scale, 0.0f, colour, 0, 0); };
    // Digits stand 40 pixels apart: 305 is drawn at x - 40, x and x + 40, while 47 is drawn at x -
    // 20 and x + 20. Zeros inside the number are kept, leading ones don't arise.
    if (value >= 100) {
        digit(value / 100, x - 40);
        digit(value / 10 % 10, x);
        digit(value % 10, x + 40);
    } else if (value >= 10) {
        digit(value / 10, x - 20);
        digit(value % 10, x + 20);
    } else {
        digit(value, x);
    }
}

void MyStage::DrawGuideArrow(int kind, int x, int y) {
    if (!m_pSprGuideArrow) return;
    // Five frames of each kind, one step every 8 frames of the 40-frame second.
    const int base = (kind >= 0 && kind <= 7) ? 5 * kind : 0;
    // For kind 2 at frame count 20 the step is 20 / 8 = 2, so frame 5 * 2 + 2 = 12 is drawn. A
    // kind outside 0 to 7 uses the frames of kind 0.
    const int step = (g_nFrameCount % 40) / 8;
    m_pSprGuideArrow->DrawCenterEx(base + step, x, y, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
}

void MyStage::DrawFadingPanel() {
    if (!m_pSprFadePanel) return;
    jSpriteFrame* f = m_pSprFadePanel->GetFrame(0);
    RECT rc{};
    // The frame's size is needed to centre it, so nothing is drawn if it can't be had.
    if (!f || !f->GetSizeRect(&rc)) return;
    const int w = rc.right - rc.left;
    // Centred only across the screen, at a fixed height of 200: a 300-pixel panel on a 1024-pixel
    // screen starts at 512 - 150 = 362. The alpha is made unsigned before the shift, because 128
    // and more would reach the sign bit of an int.
    m_pSprFadePanel->DrawEx(0, GetScreenWidth() / 2 - w / 2, 200, 1, 1.0f, 0.0f,
                            static_cast<uint32_t>(m_nFadePanelAlpha) << 24 | 0xFFFFFF, 0, 0);
}

void MyStage::DrawScreenPicture() {
    // A negative mode means no picture. The modes from 0 up use the frames from 1 up, so frame 0
    // isn't drawn here.
    if (m_chScreenMode < 0 || !m_pSprScreenPicture) return;
    m_pSprScreenPicture->DrawStretch(m_chScreenMode + 1, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, kWhiteDrawHelpers);
}

int MyStage::CountIconSlots(int a1, int, int, int a4, int, int a6, int, int a8, int a9, int, int a11, int a12, int,
                            int a14) {
    // Each argument names one icon of the row; an icon that is shown counts when the caller
    // lists it. The first icon itself takes no room, so a caller without it starts at -1.
    int n = a1 == 1 ? 0 : -1;
    // Being listed isn't enough for most icons, since the state that shows them must hold too.
    // With a1 = 1, a4 = 4 in war state 2 and a14 = 14 the count is 0 + 1 + 1 = 2; without the
    // first icon the same list gives 1.
    if (a4 == 4 && m_nCastleWarState >= 1 && m_nCastleWarState <= 4) ++n;
    if (a6 == 6 && g_MyCharSelect.GetChannelIndex() + 1 != 6) ++n;
    if (a8 == 8 && (m_abyEventIconBytes[0] || m_abyEventIconBytes[1] || m_abyEventIconBytes[2])) ++n;
    if (a9 == 9 && m_abyEventFlags[9] == 1) ++n;
    if (a11 == 11 && m_byIconFlag == 1) ++n;
    if (a12 == 12 && m_abyEventFlags[12] == 1) ++n;
    if (a14 == 14) ++n;
    // When the first icon is missing and nothing else counted, n is still -1 and is returned as 0.
    return n < 0 ? 0 : n;
}

namespace {

RECT ScreenView() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

}  // namespace

void MyStage::DrawHelper() {
    if (m_bHelperHide || !m_pHelperObj || m_bSysMsgSwitch || m_bCursorHide) return;
    // m_bShow holds back only the drawing. The colour below is updated either way, so it is
    // already right when the helper appears.
    if (m_pHelperObj->m_bShow) m_pHelperObj->Draw(ScreenView(), kWhiteDrawHelpers);
    // Dimmed until hovered: the colour is taken by the next frame's draw.
    m_pHelperObj->m_dwColor = m_bHelperHighlight ? kWhiteDrawHelpers : 0x96FFFFFF;
}

void MyStage::DrawHelperTooltip() {
    if (!m_bHelperHover || !NoBlockingDialog() || !g_pFontManager) return;
    g_pFontManager->SetBoxWidth(-1);
    SelectFontSlot(5);
    // The box is built up in a queue and appears with DrawTextBox. Clearing first keeps texts
    // queued for another box out of this one. Slot 5 is selected for the title and slot 6 for the
    // body.
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxTitle(GetStringText(190000), 0x11000, 1.0f, 0xFFA5FB29);
    SelectFontSlot(6);
    g_pFontManager->AddBoxText(GetStringText(190001), 0, 1.0f, 0xFF43CEFF, false);
    g_pFontManager->DrawTextBox(m_nHelperHoverX - 190, m_nHelperHoverY, false, false, false);
    SelectFontSlot(0);
}

// Draws the chosen balloon text above the player. The text is measured first, since the box around
// it is sized from the wrapped width and line count, and both are placed from the player's screen
// position.
void MyStage::DrawPlayerBalloon() {
    if (!m_pMyPlayer || !g_pFontManager || !g_pProject || !g_pProject->GetMap()) return;
    // The index may be out of range when no balloon is wanted, so it has to be checked before it
    // is used on the array.
    if (m_nBalloonIndex < 0 || m_nBalloonIndex >= static_cast<int>(std::size(m_aszBalloonTexts))) return;
    const std::u16string& text = m_aszBalloonTexts[m_nBalloonIndex];
    if (text.empty()) return;
    SelectFontSlot(0);
    int x = 0, y = 0;
    m_pMyPlayer->GetScreenPos(g_pProject->GetMap()->GetViewRect(), &x, &y);
    // Wrapped at 92 pixels; each line a little taller than the font for the balloon's edge.
    constexpr int kWrap = 92;
    const int w = std::min(g_pFontManager->GetTextWidth(text.c_str()), kWrap);
    const int lineH = g_pFontManager->GetFontHeight();
    // The inner minimum avoids a division by zero when the font reports no height, and the outer
    // one keeps room for at least one line.
    const int lines = std::max(1, g_pFontManager->GetWrappedHeight(text, kWrap, lineH, 1.0f, nullptr, false) /
                                      std::max(1, lineH));
    // Two lines of a 12-pixel font give 2 * 12 * 1.16 = 27.84, cut to 27, and 37 with the margin.
    const int th = static_cast<int>(lines * lineH * 1.16) + 10;
    if (jSprite* b = g_pBalloonSprite) {
        // Frames 5-14: the four corners, the four edges, the centre and the tail.
        const int left = x - w / 2 - 25, top = y - th - 66, right = left + w + 50, bottom = top + th + 10;
        // The centre and edges are stretched between corners of 10 by 10 pixels, so the corners
        // keep their shape at any text size. With w = 92 and th = 37 the whole box is 142 by 47
        // and its centre 122 by 27.
        b->DrawStretch(13, left + 10, top + 10, right - left - 20, bottom - top - 20, 1, kWhiteDrawHelpers);
        b->DrawStretch(6, left + 10, top, right - left - 20, 10, 1, kWhiteDrawHelpers);
        b->DrawStretch(11, left + 10, bottom - 10, right - left - 20, 10, 1, kWhiteDrawHelpers);
        b->DrawStretch(8, left, top + 10, 10, bottom - top - 20, 1, kWhiteDrawHelpers);
        b->DrawStretch(9, right - 10, top + 10, 10, bottom - top - 20, 1, kWhiteDrawHelpers);
        b->DrawEx(5, left, top, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
        b->DrawEx(7, right - 10, top, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
        b->DrawEx(10, left, bottom - 10, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
        b->DrawEx(12, right - 10, bottom - 10, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
        // The tail comes last and lies over the bottom edge, centred on the player's x and not on
        // a corner of the box.
        b->DrawCenterEx(14, x, bottom + 4, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
    }
    // Measured from the box, the text starts 28 pixels in from the left and 4 below the top. It
    // stands outside the sprite check, so it is drawn even without the balloon picture.
    g_pFontManager->DrawTextEx(x - w / 2 + 28 - 25, y - th - 62, static_cast<float>(kWrap), static_cast<float>(lineH),
                               text.c_str(), 0x1, 1.0f, 0xFF010101, false, false, false);
}

void MyStage::DrawGuideText(const char16_t* text, int x, int y) {
    if (!g_pFontManager || !text) return;
    SelectFontSlot(6);
    // Empties the queue first, so that the box holds this text alone.
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxText(text, 0x10000, 1.0f, kWhiteDrawHelpers, false);
    g_pFontManager->DrawTextBox(x, y + 4, false, false, false);
    SelectFontSlot(0);
}

void MyStage::AddFallingParticles() {
    if (!m_pParticleManager) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // About one call in four starts a particle. Effect 118 comes up one time in five and 119 to
    // 122 share the other four, so all five are about equally likely.
    if (std::rand() % 4 == 0) {
        const int effect = std::rand() % 5 == 0 ? 118 : 119 + std::rand() % 4;
        // The minimum of 1 avoids a remainder by zero if the screen width is 0.
        const float x = static_cast<float>(std::rand() % std::max(1, W));
        // The sideways speed is 0.6 to 1.5 and goes left or right with equal chance. Of the values
        // below, vy runs from 1.5 to 2.4, scale from 1.1 to 2.0 and gravity from 0.12 to 0.3.
        float vx = (std::rand() % 10 + 6) / 10.0f;
        if (std::rand() % 2 == 0) vx = -vx;
        const float vy = (std::rand() % 10 + 15) / 10.0f;
        const float scale = (std::rand() % 10 + 1) / 10.0f + 1.0f;
        const float gravity = (std::rand() % 10 + 1) / 50.0f + 0.1f;
        const float param = (std::rand() % 10 + 1) / 3.0f + 2.0f;
        m_pParticleManager->AddEffect(1003, GetEffectSprite(effect), GetEffectMotion(effect), 0, x, 0.0f, 1, gravity,
                                      0, false, 0, vx, vy, param, scale, 1, true);
    }
    // Runs on every call, also when no particle was added, so those already falling keep moving.
    m_pParticleManager->Update(W, H);
}

void MyStage::DrawDialogMark() {
    CGUIDialog* d = FindGameDialog(18020);
    if (!m_pSprDialogMark || !m_bDialogMarkTest || !d) return;
    // The position is read from the dialog at each draw, so the mark follows when the dialog is
    // moved. It sits 12 pixels below the caption.
    m_pSprDialogMark->DrawEx(0, d->m_x, d->m_y + d->m_nCaptionHeight + 12, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
}

void MyStage::DrawCaptureStatus() {
    CGUIDialog* d = FindGameDialog(17047);
    if (!d || !d->IsVisible() || !g_pFontManager) return;
    // A default-built library stands in when there is none, so the status still appears, with that
    // object's starting figures.
    const CCaptureLib none;
    const CCaptureLib& lib = g_pCaptureLib ? *g_pCaptureLib : none;
    const int t = lib.m_nElapsedMs;
    const int64_t s = lib.m_nFileBytes;
    const std::u16string f = FormatFilled(u" FPS : %d", {lib.m_nFrameRate});
    // The time is split into single digits: 754321 ms gives 1, 2, 3, 4 and 321 / 50 = 6, shown as
    // [12:34:6]. The last field counts twentieths of a second, 0 to 19. From 100 minutes on the
    // first place takes two digits.
    const std::u16string c = FormatFilled(u" [%d%d:%d%d:%d]", {t / 600000, t % 600000 / 60000, t % 60000 / 10000,
                                                               t % 10000 / 1000, t % 1000 / 50});
    // Megabytes are counted as 1000000 bytes, and the one decimal is cut off, not rounded:
    // 12345678 bytes show as 12.3 MB.
    const std::u16string z = FormatFilled(u" %d.%d MB", {s / 1000000, s / 100000 % 10});
    SelectFontSlot(6);
    g_pFontManager->ClearQueueAndAddBoxText(u"", 0, 1.0f, 0);
    g_pFontManager->AddBoxText(GetStringText(1015513), 0, 1.0f, 0xFFFF5F10, false);
    g_pFontManager->AddBoxText(f.c_str(), 0, 1.0f, 0xFFA5FB29, false);
    g_pFontManager->AddBoxText(c.c_str(), 0, 1.0f, 0xFFFF5F10, false);
    g_pFontManager->AddBoxText(z.c_str(), 0, 1.0f, 0xFFFF5F10, false);
    g_pFontManager->DrawTextBox(d->m_x + 52, d->m_y + 17 - 4, false, false, false);
    SelectFontSlot(0);
}

void MyStage::DrawHoverHints() {
    if (!g_pFontManager) return;
    // Hints open 30 pixels below the mouse position.
    const int mx = g_nMouseX, my = g_nMouseY + 30;
    auto box = [&](const char16_t* title, const char16_t* body, uint32_t colour) {
        DrawHintBox(mx, my, title, colour, 1.0f, body, colour);
    };
    // Each dialog has its own control for the same hint: 11053 in 11000 and 24007 in 24000. The
    // text with the number is used only for a count above 0.
    for (int dialog : {11000, 24000}) {
        if (!HoveredDrawHelpers(dialog, dialog == 11000 ? 11053 : 24007)) continue;
        if (m_nHoverHintCount > 0) {
            const std::u16string t = FormatFilled(GetStringText(110001), {m_nHoverHintCount});
            box(nullptr, t.c_str(), kWhiteDrawHelpers);
        } else {
            box(nullptr, GetStringText(110000), kWhiteDrawHelpers);
        }
    }
    if (HoveredDrawHelpers(18609, 18610)) {
        CGUIDialog* d = FindGameDialog(18609);
        // Starts as true, so the hint also appears when the dialog has no control 18611. It is
        // held back only while that control is visible.
        bool slotHidden = true;
        for (int i = 0; d && i < d->GetControlCount(); ++i)
            if (CGUIControl* c = d->GetControlAt(i); c && c->m_nID == 18611) slotHidden = !c->GetVisible();
        if (slotHidden) box(GetStringText(1015508), GetStringText(1015509), 0xFFB27869);
    }
    if (HoveredDrawHelpers(70575, 70580)) box(nullptr, GetStringText(170901), 0xFF78B4BE);
    if (HoveredDrawHelpers(70575, 70577)) box(nullptr, GetStringText(170902), 0xFF78B4BE);
    // The order matters: the control at index i gets string 1046001 + i, so 70729 at index 2 shows
    // 1046003. A control added here needs its string at the matching number and a higher loop
    // limit.
    static const int kControls70712[] = {70725, 70727, 70729, 70731, 70733, 70739};
    for (int i = 0; i < 6; ++i)
        if (HoveredDrawHelpers(70712, kControls70712[i])) box(nullptr, GetStringText(1046001 + i), 0xFFB27869);
    SelectFontSlot(0);
}

// Draws the NPC scene from back to front: dimmed bands, background, letterbox, figure, name plate,
// name, then the spoken line and the prompt. Changing the order would cover earlier parts.
void MyStage::DrawNpcIllustration() {
    if (g_nTheme == 77) return;
    if (m_nIllustQueue <= 0 || m_szIllustLine.empty() || (m_nIllustMode != 1 && m_nIllustMode != 2)) return;
    // Nothing is drawn until both pending values are back at -1.
    if (m_anIllustPending[0] != -1 || m_anIllustPending[1] != -1) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // The bands above and below the middle of the screen are dimmed.
    g_sprFill.DrawStretch(0, 0, 0, W, 184, 1, 0x55000000);
    g_sprFill.DrawStretch(0, 0, H - 112, W, 112, 1, 0x55000000);
    if (jSprite* s = FrameSprite(m_pSprIllustBack, 12, u"NPC_Illust_BG.spr")) s->DrawStretch(0, 0, 0, W, H, 1, kWhiteDrawHelpers);
    DrawLetterbox();
    // m_nIllustNpc picks the frame here and again in the name sheet below, so both sheets must
    // list the NPCs in the same order.
    if (jSprite* s = FrameSprite(m_pSprIllustNpc, 13, u"NPC_ILLUST.spr"))
        s->DrawEx(m_nIllustNpc, 0, 0, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
    if (jSprite* s = FrameSprite(m_pSprIllustNameBack, 14, u"NPC_NAMEBG.spr"))
        s->DrawEx(0, 40, H - 160, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
    if (jSprite* s = FrameSprite(m_pSprIllustName, 15, u"NPC_NAME.spr"))
        s->DrawEx(m_nIllustNpc, 60, H - 150, 1, 1.0f, 0.0f, kWhiteDrawHelpers, 0, 0);
    if (g_pFontManager) {
        SelectFontSlot(2);
        // The count is held between 0 and the line's length before it is made unsigned, since a
        // negative one would turn huge and show everything. With 5 of 12 characters shown, the
        // first five are drawn.
        const size_t shown = static_cast<size_t>(std::clamp(m_nIllustShown, 0, static_cast<int>(m_szIllustLine.size())));
        const std::u16string part = m_szIllustLine.substr(0, shown);
        g_pFontManager->DrawTextEx(60, H - 100, static_cast<float>(W - 120), 16.0f, part.c_str(), 0x1, 1.0f, kWhiteDrawHelpers,
                                   false, false, false);
        SelectFontSlot(0);
    }
    // The band behind the prompt covers y 250 to 285 and is drawn even when the prompt is empty.
    g_sprFill.DrawStretch(0, 0, 250, W, 35, 1, 0xB4000000);
    if (g_pFontManager && !m_szIllustPrompt.empty())
        g_pFontManager->DrawText(W / 2, 260, m_szIllustPrompt.c_str(), 0x11001, 1.0f, kWhiteDrawHelpers, 255, kBlack);
}
