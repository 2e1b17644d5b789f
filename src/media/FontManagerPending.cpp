// TODO(media): replaced by jFontManager.
#include "media/FontManagerPending.h"

#include <mutex>

namespace {
// Guards both the text queue and the selected font.
std::mutex g_mutex;
std::vector<PendingText> g_texts;
int g_font = 0;
}  // namespace

void SelectFontPending(int slot) {
    std::lock_guard lk(g_mutex);
    g_font = slot;
}
void DrawTextPending(int x, int y, const std::u16string& text, unsigned flags, float scale, unsigned colour, int alpha,
                     unsigned outline) {
    std::lock_guard lk(g_mutex);
    // Each text keeps the font selected at this moment. Once 4096 are queued, further ones are
    // dropped until the queue is cleared.
    if (g_texts.size() < 4096) g_texts.push_back({x, y, text, flags, scale, colour, alpha, outline, g_font});
}
int GetTextWidthPending(const std::u16string& text) { return static_cast<int>(text.size()) * 8; }
void FlushTextPending() {}
// Returns a copy, so the caller can read it without holding the lock.
std::vector<PendingText> PendingTexts() {
    std::lock_guard lk(g_mutex);
    return g_texts;
}
void ClearPendingTexts() {
    std::lock_guard lk(g_mutex);
    g_texts.clear();
}
