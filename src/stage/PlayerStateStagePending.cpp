// TODO(stage): replaced by the in-game scene's own members.
#include "stage/PlayerStateStagePending.h"

int32_t g_nExpRatePending = 100;
jObject_Player* g_pPreviewPlayer2 = nullptr;
int g_nItemHintChecks = 0;
SelectedItemPending g_SelectedPage5Item;

void CheckItemHints() { ++g_nItemHintChecks; }
