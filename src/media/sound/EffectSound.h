#pragma once
// The sound switch and the effect sounds, played through the sound player at the effect
// volume (the option dialog's slider, else 100). Every call does nothing while the switch is
// off, without a sound player or while the stage plays a movie.
#include <utility>

// The global sound switch, 1 from start-up.
extern int g_bSoundOn;
// Set while the game window holds the focus with the sound playing; the focus handling of the
// main loop clears it when background mute silences the game.
extern bool g_bSoundActive;
// Turns the switch on while the sound player exists.
void EnableSound();
// With a sound player: turns the switch off and stops the extra voice, every channel and
// every effect.
void DisableSound();

// The effect volume 0-100 the sounds play at: what the registered reader gives (the interface
// reads its option dialog's effect slider), 100 without a reader. The reader lives above this
// folder, so the interface registers it rather than this code looking into the dialogs.
using EffectVolumeReader = int (*)();
void SetEffectVolumeReader(EffectVolumeReader reader);
int GetEffectVolume();

// Plays slot 0-4999 (loaded from path on first use, and loaded again when the slot is asked
// for another file than it last played) with pan -100..100 and a loop flag.
// Always 0.
int PlayEffectSound(int slot, const char16_t* path, int pan = 0, int loop = 0);
// A sound placed in the world: the player takes pan and attenuation from the distance and
// plays nothing beyond 700 pixels. Always 0.
int PlayEffectSoundAt(int slot, const char16_t* path, float listenerX, float listenerY, float sourceX, float sourceY,
                      int loop = 0);
// Plays on fixed channel 0-23 unless that channel is already playing: the channel, or -1.
int PlayChannelSound(int channel, int slot, const char16_t* path, int pan = 0, int loop = 0);
// (volume, pan) of a world sound: distance clamped to 1-500; below 500 (100, 0); at 500
// (0, -100) when the listener is right of the source, else (0, 100).
std::pair<int, int> ComputeSoundPanVolume(float listenerX, float listenerY, float sourceX, float sourceY);
