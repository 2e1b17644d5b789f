#pragma once
// The timed mini-game of map (100, 10), in which one object of the map is carried from player
// to player (320-328), the event window's join results (333, 360), the team match's state
// (351) and the server clock (352).
#include "net/PacketRecords.h"

// The player object that stands for the carried object lying on the ground.
constexpr int32_t kGroundHolderIndex = 99999999;

void OnMiniGameControl(const PKT_SC_320& r);
void OnCarryPickedUp(const PKT_PET_CATCH_REQ& r);
void OnCarryDropped(const PKT_OBJECT_PLACE& r);
void OnCarryTaken(const PKT_MONSTER_CATCH_323& r);
void OnMiniGameRoundEnd(const PKT_SC_324& r);
void OnMiniGameState(const void* record);
void OnMiniGameResult(const PKT_SC_328& r);
void OnEventJoinResult(const PKT_SC_333& r);
void OnTeamMatchState(const PKT_TEAM_MATCH_RESET& r);
void OnServerClock(const void* record);
void OnEventPrizeResult(const PKT_SC_360& r);

// The event window's join state (1 or 2 joined, 0 left), as 333 sets it.
extern int g_nEventJoinState;
