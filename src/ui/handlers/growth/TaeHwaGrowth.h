#pragma once
// The TaeHwa window (dialog 12000): its tabs show one learned-skill list each in list 12012;
// the plus buttons raise a row's TaeHwa level at the field server, the minus buttons ask before
// lowering with an item, and the reset answer sends the reset with item 8841016.
#include <cstdint>

class CGUIControl;

// The lowering item's mode (1, 2, 3, 4, 11 or 12 by tab) and the reset button the question is
// about (-1 none).
extern int32_t g_nTaeHwaLowerMode;
extern int32_t g_nTaeHwaResetButton;
// Set while the tabs list the alternative ids a field message gave (one array a tab).
extern uint8_t g_bTaeHwaAltList;
constexpr int kTaeHwaAltIds = 20;
extern int32_t g_anTaeHwaAltIds[13][kTaeHwaAltIds];  // by tab index

// Tab radios 12001-12004, 12014, 12017, 12018 and the soul panel's 12016 and 12015.
void OnTaeHwaTab(CGUIControl* tab);
// Plus buttons 12005-12011 and minus buttons 12105-12111 (rows 0-6 of the visible list).
void OnTaeHwaRaise(int controlId);
void OnTaeHwaLower(int controlId);
// The reset question's OK with the stored reset button id.
void OnTaeHwaResetConfirm(int resetButtonId);

// The dispatcher's handler of the tabs and the plus and minus buttons.
void OnTaeHwaEvent(int event, int controlId, CGUIControl*& control);
