// TODO(gui): replaced by the IME edit box.
#include "gui/MessageBoxEditPending.h"

void EmptyEditBoxTextPending(CGUIDialog*, int) {}
void AddNameEntryEditBoxPending(CGUIDialog&) {}
