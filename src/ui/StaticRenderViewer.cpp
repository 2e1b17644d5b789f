/*
 * Draws the statics of three dialogs, each through its own entry point, which works out the
 * static's screen origin before anything else is placed. The equipment entry reads the shared
 * g_pEquipViewer and draws either a portrait or an item icon. The other two print the static's own
 * text after choosing a font slot, with wrapped text going through one helper. The title list also
 * asks its list control for the selected row, to add an id line for game masters.
 */
#include "ui/StaticRenderViewer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/AccountGrade.h"
#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderViewerState.h"

namespace viewer_statics {

struct WornPlace {
    int id, record;
};
// The records do not follow the order of the ids, so the index cannot be computed: 100008 shows
// record 6 and 100011 record 0. Each record must stay below kEquipViewerWorn, since the drawing
// code indexes aWorn without a further check.
constexpr WornPlace kWorn[] = {
    {100008, 6},  {100009, 3},  {100010, 2},  {100011, 0},  {100012, 1},  {100013, 11}, {100014, 5},
    {100016, 4},  {100017, 10}, {100018, 9},  {100019, 12}, {100021, 13}, {100022, 15},
};

void Wrapped(const StaticOrigin& o, int dx, int dy, float width, float lineHeight, const char16_t* text,
             uint32_t style, float scale) {
    g_pFontManager->DrawTextEx(o.x + dx, o.y + dy, width, lineHeight, text, style, scale, kWhiteText, true, false,
                               false);
}

// The title id of the list's selected row; false without a list or a selection.
bool SelectedTitle(int& title) {
    CGUIDialog* d = FindGameDialog(800100);
    auto* list = d ? dynamic_cast<CGUIListControl*>(d->GetControl(800101, GUI_CONTROL_LISTCONTROL)) : nullptr;
    // A missing dialog or control gives row -1, the same as a list with no selection, so the next
    // test covers both.
    const int row = list ? list->GetSelectedIndex(-1) : -1;
    if (!list || row < 0 || row >= list->GetSize()) return false;
    const ListCtrlItem* item = list->GetItem(row);
    if (!item) return false;
    title = static_cast<int>(item->pData);
    return true;
}

}  // namespace viewer_statics

void DrawEquipViewerStatic(CGUIStatic& s) {
    namespace vs = viewer_statics;
    StaticOrigin o;
    const EquipViewer* v = g_pEquipViewer;
    if (!v || !GetStaticOrigin(s, o)) return;
    // The portrait static has no entry in kWorn, so it is handled before the search.
    if (s.m_nID == 100024) {
        if (!v->pPortrait) return;
        v->pPortrait->SetPos(o.x + 20, o.y + 85);
        v->pPortrait->DrawCharacter(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, kWhiteText, 1.0f, 0);
        return;
    }
    const auto* end = std::end(vs::kWorn);
    const auto* place = std::find_if(std::begin(vs::kWorn), end, [&](const vs::WornPlace& p) { return p.id == s.m_nID; });
    if (place == end) return;
    const int32_t item = v->aWorn[place->record].nItemID;
    // An id of 0 or less means nothing is worn in this place, which then stays blank.
    if (item <= 0) return;
    if (jSprite* icon = GetItemIconSprite(item)) icon->DrawCenter(0, o.x + 18, o.y + 18);
}

void DrawDialog800018Static(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    // Ids alternate between two looks: 800019 and 800021 go on one outlined line, 800020 is
    // wrapped and centred.
    if ((s.m_nID - 800019) % 2 == 0) {
        g_pFontManager->DrawText(o.x, o.y, s.m_szText, kStyleOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
        return;
    }
    viewer_statics::Wrapped(o, 0, 0, static_cast<float>(s.m_width - 5), 15.0f, s.m_szText, kStyleCentred, 0.9f);
}

void DrawTitleListStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(6);
    if (s.m_nID != 800102) {
        viewer_statics::Wrapped(o, 0, 0, 300.0f, 14.0f, s.m_szText, kStyleCentredOutlined, 1.0f);
        return;
    }
    viewer_statics::Wrapped(o, 0, -40, 300.0f, 10.0f, s.m_szText, kStyleRightOutlined, 1.0f);
    // A staff aid only: the grade test is cosmetic, the title ids reach every client.
    int title = 0;
    // The grade is tested first, so the dialog and its list are searched only for a game master.
    if (!IsGameMaster() || !viewer_statics::SelectedTitle(title)) return;
    const std::u16string line = FormatFilled(u"TitleId = %d", {int64_t{title}});
    viewer_statics::Wrapped(o, -150, -40, 300.0f, 10.0f, line.c_str(), kStyleRightOutlined, 1.0f);
}
