// TODO(ui): replaced by the item tooltips.
#include "ui/CToolTip.h"

// Least forms until the item tooltips are built: no box is drawn.
void CToolTip::SetItem(int32_t, int32_t, uint8_t) {}
void CToolTip::ShowSetTip(int32_t, int32_t, bool, bool) {}
void CToolTip::ShowGiftPocketTip(int32_t, int32_t, int32_t) {}
