#pragma once
// The inventory window's remaining statics: the player state's cell marker (11027) and the
// guild window's rate line with the guild's name (11200).
#include <cstdint>

class CGUIStatic;

void DrawInvenCellMarkerStatic(CGUIStatic& s);
void DrawGuildRateStatic(CGUIStatic& s);
