// TODO(features): replaced by the map events, the stage and the local player object.
#include "ui/ItemUseWorldPending.h"

ItemUseWorldPending g_ItemUseWorldPending;
