#pragma once
// The system clipboard's text: SDL's clipboard (UTF-8) with a window system, else a text in
// memory. Main thread only: other threads are refused.
#include <optional>
#include <string>
#include <string_view>

namespace plat::sys {

bool ClipboardSetText(std::u16string_view text);
std::optional<std::u16string> ClipboardGetText();
// How many times the clipboard was written (tests).
int ClipboardWrites();

}  // namespace plat::sys
