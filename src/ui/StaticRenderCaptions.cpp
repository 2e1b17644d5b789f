#include "ui/StaticRenderCaptions.h"

#include <cstring>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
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
    const int x = o.x + s.m_width - g_pFontManager->GetTextWidth(text) - 3;
    g_pFontManager->DrawText(x, o.y + 3, text, kStylePlain, 1.0f, GetMoneyColor(amount), 255, 0xFF000000u);
}
