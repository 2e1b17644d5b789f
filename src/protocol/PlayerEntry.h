#pragma once
// Message 30, the player information of one player now on a map: for the local player the end
// of a map change (the stage runs again, the peers learn of us), for another player his
// entry in our world and our state sent to him directly.
struct PKT_PLAYER_INFO;

void OnPlayerInfo(const PKT_PLAYER_INFO& record);
// The two halves: the local player's entry and another player's (false: the record is ignored).
void EnterLocalPlayer(const PKT_PLAYER_INFO& record);
bool EnterOtherPlayer(const PKT_PLAYER_INFO& record);
// Registers the record's player in the peer table with its addresses, name, port and map.
void RegisterPlayerInfoPeer(const PKT_PLAYER_INFO& record);
