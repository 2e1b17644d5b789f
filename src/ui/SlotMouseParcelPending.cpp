// TODO(protocol): filled by message 720 once its handler is here.
#include "ui/SlotMouseParcelPending.h"

ParcelEntryPending g_ParcelList[kParcelEntries];
