// TODO(ui): replaced by the letter window and the event handlers' values.
#include "ui/ListControlUiPending.h"

char16_t g_szLetterSubject[512] = {};
EscapeWindowsPending g_EscapeWindows;
bool g_abDropBlockPending[3] = {};
