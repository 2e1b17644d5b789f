// Stand-ins of the interface's remaining windows; see the header.
#include "ui/GuiPending.h"

bool g_bSoundOption = true;
