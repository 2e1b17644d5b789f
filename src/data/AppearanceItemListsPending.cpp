// TODO(data): replaced by the item data loader's appearance lists.
#include "data/AppearanceItemListsPending.h"

AppearanceItemListsPending g_AppearanceItemLists;
