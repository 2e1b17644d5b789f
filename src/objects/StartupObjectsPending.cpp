// TODO(objects): replaced by the world objects.
#include "objects/StartupObjectsPending.h"

namespace {
bool s_bCursorObject = false;
int s_nFigures = 0;
}  // namespace

void CreateCursorObject() { s_bCursorObject = true; }
void DeleteCursorObject() { s_bCursorObject = false; }
bool CursorObjectExists() { return s_bCursorObject; }
void CreateCharacterFigures() { s_nFigures = 9; }
int CharacterFigureCount() { return s_nFigures; }
void ReleaseAttackEffects() {}
