/*
 * Answers null for each window and holds the gamble confirmation values.
 */
#include "ui/GuiEventWindows.h"

CGUIDialog* GetCompanionOf36000() { return nullptr; }
CGUIDialog* GetSwitchWindow(int) { return nullptr; }
CGUIDialog* GetGambleSecondWindow() { return nullptr; }
GambleConfirmValues g_GambleConfirm;
