// TODO(objects): replaced by the world objects.
#include "objects/StartupObjectsPending.h"

namespace {
int s_nFigures = 0;
}  // namespace

void CreateCharacterFigures() { s_nFigures = 9; }
int CharacterFigureCount() { return s_nFigures; }
void ReleaseAttackEffects() {}
