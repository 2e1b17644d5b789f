// TODO(world): the world render composing the passes by layer; the character select draws its
// own layers until then.
#include "world/jProject.h"

void jProject::Render(int, uint8_t, uint8_t, uint8_t, uint8_t, int, int) {}
