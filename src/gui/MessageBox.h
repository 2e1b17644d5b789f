#pragma once
// The game's one message box, dialog 31000: ShowMessageBox fills it with a text and a kind;
// the kind gives its frame and buttons, and every button's id is answered by OnGUIEvent. It is
// not in the GUI manager's lists: the frame renderer draws it last and the window procedure
// routes input to it directly.
#include <cstdint>
#include <string>

class CGUIDialog;

extern CGUIDialog g_MessageBoxDialog;
// The kind shown last; -1 none. Closing the box does not clear it: the handlers do.
extern int g_nMessageBoxKind;
// When Enter last confirmed the box from the keyboard (kind 70897 stamps it too).
extern uint32_t g_dwMessageBoxConfirmTime;

constexpr int kMessageBoxDialogId = 31000;
constexpr int kMessageBoxTextId = 31001;
// Longest text the box's static holds.
constexpr int kMessageBoxTextChars = 511;

// Builds the box as each scene set-up does: the event callback, GUI sprite 260 sized by its
// frame 0 and the kept text static 31001 at (30, 16). Any earlier controls are dropped.
void InitMessageBoxDialog();

// centred: default placement in the screen's centre, else at its bottom centre; a non-zero x
// or y places the top-left corner. userByte becomes the box's user value while that is 0 or
// negative. singleButton is read by kind 31105 only; the two floats are ignored.
void ShowMessageBox(const std::u16string& text, int kind, int centred, int x, int y, int userByte, int singleButton,
                    float, float, int textColour);
// The short form of the media services (placement flag, position, user byte, colour).
inline void ShowMessageBox(const char16_t* text, int kind, bool centred, int x, int y, int userByte, int colour) {
    ShowMessageBox(std::u16string(text ? text : u""), kind, centred ? 1 : 0, x, y, userByte, 0, 0.0f, 0.0f, colour);
}
