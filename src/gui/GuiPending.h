#pragma once
// TODO(gui): the message box, the IME support and the remaining dialogs of the toolkit replace this.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "platform/Window.h"
#include "ui/GuiEventsPending.h"

extern CGUIDialog g_MessageBoxDialog;  // dialog 31000
extern CGUIDialog g_HellDialog;        // the instance-dungeon selection window

// The two-player board mini-game's dialog when that game object exists.
CGUIDialog* GetBoardGameDialog();

// Shows a text in the game message box with the buttons of the kind.
void ShowMessageBox(const std::u16string& text, int kind, int placement, int x, int y, int flags, int extra,
                    float fx, float fy, int value);
// The short form the media services use (placement flag, position, flags, value).
inline void ShowMessageBox(const char16_t* text, int kind, bool placement, int x, int y, int flags, int value) {
    ShowMessageBox(std::u16string(text ? text : u""), kind, placement ? 1 : 0, x, y, flags, 0, 0.0f, 0.0f, value);
}
struct ShownGameMessage {
    std::u16string text;
    int kind = 0;
    int x = 0, y = 0;
};
const std::vector<ShownGameMessage>& ShownGameMessages();
void ClearShownGameMessages();

// Account grade of the login; grades 1 and 2 are game masters.
extern int g_nPendingAccountGrade;
bool IsGameMaster();

// Message box drawing, list-box texts and the option dialog's sound controls.
void RenderMessageBoxPending();
// Item texts of a list box of a dialog; false when there is no such list.
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items);
bool IsDialogVisiblePending(int dialog);
// The sound option of the option dialog and the saved option data; on by default.
extern bool g_bSoundOption;
bool IsOptionCheckedPending(int control);
int OptionSliderPending(int control);
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible);
