// TODO(game), TODO(objects), TODO(stage), TODO(ui): replaced as each subsystem keeps its value.
#include "protocol/WarpReplyPending.h"

WarpReplyValuesPending g_WarpReplyPending;

bool IsHudPanelShown() { return g_WarpReplyPending.bHudPanelShown; }
void RestoreHudPanel(int mode) {
    g_WarpReplyPending.nLastHudRestore = mode;
    ++g_WarpReplyPending.nHudRestores;
}
void CloseEventListPanel() { ++g_WarpReplyPending.nEventListCloses; }
void RebuildTraGrPanel() { ++g_WarpReplyPending.nTraGrRebuilds; }
