#pragma once
// The game's answer to the mouse messages a dialog routes to one of its statics: the hover
// targets of the item tooltip, the equipment places, the statics that act as buttons, the
// guild benefit rows and the wheel over the character window.
#include <cstdint>

class CGUIStatic;

// True when the message was used up; false for every id and message without a rule.
bool StaticMouse(CGUIStatic& s, uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp);

// Set while the mouse is over the viewed character's equipment (36040-36060 of a visible
// 36000); the item tooltip then shows that character's record. Cleared as 36000 closes.
extern bool g_bOtherEquipHover;
// The twelve active kinds of the character window's paged entries (-1: none); no message or
// handler the client knows fills them, so no tab lights. A tab 11062-11065 lights while its
// entry's kind is among them.
extern int32_t g_anActiveEntryKinds[12];
