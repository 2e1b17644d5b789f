#pragma once
// The yut board window's buttons (71642) with its rules window (71652), and the charge amount
// choice of five exclusive boxes, the two largest kept for characters of level 110 and above.
class CGUIControl;

// The yut tickets held: every stack of the ticket item in inventory tab 4.
int CountYutTickets();
void StartYutGame();
void AskYutThrow();
void AcknowledgeYutResult();
void ShowYutRules();
void CloseYutRules();
// Ticks one box of the charge choice (the dialog that holds it) and clears the other four.
void SelectChargeAmount(CGUIControl* box);
// The ticked amount (6, 12, 35, 58, 116; 0 with none); the large ones are refused below 110.
int ConfirmChargeAmount(CGUIControl* confirm);

void OnYutBoardEvent(int event, int controlId, CGUIControl*& control);
