// The values of PlayerRecordGlobals.h, as the client starts.
#include "stage/PlayerRecordGlobals.h"

uint8_t g_bNewPlayerSeen = 0;
char16_t g_szMyPlayerName[20] = {};
int32_t g_nMyPetValue5 = 0;
uint8_t g_bMyPetFused = 0;
int32_t g_nMyFusionItem = 0;
