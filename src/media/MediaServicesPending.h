#pragma once
// TODO(media): stand-ins for the sound player, the input layer and the cursor set until
// they land; calls are counted for tests.
#include <string>

extern bool g_bSoundOption;
void EnableSoundPending();
void DisableSoundPending();
void SetSoundVolumesPending(int effect, int music, int extra);  // -1 leaves one as it is
int GetMusicStatusPending();
void SetMusicStatusPending(int status);
void StopMusicPending();
void PlayStageBGMPending();
void ReleaseAllKeysPending();
void SelectWindowsCursorPending(int index);
struct MediaCalls {
    int enable = 0, disable = 0, stopMusic = 0, playBgm = 0, releaseKeys = 0, lastCursor = -1;
    int effectVolume = -1, musicVolume = -1, extraVolume = -1;
};
MediaCalls& PendingMediaCalls();
