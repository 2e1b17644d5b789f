#include "ui/StaticRenderSkillMoney.h"

#include <cstdint>
#include <cstdio>

#include "core/NumberText.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "ui/StaticRenderCaptions.h"

void DrawSkillPointsStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(1);
    char16_t text[16] = {};
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", static_cast<int>(g_MyInfoState.m_wSkillPoint));
    for (int i = 0; narrow[i]; ++i) text[i] = static_cast<char16_t>(narrow[i]);
    g_pFontManager->DrawText(o.x + s.m_width / 2, o.y + 1, text, kStyleCentredOutlined, 0.66f, kWhiteText, 255, 0xFF000000u);
}

void DrawStallTextStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!s.m_szText[0] || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
    SelectFontSlot(0);
}

// The own text read as a number: digits after an optional sign, stopping at the first other
// character; a value past the 64-bit range stops growing.
void DrawStallMoneyStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const char16_t* p = s.m_szText;
    while (*p == u' ' || *p == u'\t') ++p;
    const bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+') ++p;
    int64_t value = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        if (value > (INT64_MAX - 9) / 10) break;
        value = value * 10 + (*p - u'0');
    }
    char16_t text[32] = {};
    FormatThousands(negative ? -value : value, text);
    const int x = o.x + s.m_width - g_pFontManager->GetTextWidth(text) - 2;
    g_pFontManager->DrawText(x, o.y + 2, text, kStyleOutlined, 1.0f, kYellowText, 255, 0xFF000000u);
}
