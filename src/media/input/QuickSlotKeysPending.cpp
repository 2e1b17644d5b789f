// TODO(media): replaced by the key settings' own label table.
#include "media/input/QuickSlotKeysPending.h"

int g_anQuickSlotKeyFrame[kQuickSlotKeyLabels] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                  -1, -1, -1, -1, -1, -1, -1, -1, -1};
jSprite* g_pQuickSlotKeySprite = nullptr;

void ResetQuickSlotKeysPending() {
    for (int& f : g_anQuickSlotKeyFrame) f = -1;
    g_pQuickSlotKeySprite = nullptr;
}
