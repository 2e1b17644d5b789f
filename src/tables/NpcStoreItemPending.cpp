// TODO(tables): replaced by NpcStoreItemTbl's record fields.
#include "tables/NpcStoreItemPending.h"

std::vector<NpcStoreItemFields> g_NpcStoreItemsPending;
