// TODO(objects), TODO(game), TODO(protocol): see the header.
#include "stage/PlayerRecordsStagePending.h"

uint8_t g_bNewPlayerSeen = 0;
jObject_Player* g_pShoutPreviewPlayer = nullptr;

uint8_t g_bGmStealth = 0;
MyPlayerRecordCopies g_MyPlayerRecordCopies;
char16_t g_szMyPlayerName[20] = {};
int32_t g_nInventoryBlock = 0, g_nInventoryLockMode = 0;
int32_t g_nMyPetValue5 = 0;
uint8_t g_bMyPetFused = 0;
int32_t g_nMyFusionItem = 0;

ShoutSpeakerPending g_ShoutSpeaker;
// Both entries are spelled out because {-1} alone would set the second to 0, which is not the
// value for none.
int32_t g_anShoutDisplay[2] = {-1, -1};
