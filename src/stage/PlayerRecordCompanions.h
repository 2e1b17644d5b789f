#pragma once
// The dressing and the companions as the player-record appliers reach them: the worn items of
// a record in its twelve-int form, and the companion objects by owner with their states.
#include <cstdint>

class MyStage;
class jObject;
class jObject_Player;
class jObject_MyPlayer;

namespace record_companions {

// The worn items (weapon ... weapon accessory, then the body) on another or the local player.
void DressPlayer(MyStage& stage, jObject_Player* player, const int32_t (&worn)[12]);
void DressMyPlayer(MyStage& stage, jObject_MyPlayer* player, const int32_t (&worn)[12]);
// The companions: each null when it was not made.
jObject* CreatePet(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&values)[5],
                   uint8_t option, jObject* owner, bool local);
jObject* CreateDoll(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&values)[3],
                    jObject* owner, bool local);
// The companions of the local player (the first slots of their pools) and of another player
// by its id; the item a companion was made of; whether it is in use.
jObject* LocalSeance();
jObject* LocalPet();
jObject* LocalDoll();
jObject* FindSeanceOf(int32_t id);
jObject* FindPetOf(int32_t id);
jObject* FindDollOf(int32_t id);
int32_t CompanionItem(const jObject* companion);
int32_t PetAccessory(const jObject* pet);
bool IsActive(const jObject* companion);
// A companion going away by itself from a starting alpha (state 2).
void StartDisappearing(jObject* companion, float alpha);
// A pet's one-time status check and its 16-bit value cell, kept by pool slot beside the pet:
// the records arm and set them, and no reader of either is described. Its kind byte is the pet
// object's class byte.
void ArmStatusCheck(jObject* companion);
bool IsStatusCheckArmed(const jObject* companion);
int PetKindByte(const jObject* pet);
void SetPetValue16(jObject* pet, int16_t value);
int16_t PetValue16(const jObject* pet);
// A pet's mode: its mode cell and its own mode change.
void SetPetMode(jObject* pet, int mode);

}  // namespace record_companions
