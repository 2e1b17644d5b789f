// TODO(features): counted until the VLM panel lands.
#include "features/VlmPanelPending.h"

namespace {
int g_nRefreshVlmPanelCalls = 0;
}

void RefreshVlmPanel() { ++g_nRefreshVlmPanelCalls; }
int RefreshVlmPanelCalls() { return g_nRefreshVlmPanelCalls; }
