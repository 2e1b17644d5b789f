#pragma once
// The field messages that carry player records to the stage: the player information (30), the
// players-in-sight list (68), the equipment change (92), the player states (545) and the pet
// and doll values (263, 445). Each copies its record and hands it to the stage's applier.
// TODO(protocol): the least cases; the entering-world and other-players handlers add the rest
// of their work (the stage entry of 30, its further calls on the same copy).
struct PKT_PLAYER_INFO;
struct PKT_PLAYER_LIST;
struct PKT_PLAYER_EQUIP;
struct PKT_SC_545;
struct PKT_PET_263;
struct PKT_SC_445;

void OnPlayerInfo(const PKT_PLAYER_INFO& record);
// Skipped while the pending stage change goes to (1, 90) or to theme 77; entries with an id
// below 0 are passed over. The table has bounded the count by the entries received.
void OnPlayerList(const PKT_PLAYER_LIST& record);
void OnPlayerEquip(const PKT_PLAYER_EQUIP& record);
void OnPlayerStates(const PKT_SC_545& record);
void OnPetValue(const PKT_PET_263& record);
void OnDollValue(const PKT_SC_445& record);
