// Messages 263 and 445: a new value for a player's pet or doll.
#include "stage/MyStage.h"

#include "net/PacketRecords.h"

void MyStage::ApplyPetValue(const PKT_PET_263&) {}
void MyStage::ApplyDollValue(const PKT_SC_445&) {}
