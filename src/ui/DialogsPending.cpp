// TODO(ui): replaced by the dialog construction.
#include "ui/DialogsPending.h"

int g_nBuildAllDialogsCalls = 0;

void BuildAllDialogs() { ++g_nBuildAllDialogsCalls; }
