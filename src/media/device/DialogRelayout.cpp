/*
 * Holds one layout callback, which a later registration replaces and null removes.
 */
#include "media/device/DialogRelayout.h"

namespace {
DialogRelayoutFn g_pfnRelayout = nullptr;
}  // namespace

void SetDialogRelayout(DialogRelayoutFn fn) { g_pfnRelayout = fn; }

void RelayoutDialogsAfterReset() {
    if (g_pfnRelayout) g_pfnRelayout();
}
