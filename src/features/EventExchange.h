#pragma once
// The event exchange shop: two event NPCs trade their tokens for items. The NPC's script adds
// a button to the NPC dialog, the button fills the exchange dialog from the script's list and
// opens it beside the inventory, and the trade button checks the tokens and the room in the
// inventory before it asks the server.
#include <cstdint>
#include <map>

class CGUIDialog;
struct lua_State;

// 10 registers the script function "ADD_10YEAR_TRADE_SHOP_BTN"; other selectors nothing.
void RegisterEventShopScripts(lua_State* L, int selector);
// Kind 8 builds dialog 70420, kinds 9 to 12 the exchange dialog 70940, each with the
// exchange-shop layout on the event shop's background, and appends it to the GUI manager's
// dialog list; any other kind builds nothing. A dialog that exists already is left as it is.
void BuildExchangeDialog(int kind);
// The NPC dialog's button 49341: asks the script for the shop and opens it.
void OpenEventExchange();
// Fills and opens the exchange dialog for an NPC with its item → price list (no script).
void OpenEventExchangeWith(const std::map<int, int>& table, int npcId);
// The trade button 70943 on the dialog's selected cell.
void TradeEventExchangeItem(CGUIDialog& dialog);
// The game event callback's row of the trade button.
class CGUIControl;
void OnEventExchangeTrade(int event, int controlId, CGUIControl*& control);

extern CGUIDialog g_EventExchangeDialog;  // 70940
extern CGUIDialog g_Dialog70420;          // its twin, filled by the general exchange handler
