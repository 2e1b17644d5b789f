// The dialog's lookup of an item grid, defined with the game code that defines the grid.
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"

CGUIInvenListBox* CGUIDialog::GetInvenListBox(int id) {
    return static_cast<CGUIInvenListBox*>(GetControl(id, GUI_CONTROL_INVENLISTBOX));
}
