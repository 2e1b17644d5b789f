// The tag window's gauge (message 867) and its HUD icon: scale, pulse and tooltip.
#include <cstring>
#include <string>

#include "core/MousePosition.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

// A missing dialog or control is passed over silently, so ApplyTagState can run its whole sequence
// when the window does not exist and still update m_fTagRatio for the HUD icon.
void TagShow(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr) c->SetVisible(shown);
}

void TagValue(CGUIDialog* d, int id, int value) {
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->m_nValue = value;
}

// Copied byte by byte so that the offset needs no alignment; the caller has to guarantee two bytes
// at p + offset.
uint16_t TagU16(const uint8_t* p, int offset) {
    uint16_t v;
    std::memcpy(&v, p + offset, 2);
    return v;
}

}  // namespace

void MyStage::ApplyTagState(const uint8_t* packet, int received) {
    // A short or absent message leaves the remaining bytes zero, so the fixed offsets up to 17 can
    // be read without a further length check.
    uint8_t m[20] = {};
    if (packet && received > 0) std::memcpy(m, packet, received < 20 ? static_cast<size_t>(received) : 20);
    CGUIDialog* d = FindGameDialog(73001);
    // A nonzero byte 12 swaps the gauge for control 73949 alone and zeroes the ratio, which also
    // ends the icon's pulse and its unhovered tooltip.
    if (m[12]) {
        for (int id : {73938, 73942, 73943, 73946}) TagShow(d, id, false);
        TagShow(d, 73949, true);
        TagValue(d, 73942, 0);
        m_fTagRatio = 0.0f;
        return;
    }
    const int level = TagU16(m, 14), points = TagU16(m, 16);
    // Points needed at each level. Level 2 with 300 points gives 300 / 400 = 0.75; a level outside
    // 1 to 3 gets 0, which also keeps full false below.
    const int threshold = level == 1 ? 200 : level == 2 ? 400 : level == 3 ? 1000 : 0;
    if (CGUIStatic* s = d ? d->GetStatic(73938) : nullptr) {
        const int args[2] = {points, threshold};
        char16_t text[256];
        FormatWithInts(text, 256, GetStringText(1146372), args, 2);
        s->SetText(text);
        s->m_nValue = points;
    }
    // A level without a threshold gives no ratio (nothing to divide by).
    m_fTagRatio = threshold > 0 ? static_cast<float>(points) / static_cast<float>(threshold) : 0.0f;
    TagValue(d, 73942, level);
    TagShow(d, 73943, false);
    TagShow(d, 73946, false);
    const bool full = threshold > 0 && points >= threshold;
    if ((level == 1 || level == 2) && full) {
        TagShow(d, 73942, true);
        // The same control serves both full levels, so it has to be moved: x 397 for level 1, 578
        // for level 2.
        if (CGUIControl* c = d ? d->FindControl(73942) : nullptr) c->m_x = level == 1 ? 397 : 578;
        TagShow(d, 73943, true);
        TagShow(d, 73946, true);
    } else if (level == 3 && full) {
        TagShow(d, 73942, false);
        TagShow(d, 73946, true);
    } else if (level >= 1 && level <= 3) {
        for (int id : {73942, 73943, 73946}) TagShow(d, id, false);
    }
    TagShow(d, 73949, false);
    TagShow(d, 73938, true);
}

void MyStage::UpdateTagIconScale() {
    // Each call moves the scale by 0.1 between 0.5 and 1.0, so growing or shrinking takes about
    // five calls. The limit is tested before the step.
    if (m_btnTag.nHover) {
        if (m_btnTag.fScale < 1.0f) m_btnTag.fScale += 0.1f;
    } else if (m_btnTag.fScale > 0.5f) {
        m_btnTag.fScale -= 0.1f;
    }
}

void MyStage::DrawTagIcon() {
    HudButton& b = m_btnTag;
    b.x = g_nHudIconRowRight - 46 * CountIconSlots(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    b.y = g_nHudIconRowY;
    jSpriteFrame* first = m_pSprTagIcon ? m_pSprTagIcon->GetFrame(0) : nullptr;
    // The button's rectangle reaches a third of frame 0 to each side of the centre: a 90 by 60
    // frame gives a box of 60 by 40. It is set before the cash shop check, so it stays current
    // while the icon is not drawn.
    if (first && first->m_pImage) {
        const int rx = first->m_pImage->m_nWidth / 3, ry = first->m_pImage->m_nHeight / 3;
        b.rc = RECT{b.x - rx, b.y - ry, b.x + rx, b.y + ry};
    }
    if (!m_pSprTagIcon || m_bCashShopOpen) return;
    // At exactly 1.0 the alpha swings between about 150 and 255 by 0.7 a draw, roughly 150 draws
    // each way. The speed therefore follows the frame rate.
    if (m_fTagRatio == 1.0f) {
        if (b.bTagPulseUp) {
            b.fTagPulseAlpha += 0.7f;
            if (b.fTagPulseAlpha > 255.0f) b.bTagPulseUp = 0;
        } else {
            b.fTagPulseAlpha -= 0.7f;
            if (b.fTagPulseAlpha < 150.0f) b.bTagPulseUp = 1;
        }
    } else {
        b.fTagPulseAlpha = 255.0f;
    }
    // The alpha stays within a byte whatever the pulse left it at.
    const float clamped = b.fTagPulseAlpha < 0.0f ? 0.0f : b.fTagPulseAlpha > 255.0f ? 255.0f : b.fTagPulseAlpha;
    const uint32_t a = static_cast<uint32_t>(clamped);
    // The alpha is repeated in all four bytes, so the colour channels dim with it: 200 becomes
    // 0xC8C8C8C8.
    const uint32_t colour = (a << 24) | (a << 16) | (a << 8) | a;
    if (m_pSprTagIcon->GetFrameCount() > 1)
        m_pSprTagIcon->DrawCenterEx(1, b.x, b.y, 1, b.fScale, 0.0f, colour, 0.0f, 0.0f);
}

void MyStage::DrawTagTooltip() {
    if (m_bCashShopOpen || g_MessageBoxDialog.IsVisible() || !g_pFontManager) return;
    const bool full = m_fTagRatio == 1.0f;
    int x = 0, y = 0;
    const char16_t* text = nullptr;
    if (m_btnTag.nHover) {
        text = GetStringText(full ? 1146371 : 1146375);
        x = g_nMouseX, y = g_nMouseY + 30;
    } else {
        CGUIDialog* d = FindGameDialog(73001);
        // Without the mouse on the icon the hint appears only for a full gauge whose window is
        // closed. It hangs from the icon position that DrawTagIcon stored.
        if ((d && d->IsVisible()) || !full) return;
        text = GetStringText(1146371);
        x = m_btnTag.x - 40, y = m_btnTag.y + 30;
    }
    g_pFontManager->SetBoxWidth(-1);
    SelectFontSlot(6);
    g_pFontManager->ClearQueueAndAddBoxText(text, 0x10000, 1.0f, 0xFF39CEFF);
    SelectFontSlot(0);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
}
