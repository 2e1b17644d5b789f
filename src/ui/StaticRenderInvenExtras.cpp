#include "ui/StaticRenderInvenExtras.h"

#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderHud.h"
#include "ui/StaticRenderSkillMoney.h"

char16_t g_szMyPlayerRateTextPending[32] = {};

void DrawInvenCellMarkerStatic(CGUIStatic&) { ++g_HudEffectsPending.nCellMarkers; }

void DrawGuildRateStatic(CGUIStatic& s) {
    StaticOrigin o;
    const CGUIDialog* guild = FindGameDialog(14714);
    if (!guild || !guild->IsVisible() || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    // The number is the field's first two characters only.
    const char16_t two[3] = {g_szMyPlayerRateTextPending[0],
                             g_szMyPlayerRateTextPending[0] ? g_szMyPlayerRateTextPending[1] : u'\0', u'\0'};
    const int rate = plat::Wtoi(two);
    const char16_t* pattern = GetStringText(1015030);
    const std::u16string line = FormatSafe(pattern ? pattern : u"", {int64_t{100 - rate}});
    g_pFontManager->DrawText(o.x - 48, o.y - 18, line.c_str(), kStyleOutlined, 1.0f, kWhiteText, 200, 0xFF000000u);
    const std::u16string name = GuildNameText();
    if (name.empty()) return;
    g_pFontManager->DrawText(o.x + 25, o.y + 121, name.c_str(), kStyleCentredOutlined, 1.0f,
                             GuildNameColour(g_MyInfoState.m_cFaction), 255, 0xFF000000u);
}
