#pragma once
// The dispatcher's rows of the travel, trade and small-window buttons that no other row family
// holds: the equipment set toggle (10047), the minimap list's trade button (28027), the NPC
// search (24340) and the return trip (37606).
class CGUIControl;

void OnTravelEvent(int event, int controlId, CGUIControl*& control);
