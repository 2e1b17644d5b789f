#pragma once
// Writers of our own sound files for the sound tests: WAV images (PCM, IMA ADPCM,
// Microsoft ADPCM) and MP3 streams encoded with LAME.
#include <cstdint>
#include <vector>

namespace fixture {

// A sine tone of the given peak amplitude, interleaved when stereo.
std::vector<int16_t> SineTone(int rate, int channels, int frames, double hz, int amplitude);
// A constant level, interleaved.
std::vector<int16_t> ConstantTone(int channels, int frames, int16_t level);

std::vector<uint8_t> WavPcm16(int rate, int channels, const std::vector<int16_t>& samples);
std::vector<uint8_t> WavPcm8(int rate, int channels, const std::vector<uint8_t>& samples);
// Encodes with the IMA ADPCM algorithm in blocks of blockAlign bytes.
std::vector<uint8_t> WavImaAdpcm(int rate, int channels, const std::vector<int16_t>& samples,
                                 int blockAlign = 256);
// Encodes with the Microsoft ADPCM algorithm (standard coefficients, predictor 0).
std::vector<uint8_t> WavMsAdpcm(int rate, int channels, const std::vector<int16_t>& samples,
                                int blockAlign = 256);
// An MP3 stream of the given samples (constant bit rate, no ID3 tag).
std::vector<uint8_t> Mp3(int rate, int channels, const std::vector<int16_t>& samples, int kbps = 128);

}  // namespace fixture
