#pragma once
// The radio columns beside the one-column lists of the option dialogs (dialog 24100 in its
// three objects, dialog 29297): a radio marks the list row it stands beside.
class CGUIControl;

// True when the id is a radio of one of the columns (whatever the click then did).
bool SelectListRowByRadio(int radioId);
