#pragma once
// The card lighting dialog (50501), which sends the option chosen for the card of the album's
// second slot, and the item selection box (50526), which sends the item picked from a
// selection-box item's offer.
#include <cstdint>

class CGUIControl;
class CChoiceWindow;

// The stage's choice window while dialog 50501 is open (its value the chosen option, 0-3);
// null while it is closed.
extern CChoiceWindow*& g_pCardLightingChoice;

constexpr uint16_t kCardLightingRequest = 581, kSelectBoxItemRequest = 751;

// Request 581: the card of album slot 1, the server's fixed lighting code and the option + 1.
void SendCardLighting();
// The picked cell's question (kind 50531), or box 1110073 when no cell is picked.
void AskSelectBoxItem();
// Request 751 with the picked cell, then the box cleared and hidden.
void SendSelectBoxItem(CGUIControl*& control);

// The dispatcher's rows 50502-50507, 50528 and 50530.
void OnCardLightingEvent(int event, int controlId, CGUIControl*& control);
