#pragma once
// The NPC option dialogs (id 24100 in its three objects): a list of options with a radio
// column, or a notice when the player lacks what the exchange needs. Rebuilt on each opening.
#include <cstdint>

class CGUIControl;

// Kind of the option dialog built last; the OK handlers and the dialog's drawing read it.
extern int32_t g_nOptionDialogKind;
// The item the option dialog exchanges.
extern int32_t g_nNpcExchangeItem;
// The five-byte state record the field server keeps for the gift exchange of button 49233.
extern uint8_t g_abNpcGiftState[5];

// The member of an NPC button (49316, 49283, 49270, 49233, 49089, 49204, 49235, 49163, 49033,
// 49223, 49039, 49043, 49060, 49063, 49054, 49087) built; false for another id.
bool OpenNpcOptionDialog(int buttonId, CGUIControl* control);
