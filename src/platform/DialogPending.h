#pragma once
// TODO(platform): stand-in for the message box; headless it only logs the text.
#include <string_view>

namespace plat::dialog {

constexpr int kOk = 1;
int MessageBoxA(std::string_view text, std::string_view caption, unsigned flags);

}  // namespace plat::dialog
