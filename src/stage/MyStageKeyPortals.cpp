// The down key of the stage's keyboard: portals and warps, defence, hop down, castle-war report.
#include "stage/MyStage.h"

bool MyStage::ProcessDownKey(jObject_MyPlayer*) { return false; }
