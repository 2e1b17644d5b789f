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

int CChatWindow::FadeFilterBox(int id, int target) {
    // Ids 22101 to 22107 map to indexes 0 to 6.
    if (id < 22101 || id > 22107) return 0;
    int& v = m_anFade[id - 22101];
    if (v < target) v += 5;
    // Capping after the step stops an overshoot, 229 going to 231 rather than 234. A value above
    // the target drops to it in one call, without steps of 5.
    if (v > target) v = target;
    if (v < 0) v = 0;
    return v;
}
