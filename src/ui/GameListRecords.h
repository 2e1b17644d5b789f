#pragma once
// Hover records the game list boxes publish for tooltips and the dialogs, and the item-glow
// pulse all item lists share. What they put on the mouse is held in the drag records: a skill
// picked from a skill list in g_HeldQuickSlot (ui/QuickSlotEntry.h), a row chosen in a stall's
// list in g_HeldSelection (ui/InvenGridState.h).
#include <cstdint>

// The cash-shop item row under the mouse: item id, price and the four info values; -1 none.
struct HoverShopItemRecord {
    int32_t nItemId = -1, nPrice = -1, nInfo1 = -1, nInfo2 = -1, nInfo3 = -1, nInfo4 = -1;
    void Reset() { nItemId = nPrice = nInfo1 = nInfo2 = nInfo3 = nInfo4 = -1; }
};
extern HoverShopItemRecord g_HoverShopItem;

class jSprite;
// The pictures the game lists draw with; the interface start-up points them at their GUI sprite
// files (null draws nothing of that element).
struct GameListSprites {
    jSprite* pWhite = nullptr;             // "white.spr": bars, veils, lines and glows
    jSprite* pUIEffect = nullptr;          // the shared UI effect sprite: sparkles, badges, marks
    jSprite* pRowBack = nullptr;           // the cash-shop row background
    jSprite* pGaugeHighlight = nullptr;    // the growth row's pulse
    jSprite* pLevelMark = nullptr;         // option-level and enchant marks of shop rows
    jSprite* pPShopSelect = nullptr;       // the personal shop's selection frame
    jSprite* pAuctionSelectItem = nullptr; // "auctionselectitem.spr"
    jSprite* pAuctionSelectBox = nullptr;  // "auction_selectbox.spr"
    jSprite* pMiniIcon = nullptr;          // "miniicon.spr"
    jSprite* pLookChangeMark = nullptr;    // "img_lookchange_mark.spr"
    jSprite* pAchieveMark = nullptr;       // "img_Achieve_Mark.spr"
    jSprite* pTradeMoney = nullptr;        // "icon_TradeMoney.spr"
    jSprite* pShopSelectBox = nullptr;     // "shop_selectbox.spr"
    jSprite* pDayCheck = nullptr;          // the calendar's day-check mark (GUI sprite 988)
};
extern GameListSprites g_GameListSprites;

// Alpha (0-255) of the full-durability glow of every item list, kept by the stage's update.
extern int16_t g_sItemGlowPulse;
// One update step of that alpha: up by 10 to 255, then down by 10 to 0, and up again, so that
// a glowing item breathes about once a second.
void StepItemGlowPulse();

// Items 8510000..8609999 whose durability reaches the record's maximum glow.
bool IsFullDurabilityItem(int32_t itemId, int64_t durability);

// The error sound of refusals and the refusal message (text id, colour, life 1600).
void PlayErrorSound();
void RefuseWithText(int textId, int r, int g, int b);
