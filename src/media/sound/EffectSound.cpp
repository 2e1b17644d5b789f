#include "media/sound/EffectSound.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "media/misc/StageMovie.h"
#include "media/sound/CMSound.h"

int g_bSoundOn = 1;
bool g_bSoundActive = false;

namespace {
EffectVolumeReader g_pfnEffectVolume = nullptr;
constexpr float kPanDistance = 500.0f;

bool SoundAllowed() { return g_bSoundOn && g_pMSound && !GetStageMovieKind(); }

// The file each slot was last played with. Some slot numbers serve several files (pet kinds
// share four of them); the player keeps the first file a slot loaded, so a slot asked for
// another file is emptied first and each caller hears its own.
std::vector<std::u16string>& SlotPaths() {
    static std::vector<std::u16string> paths(CMSound::kSlots);
    return paths;
}

void ClaimSlot(int slot, const char16_t* path) {
    if (slot < 0 || slot >= CMSound::kSlots) return;
    std::u16string& held = SlotPaths()[static_cast<size_t>(slot)];
    if (held == path) return;
    if (!held.empty()) g_pMSound->FreeSlot(slot);
    held = path;
}

// Converted with room to spare, so that a path too long for the player is seen and refused
// rather than cut into the name of some other file.
bool NarrowPath(const char16_t* path, char (&narrow)[2 * CMSound::kMusicPathChars]) {
    if (!path) return false;
    WideToAnsi(narrow, path, g_nCodePage, static_cast<int>(sizeof narrow));
    if (std::strlen(narrow) < static_cast<size_t>(CMSound::kMusicPathChars)) return true;
    g_Log.Write("sound: effect path too long, not played");
    return false;
}
}  // namespace

void SetEffectVolumeReader(EffectVolumeReader reader) { g_pfnEffectVolume = reader; }
int GetEffectVolume() { return g_pfnEffectVolume ? g_pfnEffectVolume() : 100; }

void EnableSound() {
    if (g_pMSound) g_bSoundOn = 1;
}

void DisableSound() {
    if (!g_pMSound) return;
    g_bSoundOn = 0;
    g_pMSound->StopExtra();
    g_pMSound->StopChannel(-1);
    g_pMSound->StopEffect(-1);
}

int PlayEffectSound(int slot, const char16_t* path, int pan, int loop) {
    char narrow[2 * CMSound::kMusicPathChars];
    if (!SoundAllowed() || !NarrowPath(path, narrow)) return 0;
    ClaimSlot(slot, path);
    g_pMSound->PlaySound(slot, narrow, GetEffectVolume(), pan, loop);
    return 0;
}

int PlayEffectSoundAt(int slot, const char16_t* path, float listenerX, float listenerY, float sourceX, float sourceY,
                      int loop) {
    char narrow[2 * CMSound::kMusicPathChars];
    if (!SoundAllowed() || !NarrowPath(path, narrow)) return 0;
    ClaimSlot(slot, path);
    g_pMSound->PlaySoundAt(slot, narrow, listenerX, listenerY, sourceX, sourceY, loop,
                           GetEffectVolume());
    return 0;
}

int PlayChannelSound(int channel, int slot, const char16_t* path, int pan, int loop) {
    char narrow[2 * CMSound::kMusicPathChars];
    if (!SoundAllowed() || !NarrowPath(path, narrow)) return -1;
    ClaimSlot(slot, path);
    return g_pMSound->StartChannel(channel, narrow, slot, GetEffectVolume(), pan, loop);
}

std::pair<int, int> ComputeSoundPanVolume(float listenerX, float listenerY, float sourceX, float sourceY) {
    const float dx = listenerX - sourceX, dy = listenerY - sourceY;
    float d = std::sqrt(dx * dx + dy * dy);
    if (!(d >= 1.0f)) d = 1.0f;
    if (d > kPanDistance) d = kPanDistance;
    if (d < kPanDistance) return {100, 0};
    return {0, listenerX > sourceX ? -100 : 100};
}
