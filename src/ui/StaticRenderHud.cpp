/*
 * Draws bars, numbers and fading backgrounds straight from the player's state each time a static
 * is rendered. Bars turn a value and its maximum into a percentage through GaugePercent and draw
 * that share of the static's current frame, and pulsing overlays take their alpha from blink
 * counters kept elsewhere. In inspect mode the sheet bars read the other character's values
 * instead of the player's own. The notice background is the one drawing here that keeps state
 * between calls: its alpha moves a step at each draw.
 */
#include "ui/StaticRenderHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/FrameCounter.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUISlider.h"
#include "gui/GuiEvents.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "media/FillSprite.h"
#include "media/device/SafeFormat.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderStatus.h"

int32_t g_nDangerState = 0;

namespace hud_statics {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The width and height of the static's own frame; false without a sprite or an image.
bool FrameSize(CGUIStatic& s, int& w, int& h) {
    // `w` and `h` are written just on success, and a button state outside the sprite's frames
    // counts as failure.
    if (!s.m_pSprite || s.m_nButtonState < 0 || s.m_nButtonState >= s.m_pSprite->GetFrameCount()) return false;
    jSpriteFrame* f = s.m_pSprite->GetFrame(s.m_nButtonState);
    if (!f || !f->m_pImage) return false;
    w = f->m_pImage->m_nWidth;
    h = f->m_pImage->m_nHeight;
    return true;
}

// The caller must have checked that the static has a sprite; the frame index alone is checked
// here.
void Bar(CGUIStatic& s, const StaticOrigin& o, int percent) {
    if (s.m_nButtonState < 0 || s.m_nButtonState >= s.m_pSprite->GetFrameCount()) return;
    s.m_pSprite->DrawPercent(s.m_nButtonState, o.x, o.y, 0.0f, 0.0f, static_cast<float>(percent), 100.0f, kWhite);
}

// A white square the size of the static's frame over the bar, in `colour`.
void Overlay(CGUIStatic& s, const StaticOrigin& o, uint32_t colour) {
    int w = 0, h = 0;
    if (FrameSize(s, w, h)) g_sprFill.DrawStretch(0, o.x, o.y, w, h, 1, colour);
}

// Puts the low eight bits of the alpha above a 24-bit colour: alpha 128 with 0xFF3232 gives
// 0x80FF3232. `rgb` must leave its top byte clear, or it would mix with the alpha.
uint32_t Pulse(int32_t alpha, uint32_t rgb) { return (static_cast<uint32_t>(alpha & 0xFF) << 24) | rgb; }

}  // namespace hud_statics

int GaugePercent(double value, double maximum) {
    // Written as a negated comparison so that a NaN maximum also gives 0; the test of p below does
    // the same for a NaN value.
    if (!(maximum > 0.0)) return 0;
    // Cutting instead of rounding keeps an almost full gauge below 100: 999 of 1000 gives 99.
    const double p = std::trunc(value / maximum * 100.0);
    if (!(p > 0.0)) return 0;
    return p >= 100.0 ? 100 : static_cast<int>(p);
}

void DrawHudBarStatic(CGUIStatic& s) {
    using namespace hud_statics;
    StaticOrigin o;
    if (!s.m_pSprite || !g_MyInfoState.m_bLoaded || !GetStaticOrigin(s, o)) return;
    const MyInfoState& me = g_MyInfoState;
    const bool danger = g_nDangerState == 1 || g_nDangerState == 2;
    if (s.m_nID == 18005) {
        if (me.m_sGaugeMax <= 0) return;
        Bar(s, o, GaugePercent(me.m_sGauge, me.m_sGaugeMax));
        // The full charge bar is covered by the white pulse after it is drawn. The life and mana
        // warning further down is drawn before its bar, so there the bar lies on top.
        if (me.m_sGauge == me.m_sGaugeMax) Overlay(s, o, Pulse(me.m_nGaugeBlinkAlpha, 0xFFFFFF));
        // The player state keeps no charge effect of its own to draw here.
        return;
    }
    const bool life = s.m_nID == 18001;
    const int32_t value = life ? me.m_nHP : me.m_nMP, maximum = life ? me.m_nMaxHP : me.m_nMaxMP;
    // At zero neither the bar nor the warning is drawn.
    if (value <= 0) return;
    const int32_t alpha = life ? me.m_nHPBlinkAlpha : me.m_nMPBlinkAlpha;
    // In danger the pulse is red for life and blue for mana; otherwise both pulse white.
    const uint32_t warning = Pulse(alpha, danger ? (life ? 0xFF3232u : 0x3232FFu) : 0xFFFFFFu);
    // The limit is worked out in integers, the division first: a maximum of 1250 gives 12 x 20 =
    // 240.
    if (value <= maximum / 100 * 20) Overlay(s, o, warning);
    Bar(s, o, GaugePercent(value, maximum));
}

