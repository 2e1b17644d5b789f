// TODO(world): the minimap panel is drawn by the map drawing; until then nothing is drawn.
#include "world/jProject.h"

void jProject::DrawMinimapPanel(jObject_MyPlayer*, int, int, float, float, uint8_t, uint8_t, uint8_t, uint8_t, int) {}
