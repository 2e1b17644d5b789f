#pragma once
// TODO(ui): what the dialog handlers of the list windows keep and do, until they are built:
// the items dialog 70928 puts aside for its request (921), which message 922's success
// empties, and the registration window's refresh after message 806 changed its times.
#include <cstdint>

extern int32_t g_nDialog70928PendingItemCount;
void ClearDialog70928PendingItems();
// The least refresh: the window's rectangles recomputed for its new texts.
void RefreshRegistrationWindow();
