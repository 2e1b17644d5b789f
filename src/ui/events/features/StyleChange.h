#pragma once
// The look-change dialogs opened by items: the gender change (37780), the hair (37792) and eye
// (37801) style changes with their preview arrows, and the follow dialog (37770).
#include <cstdint>

class CGUIControl;

// 7 for a hair change, 8 for an eye change: what the open style dialog changes.
extern uint8_t g_nStyleKind;
// The inventory slot of the coupon that opened the style dialog.
extern uint8_t g_nStyleItemSlot;

constexpr uint16_t kStyleChangeRequest = 635;

// The OK of kind 37778: the gender dialog after its refusals.
void OpenGenderChange();
// The gender dialog's start: request 594, the dialog hidden.
void ApplyGenderChange();
// A style dialog's start: request 635, both style dialogs hidden.
void SendStyleChange();

// The dispatcher's rows of these dialogs' buttons and of the questions that open them.
void OnStyleChangeEvent(int event, int controlId, CGUIControl*& control);
