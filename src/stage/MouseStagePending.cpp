// The stand-in values of the stage's mouse slots (see the header).
#include "stage/MouseStagePending.h"

#include "gui/CGUIListBox.h"

FeatureMousePending g_FeatureMouse;
bool g_bStaticHover = false;
bool g_bUiSettingChanged = false, g_bUiSettingChanged2 = false;
RECT g_rcChatSideSpot{0, 0, 0, 0};
bool g_bChatSideHover = false;
int8_t g_chChatSideIndex = -1;
bool g_bInvenHover = false;
bool g_bHudEventsOff = false;
bool g_bChatShowChecked = false;
jObject *g_pWeddingButtonA = nullptr, *g_pWeddingButtonB = nullptr;
jObject_Player *g_pWeddingDollA = nullptr, *g_pWeddingDollB = nullptr;
jObject* g_pShoutItemObj = nullptr;
HudIconSpritesPending g_HudIconSprites;
uint8_t g_bPvpEntryOpen = 0;
int g_nPvpEntryKind = 0;
int g_nPendingRequestId = -1;
uint8_t g_OtherPlayerInfo[kOtherPlayerInfoBytes] = {};
uint8_t g_bWebWindowOpen = 0;
// Starts with no edit pending: the two pending values and the last edit are -1, the counters 0.
KeyConfigMousePending g_KeyConfigMouse;
PlayerMousePending g_aPlayerMouse[250];
PlayerMousePending g_MyPlayerMouse;
int g_nTagListRequests = 0;
ItemRef g_HeldSkill, g_HeldEmoticon;
int g_nChatFilter = 0;
uint8_t g_bWhisperMode = 0;
int g_nRecipeChecks = 0, g_nLastRecipeCheckMaterial = 0;
// Records the call without changing the entry, so its flags stay as the caller had them. Each call
// overwrites the remembered material: two calls with first materials 5 and 7 raise the count by 2
// and leave 7.
void UpdateRecipeMaterialFlagsPending(RecipeListEntry& entry) {
    ++g_nRecipeChecks;
    g_nLastRecipeCheckMaterial = entry.nMaterialId[0];
}
int g_nHudIconRowRight = 980, g_nHudIconRowY = 80;
int g_nMyGuildGrade = 0;
int g_nDialog29526Entry = 0;
