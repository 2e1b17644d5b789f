// TODO(ui): replaced by the letter window and the dialog construction's window-mode records.
#include "ui/ListControlUiPending.h"

char16_t g_szLetterSubject[512] = {};
std::vector<WindowModeRecord*>* g_WindowModeList = nullptr;
