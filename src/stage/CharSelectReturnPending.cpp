// TODO(stage): the counted returns to the character-select scene.
#include "stage/CharSelectReturnPending.h"

#include "stage/MyStage.h"

int g_nCharSelectReturnsPending = 0;

void MyStage::ReturnToCharacterSelect() { ++g_nCharSelectReturnsPending; }
