#pragma once
// TODO(ui): the GUI event handlers replace these values and the list search the send boxes use.

// Slot index of the private-chat partner of box 25011; below 0 when none is set.
extern int g_nChatPartnerSlot;
// Enter in box 70937 starts its list search; counted here.
void StartListSearch70937();
int ListSearch70937Count();
