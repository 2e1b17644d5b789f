// TODO(ui): replaced by the interface settings file and the dialogs named below.
#include "ui/GuiEventsPending.h"

namespace {
int g_nSaves = 0;
}  // namespace

void SaveGameUISetting() { ++g_nSaves; }
int SaveGameUISettingCount() { return g_nSaves; }
CGUIDialog* GetCompanionOf36000() { return nullptr; }

CGUIDialog* GetSwitchWindow(int) { return nullptr; }
CGUIDialog* GetGambleSecondWindow() { return nullptr; }
GambleConfirmValues g_GambleConfirmPending;
