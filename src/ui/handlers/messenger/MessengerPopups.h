#pragma once
// The messenger's small popups: the master tab's name popup (71569) that proposes a player by
// name, and the item popup (71356) of a letter row's button in either item list.
#include <cstdint>

class CGUIControl;

// The entry each item list's popup was opened on (the popup's own buttons read it), and the
// flag per list that the popup clears when it opens.
extern int16_t g_anItemPopupEntry[2];
extern uint8_t g_abItemPopupFlag[2];

void OpenMessengerNamePopup();
void ConfirmMessengerNamePopup(CGUIControl* control);
void ShowItemReceivePopup(CGUIControl* control, int controlId);
void ShowItemInfoPopup(CGUIControl* control, int controlId);
