#pragma once
// The money amount popups: the warehouse's (24010) for a deposit or a withdrawal and the guild
// donation's (71164), their "all" buttons, and the guild window's button that shows the guild
// benefits panel (71151) beside it.
#include <cstdint>
#include <string>

class CGUIControl;

// 24008 and 24009: the popup in mode 8 (deposit, caption 1016012) or 9 (withdrawal, 1016064),
// the mode kept by buttons 24013 and 24014, the amount box emptied and focused.
void OpenWarehouseDepositPopup();
void OpenWarehouseWithdrawPopup();
// 24013: the carried (mode 8) or stored (mode 9) money in digits into box 24011; 0 for
// another mode.
void FillWarehouseAmountAll(CGUIControl* button);
// 71167: the carried money into box 71166.
void FillGuildDonationAll();
// 71160: the donation popup hidden when shown, else shown with caption 1051145 and an empty box.
void ToggleGuildDonationPopup();
// 71150: the benefits panel hidden when shown, else asked for (3914), shown on its donation
// tab and centred with the guild window on the screen.
void ToggleGuildBenefitsPanel();
// The decimal digits of an amount when they fit in the boxes' 15 characters; false (with a log
// line) when they do not.
bool MoneyAmountText(int64_t amount, std::u16string& text);
