// TODO(ui): replaced by the combo-box selection handlers.
#include "ui/GuiHandlers2Pending.h"

void OnComboSelection(int) {}
