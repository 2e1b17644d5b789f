// Drawing of the push button: the plain look with its caption and underline; the looks that
// particular windows give particular button ids come from the draw rules (gui/ButtonRules.h).
#include <iterator>
#include <string>

#include "core/FrameCounter.h"
#include "media/text/FontSlots.h"
#include "core/jWinApp.h"
#include "gui/ButtonRules.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/GuiIdSets.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/input/CKeyConfig.h"
#include "media/text/jFontManager.h"

namespace {
constexpr uint32_t kCaptionYellow = 0xFFFFFF00u;
constexpr uint32_t kCaptionGreen = 0xFF32FF00u;
constexpr uint32_t kCaptionGrey = 0xFFB4B4B4u;
constexpr int kLineHeight = 15;

bool Visible(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}
bool AuctionWindowUp() { return Visible(70692) || Visible(70712) || Visible(70773); }

// Caption colours by state: per row pressed, hovered and normal (position, colour, tag flag).
struct CaptionLook {
    // Offset added to the caption's y; normal and pressed use 1 and hover 0, so the text rises one
    // pixel under the mouse.
    int dy;
    uint32_t colour;
    bool tags;
};
struct CaptionRow {
    int first, last;
    CaptionLook pressed, hovered, normal;
};
constexpr CaptionLook kPressedLook{1, kCaptionYellow, false}, kHoverLook{0, kCaptionYellow, false},
    kNormalLook{1, kCaptionGreen, true};
constexpr CaptionRow kCaptionRows[] = {
    {14901, 14902, {1, kCaptionYellow, true}, {0, kCaptionYellow, true}, kNormalLook},
};
constexpr GuiIdRange kNarrowWrap[] = {{49311, 49312}, {49397, 49398}, {49388, 49389}};
}  // namespace

void DrawMenuKeyCap(const CGUIButton& button, int sx, int sy) {
    // Actions of 29058-29075 in id order; -1 none.
    static constexpr int kFirst = 29058;
    // The index is the id minus 29058: 29060 gives index 2, action 4, while 29062 gives -1 and
    // draws nothing.
    static constexpr int kActions[] = {0, 1, 4, 3, -1, 5, 46, 6, 7, 61, 8, 65, 42, 41, -1, -1, -1, -1};
    const int i = button.m_nID - kFirst;
    if (i < 0 || i >= static_cast<int>(std::size(kActions)) || kActions[i] < 0) return;
    const int cap = g_KeyConfig.FindKeyCap(kActions[i]);
    jSprite* caps = g_KeyConfig.m_pShortcutSprite;
    if (cap < 0 || cap > 69 || !caps) return;
    jSpriteFrame* f = caps->GetFrame(cap);
    RECT rc{};
    if (!f || !f->GetSizeRect(&rc)) return;
    // Subtracting the frame's width keeps the right edge at sx + 34: a cap 20 wide starts at sx +
    // 14.
    f->Draw(sx + 34 - (rc.right - rc.left), sy + 22);
}

// Copies the text without its tags, so that "{0xFF}Go" becomes "Go". A "{" not followed by 0x or
// EN is kept, as is a "}" outside a tag, and an unclosed tag drops the rest of the text. Output is
// cut at cap - 1 units and closed with a zero; null text gives an empty string, and a cap of 0 or
// less writes nothing.
void StripCaptionTags(const char16_t* text, char16_t* out, int cap) {
    if (cap <= 0) return;
    int n = 0;
    bool inTag = false;  // per caption: a caption that ends inside a tag leaves no state behind
    for (int i = 0; text && text[i] && i < CGUIStatic::kTextChars - 1; ++i) {
        const char16_t c = text[i];
        if (inTag) {
            if (c == u'}') inTag = false;
            continue;
        }
        // Each test runs only if the one before it matched, so text[i + 2] is never read past the
        // closing zero.
        if (c == u'{' && ((text[i + 1] == u'0' && text[i + 2] == u'x') || (text[i + 1] == u'E' && text[i + 2] == u'N'))) {
            inTag = true;
            continue;
        }
        if (n < cap - 1) out[n++] = c;
    }
    out[n] = 0;
}

