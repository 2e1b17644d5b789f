#pragma once
// The field server's messages about other objects of the map: a monster's behaviour values
// (405), a second-pool pet's growth stage (436) and going down (446), an announcement with its
// character effect (457) and a class change (607).
struct PKT_SC_405;
struct PKT_PET_436;
struct PKT_PET_446;
struct PKT_SC_457;
struct PKT_SC_607;

void OnMonsterValues(const PKT_SC_405& record);
void OnSecondPetGrowth(const PKT_PET_436& record);
void OnSecondPetDown(const PKT_PET_446& record);
void OnAnnouncementEffect(const PKT_SC_457& record);
void OnClassChange(const PKT_SC_607& record);

