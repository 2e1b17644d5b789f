// TODO(stage): the castle-war portal rules of the stage's per-step routines; until they are
// built every portal may be used.
#include "stage/MyStage.h"

bool MyStage::CanUsePortal(int, int) { return true; }
