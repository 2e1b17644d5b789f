#pragma once
// The dispatcher's rows of the item handlers that no other row family holds: the parcel
// window's send button (15310).
class CGUIControl;

void OnItemsEvent(int event, int controlId, CGUIControl*& control);
