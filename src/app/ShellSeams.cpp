#include "app/ShellSeams.h"

#include "app/Resolution.h"
#include "media/device/DialogRelayout.h"
#include "stage/MyStageLeave.h"

void RegisterShellSeams() {
    SetDialogRelayout(&RelayoutDialogs);
    g_pfnStageApplyResolution = &ApplyResolution;
}
