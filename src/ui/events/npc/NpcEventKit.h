#pragma once
// What the NPC dialog's buttons and their answers share: the first slot of an inventory page
// that holds an item, hiding the NPC dialog, and the handler families the dispatcher rows call.
#include <cstdint>
#include <map>

class CGUIControl;
class CGUIDialog;

namespace npcflows {
// A shop script's goods (item, count) and its NPC id; false unless the NPC is on the map and
// goods came.
bool ShopGoods(const char* function, std::map<int, int>& goods, int& npc);
// The shop window shown at (300, 150) with the inventory just left of it.
void ShowShopBeside(CGUIDialog& shop);
// The goods in list 27004 of the window, in ascending item order.
void FillGoods(CGUIDialog& shop, const std::map<int, int>& goods);
// Button 27001 of the window keeps the NPC for the window's later requests.
void KeepNpc(CGUIDialog& d, int npc);
}  // namespace npcflows

// The first usable slot of the page (1-5) that holds the item; -1 when none does.
int FirstSlotHolding(int page, int32_t itemId);
// Hides the NPC dialog when it is shown.
void CloseNpcDialog();
// The value a clicked button keeps (a script button's NPC or shop number); 0 without a button.
int32_t KeptValueOf(const CGUIControl* control);

// The NPC warp offers 37693-37986 and their OK answers; false for an id of another family.
bool OnWarpOfferAnswer(int controlId, CGUIControl*& control);
// The other answers of 37652-38069 and the NPC shop button 49008; false for an id they do not own.
bool OnNpcMessageAnswer(int controlId, CGUIControl*& control);
