#pragma once
// What the options dialog's files share: its ids and the effect of one control's state.
#include "gui/CGUIDialog.h"

namespace options {

constexpr int kBothSlider = 17033, kEffectSlider = 17018, kMusicSlider = 17016;
constexpr int kFirstResolutionRadio = 17055;

// A control of the options dialog by id and type, null when it is not built.
CGUICheckBox* Check(int id);
CGUISlider* Slider(int id);
bool IsChecked(int id);

// The effect of a check box's state without its request: the option line, the sound switches
// and the sliders they enable. A box with no effect of its own does nothing.
void ApplyCheckState(int id, bool checked);
// The request a check box sends for its state (218, 417 or the messenger's 3608); none for the
// others.
void SendCheckRequest(int id, bool checked);

}  // namespace options
