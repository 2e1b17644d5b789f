/*
 * Draws guild and alliance details, the skill points and the stall's text and money from global
 * state that other code fills. DrawGuildStatic finds the static's origin, selects the font slot
 * and hands over to a page routine; the helpers Centred, Number and Text assume that this has been
 * done. Narrow names pass through Wide before they are drawn. The skill points and stall routines
 * prepare their text in local buffers or use the static's own, and keep nothing between frames.
 */
#include "ui/StaticRenderSkillMoney.h"

#include <cstdint>
#include <cstdio>

#include "core/NumberText.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "core/TextUtil.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "protocol/MessengerGuild.h"
#include "scenes/MyResource.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"

namespace guild_statics {

// A narrow field widened; a field filled to its end is read up to its end only.
template <size_t N>
std::u16string Wide(const char (&field)[N]) {
    // One element longer than the field and zeroed, so a field without a terminator still becomes
    // a proper string.
    char narrow[N + 1] = {};
    for (size_t i = 0; i < N && field[i]; ++i) narrow[i] = field[i];
    char16_t wide[N + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, static_cast<int>(N + 1));
    return wide;
}

void Centred(int x, int y, const std::u16string& text, uint32_t colour = kWhiteText) {
    g_pFontManager->DrawText(x, y, text.c_str(), kStyleCentredOutlined, 1.0f, colour, 255, 0xFF000000u);
}

void Number(int x, int y, long long v, uint32_t colour = kWhiteText) {
    char narrow[24];
    // A 64-bit number takes at most 20 characters with its sign, which fits with the terminator.
    // The result is plain ASCII, so widening each character by a cast is enough.
    std::snprintf(narrow, sizeof narrow, "%lld", v);
    std::u16string text;
    for (const char* c = narrow; *c; ++c) text += static_cast<char16_t>(*c);
    Centred(x, y, text, colour);
}

void Text(int x, int y, int textId) {
    const char16_t* t = GetStringText(textId);
    if (t) Centred(x, y, t);
}

void GuildPage(const StaticOrigin& o) {
    const GuildInfo& g = g_GuildInfo;
    // An empty name means there is no guild, and the whole page stays blank.
    if (!g.szName[0]) return;
    Centred(o.x + 77, o.y + 265, Wide(g.szName), GuildNameColour(g_MyInfoState.m_cFaction));
    Number(o.x + 188, o.y + 226, g.nMembers);
    Centred(o.x + 77, o.y + 303, Wide(g.szMaster));
    // An id below 1 is an empty slot. It keeps its 36 pixels, so the other icons stay in place:
    // the fourth is always at 251 + 108 = 359.
    for (int k = 0; k < 5; ++k)
        if (jSprite* icon = g.anItemId[k] >= 1 ? GetItemIconSprite(g.anItemId[k]) : nullptr)
            icon->Draw(0, o.x + 251 + 36 * k, o.y + 283);
    // The stone's first frame: the client holds no level to pick another.
    const MyResource::Holder* stone = g_MyResource.FindHolder(u"munpa_stone.spr");
    if (stone && stone->pSprite) stone->pSprite->DrawCenterEx(0, o.x + 75, o.y + 162, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
}

void AlliancePage(const StaticOrigin& o) {
    const AllianceInfo& a = g_AllianceInfo;
    if (!a.szName[0]) return;
    const int x1 = o.x + 13;
    Centred(x1, o.y + 2, Wide(a.szName));
    // Any value other than 0, 1 or 2 falls back to string 10178.
    const int relation = a.nFaction == 0 ? 1021101 : a.nFaction == 1 ? 1021102 : a.nFaction == 2 ? 1021103 : 10178;
    Text(o.x + 52, o.y + 25, relation);
    Number(x1, o.y + 48, a.anNumber[0]);
    Number(x1, o.y + 71, a.anNumber[1]);
    Centred(x1, o.y + 94, Wide(a.aszText[0]));
    Centred(x1, o.y + 117, Wide(a.aszText[1]));
    Number(x1, o.y + 140, a.anNumber[2]);
    Number(x1, o.y + 186, a.anNumber[4]);
    // This row holds two numbers, 20 pixels to either side of x1, the centre used by the name and
    // the single values.
    Number(o.x - 7, o.y + 163, a.anNumber[3]);
    Number(o.x + 33, o.y + 163, a.anNumber[2]);
    Centred(x1, o.y + 209, Wide(a.aszText[2]));
}

}  // namespace guild_statics

// The guild page and static 14920 both take their colour from here, so a name looks the same in
// both places.
uint32_t GuildNameColour(int faction) { return faction == 0 ? 0xFF32FF32u : faction == 1 ? 0xFFF79C2Au : kWhiteText; }

std::u16string GuildNameText() { return guild_statics::Wide(g_GuildInfo.szName); }

void DrawGuildStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    // Only the text cases need the font manager; the guild marks are images and are drawn without
    // it.
    const bool text = g_pFontManager != nullptr;
    switch (s.m_nID) {
    case 14423:
        if (text) SelectFontSlot(0), guild_statics::GuildPage(o);
        return;
    case 14465:
        if (text) SelectFontSlot(0), guild_statics::AlliancePage(o);
        return;
    case 14484: case 14485:
        // The card shows the mark the stage loaded by name, the guild window the converted preview.
        if (jDib16* mark = s.m_nID == 14484 ? g_MyStage.m_pGuildMark2 : g_MyStage.m_pGuildMarkImage)
            mark->DrawEx(o.x, o.y, 1, 1.0f, 0.0f, kWhiteText, 0.0f, 0.0f);
        return;
    case 14920:
        if (!text) return;
        SelectFontSlot(0);
        guild_statics::Centred(o.x, o.y, GuildNameText(), GuildNameColour(g_MyInfoState.m_cFaction));
        return;
    default: return;
    }
}

void DrawSkillPointsStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(1);
    // Zeroed so that the copied digits end in a terminator; the loop below does not copy one.
    char16_t text[16] = {};
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", static_cast<int>(g_MyInfoState.m_wSkillPoint));
    for (int i = 0; narrow[i]; ++i) text[i] = static_cast<char16_t>(narrow[i]);
    // The x position is the middle of the static, as the centred style expects.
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
    // The sign is noted before it is skipped, and applied only once all digits are read. "-12a5"
    // gives -12.
    const bool negative = *p == u'-';
    if (*p == u'-' || *p == u'+') ++p;
    int64_t value = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) {
        // Tested before the multiplication: up to this limit value * 10 + 9 still fits, whatever
        // the next digit is. As value is never negative, changing its sign below cannot overflow
        // either.
        if (value > (INT64_MAX - 9) / 10) break;
        value = value * 10 + (*p - u'0');
    }
    char16_t text[32] = {};
    FormatThousands(negative ? -value : value, text);
    // Right-aligned, ending 2 pixels inside the static. The width is measured with the font slot
    // selected above, so that selection has to come first. For a static 100 wide and a text 40
    // wide, drawing starts at o.x + 58.
    const int x = o.x + s.m_width - g_pFontManager->GetTextWidth(text) - 2;
    g_pFontManager->DrawText(x, o.y + 2, text, kStyleOutlined, 1.0f, kYellowText, 255, 0xFF000000u);
}
