// The movement keys of the stage's keyboard: blocked states, climbing, jumping and walking.
#include "stage/MyStage.h"

bool MyStage::ProcessBlockedStateKeys(jObject_MyPlayer*) { return false; }

bool MyStage::ProcessClimbKeys(jObject_MyPlayer*) { return false; }

bool MyStage::ProcessJumpAndWalkKeys(jObject_MyPlayer*) { return false; }
