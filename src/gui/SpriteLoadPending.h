#pragma once
// TODO(gui): the toolkit's sprite and pack loaders replace these. Until then a load succeeds
// when its files exist, and registrations are recorded.
#include <string>
#include <vector>

// Sprite by path into the named holder; false when the file is missing.
bool LoadSprite(const char16_t* holder, const char16_t* path);
// A .spr read into a sprite; nameOut gets the name read from the file (here its file name).
bool LoadSpriteInto(const char16_t* path, std::u16string* nameOut);
// Sprite by file name through the resource path table.
bool LoadSpriteByName(const char16_t* holder, const char16_t* fileName);
bool LoadSpritePack(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag);
bool LoadSpritePackExt(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag);

struct PendingPackRegistration {
    int pack;
    std::u16string csp;
    bool extended;
};
std::vector<PendingPackRegistration>& PendingPackRegistrations();
