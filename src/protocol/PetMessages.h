#pragma once
// The field server's pet messages: a pet renamed (258), its growth stage (259), a pet going down
// when its condition (261) or its second condition (264) runs out, and the local pet's condition
// (262).
struct PKT_PET_258;
struct PKT_PET_259;
struct PKT_PET_261;
struct PKT_PET_262;
struct PKT_PET_264;

void OnPetRename(const PKT_PET_258& record);
void OnPetGrowth(const PKT_PET_259& record);
void OnPetDown(const PKT_PET_261& record);
void OnPetCondition(const PKT_PET_262& record);
void OnPetDown2(const PKT_PET_264& record);
