// The item-processing steps and the effect objects' draws (filled in by the process files).
#include "game/MyInfoState.h"

void MyInfoState::DrawLevelUpEventMarks() {}
