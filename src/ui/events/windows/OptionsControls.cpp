// The options dialog's controls: each acts as soon as it changes.
#include "core/MapNumbers.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUISlider.h"
#include "media/device/jD3DDevice.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "protocol/CMessengerServer.h"
#include "stage/MyStage.h"
#include "ui/CommonUI.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SaveOptionData.h"
#include "ui/events/windows/OptionsDialog.h"
#include "ui/events/windows/OptionsKit.h"

int32_t g_nCapturePreset = 0;
OptionsWindowValues g_OptionsWindowValues;
uint8_t g_bOption17001 = 0;
uint8_t g_abMessengerOption17054[2] = {};

namespace {

using namespace options;

// Indexed by the radio's id minus 17040, so 17042 keeps preset 15.
constexpr int kCapturePresets[6] = {2, 7, 15, 16, 12, 13};

// The game options of request 218: box, option number, option line.
struct GameOptionRow {
    int id, option, line;
};
constexpr GameOptionRow kGameOptions[] = {
    {17021, 6, 1}, {17020, 5, 2}, {17002, 1, 4}, {17003, 2, 5}, {17004, 3, 6},
};

// Null means the box is not a game option, and the callers go on to their own switch.
const GameOptionRow* GameOption(int id) {
    for (const GameOptionRow& r : kGameOptions)
        if (r.id == id) return &r;
    return nullptr;
}

void SetSliderActive(int id, bool active) {
    if (CGUISlider* s = Slider(id)) s->m_bActive = active;
}

// A slider that is not built counts as 100.
int SliderValue(int id) {
    CGUISlider* s = Slider(id);
    return s ? s->GetValue() : 100;
}

void PlayStageMusic() { g_MyStage.PlayStageBGM(g_nTheme, g_nStage); }
void StopMusic() {
    if (g_pMSound) g_pMSound->StopMusic();
}

// Switches effects and music together, with all three sliders.
void ApplyAllSound(bool on) {
    for (int id : {kBothSlider, kEffectSlider, kMusicSlider}) SetSliderActive(id, on);
    if (on) {
        EnableSound();
        PlayStageMusic();
    } else {
        DisableSound();
        StopMusic();
    }
    // The sound lines are inverted: 0 while the sound is on, 1 while it is off. The separate
    // effect and music lines (9 and 12) are overwritten too.
    g_OptionData[9] = g_OptionData[12] = g_OptionData[15] = on ? 0 : 1;
}

void ApplyEffectSound(bool on) {
    SetSliderActive(kEffectSlider, on);
    if (on)
        EnableSound();
    else
        DisableSound();
    g_OptionData[9] = on ? 0 : 1;
}

void ApplyMusic(bool on) {
    // Nothing to play or stop without a sound player.
    if (!g_pMSound) return;
    if (on)
        PlayStageMusic();
    else
        StopMusic();
    SetSliderActive(kMusicSlider, on);
    g_OptionData[12] = on ? 0 : 1;
}

// Both flags are set before the focus test, so the choice is kept even when nothing is muted or
// restored now.
void ApplyBackgroundMute(bool on) {
    g_bBackgroundMute = on ? 1 : 0;
    // The focus handling reads the same switch when the window loses or takes the focus.
    g_bSoundOption = on;
    // While the window holds the focus its focus handling mutes and restores.
    if (g_bSoundActive) return;
    if (on) {
        DisableSound();
        if (g_pMSound) {
            g_pMSound->SetEffectVolume(0);
            g_pMSound->SetMusicVolume(0);
            g_pMSound->SetExtraVolume(0);
        }
        return;
    }
    // Unmuting takes the volumes from the sliders, as muting has set the player's own to 0. The
    // extra volume follows the music slider.
    EnableSound();
    if (g_pMSound) {
        g_pMSound->SetEffectVolume(SliderValue(kEffectSlider));
        const int music = SliderValue(kMusicSlider);
        g_pMSound->SetMusicVolume(music);
        g_pMSound->SetExtraVolume(music);
    }
}

void SetWindowed(bool windowed) {
    if (g_pD3DDevice && g_pD3DDevice->IsWindowed() != windowed) g_pD3DDevice->ToggleFullScreen();
    g_OptionData[10] = windowed ? 0 : 1;
}

// The id must be 17040 to 17045, as it indexes the table unchecked; OnOptionsDialogEvent tests the
// range.
void ChooseCapturePreset(int controlId) {
    // No capture component runs here, so the warning of a running capture never shows: the
    // preset is only kept.
    g_nCapturePreset = kCapturePresets[controlId - 17040];
}

void ShowPage(int page) { g_MyStage.ShowOptionsPage(&g_OptionDialog, page); }

// The controls and their local effects go back first, then the requests are sent from the same
// snapshot. The dialog is hidden only if it shows, but the restore runs either way.
void Cancel() {
    if (g_OptionDialog.IsVisible()) {
        CGUIDialog::ClearFocus();
        g_OptionDialog.SetVisible(false);
    }
    RestoreOptionControls();
    ResendOptionRequests();
}

}  // namespace

