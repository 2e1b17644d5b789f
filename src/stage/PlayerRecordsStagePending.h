#pragma once
// Values of other subsystems that the player records write or read, kept here until their own
// issues build them; the names are theirs.
#include <cstdint>

class jObject_Player;

// TODO(objects): set when another player comes into sight, so that the local player sends its
// full state to the peers once; the shout speaker's preview doll.
extern uint8_t g_bNewPlayerSeen;
extern jObject_Player* g_pShoutPreviewPlayer;

// TODO(game): the GM stealth switch and what the local player state keeps of the local
// player's records: its body cell, the stealth mark, the VLM flag copy, the name copy, the
// inventory lock with its mode, the pet's fifth value, the fused pet and its fusion item, the
// fusion sound's gate value, and the kinds of name plates and decorations.
extern uint8_t g_bGmStealth;
struct MyPlayerRecordCopies {
    int32_t nBodyId = 0;
    bool bGmStealthMark = false;
    uint8_t byVlmFlag = 0;
    int32_t nPetCombineGate = 0;
};
extern MyPlayerRecordCopies g_MyPlayerRecordCopies;
extern char16_t g_szMyPlayerName[20];
extern int32_t g_nInventoryBlock, g_nInventoryLockMode;
extern int32_t g_nMyPetValue5;
extern uint8_t g_bMyPetFused;
extern int32_t g_nMyFusionItem;

// TODO(protocol): the shout message's speaker as its handler keeps it, with the portrait's steps
// left, and the two shout display values the handler sets for the drawing (-1 none).
struct ShoutSpeakerPending {
    int32_t nPortraitTime = 0;
    uint8_t bPortrait = 0;
    int32_t nBodyId = 0;
    int32_t anWorn[11] = {};
    char16_t szName[20] = {};
};
extern ShoutSpeakerPending g_ShoutSpeaker;
extern int32_t g_anShoutDisplay[2];
