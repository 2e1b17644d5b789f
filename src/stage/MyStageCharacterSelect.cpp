// Leaving the world for character select.
#include "stage/MyStage.h"

void MyStage::GoToCharacterSelect() {}
