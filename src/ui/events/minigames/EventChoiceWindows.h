#pragma once
// The event choice window (29297) with its two-row list, the two-destination warp choice
// (29501), the input box (71543), the guide (29521) and the answers of kinds 29308, 29316 and
// 29512.
#include <cstdint>

class CGUIControl;

// The row (0-3) of list 29298 that the choice window's OK found selected, -1 before any: the
// stage's chosen mode, which the event HUD icons give way to.
extern int32_t g_nEventChoiceRow;

// The item the inventory's question waits on, used from page 3 straight away.
void UseSelectedItemOnPage3();

void OnEventChoiceEvent(int event, int controlId, CGUIControl*& control);
