// The NPC dialogue's and the portals' shared values.
#include "stage/MyStageNpcState.h"
#include "stage/MyStagePortalState.h"

uint8_t g_bConfirmReady = 0;
uint32_t g_nBoxClickTime = 0;
int g_nSpecialMode = 0;
uint8_t g_bMountRequestPending = 0;
uint8_t g_bGroupItemMode = 0;
