#include "ui/InvenGridLists.h"

#include <cstdio>
#include <string>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GUISprites.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "ui/BoxContentPending.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseWorldPending.h"
#include "ui/StaticRenderState.h"

namespace inven_grid_lists {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kHeld = 0xC8FFFFFFu, kClosedTab = 0xAA141414u;
constexpr uint32_t kOwnVeil = 0x7FFFFFFFu, kPartnerVeil = 0x80FFFFFFu;
constexpr float kHeldScale = 1.35f;
enum : int { kShadowSprite = 262, kLookChangeSprite = 886 };
constexpr int kStorageCells = 40, kTradeCells = 12;

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// The sprites every grid cell may use, looked up once per frame.
struct CellArt {
    jSprite* shadow = GetGUISprite(kShadowSprite);
    jSprite* lookChange = GetGUISprite(kLookChangeSprite);
    jSprite* miniIcon = Resource(u"miniicon.spr");
};

void Count(const _ITEM_INFO& it, int x, int y, int fontSlot) {
    const int count = ItemCount(it);
    if (count <= 1 || !g_pFontManager) return;
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", count);
    const std::u16string text(narrow, narrow + std::char_traits<char>::length(narrow));
    if (fontSlot > 0) SelectGuiFontSlot(fontSlot);
    g_pFontManager->DrawText(x, y, text.c_str(), 0x10001u, 0.54f, kWhite, 255, 0xFF000000u);
}

void StateMark(const CellArt& art, const _ITEM_INFO& it, int x, int y) {
    if (!art.miniIcon) return;
    const int flag = ItemStateFlag(it);
    if (flag == 1) art.miniIcon->Draw(26, x + 23, y + 23);
    else if (flag == 2) art.miniIcon->Draw(29, x + 23, y + 23);
}

void RenderStorage(CGUIInvenListBox& g, int ox, int oy) {
    int tab = -1;
    for (int t = 0; t < 4 && tab < 0; ++t)
        if (IsRadioChecked(g.m_pDialog, 24001 + t)) tab = t;
    if (tab < 0) return;
    const CellArt art;
    for (int i = 0; i < kStorageCells; ++i) {
        const _ITEM_INFO& it = g_bSecondStorage ? g_aSecondStorage[tab][i] : g_MyInfoState.m_aStorage[tab][i];
        if (it.nItemID <= 0) continue;
        jSprite* icon = GetItemIconSprite(it.nItemID);
        if (!icon) continue;
        const int x = ox + (i % g.m_nColumns) * g.m_nCellWidth, y = oy + (i / g.m_nColumns) * g.m_nCellHeight;
        const int cx = x + g.m_nCellWidth / 2, cy = y + g.m_nCellHeight / 2;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        const bool held = g_HeldItem.nItemID > 0 && g_HeldItem.nPage == tab + 6 && g_HeldItem.nSlot == i;
        icon->DrawCenterEx(0, cx, cy, 1, held ? kHeldScale : 1.0f, 0.0f, held ? kHeld : kWhite, 0.0f, 0.0f);
        StateMark(art, it, x, y);
        Count(it, x + 2, y + 1, 0);
        if (art.lookChange && it.LookID() > 0) art.lookChange->Draw(0, x + 23, y + 23);
    }
    // A tab that is not (or no longer) open is veiled; the first tab always is open.
    if (tab > 0 && g_anStorageTabExpiry[tab] == 0)
        g_sprFill.DrawStretch(0, g.m_pDialog->m_x + 8, g.m_pDialog->m_y + 47, 188, 300, 1, kClosedTab);
}

void RenderTradeSide(CGUIInvenListBox& g, int ox, int oy) {
    const bool own = g.m_nID == 25005;
    const _ITEM_INFO* list = own ? g_MyInfoState.m_aItemListA : g_MyInfoState.m_aItemListB;
    SelectGuiFontSlot(1);
    const CellArt art;
    for (int i = 0; i < kTradeCells; ++i) {
        const _ITEM_INFO& it = list[i];
        if (it.nItemID <= 0) continue;
        jSprite* icon = GetItemIconSprite(it.nItemID);
        if (!icon) continue;
        const int x = ox + (i % g.m_nColumns) * g.m_nCellWidth, y = oy + (i / g.m_nColumns) * g.m_nCellHeight;
        const int cx = x + g.m_nCellWidth / 2, cy = y + g.m_nCellHeight / 2;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
        if (ItemNoMove(it) && art.miniIcon) art.miniIcon->DrawCenter(16, cx, cy);
        StateMark(art, it, x, y);
        if (art.lookChange && it.LookID() > 0) art.lookChange->Draw(0, x + 23, y + 23);
        Count(it, x + 1, y + 1, 7);
        SelectGuiFontSlot(1);
    }
    // A side that has confirmed its offer is veiled, each side by its own state.
    const uint8_t state = g_MyInfoState.m_abyModeFlag[own ? 0 : 1];
    if (state >= 2) g_sprFill.DrawStretch(0, ox, oy, 108, 145, 1, own ? kOwnVeil : kPartnerVeil);
    SelectGuiFontSlot(0);
}

void RenderBoxContent(CGUIInvenListBox& g, int ox, int oy) {
    if (!g.m_pDialog->m_bVisible || g.m_nColumns <= 0) return;
    const int pos = g.m_ScrollBar.GetTrackPos();
    const int first = g.GetFirstVisibleCell();
    const int last = (pos + g.m_nRows) * g.m_nColumns;
    const CellArt art;
    jSprite* select = Resource(u"selectboxcho.spr");
    const int pitchX = g.m_nCellWidth + 4, pitchY = g.m_nCellHeight + 4;
    for (int i = first < 0 ? 0 : first; i < last && i < kBoxContentEntries; ++i) {
        const int32_t id = g_anBoxContentPending[i];
        if (id <= 0) continue;
        jSprite* icon = GetItemIconSprite(id);
        if (!icon) continue;
        const int row = i / g.m_nColumns - (pos > 0 ? pos : 0);
        const int x = ox + (i % g.m_nColumns) * pitchX, y = oy + row * pitchY;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        icon->DrawCenterEx(0, x + g.m_nCellWidth / 2, y + g.m_nCellHeight / 2, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
        if (g.m_nSelected == i && select) select->DrawStretch(0, x, y, 37, 37, 1, kWhite);
    }
}

}  // namespace inven_grid_lists

bool RenderInvenGridList(CGUIInvenListBox& grid) {
    using namespace inven_grid_lists;
    if (grid.m_nID != 24005 && grid.m_nID != 25005 && grid.m_nID != 25006 && grid.m_nID != 50527) return false;
    if (!grid.m_pDialog || grid.m_nColumns <= 0) return true;
    const int ox = grid.m_pDialog->m_x + grid.m_x, oy = grid.m_pDialog->m_y + grid.m_y;
    switch (grid.m_nID) {
    case 24005: RenderStorage(grid, ox, oy); break;
    case 25005:
    case 25006: RenderTradeSide(grid, ox, oy); break;
    default: RenderBoxContent(grid, ox, oy); break;
    }
    return true;
}
