// TODO(gui): replaced by the chat window's own dialog.
#include "gui/ChatWindowPending.h"

namespace {
bool g_bExists = false;
int g_nTop = 0, g_nWidth = 0, g_nFrontMarks = 0;
}  // namespace

bool GetChatWindowPlacePending(int& top, int& width) {
    if (!g_bExists) return false;
    top = g_nTop;
    width = g_nWidth;
    return true;
}
void BringChatWindowToFrontPending() { ++g_nFrontMarks; }
void SetChatWindowPlacePending(bool exists, int top, int width) {
    g_bExists = exists;
    g_nTop = top;
    g_nWidth = width;
    g_nFrontMarks = 0;
}
int ChatWindowFrontMarksPending() { return g_nFrontMarks; }
