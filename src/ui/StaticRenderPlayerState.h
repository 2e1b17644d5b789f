#pragma once
// The other player the player-info window shows, and the two copies of that player's equipment
// the info windows draw (the messenger's info window 71327 shows the second while it is open).
// The messages that open those windows fill them.
#include <cstdint>

class jObject_Player;

constexpr int kViewedEquipSlots = 25;

struct ViewedEquipSlot {
    int32_t nItemId = 0;
    int32_t nMark = 0;     // an item id whose mark is shown over the icon while it is hovered
    int32_t nGreyed = 0;   // above 0: the icon is drawn grey
    int32_t nOverlay = 0;  // above 0: the look-change mark is drawn over it
};

struct ViewedEquip {
    ViewedEquipSlot aSlot[kViewedEquipSlots];
    int32_t nExtraItem = 0;  // shown in place of slot 10's item when above 0
    void Reset() { *this = ViewedEquip{}; }
};

extern jObject_Player* g_pViewedPlayer;
extern ViewedEquip g_ViewedEquip, g_ViewedEquip2;
// The portrait of the viewed player the window draws (a UI figure, not a world object).
extern jObject_Player* g_pCharPreviewC;

// The costume preview's tried-on items: three at once (0: none), and one single item with the
// kind of its place (7 or 8).
constexpr int kCostumePreviewItems = 3;
extern int32_t g_anCostumePreviewItem[kCostumePreviewItems];
extern int32_t g_nCostumeTryItem;
extern int16_t g_nCostumeTryKind;
