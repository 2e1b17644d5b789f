// Stand-ins of the interface's remaining windows; see the header.
#include "ui/GuiPending.h"

CGUIDialog* GetBoardGameDialog() { return nullptr; }


bool g_bSoundOption = true;
