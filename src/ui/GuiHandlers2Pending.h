#pragma once
// TODO(ui): the handler operations the dispatcher calls before their own dialogs' handlers
// exist; each goes with the handlers that give its operation.

// The selection handler of the combo boxes 70142, 70699, 70724-70732 and 70760; none of those
// combos is built yet, so a selection changes nothing.
void OnComboSelection(int controlId);
