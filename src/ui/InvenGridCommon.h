#pragma once
// Small steps every inventory grid rule takes: dialog visibility, the notice box and system
// message forms, the grid's sounds, an item of the local player's pages and the tab switch.
#include <cstdint>

#include "data/ItemInfo.h"

class CGUIDialog;
class CGUIInvenListBox;

namespace inven {

bool Visible(int dialogId);
// A plain notice box of a string-table text.
void Notice(int textId);
// A line of the system-message list.
void SystemMessage(int textId, int red, int green, int blue, int lifeMs);
// The grid's sounds by cache slot: 400 error, 401 tab, 402 remedy, 403 pick-up, 404 move, 535 fusion.
void Sound(int slot);
// The record at (page 0-5, slot); an empty one outside.
_ITEM_INFO Item(int page, int slot);
// Whether tab 1-5 of the grid's dialog is the checked one.
bool TabActive(const CGUIInvenListBox& grid, int tab);
// Makes tab 1-5 active: true when it already is; otherwise a click event on its button and the
// tab sound, and false (the click ends there).
bool SwitchToTab(const CGUIInvenListBox& grid, int tab);

}  // namespace inven

namespace inven {
// The interaction window is locked by its mode handlers and has its slots 800001-800004.
bool InteractionLocked();
// While dialog 70712 is up with an item in its slot 70721: empties the slot and the text of its
// edit box 70722 and answers true.
bool ClearExchangeSlot70721();
}  // namespace inven
