#pragma once
// TODO(stage): the in-game stage's dungeon and NPC texts replace these.
bool LoadDungeonTexts(const char16_t* path);
bool LoadNpcTexts(const char16_t* path);
