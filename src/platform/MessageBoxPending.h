#pragma once
// TODO(platform): the platform message box replaces this.
#include <string>
#include <vector>

#include "platform/Window.h"

namespace plat {
// A modal box; headless it is only recorded. Returns the answer (1 = OK).
int MessageBox(win::Wnd owner, const std::u16string& text, const std::u16string& caption, uint32_t flags);
struct ShownBox {
    std::u16string text, caption;
};
std::vector<ShownBox> ShownBoxes();
void ClearShownBoxes();
}  // namespace plat
