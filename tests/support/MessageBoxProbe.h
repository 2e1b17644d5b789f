#pragma once
// The game message box as tests see it: built as a scene builds it, and read back (the kind,
// the text of its static, its buttons) the way a player would see it.
#include <string>
#include <vector>

namespace fixture {

// Builds the box (InitMessageBoxDialog), hidden, user value 0, no kind shown.
void ResetMessageBox();
// Whether the box is up with a kind (since the last reset), and with this kind.
bool MessageBoxShown();
bool MessageBoxShows(int kind);
// The text of static 31001; empty when the box has none.
std::u16string MessageBoxText();
// The ids of the buttons on the box, in order.
std::vector<int> MessageBoxButtons();

}  // namespace fixture
