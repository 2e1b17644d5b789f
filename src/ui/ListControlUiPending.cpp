// TODO(ui): replaced by the letter window, the dialog construction's window-mode records and the
// event handlers' values.
#include "ui/ListControlUiPending.h"

char16_t g_szLetterSubject[512] = {};
std::vector<WindowModeRecord*>* g_WindowModeList = nullptr;
EscapeWindowsPending g_EscapeWindows;
bool g_abDropBlockPending[3] = {};
