/*
 * Draws the map panel, the key-hint column of dialog 29100 and one plain outlined caption.
 * DrawMapPanelStatic splits by id: 28003 goes to Minimap, 28004 to MapName, and any other id draws
 * the static's own text. MapName looks the current theme up through RegionOf to put a coloured
 * region word beside the map's name. The hint column takes its place from button 29101 rather than
 * from its static, and its labels from the key configuration through ShortKeyName. The selected
 * font slot is shared state, so the column goes back to slot 0 after using slot 4.
 */
#include "ui/StaticRenderMap.h"

#include <cmath>
#include <string>

#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/ThemeValues.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/StaticRenderCaptions.h"
#include "world/jProject.h"

uint8_t g_bMinimapFrame = 0;

namespace map_statics {

constexpr uint32_t kMapNameColour = 0xFFFFFF9Bu, kKeyHintColour = 0xFF00CCCCu;

struct RegionWord {
    int text;
    uint32_t colour;
};
// The position in this table is the region kind, so the order matters and the text ids need not
// rise: kind 1 is text 1015142 in red.
constexpr RegionWord kRegionWords[] = {{1015147, 0xFFC8C8C8u}, {1015142, 0xFFFF0000u}, {1015145, 0xFF00AAFFu},
                                       {1015146, 0xFFFFFF00u}, {1015143, 0xFFFFFFFFu}, {1015144, 0xFFC832C8u},
                                       {1015148, 0xFF00FF00u}};

const RegionWord* RegionOf(int theme) {
    // The region kind is the theme's value of the theme table.
    if (theme < 0 || theme >= kThemeValues) return nullptr;
    // The table value is checked as well as the theme, since it indexes kRegionWords. A value of 7
    // or more, or a negative one, gives null, and MapName then draws the name alone.
    const int t = g_anThemeValue[theme];
    if (t < 0 || t >= static_cast<int>(std::size(kRegionWords))) return nullptr;
    return &kRegionWords[t];
}

void Minimap(const StaticOrigin& o, const CGUIStatic& s) {
    if (!g_pProject || !g_pMyPlayer || !g_pProject->MinimapImage) return;
    // The panel is smaller than its static: one of 200 by 150 gives 180 by 131. The black cover
    // uses the same size, so the two match.
    const int w = s.m_width - 20, h = s.m_height - 19;
    // Map kinds 3 and 12 draw the minimap black.
    const bool dark = g_MyStage.m_byMyMapKind == 3 || g_MyStage.m_byMyMapKind == 12;
    const uint8_t c = dark ? 0 : 255;
    g_pProject->DrawMinimapPanel(g_pMyPlayer, o.x, o.y, static_cast<float>(w), static_cast<float>(h), 255, c, c, c,
                                 -1);
    // The frame option covers the panel in black; on the dark maps the cover stays clear.
    if (g_bMinimapFrame) g_sprFill.DrawStretch(0, o.x, o.y, w, h, 1, dark ? 0x00000000u : 0xFF000000u);
}

void MapName(const StaticOrigin& o) {
    // Nothing is drawn only when theme and stage are both -1; with just one of them at -1 the name
    // is still looked up.
    if ((g_nTheme == -1 && g_nStage == -1) || !g_pMapTbl) return;
    const char16_t* name = g_pMapTbl->GetMapName(g_nTheme, g_nStage);
    if (!name) name = u"";
    SelectFontSlot(0);
    const RegionWord* region = RegionOf(g_nTheme);
    const char16_t* word = region ? GetStringText(region->text) : nullptr;
    if (!word) word = u"";
    const int n = g_pFontManager->GetTextWidth(name);
    const int r = region ? g_pFontManager->GetTextWidth(word) : 0;
    // Name and word are centred as a pair with a gap of 4 pixels: a name 80 wide and a word 40
    // wide have their centres at -22 and +42, spanning -62 to 62 around the origin. A name wider
    // than 110 moves both left by the excess, so 130 gives a shift of -20.
    const int shift = n > 110 ? 110 - n : 0;
    // Without a region word the name keeps the place it has beside a word of no width.
    g_pFontManager->DrawText(o.x - (r / 2 + 2) + shift, o.y, name, kStyleCentredOutlined, 1.0f, kMapNameColour, 255,
                             0xFF000000u);
    if (region)
        g_pFontManager->DrawText(o.x + n / 2 + 2 + shift, o.y, word, kStyleCentredOutlined, 1.0f, region->colour, 255,
                                 0xFF000000u);
}

// The actions of the column's rows, top to bottom; the last row is never drawn.
constexpr int kHintActions[] = {0, 1, 4, 3, 5, 46, 6, 7, 50, 8, 65, 61, 42};
constexpr int kHiddenRow = 12;

}  // namespace map_statics

// Matches whole names in exact case. An unmatched name comes back as the caller's own pointer, so
// it lives only as long as the caller's text; null gives an empty string.
const char16_t* ShortKeyName(const char16_t* name) {
    struct Short {
        const char16_t *full, *brief;
    };
    static constexpr Short kShort[] = {{u"SHIFT", u"Sht"}, {u"CTRL", u"Ctl"},  {u"SPACE", u"Spc"},
                                       {u"INSERT", u"Ins"}, {u"HOME", u"Hom"}, {u"PAGEUP", u"PUp"},
                                       {u"DELETE", u"Del"}, {u"PAGEDOWN", u"PDn"}, {u"ALT", u"Alt"},
                                       {u"END", u"End"}};
    if (!name) return u"";
    const std::u16string_view n(name);
    for (const Short& s : kShort)
        if (n == s.full) return s.brief;
    return name;
}

void DrawMapPanelStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    if (s.m_nID == 28003) return map_statics::Minimap(o, s);
    if (s.m_nID == 28004) return map_statics::MapName(o);
    SelectFontSlot(0);
    g_pFontManager->DrawText(o.x, o.y - 1, s.m_szText, kStyleOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
}

void DrawKeyHintStatic(CGUIStatic& s) {
    using namespace map_statics;
    CGUIDialog* d = s.m_pDialog;
    // The column does not go through StaticTextReady, so it checks the font manager itself.
    if (!d || !g_pFontManager || d->m_nID != 29100 || !d->IsVisible()) return;
    CGUIButton* anchor = d->GetButton(29101);
    if (!anchor) return;
    SelectFontSlot(4);
    const int x = anchor->m_x + d->m_x + 90, y = anchor->m_y + d->m_y + 3;
    // The names are shortened in a copy: the key configuration keeps its full names for every
    // other reader.
    for (int row = 0; row <= 13; ++row) {
        // The skipped row still takes up its height: row 11 stands at 203 and row 13 at 240.
        if (row == kHiddenRow) continue;
        // Row 13 has no entry in kHintActions, which ends at index 12, so its label is fixed here
        // and the array is not read.
        const std::u16string label = row == 13 ? u"Esc" : ShortKeyName(g_KeyConfig.GetKeyLabel(kHintActions[row]));
        // A pitch of 18.5 rounded down makes the steps alternate between 18 and 19 pixels: 0, 18,
        // 37, 55.
        const int rowY = y + static_cast<int>(std::floor(18.5 * row));
        g_pFontManager->DrawText(x, rowY, label.c_str(), kStyleCentred, 1.0f, kKeyHintColour, 255, 0xFF000000u);
    }
    g_pFontManager->Flush();
    SelectFontSlot(0);
}

void DrawOutlinedCaptionStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    // No font slot is chosen here; the text uses whichever one is in force at this point.
    g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
}