namespace options {

CGUICheckBox* Check(int id) { return g_OptionDialog.GetCheckBox(id); }
CGUISlider* Slider(int id) { return g_OptionDialog.GetSlider(id); }
// A box that is not built counts as unchecked.
bool IsChecked(int id) {
    const CGUICheckBox* c = Check(id);
    return c && c->m_bChecked;
}

void ApplyCheckState(int id, bool checked) {
    if (const GameOptionRow* r = GameOption(id)) {
        g_OptionData[r->line] = checked ? 1 : 0;
        return;
    }
    switch (id) {
    case 17001: g_bOption17001 = checked ? 1 : 0; return;
    case 17005: g_OptionData[7] = checked ? 1 : 0; return;
    case 17030: return ApplyAllSound(checked);
    case 17019: return ApplyEffectSound(checked);
    case 17017: return ApplyMusic(checked);
    case 17053: return ApplyBackgroundMute(checked);
    case 17054: g_abMessengerOption17054[0] = g_abMessengerOption17054[1] = checked ? 1 : 0; return;
    case 17048: g_OptionData[24] = checked ? 1 : 0; return;
    case 17049: g_bOptionFlag27 = checked ? 1 : 0; return;
    case 17050: g_bOptionFlag28 = checked ? 1 : 0; return;
    default: return;
    }
}

// Boxes without a case, such as the sound switches, act locally only.
void SendCheckRequest(int id, bool checked) {
    if (const GameOptionRow* r = GameOption(id)) return SendGameOption(r->option, checked, r->line);
    switch (id) {
    // The first (17005) or the second (17054) messenger flag: 1 when unchecked.
    case 17005: return g_MessengerServer.SendReq3608Option(2, !checked);
    case 17054: return g_MessengerServer.SendReq3608Option(3, !checked);
    case 17049:
    case 17050: return SendOptionSwitch(id, checked);
    default: return;
    }
}

}  // namespace options

void SendGameOption(int optionNumber, bool checked, int optionLine) {
    // The flag is inverted here: 0 for checked, 1 for unchecked. Request 417 below sends 1 for
    // checked, so the two must not be merged carelessly.
    SendFieldRequest(218, {{12, 2, optionNumber}, {14, 2, checked ? 0 : 1}});
    // A line number out of range still sends the request but stores nothing.
    if (optionLine >= 1 && optionLine <= kOptionLines) g_OptionData[optionLine] = checked ? 1 : 0;
}

void SendOptionSwitch(int controlId, bool checked) {
    // Any other id would otherwise be taken for 17050 by the choices below.
    if (controlId != 17049 && controlId != 17050) return;
    SendFieldRequest(417, {{12, 2, controlId == 17049 ? 7 : 8}, {14, 2, checked ? 1 : 0}});
    (controlId == 17049 ? g_bOptionFlag27 : g_bOptionFlag28) = checked ? 1 : 0;
    // Comes after the flag byte has taken the new state.
    if (g_MessengerServer.IsConnected()) g_MessengerServer.SendLogin();
}

void OpenOptionsDialog() {
    for (CGUIDialog* menu : {&g_GameMenuDialog, &g_GameMenuDialog2})
        if (menu->IsVisible()) menu->SetVisible(false);
    CGUIDialog& d = g_OptionDialog;
    if (!d.IsVisible()) d.SetVisible(true);
    ShowPage(1);
    if (CGUIRadioButton* tab = d.GetRadioButton(17027)) tab->SetCheckedInternal(true, true, false);
    // Taken on each call, even when the dialog was already open, so Cancel goes back to the latest
    // opening.
    SnapshotOptionControls();
    d.UpdateRects();
    d.m_bFocus = true;
}

void OnOptionsDialogEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 17025: return OpenOptionsDialog();
    case 17010: return SetWindowed(true);
    case 17011: return SetWindowed(false);
    case 17027:
    case 17028:
    // The tab ids map to pages 1 to 3: 17028 less 17026 is page 2.
    case 17029: return ShowPage(controlId - 17026);
    case 17035: return AskBox(1013004, 37810);
    case 17036: return Cancel();
    case 17046: return;  // the recording indicator shows only while a capture runs
    default: break;
    }
    if (controlId >= 17040 && controlId <= 17045) return ChooseCapturePreset(controlId);
    // Five radios, 17055 to 17059, give the indexes 0 to 4; 17057 chooses index 2.
    if (controlId >= kFirstResolutionRadio && controlId <= kFirstResolutionRadio + 4)
        return SelectResolution(controlId - kFirstResolutionRadio);
    // The check boxes act on their state after the change.
    const CGUICheckBox* box = control ? dynamic_cast<const CGUICheckBox*>(control) : nullptr;
    // A null control or one of another type ends here, so the ids below belong to check boxes
    // only.
    if (!box) return;
    const bool checked = box->m_bChecked;
    // The local effect comes first, then the request. For a game option both write the same value
    // to the same line.
    ApplyCheckState(controlId, checked);
    SendCheckRequest(controlId, checked);
}
