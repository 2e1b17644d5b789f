#pragma once
// The field messages that carry player records to the stage: the equipment change (92), the
// player states (545) and the pet and doll values (263, 445). Each copies its record and hands
// it to the stage's applier. The player information (30) and the players on the map (68) are
// the entry's and the peer table's (PlayerEntry.h, PeerMessages.h).
struct PKT_PLAYER_EQUIP;
struct PKT_SC_545;
struct PKT_PET_263;
struct PKT_SC_445;

void OnPlayerEquip(const PKT_PLAYER_EQUIP& record);
void OnPlayerStates(const PKT_SC_545& record);
void OnPetValue(const PKT_PET_263& record);
void OnDollValue(const PKT_SC_445& record);
