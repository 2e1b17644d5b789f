/*
 * Holds the 80 flagged-item entries, which start with zero ids and clear flags.
 */
#include "ui/HeldItemPending.h"

FlaggedItemPending g_FlaggedItems[kFlaggedItemCount];
