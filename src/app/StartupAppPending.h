#pragma once
// TODO(app): the application shell replaces these.

// Fills the scene table (intro, login, character select twice, loading, stage, empty).
void FillSceneTable();
// The character effect sounds.
void LoadCharacterEffectSounds();
// The table folder of the resource configuration ("./<locale>/table").
const char16_t* GetTableFolder();
void SetTableFolderForTests(const char16_t* folder);
