// TODO(platform): replaced by the platform message box.
#include "platform/MessageBoxPending.h"

#include <mutex>

namespace plat {
namespace {
std::mutex g_mutex;
std::vector<ShownBox>& Boxes() {
    static std::vector<ShownBox>* b = new std::vector<ShownBox>;
    return *b;
}
}  // namespace

int MessageBox(win::Wnd, const std::u16string& text, const std::u16string& caption, uint32_t) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Boxes().push_back({text, caption});
    return 1;
}
std::vector<ShownBox> ShownBoxes() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return Boxes();
}
void ClearShownBoxes() {
    std::lock_guard<std::mutex> lock(g_mutex);
    Boxes().clear();
}
}  // namespace plat
