#pragma once
// What the stage's player-record appliers keep of the local player outside its object.
#include <cstdint>

// Set when another player comes into sight, so that the local player's update sends its full
// state to the peers once.
extern uint8_t g_bNewPlayerSeen;
// The copy of the local player's name its information leaves (20 wide characters).
extern char16_t g_szMyPlayerName[20];
// The pet's fifth value as the local player's information and equipment last applied it.
extern int32_t g_nMyPetValue5;
// The local pet fused with the player (1), with the fusion item that picks the fused-pet hat. No
// message or window of the client sets them, so the pet is never fused.
extern uint8_t g_bMyPetFused;
extern int32_t g_nMyFusionItem;
