/*
 * Draws the personal shop's two lists, row by row, from the state the mouse code leaves behind.
 * Each row is painted in layers: highlight or veil, icon, tints, texts, then small marks. Where
 * quantity, price and bound state come from depends on the list and on the shop window's mode:
 * list 15003 in mode 0 reads the row's own fields and the inventory, the other cases read the item
 * record stored in the row. The hover info and the held selection are globals that are only read
 * here.
 */
#include <string>

#include "core/ItemMarkIndex.h"
#include "features/MonsterDictionary.h"
#include "media/text/FontSlots.h"
#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/GameListRecords.h"
#include "ui/InvenGridState.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "gui/GuiEvents.h"

namespace {
constexpr uint32_t kWhiteListBoxPShopRender = 0xFFFFFFFFu, kOutlineListBoxPShopRender = 0xFF000000u;

std::u16string NumListBoxPShopRender(long long v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}
// The text ends at the given edge: with right 159 and a width of 20 it starts at 139.
void RightText(int right, int y, const std::u16string& t, uint32_t flags, uint32_t colour) {
    if (!g_pFontManager) return;
    g_pFontManager->DrawText(right - g_pFontManager->GetTextWidth(t.c_str()), y, t.c_str(), flags, 1.0f, colour, 255,
                             kOutlineListBoxPShopRender);
}
// Looks the item up at drawing time, so a mode 0 row follows the present state of the inventory
// and not a copy made when the row was added.
bool BoundInInventory(int page, int slot) {
    _ITEM_INFO rec;
    g_MyInfoState.GetItem(&rec, page, slot);
    return rec.nItemID > 0 && rec.TradeState() == 2;
}
}  // namespace

void CGUIListBoxPShop::Render() {
    if (!m_bVisible) return;
    if (m_Items.GetSize() > 0) {
        FitPageOnce(g_bPShopPageFitted);
        VisitRows([this](int i, const RECT& r) { return DrawRow(i, r); });
        // Flushed after the last row and before the scroll bar, so the row texts are out when the
        // bar is drawn.
        if (g_pFontManager) g_pFontManager->Flush();
    }
    RenderScrollBar();
}

