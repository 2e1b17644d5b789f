// TODO(features): replaced by the event and war windows.
#include "features/EventWindowPending.h"

bool IsQuestPanelKeptHidden() { return false; }
