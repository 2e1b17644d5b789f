#pragma once
// TODO(objects): the world objects replace these.

// The nine character figures that dialogs draw, each constructed and reset.
void CreateCharacterFigures();
int CharacterFigureCount();
// The attack-effect pools and their shared list.
void ReleaseAttackEffects();
