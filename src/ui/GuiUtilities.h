#pragma once
// Free functions game code uses around the dialogs: a message box of a string-table text, the
// Escape rule that closes the closable windows, the open window mode, the inventory opened
// beside the item-registration panel, and the in-game video capture switch.
#include <cstdint>
#include <ctime>
#include <string>

class CGUIControl;

// The text of the id ("%s", and " <id>" after it for an account grade above 0), at most 255
// units, in the game message box with the other arguments.
void ShowMessageBoxById(int textId, int kind, bool centred, int x, int y, int userByte, int singleButton,
                        int textColour);
// Escape: every closable window closes at once; special windows take their own steps.
void CloseTopDialog();
// The mode id of the last registered window-mode record whose window is open; 0 for none.
int GetActiveWindowMode();
// The inventory shown beside the item-registration panel 15302; the value is passed on to the
// panel's reset, which no handler defines, so it goes nowhere.
void OpenInventoryWithPanel(int value);

// The values the windows Escape closes keep: dialog 50400 stays open while its feature runs (no
// feature is known to set it), 71542's closed flag, the buy-back window's two values and two
// flags, and the control the text-input box 33000 answers.
struct EscapeWindows {
    bool b50400Running = false;
    bool b71542Closed = false;
    int32_t nBuyBackValue = 0;
    int16_t sBuyBackValue = 0;
    bool bBuyBackFlagA = false;
    bool bBuyBackFlagB = true;
    CGUIControl* pInputBoxClicked = nullptr;
    void Reset() { *this = EscapeWindows(); }
};
extern EscapeWindows g_EscapeWindows;
// Starts or stops recording the screen. The capture library does not exist here: its absence
// is logged once and the start notice and the indicator follow as they would.
void ToggleMovieCapture();

// The capture folder: the documents folder of the user's shell folders (or drive C when it
// cannot be read) with the capture folder text under it, ending in a backslash.
std::u16string CaptureFolder();
// The dated capture file name for a character: the name is made safe as part of a file name.
std::u16string CaptureFileName(const std::u16string& folder, const std::u16string& character, const std::tm& when,
                               int milliseconds);
