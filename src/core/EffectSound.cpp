#include "core/EffectSound.h"

#include "core/SoundSwitchPending.h"
#include "core/TextUtil.h"
#include "gui/GuiPending.h"
#include "media/sound/CMSound.h"
#include "stage/StagePending.h"

namespace {
// The effect-volume slider of the option dialog.
constexpr int kEffectVolumeSlider = 17018;
}  // namespace

int PlayEffectSound(int slot, const char16_t* path, int pan, int loop) {
    if (!g_bSoundOn || !g_pMSound || g_MyStage.IsFlashPlaying()) return 0;
    char narrow[CMSound::kMusicPathChars];
    WideToAnsi(narrow, path, g_nCodePage, static_cast<int>(sizeof narrow));
    g_pMSound->PlaySound(slot, narrow, OptionSliderPending(kEffectVolumeSlider), pan, loop);
    return 0;
}
