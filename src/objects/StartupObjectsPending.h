#pragma once
// TODO(objects): the world objects replace these.

// The mouse-cursor object over the cursor sprite and motion (identifier 101, at 400, 300).
void CreateCursorObject();
void DeleteCursorObject();
bool CursorObjectExists();
// The nine character figures that dialogs draw, each constructed and reset.
void CreateCharacterFigures();
int CharacterFigureCount();
// The attack-effect pools and their shared list.
void ReleaseAttackEffects();