void DrawHudNumbersStatic(CGUIStatic& s) {
    using namespace hud_statics;
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    const MyInfoState& me = g_MyInfoState;
    if (s.m_nID == 18007) {
        const std::u16string level = FormatSafe(u"%d", {int64_t{me.m_byLevel}});
        g_pFontManager->DrawText(o.x, o.y, level.c_str(), kStyleCentredOutlined, 1.0f, kWhite, 255, 0xFF000000u);
        return;
    }
    // This must precede the width measurement below, as the right alignment relies on the width in
    // the font that is drawn.
    SelectFontSlot(4);
    const bool life = s.m_nID == 18002;
    const std::u16string text =
        FormatSafe(u"%d/%d", {int64_t{life ? me.m_nHP : me.m_nMP}, int64_t{life ? me.m_nMaxHP : me.m_nMaxMP}});
    // The numbers end at the static's origin.
    const int w = g_pFontManager->GetTextWidth(text.c_str());
    g_pFontManager->DrawText(o.x - w, o.y, text.c_str(), kStyleOutlined, 1.0f, kWhite, 200, 0xFF000000u);
}

void DrawHudSheetBarStatic(CGUIStatic& s) {
    using namespace hud_statics;
    StaticOrigin o;
    if (!s.m_pSprite || !GetStaticOrigin(s, o)) return;
    const bool inspect = g_bViewOtherInfo != 0;
    // The own values exist once the player's info is loaded; inspect mode reads the other sheet
    // and does not wait for that.
    if (!inspect && !g_MyInfoState.m_bLoaded) return;
    const StatusSheetValues v = inspect ? g_OtherSheet : OwnSheetValues();
    if (s.m_nID == 18023) return Bar(s, o, GaugePercent(v.nGaugeValue, v.nGaugeMax));
    // A short bonus warns only for the own character.
    if (!inspect && v.nTimedBonusSec <= 300 && g_pMyPlayer && g_pMyPlayer->m_bVlm)
        g_sprFill.DrawStretch(0, o.x, o.y, 34, 6, 1, 0x40FF3232u);
    // The bar's full length is not fixed: it depends on the level and on whether equipment slot 18
    // is occupied.
    const int percent = GaugePercent(v.nTimedBonusSec, SheetTimedBonusCapacity(v.nLevel, v.anEquip[18] >= 1));
    Bar(s, o, percent);
    int w = 0, h = 0;
    // The pulse covers the filled part alone: a frame 34 pixels wide at 50 percent gets 17 pixels.
    if (FrameSize(s, w, h)) g_sprFill.DrawStretch(0, o.x, o.y, w * percent / 100, h, 1, Pulse(g_MyStage.m_wBlinkAlpha, 0xFFFFFF));
}

void DrawHudStatic(CGUIStatic& s) {
    switch (s.m_nID) {
    case 18022: case 18023: DrawHudSheetBarStatic(s); break;
    case 18001: case 18003: case 18005: DrawHudBarStatic(s); break;
    case 18002: case 18004: case 18007: DrawHudNumbersStatic(s); break;
    default: break;
    }
}

