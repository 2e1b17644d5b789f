#pragma once
// TODO(media): the sprite pack list and the motion files replace these.
#include <string>

// Creates the sprite pack list with the given number of empty entries when it does not exist.
void EnsureSpritePackList(int entries);
bool SpritePackListExists();
// A .mot file read as a motion; nameOut gets the name read from it (here its file name).
bool LoadMotionFile(const char16_t* path, std::u16string* nameOut);
