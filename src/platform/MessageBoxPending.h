#pragma once
// TODO(platform): stand-in for the message box service; replaced when it lands.
// Headless behaviour only: the box is logged, recorded for tests and answered "OK".
#include <string>
#include <string_view>
#include <vector>

namespace plat::dialog {

enum Answer { IdOk = 1, IdYes = 6, IdNo = 7 };

struct ShownBox {
    std::u16string text;
    std::u16string caption;
};

Answer MessageBox(std::u16string_view text, std::u16string_view caption);
std::vector<ShownBox>& ShownBoxes();

}  // namespace plat::dialog
