#pragma once
// TODO(gui): the toolkit's sprite and pack loaders replace these. They already load through
// the real sprite, motion and pack readers; the toolkit adds its registry and folders.
class jSprite;

// "FileLoadFail [%s]" titled "Error".
void ReportFileLoadFail(const char16_t* path);
// Replaces the holder's sprite by one loaded from path; on failure reports, leaves it null.
bool LoadSprite(jSprite*& holder, const char16_t* path);
// Reads a .spr into the given sprite; on failure reports and returns false.
bool LoadSpriteInto(jSprite& sprite, const char16_t* path);
// Sprite by file name through the resource path table.
bool LoadSpriteByName(jSprite*& holder, const char16_t* fileName);
// The same for a fixed holder.
bool LoadSpriteIntoByName(jSprite& sprite, const char16_t* fileName);
// A .csp with its .cmo stored at the pack number of g_pSpritePackList; nothing is stored on
// failure ("LoadFail" with the path for game masters).
bool LoadSpritePack(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag);
// The same with the .cmo motions in their extended record form.
bool LoadSpritePackExt(int pack, const char16_t* csp, const char16_t* cmo, int imageFlag);
// The interface's, cursors' and features' sprite, motion and object holders.
void ReleaseInterfaceHolders();
