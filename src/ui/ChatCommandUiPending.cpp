// TODO(ui): replaced by the dialog handlers' state.
#include "ui/ChatCommandUiPending.h"

ChatCommandUiPending g_ChatCommandUi;

void HideDialog50407() { ++g_ChatCommandUi.nDialog50407Hides; }
