// TODO(ui): replaced by the dialog handlers' state.
#include "ui/ChatCommandUiPending.h"

ChatCommandUiPending g_ChatCommandUi;

