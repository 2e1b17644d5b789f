/*
 * Holds the sprite table and hands out pointers into it, which callers must not delete.
 */
#include "gui/GUISprites.h"

#include "media/device/jSprite.h"

jSprite g_GUISprites[kGUISpriteCount];

jSprite* GetGUISprite(int number) {
    if (number < 0 || number >= kGUISpriteCount) return nullptr;
    jSprite& s = g_GUISprites[number];
    return s.GetFrameCount() > 0 ? &s : nullptr;
}

jSprite* GetMessageBoxSprite() { return GetGUISprite(GUI_SPRITE_DIALOG_MESSAGE); }
