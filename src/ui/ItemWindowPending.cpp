/*
 * Records each call in two globals and opens nothing itself.
 */
#include "ui/ItemWindowPending.h"

int g_nItemWindowOpens = 0, g_nLastItemWindowCode = 0;

void OpenItemWindow(int code) {
    ++g_nItemWindowOpens;
    g_nLastItemWindowCode = code;
}
