#pragma once
// The title window's details of the title chosen in its list: what the title gives, its texts,
// the count towards it, its price, and which of the wear and take-off buttons is shown.
class CGUIListControl;

void ShowTitleDetails(CGUIListControl& list, int row);
