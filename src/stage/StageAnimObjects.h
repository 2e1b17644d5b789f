#pragma once
// The free-standing animation objects the start-up builds and the stage drives each step: the
// preview dolls of the character and item windows, the refine and coin animations and the
// game-master event state. Null until built; a missing object is skipped.
#include <cstdint>

class jObject;
class jObject_Player;
class jMotionInstance;

extern jObject_Player *g_pPreviewPlayerAlt, *g_pPreviewPlayerDress;
extern jObject_Player *g_pPreviewPlayerTrioA, *g_pPreviewPlayerTrioB, *g_pPreviewPlayerTrioC;
// Set by a field-server handler: the alternative doll is shown.
extern uint8_t g_bPreviewPlayerAltShown;
extern jObject *g_pRefineBasicAnim, *g_pRefineCatalystAnim, *g_pRefineResultAnim, *g_pCoinEventAnim;
// The game-master event's state (-1 none), set by the field-server dispatcher.
extern int g_nGameMasterEventState;

// A doll's attached motion: its flag, the attached object's id and the motion instance advanced
// while the id is above 1. Only the advance is described, nothing that attaches one, so none is.
struct PreviewAttachedMotion {
    uint8_t bAttachedMotion = 0;
    int nAttachedId = 0;
    jMotionInstance* pMotion = nullptr;
};
extern PreviewAttachedMotion g_PreviewPlayerAttach, g_PreviewPlayerAltAttach;
