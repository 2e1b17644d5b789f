// TODO(media): replaced by the input layer's keyboard state.
#include "media/KeyStatePending.h"

namespace {
bool g_held[10] = {};
}

bool IsNumpadKeyHeldPending(int digit) { return digit >= 0 && digit < 10 && g_held[digit]; }
void SetNumpadKeyHeldPending(int digit, bool held) {
    if (digit >= 0 && digit < 10) g_held[digit] = held;
}
