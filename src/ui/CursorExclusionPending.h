#pragma once
// TODO(ui): the browser windows and the file-open dialog replace these.
#include <vector>

#include "media/CCursorSet.h"

// The file-open dialog is running.
bool IsFileDialogBusy();
// Screen rectangles of the open browser windows: the event browser first (or none).
bool GetEventBrowserRect(CursorRect& out);
void GetOtherBrowserRects(std::vector<CursorRect>& out);