// A row of the table serves two statics, a bar and a number, which read the same check box and
// slider. With the box unticked or a control missing, neither shows a value.
void DrawOptionSliderStatic(CGUIStatic& s) {
    using namespace hud_statics;
    StaticOrigin o;
    if (!s.m_pDialog || !GetStaticOrigin(s, o)) return;
    // Each value static belongs to one check box and one slider of the options window.
    struct Row {
        int bar, number, check, slider;
    };
    static constexpr Row kRows[] = {{17031, 17037, 17030, 17033}, {17034, 17038, 17019, 17018}, {17032, 17039, 17017, 17016}};
    for (const Row& r : kRows) {
        if (s.m_nID != r.bar && s.m_nID != r.number) continue;
        auto* check = static_cast<CGUICheckBox*>(s.m_pDialog->GetControl(r.check, GUI_CONTROL_CHECKBOX));
        auto* slider = static_cast<CGUISlider*>(s.m_pDialog->GetControl(r.slider, GUI_CONTROL_SLIDER));
        const bool ticked = check && check->GetChecked();
        const int value = slider ? slider->GetValue() : 0;
        if (s.m_nID == r.bar) {
            // The bar needs a value above 0, while the number below is also drawn for 0.
            if (s.m_pSprite && ticked && value > 0 && s.m_pSprite->GetFrameCount() > 0)
                s.m_pSprite->DrawPercent(0, o.x, o.y, 0.0f, 0.0f, static_cast<float>(GaugePercent(value, 100)), 100.0f, kWhite);
            return;
        }
        if (!g_pFontManager) return;
        SelectFontSlot(0);
        if (ticked && slider) {
            const std::u16string text = FormatSafe(u"%d", {int64_t{value}});
            g_pFontManager->DrawText(o.x + 5, o.y + 2, text.c_str(), kStyleCentredOutlined, 0.9f, kWhite, 255, 0xFF000000u);
        }
        SelectFontSlot(0);
        return;
    }
}

void DrawExperienceBarStatic(CGUIStatic& s) {
    using namespace hud_statics;
    StaticOrigin o;
    if (!s.m_pSprite || !g_MyInfoState.m_bLoaded || !GetStaticOrigin(s, o)) return;
    CGUIDialog* bar = FindGameDialog(20150);
    // The width comes from dialog 20150 if it exists, otherwise from the static's own dialog;
    // without either it is 0 and the filled length stays 0.
    const int width = bar ? bar->m_width : s.m_pDialog ? s.m_pDialog->m_width : 0;
    const MyInfoState& me = g_MyInfoState;
    // The filled length: experience over the next level's, never past the bar nor below 0.
    int length = 0;
    if (me.m_i64ExpMax > 0 && me.m_i64Exp > 0 && width > 11) {
        const double share = std::min(1.0, static_cast<double>(me.m_i64Exp) / static_cast<double>(me.m_i64ExpMax));
        // 11 pixels of the width are not part of the fill. A bar 811 pixels wide with 250 of 1000
        // experience is filled for 0.25 x 800 = 200 pixels.
        length = static_cast<int>(std::trunc(share * (width - 11)));
    }
    const int frames = s.m_pSprite->GetFrameCount();
    auto frame = [&](int f, int x, int y) {
        // The frame numbers below are partly fixed and partly offset from the button state, so
        // each is checked against the sprite's count before drawing.
        if (f >= 0 && f < frames) s.m_pSprite->Draw(f, x, y);
    };
    auto stretched = [&](int f, int x, int y) {
        if (f >= 0 && f < frames && length > 0) s.m_pSprite->DrawStretch(f, x, y, length, 5, 1, kWhite);
    };
    // Up to 100 the plain bar is drawn from the button state's frame and the one after it; above
    // 100 the animated frame and the fixed frames 6 and 5 take over.
    if (g_MyStage.m_nBonusCounter <= 100) {
        if (me.m_i64Exp > 0) {
            stretched(s.m_nButtonState, o.x + 6, o.y + 5);
            frame(s.m_nButtonState + 1, o.x + 6, o.y + 8);
        }
        return;
    }
    // Cycles through frames 7-10, ten counts each: a count of 25 gives frame 9. Adding 40 before
    // the second remainder keeps the index in range for a negative count too: -5 becomes 35 and
    // gives frame 10.
    frame(7 + (g_nFrameCount % 40 + 40) % 40 / 10, o.x, o.y);
    if (me.m_i64Exp > 0) {
        stretched(6, o.x + 6, o.y + 5);
        frame(5, o.x + 6, o.y + 8);
        // The player state keeps no bonus emitter of its own to draw at the bar.
    }
}