void CGUIButton::DrawFrame(int frame, int x, int y) {
    m_nState = frame;
    if (m_pSprite) m_pSprite->Draw(frame, x, y);
}

void CGUIButton::RenderCaption(int sx, int sy) {
    if (!g_pFontManager || !m_pDialog || !m_szText[0]) return;
    if (m_nID >= 71506 && m_nID <= 71515 && m_pDialog->m_width < 666) return;
    // The wrap width follows the dialog: at width 600 it is 440, or 550 while window 71668 is
    // visible; the ids in kNarrowWrap get 510 either way.
    int w = Visible(71668) ? m_pDialog->m_width - 50 : m_pDialog->m_width - 160;
    if (InIdSet(m_nID, kNarrowWrap)) w = m_pDialog->m_width - 90;
    if (m_nID == 14905) {
        g_pFontManager->DrawTextEx(sx, sy + 1, static_cast<float>(w + 6), kLineHeight, m_szText, 1, 1.0f,
                                   kCaptionGrey, true, false, false);
        g_pFontManager->Flush();
        return;
    }
    CaptionLook pressed = kPressedLook, hovered = kHoverLook, normal = kNormalLook;
    for (const CaptionRow& r : kCaptionRows)
        if (m_nID >= r.first && m_nID <= r.last) pressed = r.pressed, hovered = r.hovered, normal = r.normal;
    const CaptionLook& look = m_bPressed ? pressed : (m_bMouseOver ? hovered : normal);
    g_pFontManager->DrawTextEx(sx, sy + look.dy, static_cast<float>(w + 6), kLineHeight, m_szText, 0x10001, 1.0f,
                               look.colour, look.tags, false, false);
    g_pFontManager->Flush();

    if (!(m_bPressed || m_bMouseOver) || g_sprFill.GetFrameCount() < 1) return;
    const void* font = g_pFontManager->GetCurrentFont();
    if (m_Measure.wrap != w || m_Measure.font != font || m_Measure.text != m_szText) {
        char16_t plain[kTextChars];
        // The width is taken from the text without tags, so their characters add nothing to the
        // underline; the height is measured from the caption as stored.
        StripCaptionTags(m_szText, plain, kTextChars);
        m_Measure.text = m_szText;
        m_Measure.wrap = w;
        m_Measure.font = font;
        m_Measure.width = g_pFontManager->GetTextWidth(plain);
        m_Measure.height =
            g_pFontManager->GetWrappedHeight(m_szText, static_cast<float>(w), kLineHeight, 1.0f, nullptr, false);
    }
    const int t = m_Measure.width, h = m_Measure.height;
    if (h <= kLineHeight) {
        g_sprFill.DrawStretch(0, sx, sy + 14, t, 1, 1, kCaptionYellow);
        return;
    }
    const int n = h / kLineHeight;
    for (int i = 0; i < n; ++i) {
        // Full lines get the whole wrap width and the last gets what is left: a text 450 wide at
        // wrap 200 and height 45 has lines of 200, 200 and 50. Wrapping can make more lines than
        // the width fills, leaving a remainder of zero or less, which is skipped.
        const int width = i == n - 1 ? t - (n - 1) * w : w;
        if (width > 0) g_sprFill.DrawStretch(0, sx, sy + 13 + kLineHeight * i, width, 1, 1, kCaptionYellow);
    }
}

void CGUIButton::RenderPlain(int sx, int sy, int frame, bool caption) {
    if (m_pSprite) {
        if (m_nID == 29004 && AuctionWindowUp()) frame = 0;
        DrawFrame(frame, sx, sy);
    }
    if (caption) RenderCaption(sx, sy);
}

void CGUIButton::Render() {
    if (!m_pDialog || (!m_pSprite && !m_szText[0])) return;
    const int sx = m_pDialog->m_x + m_x, sy = m_pDialog->m_y + m_y;
    // A draw rule replaces the whole look, caption included, unless its routine calls RenderPlain
    // itself.
    if (const ButtonDrawRule* r = FindButtonDrawRule(m_nID)) {
        r->routine(*this, sx, sy);
        return;
    }
    RenderPlain(sx, sy, Look(), true);
}
