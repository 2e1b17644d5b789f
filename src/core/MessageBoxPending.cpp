// TODO(core): replaced by the platform message box.
#include "core/MessageBoxPending.h"

#include <mutex>

#include "core/LogPending.h"
#include "core/TextPending.h"

namespace {
std::mutex g_mutex;
std::vector<PendingBox> g_boxes;
}  // namespace

int MessageBoxPending(const std::u16string& text, const std::u16string& caption) {
    {
        // The lock covers the list only and is released before logging, which takes a lock of its
        // own.
        std::lock_guard lk(g_mutex);
        if (g_boxes.size() < 10000) g_boxes.push_back({text, caption});
    }
    LogLinePending("[box] " + WideToUtf8Pending(caption) + ": " + WideToUtf8Pending(text));
    // Answers at once without showing or waiting for anything, so callers go on as if OK was
    // pressed.
    return 1;
}

// Returns a copy, which later boxes or a clear do not change.
std::vector<PendingBox> PendingBoxes() {
    std::lock_guard lk(g_mutex);
    return g_boxes;
}

void ClearPendingBoxes() {
    std::lock_guard lk(g_mutex);
    g_boxes.clear();
}
