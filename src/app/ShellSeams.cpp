/*
 * Connects the shell's dialog relayout, resolution change and convenient-slot table to the code
 * that calls them through hooks.
 */
#include "app/ShellSeams.h"

#include "app/InitGameData.h"
#include "app/Resolution.h"
#include "media/device/DialogRelayout.h"
#include "stage/MyStageLeave.h"
#include "ui/GameDialogs.h"

void RegisterShellSeams() {
    SetDialogRelayout(&RelayoutDialogs);
    g_pfnStageApplyResolution = &ApplyResolution;
    SetConvenientSlotTable(g_aConvenientSlots, kConvenientSlots);
}
