// TODO(protocol): replaced by the gamble mini-game dialog.
#include "protocol/GambleDialogPending.h"

int g_nGambleDialogRecreated = 0;

void RecreateGambleDialog() { ++g_nGambleDialogRecreated; }
