#pragma once
// The map panel's statics (the minimap 28003, the map and region names 28004, the caption
// 28006), the key-hint column of dialog 29100 and the outlined caption 29207.
#include <cstdint>

class CGUIStatic;

// Region types by map theme: 0-6 name a region word, any other value none. A theme outside the
// table has no region either.
constexpr int kMapRegionThemes = 128;
extern int8_t g_anMapRegionType[kMapRegionThemes];
// TODO(game): the local player's map-kind byte (3 and 12 draw the minimap black) and the
// minimap frame option; no message or option fills them yet.
extern uint8_t g_byMapKindPending;
extern uint8_t g_bMinimapFramePending;

void DrawMapPanelStatic(CGUIStatic& s);
void DrawKeyHintStatic(CGUIStatic& s);
void DrawOutlinedCaptionStatic(CGUIStatic& s);

// The short form of a key name in the hint column ("PAGEDOWN" is "PDn"); other names as given.
const char16_t* ShortKeyName(const char16_t* name);