// The chat strip's statics at the bottom of the screen: the input mark (20009) and the notice
// background (20010), which fades in while the pointer is over the notice area.
NoticeAreaState g_NoticeArea;

namespace hud_notice {

bool NoticeAreaControl(int id) {
    return (id >= 20002 && id <= 20008) || id == 20010 || id == 20012 || (id >= 22101 && id <= 22107) || id == 25010;
}

int FrameHeight(jSprite& sprite, int frame) {
    if (frame < 0 || frame >= sprite.GetFrameCount()) return 0;
    jSpriteFrame* f = sprite.GetFrame(frame);
    return f && f->m_pImage ? f->m_pImage->m_nHeight : 0;
}

}  // namespace hud_notice

bool NoticeAreaActive() {
    // A control under the pointer decides alone; the hold flag matters just when there is none, so
    // hovering over an unrelated control fades the notice out even while it is held.
    if (g_pControlMouseOver) return hud_notice::NoticeAreaControl(g_pControlMouseOver->m_nID);
    return g_NoticeArea.bHold != 0;
}

void DrawChatStripStatic(CGUIStatic& s) {
    using hud_notice::FrameHeight;
    StaticOrigin o;
    if (!s.m_pSprite || !GetStaticOrigin(s, o)) return;
    jSprite& sprite = *s.m_pSprite;
    const int frames = sprite.GetFrameCount();
    if (s.m_nID == 20009) {
        if (s.m_nButtonState >= 0 && s.m_nButtonState < frames) sprite.Draw(s.m_nButtonState, o.x, o.y);
        // The second frame is added while no control has the focus or chat input is inactive. Its
        // height on the screen depends on font slot 0, hence the selection before it.
        if ((!g_pControlFocus || !g_nChatInputActive) && g_pFontManager && frames > 1) {
            SelectFontSlot(0);
            sprite.Draw(1, o.x + 84, o.y + g_pFontManager->GetFontHeight() - 11);
        }
        return;
    }
    // A reference to the shared state, so the fade carries on from the previous draw. At 5 a draw
    // it takes 36 draws from 0 to 180, and its speed follows the frame rate.
    int& a = g_NoticeArea.nAlpha;
    a = NoticeAreaActive() ? std::min(a + 5, 180) : std::max(a - 5, 0);
    // The lock skips the fade and shows the full 180 at once.
    if (g_NoticeArea.bLock) a = 180;
    const uint32_t colour = (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
    int lines = 0;
    CGUIStatic* mark = nullptr;
    if (s.m_pDialog) {
        if (auto* list = static_cast<CGUIListBox*>(s.m_pDialog->GetControl(20002, GUI_CONTROL_LISTBOX))) lines = list->GetSize();
        mark = s.m_pDialog->GetStatic(20009);
    }
    const int dialogX = s.m_pDialog ? s.m_pDialog->m_x : 0;
    // The height is the first frame's height times the list's entries plus 12: a frame of 14
    // pixels and 3 entries give 210.
    if (frames > 0) sprite.DrawStretch(0, o.x, o.y, s.m_width, FrameHeight(sprite, 0) * (lines + 12), 1, colour);
    if (frames > 1) sprite.DrawEx(1, dialogX, o.y - 6, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    // This piece is anchored to the bottom of the screen, above the input mark when the dialog has
    // one, and not to the static's origin.
    if (frames > 2) sprite.DrawEx(2, dialogX, GetScreenHeight() - 2 - (mark ? mark->m_height : 0), 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}
