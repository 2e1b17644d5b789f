// TODO(ui): replaced by the browser windows and the file-open dialog.
#include "ui/CursorExclusionPending.h"

bool IsFileDialogBusy() { return false; }
bool GetEventBrowserRect(CursorRect&) { return false; }
void GetOtherBrowserRects(std::vector<CursorRect>&) {}
