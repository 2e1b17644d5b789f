#pragma once
// Effect sounds by their fixed cache slot, played through the sound player at the effect volume.

// Plays slot 0-4999 (loaded from path on first use) with pan -100..100 and a loop flag.
// Nothing while the sound switch is off, without a sound player or while the stage plays a movie.
// Always 0.
int PlayEffectSound(int slot, const char16_t* path, int pan = 0, int loop = 0);
