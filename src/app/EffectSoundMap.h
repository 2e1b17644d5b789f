#pragma once
// The effect sound slot map: which cache slot of the sound object belongs to which file.
// Play calls pass the same slot numbers with their files.
#include <string>
#include <vector>

struct EffectSoundEntry {
    int slot;
    std::string path;  // relative to the working folder, under "sound/"
};

// The map in registration order (some slots and files appear twice, as they must).
const std::vector<EffectSoundEntry>& EffectSoundMap();

// Offers every entry of the map to the sound object, pumping messages before, halfway and
// after; nothing without a sound object.
void RegisterEffectSounds();
