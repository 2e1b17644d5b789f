// The quick-slot keys: which entry a key fires, and a skill entry's use.
#include "stage/MyStage.h"

bool MyStage::ProcessQuickSlotKeys(jObject_MyPlayer*) { return false; }
