// TODO(ui): replaced by NpcStoreItemTbl's record fields.
#include "ui/NpcStoreItemPending.h"

std::vector<NpcStoreItemFields> g_NpcStoreItemsPending;
