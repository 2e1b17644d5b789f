#pragma once
// How the dialogs and the start-up load the interface's sprites, motions and sprite packs, find
// interface files by name and report a file that failed to load. A failure is reported only to
// game masters: players see nothing and the caller goes on without the picture. The
// game-master tests of the whole client and the accessors of the interface packs live here too.
#include <string>
#include <vector>

#include "media/device/SafeFormat.h"

class jSprite;
class jMotion;

// Game-master tests and reports.
#include "core/AccountGrade.h"  // IsGameMaster
bool IsGMDebugView();
bool IsGMDevView();
extern bool g_bGMDebugView;  // Ctrl+F12 in the game scene
extern bool g_bGMDevView;    // nothing switches it on
int ShowGMMessage(const std::u16string& text, const std::u16string& caption);
int ShowGMMessageF(const std::u16string& caption, const std::u16string& format, const std::vector<FormatArg>& args);
// "FileLoadFail [%s]" titled "Error".
void ReportFileLoadFail(const char16_t* path);
void AppendGMLog(const char16_t* fileName, const std::u16string& format, const std::vector<FormatArg>& args);

// Sprite and motion loaders. A slot is a caller-owned pointer: it is re-created, and left null
// when the load fails.
bool LoadSprite(jSprite*& slot, const char16_t* path);
bool LoadMotion(jMotion*& slot, const char16_t* path);
bool ReadSpriteFile(jSprite& sprite, const char16_t* path);
bool ReadMotionFile(jMotion& motion, const char16_t* path);
jSprite* NewSprite(const char16_t* path, int fallbackFolder);
bool LoadRegistrySpriteByPath(int number, const char16_t* path);
bool LoadSpriteByName(jSprite*& slot, const char16_t* fileName);
bool LoadMotionByName(jMotion*& slot, const char16_t* fileName);
bool ReadSpriteByName(jSprite& sprite, const char16_t* fileName);
bool LoadSpriteAndMotion(jSprite*& sprite, const char16_t* fileName, jMotion*& motion, const char16_t* motionPath);
bool ReadSpriteAndMotion(jSprite& sprite, const char16_t* fileName, jMotion& motion, const char16_t* motionPath);
bool LoadUIAnimation(jSprite*& sprite, const char16_t* spriteName, jMotion*& motion, const char16_t* motionName);
jSprite* NewSpriteByName(const char16_t* fileName, int fallbackFolder);
bool LoadRegistrySprite(int number, const char16_t* fileName);

// Sprite packs, stored at their number in g_pSpritePackList (nothing is stored on failure or
// while the list does not exist).
bool LoadSpritePack(int pack, const char16_t* path, bool loadImages);
bool LoadSpritePackByName(int pack, const char16_t* fileName, bool loadImages);
bool LoadSpritePackWithMotions(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages);
bool LoadSpritePackWithMotionsEx(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages);
bool LoadSpritePackWithMotionsByName(int pack, const char16_t* fileName, const char16_t* motionPath, bool loadImages);
bool LoadUISpritePack(int pack, const char16_t* fileName, const char16_t* motionName, bool loadImages);

// The loaders followed by PumpMessages, whatever their result.
bool LoadSpriteAndPump(jSprite*& slot, const char16_t* path);
bool LoadSpritePackAndPump(int pack, const char16_t* path, bool loadImages);
bool LoadSpriteByNameAndPump(jSprite*& slot, const char16_t* fileName);
bool LoadUIAnimationAndPump(jSprite*& sprite, const char16_t* spriteName, jMotion*& motion, const char16_t* motionName);
bool ReadSpriteFileAndPump(jSprite& sprite, const char16_t* path);
bool ReadSpriteByNameAndPump(jSprite& sprite, const char16_t* fileName);
bool LoadUISpritePackAndPump(int pack, const char16_t* fileName, const char16_t* motionName, bool loadImages);
bool LoadSpritePackWithMotionsAndPump(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages);

// The interface packs: 80 (pieces such as digits), 81 (the sunshine effect), 82 (monster
// signs). Null without the pack list or the pack.
jSprite* GetUIPackSprite(int index);
jMotion* GetUIPackMotion(int index);
jSprite* GetSunshineSprite(int index);
jMotion* GetSunshineMotion(int index);
jSprite* GetMonsterSignSprite(int index);
// The first motion of the item pack of an item id (23, 22 or 0); null for ids without one.
jMotion* GetItemSpritePack(int itemId);

// The path "./<locale>/Ui/<folder>/<name>" of an interface file; empty when it would be longer
// than 127 characters.
std::u16string UIPathByName(const char16_t* fileName);
