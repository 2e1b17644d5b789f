/*
 * Turns a static's place inside its dialog into a screen position and queues captions, amounts,
 * table rows and clock digits there. The text drawings resolve the origin first and give up
 * without a font manager or a dialog; only then do they pick a font slot and draw. The chosen slot
 * is state shared with later drawings, and nothing here puts the old one back, so a drawing that
 * keeps the current font gets whatever was selected last.
 */
#include "ui/StaticRenderCaptions.h"

#include <cstring>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"

bool GetStaticOrigin(const CGUIStatic& s, StaticOrigin& out) {
    if (!s.m_pDialog) return false;
    out = {s.m_pDialog->m_x + s.m_x, s.m_pDialog->m_y + s.m_y};
    return true;
}

bool StaticTextReady(const CGUIStatic& s, StaticOrigin& out) { return g_pFontManager && GetStaticOrigin(s, out); }

void DrawWrappedCaption(CGUIStatic& s, int lineHeight) {
    StaticOrigin o;
    if (!s.m_szText[0] || !g_pFontManager || !GetStaticOrigin(s, o)) return;
    SelectFontSlot(0);
    g_pFontManager->DrawTextEx(o.x, o.y - 2, static_cast<float>(s.m_width), static_cast<float>(lineHeight),
                               s.m_szText, kStyleOutlined, 1.0f, kWhiteText, true, false, false);
}

void DrawWrappedCaptionAtOrigin(CGUIStatic& s, int dx, int dy) {
    StaticOrigin o;
    if (!g_pFontManager || !GetStaticOrigin(s, o)) return;
    SelectFontSlot(0);
    if (!s.m_szText[0]) return;
    const char16_t* special = GetStringText(1030077);
    // Comparing one unit more than the length takes in the terminator, so a caption that only
    // begins with the special text is not shifted.
    if (special && std::char_traits<char16_t>::compare(s.m_szText, special,
                                                        std::char_traits<char16_t>::length(special) + 1) == 0) {
        o.x -= 8;
        o.y -= 8;
    }
    g_pFontManager->DrawTextEx(o.x + dx, o.y + dy, static_cast<float>(s.m_width), 15.0f, s.m_szText, kStyleOutlined,
                               1.0f, kWhiteText, true, false, false);
}

void DrawCentredCaption(CGUIStatic& s, int fontSlot) {
    StaticOrigin o;
    if (!g_pFontManager || !GetStaticOrigin(s, o)) return;
    if (fontSlot >= 0) SelectFontSlot(fontSlot);
    g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleCentredOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
}

void DrawMoneyText(CGUIStatic& s, int64_t amount) {
    StaticOrigin o;
    if (!g_pFontManager || !GetStaticOrigin(s, o)) return;
    char16_t text[32] = {};
    FormatThousands(amount, text);
    // The width is measured in the font that is current, which the caller must have chosen. With
    // the origin at 100, a control 120 wide and a text 50 wide, x is 167 and the text ends at 217,
    // 3 short of the edge.
    const int x = o.x + s.m_width - g_pFontManager->GetTextWidth(text) - 3;
    g_pFontManager->DrawText(x, o.y + 3, text, kStylePlain, 1.0f, GetMoneyColor(amount), 255, 0xFF000000u);
}

void DrawTickClock(jSprite* digits, int ticks, int x, int y) {
    if (!digits) return;
    // 40 ticks make one second: 146520 ticks are 3663 seconds, shown as 0, 1, 01, 03.
    const int seconds = ticks / 40;
    const int h = seconds / 60 >= 60 ? seconds / 3600 : 0;
    const int m = (seconds / 60) % 60, sec = seconds % 60;
    const int frames[6][2] = {{0, 11}, {h, 26}, {m / 10, 49}, {m % 10, 63}, {sec / 10, 89}, {sec % 10, 103}};
    for (const auto& f : frames)
        if (f[0] >= 0 && f[0] < digits->GetFrameCount())
            digits->DrawEx(f[0], x + f[1], y, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
}

bool DrawFixedTextRows(CGUIStatic& s, const FixedTextRow* rows, int count) {
    StaticOrigin o;
    bool found = false;
    for (int i = 0; i < count; ++i) {
        const FixedTextRow& r = rows[i];
        if (r.id != s.m_nID) continue;
        // Set before the readiness check, so the result says that the id has a row, not that
        // something was drawn.
        found = true;
        if (!StaticTextReady(s, o)) continue;
        if (r.fontSlot >= 0) SelectFontSlot(r.fontSlot);
        const char16_t* text = GetStringText(r.text);
        if (!text) text = u"";
        if (r.wrapWidth > 0)
            g_pFontManager->DrawTextEx(o.x + r.dx, o.y + r.dy, static_cast<float>(r.wrapWidth),
                                       static_cast<float>(r.lineHeight), text, r.style, r.scale, r.colour, true,
                                       false, false);
        else
            g_pFontManager->DrawText(o.x + r.dx, o.y + r.dy, text, r.style, r.scale, r.colour, 255, 0xFF000000u);
    }
    return found;
}
