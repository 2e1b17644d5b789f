// TODO(ui): replaced by the dialog handlers' selection window.
#include "ui/MyPlayerUiPending.h"

int g_nDisplaySelection1 = -1, g_nDisplaySelection2 = -1;
