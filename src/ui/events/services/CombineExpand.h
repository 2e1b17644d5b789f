#pragma once
// The combination dialog (71687), the inventory expansion dialog (75021), the slot dialog 75041
// and the recommendation dialog (800018): a combination is armed here and carried out when its effect ends; an expansion offer
// is paid in money or in expansion items and confirmed before request 1850 carries it.
#include <cstdint>

class CGUIControl;

// The chosen expansion offer (0-12), -1 for none.
extern int32_t g_nInvenExpandOffer;
// The combination's busy flags (with and without the additive), its running value and the
// effect the stage plays for it (1 with the additive, 2 without, 0 none).
struct CombineState {
    uint8_t bBusyWithAdditive = 0, bBusy = 0;
    int32_t nRunning = 0;
    int32_t nEffect = 0;
};
extern CombineState g_CombineState;

// The dispatcher's row of these dialogs.
void OnCombineExpandEvent(int event, int controlId, CGUIControl*& control);

void OpenCombineDialog(CGUIControl* control);
// The start button (confirmed false) or the confirmation's OK (confirmed true).
void StartCombine(bool confirmed);
void CancelCombine();
void AskInvenExpand();
void SendInvenExpand();
void ClearSlotDialog75041();
// A recommendation button (800028-800030) of the window mode that is open: the purchase window
// on the button's fixed item, when the cash shop sells it; nothing for another mode.
void OpenRecommendedPurchase(int buttonId, int windowMode);
