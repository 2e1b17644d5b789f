// TODO(core): replaced by the core's chat-area services.
#include "core/ChatAreaPending.h"

namespace {
int g_nResizeTotal = 0;
}

int ChatFadeStep(int alpha, int target) { return alpha < target ? 5 : (alpha > target ? -5 : 0); }
void ResizeChatWindow(int step) { g_nResizeTotal += step; }
int ResizeChatWindowTotal() { return g_nResizeTotal; }

CChatWindow* g_pChatWindow = nullptr;

void CChatWindow::AddLineSafe(CChatWindow* window, int kind, const char16_t* text) {
    if (window) window->m_Lines.push_back({kind, text ? text : u""});
}
