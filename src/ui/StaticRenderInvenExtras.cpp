#include "ui/StaticRenderInvenExtras.h"

#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderSkillMoney.h"

// The player state keeps no marker object of an inventory cell (no Part of it names one), so the
// static draws nothing.
void DrawInvenCellMarkerStatic(CGUIStatic&) {}

void DrawGuildRateStatic(CGUIStatic& s) {
    StaticOrigin o;
    const CGUIDialog* guild = FindGameDialog(14714);
    if (!guild || !guild->IsVisible() || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    // The number is the field's first two characters only.
    const char16_t* field = g_pMyPlayer ? g_pMyPlayer->m_szRateText : u"";
    const char16_t two[3] = {field[0], field[0] ? field[1] : u'\0', u'\0'};
    const int rate = plat::Wtoi(two);
    const char16_t* pattern = GetStringText(1015030);
    const std::u16string line = FormatSafe(pattern ? pattern : u"", {int64_t{100 - rate}});
    g_pFontManager->DrawText(o.x - 48, o.y - 18, line.c_str(), kStyleOutlined, 1.0f, kWhiteText, 200, 0xFF000000u);
    const std::u16string name = GuildNameText();
    if (name.empty()) return;
    g_pFontManager->DrawText(o.x + 25, o.y + 121, name.c_str(), kStyleCentredOutlined, 1.0f,
                             GuildNameColour(g_MyInfoState.m_cFaction), 255, 0xFF000000u);
}
