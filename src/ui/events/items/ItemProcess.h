#pragma once
// The service panel's Start (800014) and Cancel (800015): Start checks the slots and the player
// for the open window mode and either refuses with a notice or a box, asks a confirmation, sends
// at once, or arms a processing run; the per-frame update plays the run and sends the request
// when it completes. Cancel empties the slots and restores the captions while nothing runs.
#include <cstdint>

class CGUIControl;

// The common run is the player state's general process: its kind, its frame counter and its
// running flag, which the per-frame update reads and clears when it completes.
extern int32_t& g_nItemProcessKind;
extern int32_t& g_nItemProcessTick;
extern uint8_t& g_bItemProcessBusy;

// The running flag and frame counter a mode tests instead of g_bItemProcessBusy: the player
// state's own process where the per-frame update plays the mode's run (it clears the flag when
// the run ends), a pair of the panel's for the other modes; null for modes without one.
// 500005/500006, 500009/500061 and 500013/500078 share theirs.
uint8_t* ServiceRunFlag(int mode);
int32_t* ServiceRunTick(int mode);
// The panel's own runs stopped (session reset and tests).
void ResetServiceRuns();
// One frame of the panel's own runs (the per-frame update of the player state calls it).
void StepServicePanelRuns();

// What an item used in mode 500040 leaves for its Start: set, a kind byte and a value; and the
// number of the option slot last pressed (slot id - 800001: 4-6 are the ones the window
// highlights), 0 for none.
struct ProductSelection {
    uint8_t bSet = 0;
    int32_t nValue = 0;
    uint8_t byKind = 0;
    int32_t nOptionNumber = 0;
};
extern ProductSelection g_ProductSelection;

// The dispatcher's row of 800014 and 800015.
void OnItemProcessEvent(int event, int controlId, CGUIControl*& control);
void StartItemProcess(CGUIControl* control);
void CancelItemProcess(CGUIControl* control);
// Arms the common run of a kind; the panel counts as busy until it completes.
void BeginCommonItemProcess(int kind);
// The cash purchase window on item 8849041 (kind 1) or 8849042 (kind 2).
void OpenItemPurchaseWindow(int kind);
