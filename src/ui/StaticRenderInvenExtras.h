#pragma once
// The inventory window's remaining statics: the player state's cell marker (11027) and the
// guild window's rate line with the guild's name (11200).
#include <cstdint>

class CGUIStatic;

// TODO(objects): the wide text field of the local player object whose first two characters
// 11200 reads as a number; nothing fills it yet.
extern char16_t g_szMyPlayerRateTextPending[32];

void DrawInvenCellMarkerStatic(CGUIStatic& s);
void DrawGuildRateStatic(CGUIStatic& s);
