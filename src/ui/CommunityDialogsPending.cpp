// TODO(scenes): the GUI's blocking states and the loading scene's blocking window.
#include "ui/CommunityDialogsPending.h"

bool g_abGuiBlockingPending[5] = {};
bool g_bLoadingBlockActivePending = false;
