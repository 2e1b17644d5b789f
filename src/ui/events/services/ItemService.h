#pragma once
// The item service dialogs beside the NPC service panel: the answers that start the panel's
// process, the enchant and soul reset dialogs (70200, 70210, 70434), the chestnut dialog (70300),
// the repair-enchant dialog (70409), the mixture dialog (70385) and the enchant tool bar (70891).
#include <cstdint>

class CGUIControl;

// What the reset dialogs keep from the moment they were opened: the item values their requests
// send and whether each reset (and the panel beside it) was made ready; the panel item request
// is held back while its block is set.
struct ItemResetState {
    int32_t nResetItem = -1, nResetItem2 = -1, nSoulItem = -1;
    uint8_t bResetReady = 0, bReset2Ready = 0, bSoulReady = 0, bPanelReady = 0;
    uint8_t bPanelItemBlock = 0;
};
extern ItemResetState g_ItemResetState;
// The value the chestnut request carries beside the item-use page.
extern uint8_t g_byChestnutValue;
// The process kind answer 70628 starts.
extern int32_t g_nRememberedProcessKind;
// The mixture's frame timer (the stage plays the run) and its chosen option (-1 none).
extern int32_t g_nMixtureTimer;
extern int32_t g_nMixtureSelection;

// The dispatcher's row of these dialogs and answers.
void OnItemServiceEvent(int event, int controlId, CGUIControl*& control);

void CheckEnchantReset();
void CheckEnchantReset2();
void CheckSoulReset();
void SendRepairEnchant();
void StartMixture();
void CancelMixture();
void CloseMixture();
void SelectMixtureOption(int checkBoxId);
void ForwardToolBarButton(int buttonId);
// The panel's process of a kind armed, its start and close buttons hidden.
void StartPanelProcess(int kind);
