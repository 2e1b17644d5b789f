// TODO(app): replaced by PostMessage to the main window of the shell.
#include "app/MainWindowPending.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<PendingPostedMessage> g_posted;
}  // namespace

void PostMainWindowMessagePending(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_posted.push_back({msg, wParam, lParam});
}

std::vector<PendingPostedMessage> PendingPostedMessages() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_posted;
}

void ClearPendingPostedMessages() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_posted.clear();
}
