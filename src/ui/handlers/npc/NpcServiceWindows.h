#pragma once
// The NPC dialog's service buttons: the mixture window (49088) and the repair-enchant window
// (49105) beside the inventory, the pet question (49265) and the answer page (49053).
class CGUIControl;

void OpenMixtureWindow(CGUIControl* control);
void OpenRepairEnchantWindow(CGUIControl* control);
void AskPetService(CGUIControl* control);
void ShowNpcChoicePage(CGUIControl* control);
