#pragma once
// TODO(gui): the IME support and the remaining dialogs of the toolkit replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "platform/Window.h"
#include "ui/GuiEventsPending.h"

class CIMEInput {
public:
    void SetInputLanguage(plat::win::Wnd, uintptr_t charset, uintptr_t layout) {
        m_charset = charset;
        m_layout = layout;
    }
    uintptr_t m_charset = 0, m_layout = 0;
};

extern CGUIDialog g_HellDialog;        // the instance-dungeon selection window
extern CIMEInput g_IMEInput;

// The two-player board mini-game's dialog when that game object exists.
CGUIDialog* GetBoardGameDialog();

// List-box texts and the option dialog's sound controls.
// Item texts of a list box of a dialog; false when there is no such list.
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items);
bool IsDialogVisiblePending(int dialog);
// The sound option of the option dialog and the saved option data; on by default.
extern bool g_bSoundOption;
bool IsOptionCheckedPending(int control);
int OptionSliderPending(int control);
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible);
