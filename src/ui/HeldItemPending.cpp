#include "ui/HeldItemPending.h"

HeldItemPending g_HeldItem;
FlaggedItemPending g_FlaggedItems[kFlaggedItemCount];
