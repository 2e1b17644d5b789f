// The stage's selection block, cleared when the player leaves for character select or quits.
#include "stage/MyStage.h"

void MyStage::ResetSelectionBlock() { m_SelectionBlock = SelectionBlock{}; }
