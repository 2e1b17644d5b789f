// TODO(core): the global sound switch of the core services.
#include "core/SoundSwitchPending.h"

#include "media/sound/CMSound.h"

int g_bSoundOn = 1;

void EnableSound() {
    if (g_pMSound) g_bSoundOn = 1;
}

void DisableSound() {
    g_bSoundOn = 0;
    if (!g_pMSound) return;
    g_pMSound->StopExtra();
    g_pMSound->StopEffect(-1);
    g_pMSound->StopChannel(-1);
}
