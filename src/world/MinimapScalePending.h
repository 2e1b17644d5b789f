#pragma once
// TODO(world): the minimap builder and the minimap export own this scale; until they land it
// holds the game's value.
// Factor from world pixels to minimap pixels (0.09375 in the game).
extern float g_fMinimapScale;
