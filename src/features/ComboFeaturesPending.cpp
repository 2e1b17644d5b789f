// TODO(features): replaced by the limited-sale window.
#include "features/ComboFeaturesPending.h"

void DrawLimitedSaleEmptySlots() {}
