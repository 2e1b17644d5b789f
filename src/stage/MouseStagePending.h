#pragma once
// What the stage's mouse slots read of features, windows and players that do not keep it yet;
// each group is marked with the folder that will. Every value starts as the client starts.
#include <cstdint>

#include "core/ItemRef.h"
#include "platform/WinRect.h"

class jObject;
class jObject_Player;

// TODO(features): the feature panels' mouse operations and the states that switch them on.
// Each call a slot makes is counted by name until the features take their messages.
struct FeatureMousePending {
    bool bDuelBoardRunning = false;
    int nCalls = 0;                 // feature and cash-shop mouse operations called
};
extern FeatureMousePending g_FeatureMouse;

// TODO(gui): the toolkit's hover and layout flags the mouse slots read and clear.
extern bool g_bStaticHover;
extern bool g_bUiSettingChanged, g_bUiSettingChanged2;
extern RECT g_rcChatSideSpot;
extern bool g_bChatSideHover;
extern int8_t g_chChatSideIndex;
extern bool g_bInvenHover;
extern bool g_bHudEventsOff;
extern bool g_bChatShowChecked;

// The cash-shop button's animation, its timer and the flying letter (the HUD upkeep's,
// MyStageHud*.cpp).
extern jObject* g_pCashButtonAnim;
extern int g_nCashButtonTimer;
// The alert the button plays when its timer runs out: 1 animation 3, 2 animation 4 (0 none).
extern int g_nCashButtonAction;
extern jObject* g_pLetterObj;
// TODO(features): the HUD objects the resource loader creates (none until it does).
extern jObject *g_pWeddingButtonA, *g_pWeddingButtonB;
extern jObject_Player *g_pWeddingDollA, *g_pWeddingDollB;
extern jObject* g_pShoutItemObj;

// TODO(features): which icon sprites of the event HUD the resource loader found.
struct HudIconSpritesPending {
    bool bPvp = false, bPvp2 = false, bThirtyMin = false, bDonateStone = false, bTag = false, bZorni = false;
};
extern HudIconSpritesPending g_HudIconSprites;

// TODO(protocol): the PvP entry the field dispatcher opens, the pending two-player request
// and the inspected player's record.
extern uint8_t g_bPvpEntryOpen;
extern int g_nPvpEntryKind;
extern int g_nPendingRequestId;
constexpr int kOtherPlayerInfoBytes = 2236;
extern uint8_t g_OtherPlayerInfo[kOtherPlayerInfoBytes];

// TODO(ui): the web window.
extern uint8_t g_bWebWindowOpen;

// TODO(media): the key configuration's pending edit; the edits are counted (the tab is
// g_KeyConfig's).
struct KeyConfigMousePending {
    int nPendingIndex = -1, nPendingKey = -1;
    int nGroupEdits = 0, nKeyEdits = 0, nLastEdit = -1;
};
extern KeyConfigMousePending g_KeyConfigMouse;

// TODO(objects): what the mouse reads of another player's slot: the sign pair, the booth-sign
// activity and the shop-title kind, by player slot (0-249).
struct PlayerMousePending {
    uint8_t abSign[2] = {};
    int nBoothActivity = 0;
    int nShopTitleKind = 0;
};
extern PlayerMousePending g_aPlayerMouse[250];
extern PlayerMousePending g_MyPlayerMouse;

// TODO(features): the inbox page the letter icon opens and the tag list request, counted.
extern int g_nTagListRequests;

// TODO(gui): the slot controls' held skill and held emoticon (the held item and the second
// held item are kept by the item windows).
extern ItemRef g_HeldSkill, g_HeldEmoticon;

// TODO(ui): the chat line's filter and whisper mode (the chat window keeps them once built).
extern int g_nChatFilter;
extern uint8_t g_bWhisperMode;

// TODO(ui): the recipe check that recomputes an entry's "enough" flags from the inventory;
// the entries checked are counted, with the last one's first material.
struct RecipeListEntry;
void UpdateRecipeMaterialFlagsPending(RecipeListEntry& entry);
extern int g_nRecipeChecks, g_nLastRecipeCheckMaterial;

// TODO(stage): the HUD icon row's right end and y, which the HUD code places.
extern int g_nHudIconRowRight, g_nHudIconRowY;

// TODO(game): the local character's guild grade and the entry dialog 29526 draws.
extern int g_nMyGuildGrade;
extern int g_nDialog29526Entry;

// TODO(objects): another player's busy value (0 until the player keeps one).
inline int PlayerBusyValuePending(const jObject_Player*) { return 0; }
