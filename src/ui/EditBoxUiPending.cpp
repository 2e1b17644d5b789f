// TODO(ui): replaced by the GUI event handlers.
#include "ui/EditBoxUiPending.h"

int g_nChatPartnerSlot = -1;

namespace {
int g_nSearches = 0;
}
void StartListSearch70937() { ++g_nSearches; }
int ListSearch70937Count() { return g_nSearches; }
