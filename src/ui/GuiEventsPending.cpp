// TODO(ui): replaced by the dialogs named below.
#include "ui/GuiEventsPending.h"

CGUIDialog* GetCompanionOf36000() { return nullptr; }

CGUIDialog* GetSwitchWindow(int) { return nullptr; }
CGUIDialog* GetGambleSecondWindow() { return nullptr; }
GambleConfirmValues g_GambleConfirmPending;
