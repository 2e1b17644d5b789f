// TODO(ui): replaced by the event windows' handlers.
#include "ui/MarkerModeUiPending.h"

int g_nMarkerMode = 0;
