#pragma once
// Free functions game code uses around the dialogs: a message box of a string-table text, the
// Escape rule that closes the closable windows, the open window mode, the inventory opened
// beside the item-registration panel, and the in-game video capture switch.
#include <cstdint>
#include <ctime>
#include <string>

// The text of the id ("%s", and " <id>" after it for an account grade above 0), at most 255
// units, in the game message box with the other arguments.
void ShowMessageBoxById(int textId, int kind, bool centred, int x, int y, int userByte, int singleButton,
                        int textColour);
// Escape: every closable window closes at once; special windows take their own steps.
void CloseTopDialog();
// The mode id of the last registered window-mode record whose window is open; 0 for none.
int GetActiveWindowMode();
void OpenInventoryWithPanel(int value);
// Starts or stops recording the screen. The capture library does not exist here: its absence
// is logged once and the start notice and the indicator follow as they would.
void ToggleMovieCapture();

// The capture folder: the documents folder of the user's shell folders (or drive C when it
// cannot be read) with the capture folder text under it, ending in a backslash.
std::u16string CaptureFolder();
// The dated capture file name for a character: the name is made safe as part of a file name.
std::u16string CaptureFileName(const std::u16string& folder, const std::u16string& character, const std::tm& when,
                               int milliseconds);
