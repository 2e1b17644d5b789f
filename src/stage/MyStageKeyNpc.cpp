// The NPC keys of the stage's keyboard: opening an NPC dialogue and navigating it.
#include "stage/MyStage.h"

bool MyStage::OpenNpcDialog(int) { return false; }

bool MyStage::ProcessNpcDialogKeys(jObject_MyPlayer*) { return false; }
