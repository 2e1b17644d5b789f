// TODO(features): replaced by the event windows' result panel.
#include "stage/ResultPanelPending.h"

int g_nResultPanelReleasesPending = 0, g_nResultPanelSetUpsPending = 0;

void ReleaseResultPanelPending() { ++g_nResultPanelReleasesPending; }
void SetUpResultPanelPending() { ++g_nResultPanelSetUpsPending; }
