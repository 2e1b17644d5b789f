#pragma once
// The yes buttons of the inventory's buff-item and box-item questions, and the exchange choice
// dialog an NPC button opens for the sports event's coin.
#include <cstdint>

class CGUIControl;

// The item id of the open exchange choice dialog.
extern int32_t g_ExchangeItem;

// Whether items may be used on the current map: not on team-match maps nor on the event and
// war stages that forbid them.
bool IsItemUseMapAllowed();
// Yes of the buff-item question (37609): the box's control, whose dialog keeps the slot.
void UseBuffItem(CGUIControl* control);
// Yes of the box-item question (37068).
void UseBoxItem();
// NPC button 49073: the choice among the exchange's rows (the text ids from firstText on) when
// ten coins are carried in page 4, else the shortage line.
void OpenExchangeChoice(int firstText, int lines, CGUIControl* control);
