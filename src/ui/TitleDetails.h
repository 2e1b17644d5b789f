#pragma once
// The title window's details of the title chosen in its list: the title's texts, the count
// towards it, and which of the wear and take-off buttons is shown.
class CGUIListControl;

void ShowTitleDetails(CGUIListControl& list, int row);
