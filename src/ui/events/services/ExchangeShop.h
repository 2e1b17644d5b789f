#pragma once
// The exchange shops: a counted token item traded for the reward of the selected cell of the
// shop's list. Each shop's exchange button counts the tokens, checks a free slot, brings the
// inventory to the reward's tab and sends the exchange request (376); its exit button puts the
// shop away.
#include <cstdint>

class CGUIControl;
class CGUIDialog;

// What a shop decides about the reward: the pages that must have room (0 ends the list), the
// text when one is full and the tab to show (0 none).
struct ExchangeTarget {
    int pages[2] = {};
    int fullText = 110021;
    int tab = 0;
    bool fullNotice = false;  // the full page is told on a notice line, not a box
    bool anyRoom = false;     // room anywhere in the inventory in place of the pages
};
// The picked cell of a shop's list: its reward, its price, its row and its half.
struct ExchangeCell {
    int32_t reward, price;
    int row, cell;
};
// One member of the family.
struct ExchangeShopRow {
    int listId;
    int32_t token;
    int tokenPage;
    int32_t countedFor;  // the NPC the button must hold for the tokens to count; 0 always
    int shortageText;
    int32_t sentNpc;  // 0: the button's
    bool sendOne;
    ExchangeTarget (*target)(int32_t reward);
    bool (*countedBy)(int32_t npc) = nullptr;                   // in place of countedFor
    ExchangeTarget (*targetOf)(const ExchangeCell&) = nullptr;  // in place of target
};
ExchangeTarget ExchangePage(int page, int text, int tab);
// The common steps: the cell, the count, the room, the tab, the request.
void RunExchange(const ExchangeShopRow& shop, CGUIDialog* dialog, const CGUIControl* button, int32_t token);

// The NPC of the shop whose exchange the question of kind 70383 asks about (-1 none).
extern int32_t g_nSuyohwaShopNpc;

// Each takes the clicked exchange button (or null for the answers, which find it themselves).
void Exchange10JungsuItem(CGUIControl* button);
void ExchangeProtectItem(CGUIControl* button);
void ExchangeEventShopItem(CGUIControl* button);
void ExchangePvpPointItem(CGUIControl* button);
void ExchangeEventCoinItem(CGUIControl* button);
void ExchangePvpPointItem2(CGUIControl* button);
void ExchangeEventShopItem2(CGUIControl* button);
void ExchangeBloodSeed();
void ExchangeHellItem();
void ExchangeSuyohwaItem();
// The sum of the 16-bit counts of an item over the usable slots of an inventory page.
int CountTokens(int page, int32_t tokenItem);

// The exit of a shop: the pending quantity action and the input box go, then the shop's dialog.
void LeaveExchangeShop(CGUIControl* button);

void OnExchangeShopEvent(int event, int controlId, CGUIControl*& control);
