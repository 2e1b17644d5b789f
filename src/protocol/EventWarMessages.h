#pragma once
// The event and war windows' field messages: the two wars' states with the quest tracker's fold
// (771, 783), boards, results, counts and points (772-789), the dungeon's state, values
// and rankings (818-822), the league's gate (1817-1821) and the messages whose objects may not
// exist (857-861, 1831-1849).
#include <cstdint>

void OnChaosWarState(const uint8_t* record, int size);
void OnChaosServerWarState(const uint8_t* record, int size);
void OnChaosWarInfo(const uint8_t* record, int size);
void OnChaosWarResult(const uint8_t* record, int size);
void OnChaosWarScores(const uint8_t* record, int size);
void OnChaosWarGain(const uint8_t* record, int size);
void OnChaosServerWarInfo(const uint8_t* record, int size);
void OnChaosServerWarResult(const uint8_t* record, int size);
void OnChaosServerWarScores(const uint8_t* record, int size);
void OnChaosServerWarGain(const uint8_t* record, int size);
// The attack proposal window's replies (857, 859, 861), only while the window exists.
void OnAttackApplicationResult(const uint8_t* record, int size);
void OnAttackDonationResult(const uint8_t* record, int size);
void OnAttackRanking(const uint8_t* record, int size);
void OnDungeonState(const uint8_t* record, int size);
void OnDungeonValues(const uint8_t* record, int size);
void OnDungeonEnterRanking(const uint8_t* record, int size);
void OnDungeonEndRanking(const uint8_t* record, int size);
void OnDungeonClearRecords(const uint8_t* record, int size);
// The gt event's messages (931, 933-935, 937, 938, 940).
void OnGtEventState(const uint8_t* record, int size);
void OnGtEventJoinResult(const uint8_t* record, int size);
void OnGtEventMatchUp(const uint8_t* record, int size);
void OnGtEventResult(const uint8_t* record, int size);
void OnGtEventRanking(const uint8_t* record, int size);
void OnGtEventScore(const uint8_t* record, int size);
void OnGtEventRemainingTime(const uint8_t* record, int size);
void OnLeagueResult(const uint8_t* record, int size);
void OnLeagueState(const uint8_t* record, int size);
void OnLeagueMatchState(const uint8_t* record, int size);
void OnLeagueMatch(const uint8_t* record, int size);
void OnLeagueTeamValues(const uint8_t* record, int size);
void OnRaidRanking(const uint8_t* record, int size);
void OnRaidRankingResult(const uint8_t* record, int size);

// Whether the objects of the messages that wait for them exist.
bool ChaosWarRankDialogExists();
bool TraGrEventExists();
