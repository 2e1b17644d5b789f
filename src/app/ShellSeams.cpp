#include "app/ShellSeams.h"

#include "app/Resolution.h"
#include "media/device/DialogRelayout.h"

void RegisterShellSeams() { SetDialogRelayout(&RelayoutDialogs); }