bool CGUIListBoxPShop::DrawRow(int index, const RECT& r) {
    const PShopItem& row = *m_Items.GetAt(index);
    const PShopItemInfo& it = row.Item;
    const int x = r.left, y = r.top;
    CGUIDialog* shop = FindGameDialog(kPShopWindow);
    // A missing shop window counts as mode 0, but list 15003 then draws nothing because of the
    // test below.
    const bool mode1 = shop && shop->m_nUserValue == 1;
    const bool second = m_nID == 15004;
    if (!second && (m_nID != 15003 || it.nItemID < 0 || !shop || !shop->m_bVisible)) return false;
    // Comes before the test for an empty row, so a selected empty row of list 15004 still shows
    // its highlight, and before the icon, which lies on top.
    if (second && m_nSelected == index && g_GameListSprites.pPShopSelect) g_GameListSprites.pPShopSelect->Draw(0, x, y);
    if (second && it.nItemID <= 0) return true;
    jSprite* icon = GetItemIconSprite(it.nItemID);
    if (!icon) return !second && mode1;
    jSprite* white = g_GameListSprites.pWhite;

    bool veiled = false;
    if (!second && mode1) {
        // The same limits as in PressMode1, taken from the stored slot: slot 7 is veiled unless
        // the first check passes, slot 13 unless both do.
        veiled = (row.sSlot >= 6 && !g_MyInfoState.HasShopRowsItem12()) ||
                 (row.sSlot >= 12 && !g_MyInfoState.HasShopRowsItem15());
        if (veiled && white) white->DrawStretch(0, x + 2, y + 2, 35, 35, 1, 0x7FFFFFFFu);
        icon->DrawCenterEx(0, x + 20, veiled ? y + 21 : y + 20, 1, 1.0f, 0.0f, veiled ? 0x7FFFFFFFu : kWhiteListBoxPShopRender, 0.0f,
                           0.0f);
    } else {
        icon->DrawCenter(0, x + 20, y + 21);
    }
    // Must pick the same source as the price further down, or a row would show the quantity of one
    // record beside the price of another.
    const int quantity = !second && !mode1 ? row.nCount : it.sQuantity;
    if (!second && quantity > 0 && g_pFontManager) {
        SelectGuiFontSlot(2);
        g_pFontManager->DrawText(x + 3, y + 3, NumListBoxPShopRender(quantity).c_str(), 0x10001u, 0.54f, kWhiteListBoxPShopRender, 255, kOutlineListBoxPShopRender);
    }
    // Tints: a registered monster piece pulses red; a full-value item glows.
    if (white && g_MonsterDictionary.HasPiece(it.nItemID))
        white->DrawStretch(0, x + 3, y + 3, 34, 34, 1, (static_cast<uint32_t>(g_sItemGlowPulse & 0xFF) << 24) | 0xFF0000u);
    // The low byte of the pulse becomes the alpha: 0x80 gives 0x80FF96FF. An item that meets both
    // tests gets this tint over the red one.
    if (white && IsFullDurabilityItem(it.nItemID, it.sValue))
        white->DrawStretch(0, x + 3, y + 3, 34, 34, 1, (static_cast<uint32_t>(g_sItemGlowPulse & 0xFF) << 24) | 0xFF96FFu);

    const int64_t price = !second && !mode1 ? row.nPrice : it.nPrice;
    char16_t p[32];
    FormatThousands(price, p);
    // The signed 64-bit price is split again into the halves NewRow joined: 4294967301 gives low 5
    // and high 1.
    const uint32_t pc = GetPriceColour(static_cast<uint32_t>(price), static_cast<int32_t>(price >> 32));
    RightText(second ? x + 157 : x + 159, y + 6, NumListBoxPShopRender(quantity), second ? 0x10001u : 0x1u, kWhiteListBoxPShopRender);
    RightText(second ? x + 169 : (mode1 ? x + 168 : x + 169), y + 24, p, second ? 0x10001u : 0x1u, pc);
    if (!second && !mode1 && row.nCount == 0 && white) white->DrawStretch(0, x + 2, y + 2, 139, 35, 1, 0x96323232u);
    // PressMode1 stores tab and row as unsigned bytes. Read back as signed, 255 is -1 again, so a
    // selection without a valid tab or row matches nothing here.
    if (!second && mode1 && g_HeldSelection.nItemID > 0 && static_cast<int8_t>(g_HeldSelection.nPage) >= 0 &&
        static_cast<int8_t>(g_HeldSelection.nSlot) == index)
        icon->DrawCenterEx(0, x + 17, y + 17, 1, 1.35f, 0.0f, 0xC8FFFFFFu, 0.0f, 0.0f);

    // Marks.
    if (jSprite* lv = g_GameListSprites.pLevelMark) {
        if (it.abOption2[19] > 0) lv->Draw(0, x + 25, y + 27);
        // The grade counts from 1 and the pictures from 0, so grade 3 draws picture 2.
        if (it.abOption2[15] > 0 && it.abOption2[16]) lv->Draw(it.abOption2[15] - 1, x + 25, y + 27);
    }
    if (jSprite* fx = g_GameListSprites.pUIEffect) {
        if (it.byMark) fx->Draw(16, x + 25, y + 27);
        const int kind = g_ItemManager.GetItemKind(it.nItemID);
        const bool bound = !second && !mode1 ? BoundInInventory(row.sPage, row.sSlot) : it.sState == 2;
        // These three share one place and exclude each other: kind 2 hides the bound mark, and the
        // bound mark hides that of kind 1.
        if (kind == 2) fx->Draw(28, x + 25, y + 27);
        else if (bound) fx->Draw(29, x + 25, y + 27);
        else if (kind == 1) fx->Draw(14, x + 25, y + 27);
        if (g_HoverInfo.nOwnerID == kPShopWindow && g_HoverInfo.nIndex == index && it.anValue2[2] > 0)
            fx->Draw(GetItemMarkIndex(it.anValue2[2]), x + 20, y + 21);
        if (it.nCornerMark > 0) fx->Draw(0, x + 25, y + 27);
    }
    return true;
}
