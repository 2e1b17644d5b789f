#pragma once
// The NPC dialog's exchange button (49056): the exchange window of the NPC the script serves,
// filled with its goods and shown beside the inventory; nothing for an NPC without a window,
// off the map or without goods.
class CGUIControl;

void OpenNpcExchange(CGUIControl* control);
