// TODO(ui): stand-in of the quest item window's pointer.
#include "ui/QuestItemDialogPending.h"

CGUIDialog* g_QuestItemDialog = nullptr;
