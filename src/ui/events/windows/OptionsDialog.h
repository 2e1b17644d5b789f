#pragma once
// The options dialog (17026): game options sent to the field server as they change, sound
// switches on the sound player, the display mode and resolution, and the capture preset; every
// value lands in the option lines the option file writes. A snapshot taken at opening lets
// Cancel (and the close button) put everything back.
#include <cstdint>

class CGUIControl;

// The resolution index before the last change (g_nResolution holds the running one).
extern int g_nPrevResolutionIndex;
// The preset the capture component records with (stored only: no capture component exists).
extern int32_t g_nCapturePreset;
// 28 control values taken at opening; -1 where nothing was taken.
constexpr int kOptionSnapshotValues = 28;
extern int32_t g_OptionSnapshot[kOptionSnapshotValues];
// The state of check box 17001 (the option file writes its inverse).
extern uint8_t g_bOption17001;
// The two messenger option bytes of check box 17054 (not in the option file).
extern uint8_t g_abMessengerOption17054[2];

// What the server's option message (814) writes into the options window: the option value
// array, the fifteen option texts and the three option flags.
struct OptionsWindowValues {
    static constexpr int kValues = 14, kTexts = 15, kFlags = 3, kTextChars = 12;
    int32_t anValue[kValues] = {};
    char16_t aszText[kTexts][kTextChars] = {};
    bool abFlag[kFlags] = {};
};
extern OptionsWindowValues g_OptionsWindowValues;

// Request 218 with the option number and flag 0 (checked) or 1 (unchecked); the option line of
// the box takes 1 or 0.
void SendGameOption(int optionNumber, bool checked, int optionLine);
// Request 417 with option 7 (17049) or 8 (17050) and the state; the flag byte takes it and the
// messenger logs in again when it is connected.
void SendOptionSwitch(int controlId, bool checked);

void SnapshotOptionControls();
// The controls back to the snapshot, each with the effect of its state (sound, sliders).
void RestoreOptionControls();
// The requests of the restored game options sent again.
void ResendOptionRequests();

// Resolution index 0-4 chosen: applied when the desktop holds it, else refused with box 1044049
// and the previous radio checked again.
void SelectResolution(int index);
// Every screen-bound dialog laid out again for the running resolution.
void ApplyResolutionChange();

// Button 17025 of the settings menu: the dialog shown on page 1 with a new snapshot.
void OpenOptionsDialog();

// The rows of the options dialog's controls and of the settings menu's 17025.
void OnOptionsDialogEvent(int event, int controlId, CGUIControl*& control);
