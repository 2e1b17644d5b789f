#pragma once
// TODO(gui): the remaining dialogs of the toolkit replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "platform/Window.h"
#include "gui/GuiEvents.h"

extern CGUIDialog g_HellDialog;        // the instance-dungeon selection window

// The two-player board mini-game's dialog when that game object exists.
CGUIDialog* GetBoardGameDialog();

// List-box texts and the sound option.
// Item texts of a list box of a dialog; false when there is no such list.
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items);
bool IsDialogVisiblePending(int dialog);
// The sound option of the option dialog and the saved option data; on by default.
extern bool g_bSoundOption;
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible);
