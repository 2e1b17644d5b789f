// The action keys of the stage's keyboard: pet ride, rest, mount, seance, pick-up, attack and tools.
#include "stage/MyStage.h"

bool MyStage::ProcessPetRideKey(jObject_MyPlayer*) { return false; }

bool MyStage::ProcessActionKeys(jObject_MyPlayer*) { return false; }
