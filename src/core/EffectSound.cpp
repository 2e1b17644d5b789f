#include "core/EffectSound.h"

#include <cstring>

#include "core/CLog.h"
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
    if (!g_bSoundOn || !g_pMSound || g_MyStage.IsFlashPlaying() || !path) return 0;
    // Converted with room to spare, so that a path too long for the player is seen and refused
    // rather than cut into the name of some other file.
    char narrow[2 * CMSound::kMusicPathChars];
    WideToAnsi(narrow, path, g_nCodePage, static_cast<int>(sizeof narrow));
    if (std::strlen(narrow) >= static_cast<size_t>(CMSound::kMusicPathChars)) {
        g_Log.Write("sound: effect path too long, not played");
        return 0;
    }
    g_pMSound->PlaySound(slot, narrow, OptionSliderPending(kEffectVolumeSlider), pan, loop);
    return 0;
}
