#pragma once
// TODO(core): the global sound switch of the core services; replaced when they land.
extern int g_bSoundOn;
// Turns the switch on while the sound player exists.
void EnableSound();
// Turns the switch off and stops the extra voice, every effect and every channel.
void DisableSound();
