// TODO(media): replaced by CMSound, cInputLayer and CCursorSet.
#include "media/MediaServicesPending.h"

bool g_bSoundOption = true;
namespace {
MediaCalls g_calls;
int g_musicStatus = 4;
}  // namespace

// Returns the live record, so a caller can reset the counts as well as read them.
MediaCalls& PendingMediaCalls() { return g_calls; }
void EnableSoundPending() { ++g_calls.enable; }
void DisableSoundPending() { ++g_calls.disable; }
// A negative value leaves that volume alone: (50, -1, -1) changes only the effect volume, while 0
// is stored.
void SetSoundVolumesPending(int effect, int music, int extra) {
    if (effect >= 0) g_calls.effectVolume = effect;
    if (music >= 0) g_calls.musicVolume = music;
    if (extra >= 0) g_calls.extraVolume = extra;
}
int GetMusicStatusPending() { return g_musicStatus; }
void SetMusicStatusPending(int status) { g_musicStatus = status; }
void StopMusicPending() { ++g_calls.stopMusic; }
void PlayStageBGMPending() { ++g_calls.playBgm; }
void ReleaseAllKeysPending() { ++g_calls.releaseKeys; }
// Keeps the last index rather than a call count.
void SelectWindowsCursorPending(int index) { g_calls.lastCursor = index; }
