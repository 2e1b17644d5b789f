#pragma once
// The personal shop's list box: rows of item slots where the player places inventory items
// with a price. Dropping a picked item on an empty row checks it and opens the price entry.
#include <cstddef>
#include <cstdint>

#include "gui/CGUIRowList.h"

#pragma pack(push, 1)
// The item instance a shop row holds (and the shop-row record the server sends).
struct PShopItemInfo {
    int32_t nItemID = 0;
    int16_t sValue = 0;     // durability-like value of items 8510000..8609999
    int16_t sQuantity = 0;  // quantity (mode 1 and list 15004)
    uint8_t abOption[11] = {};
    uint8_t byMark = 0;
    int64_t nPrice = 0;     // price (mode 1 and list 15004)
    int32_t anValue[4] = {-1, 0, 0, 0};
    uint8_t abOption2[20] = {};  // [15] enchant grade, [16] its flag, [19] option level
    int16_t sState = -1;         // 2 = bound
    int32_t anValue2[7] = {};    // [2] the mark value shown on hover
    char szName[20] = {};
    int32_t nCornerMark = 0;
};
#pragma pack(pop)
static_assert(sizeof(PShopItemInfo) == 118);
static_assert(offsetof(PShopItemInfo, nPrice) == 20 && offsetof(PShopItemInfo, sState) == 64);

struct PShopItem {
    int16_t sPage = -1;
    int16_t sSlot = -1;
    int32_t nCount = 0;
    int64_t nPrice = 0;
    uint8_t bClicked = 0;
    alignas(8) PShopItemInfo Item;
};

class CGUIListBoxPShop : public CGUIRowList<PShopItem> {
public:
    explicit CGUIListBoxPShop(CGUIDialog* dialog = nullptr);
    ~CGUIListBoxPShop() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void Render() override;

    int32_t AddItem(int page, int slot, uint32_t priceLow, int32_t priceHigh, int count, const PShopItemInfo* item);
    int32_t InsertShopItem(int row, const PShopItemInfo& record);
    int32_t InsertItem(int row, int page, int slot, uint32_t priceLow, int32_t priceHigh, int count,
                       const PShopItemInfo* item);
    int GetSelectedIndex(int previous) const { return previous < -1 ? -1 : m_nSelected; }

private:
    bool RowMove(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    bool RowPress(uint32_t msg, int x, int y) override;
    bool PressMode0(const PShopItem& row);
    bool PressMode1(int row, const PShopItem& item);
    bool OfferPickedItem();
    bool DrawRow(int index, const RECT& r);
};

// The personal shop window (its visible flag and its mode 0/1 in the user value) and the
// price-entry dialog with edit boxes 15105 (quantity) and 15106 (price).
constexpr int kPShopWindow = 15000, kPShopPriceDialog = 15100;
extern bool g_bPShopPageFitted;
