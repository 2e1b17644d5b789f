/*
 * Draws the contents of eight list grids that share one control class, among them storage, both
 * trade sides, a select box, a shop list and a paged window. RenderInvenGridList picks the drawer
 * by the control's id and hands it the screen origin; the drawer reads its records from global
 * state and paints cell by cell. The order of the draw calls is the layering, so moving one
 * changes what covers what. The item records are only read, but the selected font slot is shared
 * state that some drawers change.
 */
#include "ui/InvenGridLists.h"
#include "features/MonsterDictionary.h"

#include <cstdio>
#include <string>

#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "data/CItemManager.h"
#include "features/CItemPagesWindow.h"
#include "features/CItemProperty.h"
#include "features/CTenEntryWindow.h"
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
#include "ui/GameListRecords.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseTrade.h"
#include "ui/ItemSelectEntries.h"
#include "ui/SlotRender.h"
#include "ui/StaticRenderState.h"
#include "data/ItemServiceRecords.h"

namespace inven_grid_lists {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kHeld = 0xC8FFFFFFu, kClosedTab = 0xAA141414u;
constexpr uint32_t kOwnVeil = 0x7FFFFFFFu, kPartnerVeil = 0x80FFFFFFu;
constexpr float kHeldScale = 1.35f;
enum : int { kShadowSprite = 262, kSelectSprite = 279, kRareSprite = 298, kBoxSelectSprite = 784, kLookChangeSprite = 886, kLookSelectSprite = 887 };
constexpr int kStorageCells = 40, kTradeCells = 12;

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// The sprites every grid cell may use, looked up once per frame.
struct CellArt {
    // These initialisers run each time a drawer constructs its CellArt, so the pointers serve one
    // call and are not kept. A sprite may be null, which is why each use tests it first.
    jSprite* shadow = GetGUISprite(kShadowSprite);
    jSprite* lookChange = GetGUISprite(kLookChangeSprite);
    jSprite* miniIcon = Resource(u"miniicon.spr");
    jSprite* rare = GetGUISprite(kRareSprite);
    jSprite* property = g_pItemProperty ? g_pItemProperty->m_pSprite : nullptr;
};

// The low byte of the shared pulse becomes the alpha: a pulse of 0x80 over 0xFF0000 gives
// 0x80FF0000. The colour passed in must leave its top byte clear, since the two are joined with
// OR.
uint32_t Pulse(uint32_t rgb) { return (static_cast<uint32_t>(g_sItemGlowPulse & 0xFF) << 24) | rgb; }
bool InGrid(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The owned monster piece and the full catalyst glow over their icons, as in the inventory.
void PieceOrCatalystBox(const _ITEM_INFO& it, int cx, int cy) {
    const int32_t id = it.nItemID;
    if (InGrid(id, 1100000, 1199999) && g_ItemManager.FindItem1100000(id)) {
        if (g_MonsterDictionary.HasPiece(id)) g_sprFill.DrawStretchCenter(0, cx, cy, 34, 34, 1, Pulse(0xFF0000u));
    } else if (InGrid(id, 8510000, 8609999) && g_ItemManager.FindItem8510000(id)) {
        // A maximum of 0 or less counts as not full: there is nothing to divide by.
        const std::optional<int32_t> max = GetCatalystMaxPoints(id);
        // The share is taken in percent and must exceed 99: with a maximum of 200, 198 points give
        // 99 and no glow, while 200 points give 100 and the glow.
        if (max && *max > 0 && ItemPoints(it) * 100 / *max > 99) g_sprFill.DrawStretchCenter(0, cx, cy, 34, 34, 1, Pulse(0xFF96FFu));
    }
}

void PropertyMark(const CellArt& art, const _ITEM_INFO& it, int x, int y) {
    const int kind = ItemAttrKind(it);
    // Kinds count from 1 and sprite frames from 0, so kind 3 draws frame 2. Kind 0 has to be
    // refused, or the frame would be -1. A kind without a level draws nothing.
    if (art.property && kind != 0 && ItemAttrLevel(it) != 0) art.property->Draw(kind - 1, x, y);
}

void MiniMark(const CellArt& art, int frame, int x, int y) {
    if (art.miniIcon && frame >= 0) art.miniIcon->Draw(frame, x, y);
}

// A trade offer names what its items may not do next; the order differs from the inventory's.
// The select box's entries carry their mark ready-made: a mark value, or below 1 a state kind.
int SelectBoxMark(const _ITEM_INFO& it) {
    const int32_t mark = it.nState4;
    if (mark == 1) return 26;
    if (mark == 2) return 15;
    // Any other positive mark shows nothing and does not fall back to the state: mark 5 gives -1
    // even with state 1. Only 0 and below reach the switch.
    if (mark >= 1) return -1;
    switch (ItemStateFlag(it)) {
    case 1: return 29;
    case 2: return 28;
    case 3:
    case 4: return 15;
    case 5: return 30;
    case 6: return 32;
    case 7: return 33;
    default: return -1;
    }
}

// The first match wins, so the order of the tests is the rule. Kind 1 shows 26 whatever else
// holds, and a kind 2 item with stack 2 that gets past the tests before them shows 28, not 29.
int TradeClassMark(const _ITEM_INFO& it) {
    const int32_t id = it.nItemID;
    const int kind = ItemStateFlag(it), stack = g_ItemManager.GetClassValueKind(id);
    if (kind == 1) return 26;
    // Groups other than 3 and 5 do not end the search: the item goes on to the tests below and may
    // still get a mark there.
    if (itemuse::NoTransfer(id)) {
        const int group = g_ItemManager.GetClassGroup(id);
        if (group == 3) return 15;
        if (group == 5) return 30;
    }
    if (itemuse::NotRenamable(id)) return 32;
    if (itemuse::NotStorable(id)) return 33;
    if (stack == 2) return 28;
    if (kind == 2) return 29;
    if (stack == 1) return 14;
    return -1;
}



// Draws a number only for counts of two or more. A fontSlot above 0 is selected and stays selected
// afterwards, so the caller has to restore its own; 0 draws with the slot already active.
void Count(const _ITEM_INFO& it, int x, int y, int fontSlot, float scale = 0.54f) {
    const int count = ItemCount(it);
    if (count <= 1 || !g_pFontManager) return;
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", count);
    const std::u16string text(narrow, narrow + std::char_traits<char>::length(narrow));
    if (fontSlot > 0) SelectGuiFontSlot(fontSlot);
    g_pFontManager->DrawText(x, y, text.c_str(), 0x10001u, scale, kWhite, 255, 0xFF000000u);
}

void RenderStorage(CGUIInvenListBox& g, int ox, int oy) {
    // The first checked tab of the four is taken; with none checked no page is known and nothing
    // is drawn.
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
        // Storage tabs are pages 6 to 9 in the held and hover records, following the player's own
        // pages 0 to 5, so tab 2 is page 8. Page and slot both have to match, or the same slot on
        // another tab would be enlarged too.
        const bool held = g_HeldItem.nItemID > 0 && g_HeldItem.nPage == tab + 6 && g_HeldItem.nSlot == i;
        icon->DrawCenterEx(0, cx, cy, 1, held ? kHeldScale : 1.0f, 0.0f, held ? kHeld : kWhite, 0.0f, 0.0f);
        if (!held) PieceOrCatalystBox(it, cx, cy);
        MiniMark(art, slotdraw::ClassMarkFrame(it, false), x + 23, y + 23);
        PropertyMark(art, it, x + 2, y + 2);
        Count(it, x + 2, y + 1, 0);
        if (g_HoverInfo.nKind == tab + 6 && g_HoverInfo.nIndex == i && g_HoverInfo.nOwnerID == 24000)
            slotdraw::DrawSocketMark(it.anState10[0], cx, cy);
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
        PieceOrCatalystBox(it, cx, cy);
        if (ItemNoMove(it) && art.miniIcon) art.miniIcon->DrawCenter(16, cx, cy);
        MiniMark(art, TradeClassMark(it), x + 23, y + 23);
        if (art.lookChange && it.LookID() > 0) art.lookChange->Draw(0, x + 23, y + 23);
        if (art.rare && ItemRare(it)) art.rare->Draw(0, x, y);
        PropertyMark(art, it, x, y);
        Count(it, x + 1, y + 1, 7);
        // Count selects slot 7 for a stack but returns early for a single item, so slot 1 is
        // selected again whichever way it went.
        SelectGuiFontSlot(1);
        // The mask turns a mouse-over of -1 into 255, which the test for at most 11 then rejects;
        // cell 5 stays 5.
        const int over = g.m_nMouseOver & 0xFF;
        if (over <= 11 && over == i && g_HoverInfo.nOwnerID == g.m_nID) slotdraw::DrawSocketMark(it.anState10[0], cx, cy);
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
    // With scroll position 2, 4 rows and 5 columns this is 30, one past the last visible cell. The
    // loop also stops at kItemSelectEntries, because the visible area may reach beyond the
    // entries.
    const int last = (pos + g.m_nRows) * g.m_nColumns;
    const CellArt art;
    jSprite* select = Resource(u"selectboxcho.spr");
    const int pitchX = g.m_nCellWidth + 4, pitchY = g.m_nCellHeight + 4;
    for (int i = first < 0 ? 0 : first; i < last && i < kItemSelectEntries; ++i) {
        const _ITEM_INFO& it = g_aItemSelectEntries[i];
        if (it.nItemID <= 0) continue;
        jSprite* icon = GetItemIconSprite(it.nItemID);
        if (!icon) continue;
        // Rows scrolled off the top are taken away: cell 12 in 5 columns at position 2 is drawn in
        // row 0.
        const int row = i / g.m_nColumns - (pos > 0 ? pos : 0);
        const int x = ox + (i % g.m_nColumns) * pitchX, y = oy + row * pitchY;
        const int cx = x + g.m_nCellWidth / 2, cy = y + g.m_nCellHeight / 2;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
        if (ItemNoMove(it) && art.miniIcon) art.miniIcon->DrawCenter(16, cx, cy);
        MiniMark(art, SelectBoxMark(it), x + 23, y + 23);
        if (g.m_nSelected == i && select) select->DrawStretch(0, x, y, 37, 37, 1, kWhite);
        Count(it, x + 1, y + 1, 0, 1.0f);
    }
}

// Dialog 70563's ten entries stand at fixed centre points.
void RenderGiftEntries(CGUIInvenListBox& g, int ox, int oy) {
    CTenEntryWindow* w = &g_TenEntryWindow;
    static constexpr int kX[5] = {18, 59, 100, 141, 182};
    jSprite* select = GetGUISprite(kSelectSprite);
    jSprite* miniIcon = Resource(u"miniicon.spr");
    for (int i = 0; i < CTenEntryWindow::kEntries; ++i) {
        jSprite* icon = w->anItemID[i] > 0 ? GetItemIconSprite(w->anItemID[i]) : nullptr;
        if (!icon) continue;
        // Entries 0 to 4 form the upper row and the rest the lower one: entry 7 uses kX[2], so its
        // centre lies 100 across and 55 down.
        const int px = ox + kX[i % 5], py = oy + (i < 5 ? 16 : 55);
        // Drawn before the icon, so it lies behind it. An entry without an icon shows no
        // selection, as the loop has already moved on.
        if (g.m_nSelected == i && select) select->DrawCenter(0, px, py);
        icon->DrawCenterEx(0, px, py, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
        if (w->asCount[i] > 1 && g_pFontManager) {
            SelectGuiFontSlot(1);
            const std::string n = std::to_string(w->asCount[i]);
            const std::u16string text(n.begin(), n.end());
            g_pFontManager->DrawText(px - 16, py - 16, text.c_str(), 0x10001u, 0.54f, kWhite, 255, 0xFF000000u);
            SelectGuiFontSlot(0);
        }
        if (w->abyFlag[i] && miniIcon) miniIcon->Draw(16, px - 16, py - 16);
        if (g_HoverInfo.nIndex == i && g_HoverInfo.nOwnerID == 70563 && w->anSocket[i] > 0)
            slotdraw::DrawSocketMark(w->anSocket[i], px, py);
    }
    if (g_pFontManager) g_pFontManager->Flush();
    const int over = g.m_nMouseOver;
    if (PtInRect(g.m_rcSelection, g_nMouseX, g_nMouseY) && over != -1 && over >= 0 && over < CTenEntryWindow::kEntries)
        w->ShowTooltip(w->anEntryValue[over], over);
}

// The preview window's ids, scrolled by rows.
void RenderPreviewList(CGUIInvenListBox& g, int ox, int oy) {
    const int count = g_nPreviewGridCount < 64 ? g_nPreviewGridCount : 64;
    if (count <= 0) return;
    SelectGuiFontSlot(1);
    const CellArt art;
    jSprite* select = GetGUISprite(kLookSelectSprite);
    const int pos = g.m_ScrollBar.GetTrackPos();
    const int first = g.GetFirstVisibleCell() < 0 ? 0 : g.GetFirstVisibleCell();
    const int last = first + g.m_nRows * g.m_nColumns;
    for (int i = first; i < last && i < count; ++i) {
        const int x = ox + (i % g.m_nColumns) * g.m_nCellWidth, y = oy + (i / g.m_nColumns - pos) * g.m_nCellHeight;
        const int cx = x + g.m_nCellWidth / 2, cy = y + g.m_nCellHeight / 2;
        // Unlike in the gift entries, the mark comes before the icon lookup, so a selected cell
        // without an icon is still marked.
        if (g.m_nSelected == i && select) select->DrawCenter(0, cx, cy);
        const int32_t id = g_anPreviewGridIds[i];
        jSprite* icon = id > 0 ? GetItemIconSprite(id) : nullptr;
        if (!icon) continue;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
    }
}

// Dialog 71605's records; the two shop families draw only the items their tables know.
void RenderShopList(CGUIInvenListBox& g, int ox, int oy) {
    SelectGuiFontSlot(1);
    constexpr int kRecords = static_cast<int>(sizeof g_a71605List / sizeof g_a71605List[0]);
    const int count = g_n71605Count < kRecords ? g_n71605Count : kRecords;
    const CellArt art;
    jSprite* select = GetGUISprite(kLookSelectSprite);
    const int pos = g.m_ScrollBar.GetTrackPos();
    const int first = g.GetFirstVisibleCell() < 0 ? 0 : g.GetFirstVisibleCell();
    const int last = (pos + g.m_nRows) * g.m_nColumns;
    const int sel = g.m_nSelected;
    // The mark follows the value stored in the selected record, not the record's index: if record
    // 3 is selected and holds 7, cell 7 is marked. Without a valid selection the -1 matches no
    // cell.
    const int selectedCell = sel >= 0 && sel < count ? ItemValue(g_a71605List[sel]) : -1;
    for (int i = first; i < last && i < count; ++i) {
        const int32_t id = g_a71605List[i].nItemID;
        if (id <= 0) continue;
        // Ids in these two ranges need a table record; ids outside both pass the tests and depend
        // only on having an icon sprite.
        if (InGrid(id, 9110000, 9209999) && !g_ItemManager.FindItem9110000(id)) continue;
        if (InGrid(id, 9010000, 9109999) && !g_ItemManager.FindItem9010000(id)) continue;
        jSprite* icon = GetItemIconSprite(id);
        if (!icon) continue;
        const int x = ox + 3 + (i % g.m_nColumns) * g.m_nCellWidth, y = oy + (i / g.m_nColumns - pos) * g.m_nCellHeight;
        const int cx = x + g.m_nCellWidth / 2, cy = y + g.m_nCellHeight / 2;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
        if (selectedCell == i && select) select->DrawCenter(0, cx, cy);
    }
}

// Dialog 100001's page: all 72 cells, whatever the control's height.
void RenderPagedGrid(CGUIInvenListBox& g, int ox, int oy) {
    const CItemPagesWindow* w = g_pItemPagesWindow;
    if (!w) return;
    int page = 0;
    // The radio button of page 1 is 100003. Pages count from 1 so that 0 can mean none checked,
    // and aPages is therefore indexed with page - 1.
    for (int p = 1; p <= CItemPagesWindow::kPages && page == 0; ++p)
        if (IsRadioChecked(g.m_pDialog, 100002 + p)) page = p;
    if (page == 0) return;
    const CellArt art;
    for (int i = 0; i < CItemPagesWindow::kCells; ++i) {
        const _ITEM_INFO& it = w->aPages[page - 1][i];
        jSprite* icon = it.nItemID > 0 ? GetItemIconSprite(it.nItemID) : nullptr;
        if (!icon) continue;
        const int x = ox + (i % g.m_nColumns) * g.m_nCellWidth, y = oy + (i / g.m_nColumns) * g.m_nCellHeight;
        if (art.shadow) art.shadow->Draw(0, x + 5, y + 30);
        // byHeldPage is compared with the page counted from 1, but byHeldSlot with the cell
        // counted from 0.
        const bool held = w->nHeldID > 0 && w->byHeldPage == page && w->byHeldSlot == i;
        icon->DrawCenterEx(0, x + g.m_nCellWidth / 2, y + g.m_nCellHeight / 2, 1, held ? kHeldScale : 1.0f, 0.0f,
                           held ? kHeld : kWhite, 0.0f, 0.0f);
    }
}

}  // namespace inven_grid_lists

bool RenderInvenGridList(CGUIInvenListBox& grid) {
    using namespace inven_grid_lists;
    // True tells the caller that the id is handled here, not that something was drawn. A new id
    // has to be added both here and in the switch below, where default would otherwise send it to
    // the paged grid.
    switch (grid.m_nID) {
    case 24005: case 25005: case 25006: case 50527: case 70564: case 70931: case 71612: case 100002: break;
    default: return false;
    }
    // The drawers divide by the column count and use the dialog's position and buttons, so both
    // are checked once before any of them runs.
    if (!grid.m_pDialog || grid.m_nColumns <= 0) return true;
    const int ox = grid.m_pDialog->m_x + grid.m_x, oy = grid.m_pDialog->m_y + grid.m_y;
    switch (grid.m_nID) {
    case 24005: RenderStorage(grid, ox, oy); break;
    case 25005:
    case 25006: RenderTradeSide(grid, ox, oy); break;
    case 50527: RenderBoxContent(grid, ox, oy); break;
    case 70564: RenderGiftEntries(grid, ox, oy); break;
    case 70931: RenderPreviewList(grid, ox, oy); break;
    case 71612: RenderShopList(grid, ox, oy); break;
    default: RenderPagedGrid(grid, ox, oy); break;
    }
    return true;
}
