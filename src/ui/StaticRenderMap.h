#pragma once
// The map panel's statics (the minimap 28003, the map and region names 28004, the caption
// 28006), the key-hint column of dialog 29100 and the outlined caption 29207.
#include <cstdint>

class CGUIStatic;

// The minimap frame option, which covers the minimap in black: no options page or setting
// file of this client names it, so it stays off.
extern uint8_t g_bMinimapFrame;

void DrawMapPanelStatic(CGUIStatic& s);
void DrawKeyHintStatic(CGUIStatic& s);
void DrawOutlinedCaptionStatic(CGUIStatic& s);

// The short form of a key name in the hint column ("PAGEDOWN" is "PDn"); other names as given.
const char16_t* ShortKeyName(const char16_t* name);
