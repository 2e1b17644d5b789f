#pragma once
// TODO(gui): stand-ins for the message box dialog's OnRender, list-box texts of dialogs and
// the option dialog's sound controls until the GUI toolkit lands.
#include <string>
#include <vector>

void RenderMessageBoxPending();
// Item texts of a list box of a dialog; false when there is no such list.
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items);
bool IsDialogVisiblePending(int dialog);
bool IsOptionCheckedPending(int control);
int OptionSliderPending(int control);
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible);
