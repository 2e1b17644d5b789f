// The grid's drawing: the common frame of every grid and the inventory's own cells (icon,
// shadow, marks, counts, highlights and the greying of what an open service window refuses).
#include "gui/CGUIInvenListBox.h"

#include <cstdio>

#include "core/ItemRef.h"
#include "game/StateRecords.h"
#include "protocol/PersonalShopMessages.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "scenes/MyResource.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridCommon.h"
#include "ui/InvenGridLists.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/WindowModeItems.h"

namespace {

constexpr uint32_t kWhiteInvenListBoxRender = 0xFFFFFFFFu, kRefused = 0xFF5A5A5Au, kTermPage1 = 0xFF646464u, kTerm = 0xFF969696u,
                   kTermSpecial = 0xFF323232u, kHeld = 0xC8FFFFFFu, kOffered = 0x7FFFFFFFu;
constexpr float kHeldScale = 1.35f;
// Entry 0 belongs to tier 1. The top byte is left zero because Pulse fills it in.
constexpr uint32_t kTierColours[5] = {0x8BC44D, 0x1346DB, 0x8333BF, 0xE85E12, 0xE91F1F};
enum : int { kShadowSprite = 262, kSelectSprite = 279, kLookChangeSprite = 886 };

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// Puts the current glow value in the top byte: a pulse of 0x80 turns 0x8BC44D into 0x808BC44D, so
// the tier colour brightens and fades with the shared counter.
uint32_t Pulse(uint32_t rgb) { return (static_cast<uint32_t>(g_sItemGlowPulse & 0xFF) << 24) | rgb; }

bool InInvenListBoxRender(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The same five windows make OnButtonPress judge an item by window mode. The two lists must stay
// equal, or the greying of a cell would no longer match what a press on it does.
bool ServiceWindowOpen() {
    using inven::Visible;
    return Visible(800000) || Visible(70385) || Visible(70928) || Visible(71687) || Visible(75041);
}

// The list ends at the first entry whose page and slot are both negative, so used entries must be
// packed at the front; one after such a gap would not be found.
bool IsReferenced(const REC_CELL16 (&refs)[12], int page, int index) {
    for (const REC_CELL16& r : refs) {
        if (r.sPage < 0 && r.sSlot < 0) break;
        if (r.sPage == page && r.sSlot == index) return true;
    }
    return false;
}

// The icon's colour and scale and the backgrounds its page rule adds (drawn after the icon).
struct IconLook {
    uint32_t colour = kWhiteInvenListBoxRender;
    float scale = 1.0f;
    uint32_t background = 0;  // 0: none; a 34 x 34 rectangle centred on the cell
};

// The cases are tried from strongest to weakest: the held item, an open service window, the 24000
// window, then the page's own rule. An early return also leaves out the tier background, so a held
// or greyed item has none.
IconLook LookOf(const _ITEM_INFO& it, int32_t id, int page, int index) {
    IconLook look;
    if (g_HeldItem.nItemID > 0 && g_HeldItem.nPage == page && g_HeldItem.nSlot == index) {
        look.colour = kHeld;
        look.scale = kHeldScale;
        return look;
    }
    if (ServiceWindowOpen()) {
        look.colour = IsItemUsableInWindowMode(id, index, page) ? kWhiteInvenListBoxRender : kRefused;
        return look;
    }
    // Unlike the service window case, this one returns only for a refused item; a usable item goes
    // on to the page rules and keeps its term colour.
    if (inven::Visible(24000) && inven::Visible(11000) && !IsItemUsableInWindowMode(id, index, page)) {
        look.colour = kRefused;
        return look;
    }
    const bool term = ItemLockState(it) >= 1;
    switch (page) {
    case 1:
        look.colour = term ? (InInvenListBoxRender(id, 7410000, 7419999) ? kTermSpecial : kTermPage1) : kWhiteInvenListBoxRender;
        // The glow needs a state flag below 1 and a tier from 1 to 5; tier 3 takes entry 2 of the
        // table. Other tiers leave the background at 0, which Render treats as none.
        if (ItemStateFlag(it) < 1) {
            const int tier = ItemTier(it);
            if (tier >= 1 && tier <= 5) look.background = Pulse(kTierColours[tier - 1]);
        }
        break;
    case 3: look.colour = term ? kTermSpecial : kWhiteInvenListBoxRender; break;
    default: look.colour = term ? kTerm : kWhiteInvenListBoxRender; break;
    }
    return look;
}

void DrawCount(const _ITEM_INFO& it, int x, int y) {
    const int count = ItemCount(it);
    // A single item shows no number. The longest int has 11 characters, so both 16-character
    // buffers hold it with its terminator.
    if (count <= 1 || !g_pFontManager) return;
    char16_t text[16];
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", count);
    int n = 0;
    for (; narrow[n]; ++n) text[n] = static_cast<char16_t>(narrow[n]);
    text[n] = 0;
    SelectGuiFontSlot(7);
    g_pFontManager->DrawText(x + 1, y + 1, text, 0x10001u, 0.54f, kWhiteInvenListBoxRender, 255, 0xFF000000u);
    // Slot 7 was selected for the number alone, so slot 1 is put back for the text drawn next.
    SelectGuiFontSlot(1);
}

}  // namespace

void CGUIInvenListBox::Render() {
    if (!m_bVisible) return;
    if (!g_bInvenPageSizeSet) {
        if (m_nCellHeight != 0) m_ScrollBar.SetPageSize(RectHeight(m_rcBoundingBox) / m_nCellHeight);
        g_bInvenPageSizeSet = true;
    }
    if (m_nID == 11007) RenderInventory();
    // The storage, trade and list grids draw from their windows' lists.
    else RenderInvenGridList(*this);
    // The bar comes after the cells and is left out when its thumb or its own height is too small
    // to show.
    if (RectHeight(m_ScrollBar.m_rcThumb) > 7 && m_ScrollBar.m_height > 35) m_ScrollBar.Render();
}

void CGUIInvenListBox::RenderInventory() {
    if (!m_pDialog || m_nColumns <= 0 || m_nRows <= 0) return;
    const int tab = GetTabIndex();
    const int extra = GetUsableExtraRows(tab);
    const int pos = m_ScrollBar.GetTrackPos();
    // This runs before the return for a missing tab, so that the control is hidden then too. With
    // 2 extra rows it appears from scroll position 3, and with all 8 it stays hidden.
    if (CGUIDialog* inventory = FindGameDialog(11000))
        if (CGUIControl* extend = inventory->FindControl(11048))
            extend->m_bVisible = tab >= 0 && pos > extra && extra < kMaxTabExtraRows;
    if (tab < 0) return;
    const int page = tab + 1;
    const int first = GetFirstVisibleCell();
    // A grid of 4 rows of 6 with 2 extra rows has 36 cells; with 8 extra rows it has 72, a full
    // page. Scrolled to row 2, it draws cells 12 to 35.
    const int capacity = m_nColumns * (m_nRows + extra);
    const int last = first + m_nRows * m_nColumns;
    // One frame's copy of the page drawn; the records outside the page's 72 are never read.
    _ITEM_INFO cells[MyInfoState::kInvenSlots];
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i) g_MyInfoState.GetItem(&cells[i], page, i);
    jSprite* shadow = GetGUISprite(kShadowSprite);
    jSprite* select = GetGUISprite(kSelectSprite);
    jSprite* lookChange = GetGUISprite(kLookChangeSprite);
    jSprite* miniIcon = Resource(u"miniicon.spr");
    const int ox = m_pDialog->m_x + m_x, oy = m_pDialog->m_y + m_y;
    // The shift follows the same condition as GetFirstVisibleCell, which puts the first visible
    // cell on the top row: cell 12 at position 2 with 6 columns gives row 12 / 6 - 2 = 0.
    const int rowShift = pos * m_nCellHeight > 0 ? pos : 0;
    auto cellX = [&](int i) { return ox + (i % m_nColumns) * m_nCellWidth; };
    auto cellY = [&](int i) { return oy + (i / m_nColumns - rowShift) * m_nCellHeight; };
    for (int i = first; i < last && i < capacity && i < MyInfoState::kInvenSlots; ++i) {
        const _ITEM_INFO& it = cells[i];
        if (it.nItemID <= 0) continue;
        int32_t shown = it.nItemID;
        // Page 5 keeps three values for each cell, and a positive first one replaces the icon. The
        // colour and usability checks below still go by the item's own id.
        if (page == 5 && g_MyInfoState.m_anPageValue[i * 3] >= 1) shown = g_MyInfoState.m_anPageValue[i * 3];
        jSprite* icon = GetItemIconSprite(shown);
        // Without an icon the cell gets no shadow, count or marks either.
        if (!icon) continue;
        const int x = cellX(i), y = cellY(i);
        const int cx = x + m_nCellWidth / 2, cy = y + m_nCellHeight / 2;
        // Drawn before the icon, so the frame lies beneath it; the order of the draw calls in this
        // loop is the stacking order.
        if (page == 5 && i == g_MyInfoState.m_nSummonedPetCell && select) select->Draw(0, x, y);
        if (shadow) shadow->Draw(0, x + 5, y + 30);
        const IconLook look = LookOf(it, it.nItemID, page, i);
        // Drawing from the centre lets the enlarged held icon grow evenly on all sides of its
        // cell.
        icon->DrawCenterEx(0, cx, cy, 1, look.scale, 0.0f, look.colour, 0.0f, 0.0f);
        if (look.background) g_sprFill.DrawStretchCenter(0, cx, cy, 34, 34, 1, look.background);
        if (ItemNoMove(it) && miniIcon) miniIcon->DrawCenterEx(16, cx, cy, 1, look.scale, 0.0f, kWhiteInvenListBoxRender, 0.0f, 0.0f);
        if (page >= 3) DrawCount(it, x, y);
        if (miniIcon) {
            const int flag = ItemStateFlag(it);
            if (flag == 1) miniIcon->Draw(26, x + 23, y + 23);
            else if (flag == 2) miniIcon->Draw(29, x + 23, y + 23);
        }
        // Cells already offered in a trade or listed in the open own stall get a half-transparent
        // cover over the icon and its marks.
        if ((g_MyInfoState.GetTradeState() > 0 && IsReferenced(g_MyInfoState.m_aswSlotPairA, page, i)) ||
            (IsOwnStallOpen() && IsReferenced(g_MyInfoState.m_aShopSourceCell, page, i)))
            g_sprFill.DrawStretch(0, x, y, 35, 35, 1, kOffered);
        if (page == 1 && lookChange && it.LookID() > 0) lookChange->Draw(0, x + 23, y + 23);
    }
    // The worn pet's cell is framed after the loop because the loop skips cells without an item,
    // and this one may be empty.
    if (page == 5 && g_MyInfoState.m_aEquip[10].nItemID > 0 && select) {
        const int i = g_MyInfoState.m_nWornPetCell;
        if (i >= first && i < last && i < capacity) select->Draw(0, cellX(i), cellY(i));
    }
}
