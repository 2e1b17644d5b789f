#pragma once
// The one event callback of the in-game interface: the click sound, the combo and
// recommendation hooks, the side-list id rewrite, the dispatch on the control id and the
// re-layout of the control's dialog afterwards.
#include <cstdint>

class CGUIControl;

// Every dialog's callback; a null control still dispatches its id.
void OnGUIEvent(int event, int controlId, CGUIControl* control);
// Rows 11062-11065 of the inventory's side list become the id of what their entry does.
void RemapGuiControlId(int* controlId);
// Opens the recommended-cash-items panel beside the enchant buttons.
void ShowCashRecommendForButton(int controlId);
// Close the clicked control's dialog; the reference is nulled so the re-layout is skipped.
// Both return whether there was a control.
bool HideControlDialog(CGUIControl*& control);
bool CloseControlDialog(CGUIControl*& control);

// Set while the NPC service panel runs an item process: no recommendation panel meanwhile.
extern uint8_t& g_bServicePanelBusy;
// The header-only request the recommendation panel asks its list with.
constexpr int kCashRecommendRequest = 229;
