// Sound file images from outside: the WAV and MP3 decoders must refuse or decode
// anything without reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Audio.h"
#include "support/SoundFixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    plat::audio::Pcm pcm;
    plat::audio::DecodeWav(data, size, pcm);
    if (size > 0 && size < 4096 && (data[0] == 0xFF || data[0] == 0x49)) plat::audio::DecodeMp3(data, size, pcm);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* seeds) {
    auto tone = fixture::SineTone(22050, 2, 300, 440.0, 5000);
    seeds->push_back(fixture::WavPcm16(22050, 2, tone));
    seeds->push_back(fixture::WavImaAdpcm(22050, 2, tone, 64));
    seeds->push_back(fixture::WavMsAdpcm(22050, 2, tone, 64));
    seeds->push_back(fixture::WavPcm8(8000, 1, {1, 2, 3, 200}));
    seeds->push_back(fixture::Mp3(22050, 1, fixture::SineTone(22050, 1, 1200, 440.0, 5000), 32));
}
