#pragma once
// The pieces of the item tooltip that share one call's state: the hover gate, the record
// sources, the family lines by id range and the closing lines. CToolTip::SetItem runs them in
// order on one ItemTipCall; each piece queues its lines on the font manager's box.
#include <cstdint>

#include "data/ItemInfo.h"

// One item tooltip call: the record shown and what the family lines hand to the closing lines.
struct ItemTipCall {
    _ITEM_INFO item;
    uint8_t compare = 0;          // 1: the comparison box
    int32_t nSellPrice = 0;       // set by the family lines
    bool bExcessQuality = false;  // the box gets the gold frame
    bool bGiftPocket = false;     // the gift-pocket box follows
    bool bCannotUse = false;      // a use requirement the player does not meet was shown
    bool bCashShopOpen = false;   // the shop's state when the call began
    bool bCashProduct = false;    // the record came from the cash shop's product list
    int32_t anOwner[3] = {};      // owner values that only the pet lines read
    uint32_t titleColour = 0xFF54B1FFu;
    uint32_t restrictedColour = 0xFFFF0000u;
};

// Line kinds of the item boxes.
constexpr uint32_t kTipStyle = 0x10000u, kTipCentred = 0x11000u;
constexpr uint32_t kTipLabel = 0xFFB1A7FFu, kTipWhite = 0xFFFFFFFFu, kTipYellow = 0xFFFFFF00u;
constexpr uint32_t kTipRed = 0xFFFF0000u, kTipGreen = 0xFF64FF64u;

// Value line (the line ends) and label (the line goes on) of a wide text.
void TipValueLine(const char16_t* text, uint32_t colour, uint32_t style = kTipStyle, float scale = 1.0f);
void TipLabel(const char16_t* text, uint32_t colour = kTipLabel, uint32_t style = kTipStyle);
// The string-table text of id, never null.
const char16_t* TipText(int id);

// The sell price of the family lines: the record's price times the single-precision 0.2,
// truncated toward zero.
int32_t ItemSellPrice(uint32_t price);
// Whether the item box shows nothing right now (display mode, screenshot choice, hidden
// interface, no map).
bool ItemTipBlocked();
// The hover gate: true when something under the mouse asks for an item tooltip.
bool ItemTipHoverGate();
// After the gate: the auction's quick-slot overlap and equipment slot 16 draw nothing.
bool ItemTipPositionExcluded();
// Fills call.item from the hovered position and the open windows; false ends the call
// without drawing.
bool FillHoveredItemRecord(ItemTipCall& call, int32_t itemId, int32_t value);
// The worn record a comparison box shows for itemId; false when there is none to show.
bool FillCompareRecord(ItemTipCall& call, int32_t itemId);
// The lines of the item's family, chosen by id range.
void AddItemFamilyLines(ItemTipCall& call);
// The time, notice, price, socket, cash-shop, linked item and maker lines every box ends with.
void AddItemClosingLines(ItemTipCall& call);
// A name from outside (a maker, a server) with its colour-tag openers made plain text.
void NeutraliseColourTags(char16_t* text);

class CGUIControl;
class CGUIDialog;
// Window lookups of the gate and the record sources: a dialog by id (null when missing), the
// same only when visible, the hovered row of a list or grid control (-1 none or no such list),
// a list found in any dialog (kept until the dialogs or their controls change; the scan itself
// is TipScanAnyList), and whether a slot has the mouse over it.
CGUIDialog* TipDialog(int id);
CGUIDialog* TipShownDialog(int id);
int TipHoveredRow(CGUIDialog* dialog, int listId);
CGUIControl* TipFindAnyList(int listId);
CGUIControl* TipScanAnyList(int listId);
int TipHoveredRow(CGUIControl* list);
bool TipSlotOver(CGUIDialog* dialog, int slotId);
// The order (1-32) of the family row that takes id; 0 for an id outside every range.
int ItemFamilyOrder(int32_t id);
