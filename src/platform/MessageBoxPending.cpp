// TODO(platform): stand-in for the message box service.
#include "platform/MessageBoxPending.h"

#include "core/CLogPending.h"

namespace plat::dialog {

namespace {
// Each UTF-16 unit of 0x80 or more becomes one '?', so a character stored as a surrogate pair
// gives two.
std::string Narrow(std::u16string_view s) {
    std::string out;
    for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}
}  // namespace

// The caller gets the live list, so a test can clear it as well as read it.
std::vector<ShownBox>& ShownBoxes() {
    static std::vector<ShownBox> boxes;
    return boxes;
}

Answer MessageBox(std::u16string_view text, std::u16string_view caption) {
    ShownBoxes().push_back({std::u16string(text), std::u16string(caption)});
    g_Log.Write("[box] %s: %s", Narrow(caption).c_str(), Narrow(text).c_str());
    return IdOk;
}

}  // namespace plat::dialog
