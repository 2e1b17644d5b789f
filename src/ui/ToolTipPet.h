#pragma once
// The lines of pets in the item tooltip: the pets 9210000-9299999 with their level tables and
// the grown pets 9230000-9239999 with their packed stat word; and what the pet holders share
// with them.
#include <cstdint>

#include "data/ItemInfo.h"
#include "data/PetData.h"

struct ItemTipCall;

void AddPetLines(ItemTipCall& call);
void AddGrownPetLines(ItemTipCall& call);

// The progress in percent of a pet at level (1-10) with the total experience exp: the
// experience past the levels below over the level's need; 0 when the need is 0.
float PetLevelProgress(const PetItemRec& rec, int level, int32_t exp);
// A pet name from outside (20 bytes of the client's code page, at most 19 of them read) as
// wide text of at most cap - 1 characters, its colour-tag openers made plain.
void PetNameFromBytes(const uint8_t* bytes, char16_t* out, int cap);
// The local player's own pet is the one shown: the equipment page of the player's own view.
bool OwnPetShown();
// The local player's pet name (at most 19 characters), its colour-tag openers made plain.
void OwnPetName(char16_t* out, int cap);
// Dialog 70513's special slot or one of dialog 71356's slots reports the item under the mouse:
// the pet shown is that record's.
bool PetSlotWindowReports();
// The name a pet item record carries (bytes 54-73).
inline void PetNameOf(const _ITEM_INFO& item, char16_t* out, int cap) { PetNameFromBytes(item.abyState6, out, cap); }

// The progress state of the pet 9232112 (1-3 name a stage; the field server sets it).
extern int32_t g_nPetProgressState;
