#pragma once
// The video-capture configuration the client fills before a recording, its presets and the
// timestamped capture file name.
#include <cstddef>
#include <cstdint>

struct CaptureConfig {
    int32_t nFirst;
    int32_t nVideoWidth;
    int32_t nVideoHeight;
    float fFramesPerSecond;
    uint32_t dwVideoCodec;  // FourCC
    int32_t anVideoSetting[2];
    int32_t nVideoQuality;  // 0-100
    int32_t nVideoSetting3;
    int32_t nAudioChannels;
    int32_t nAudioSampleRate;
    int32_t nAudioFormatTag;  // 80 MPEG audio, 1 PCM
    int32_t anAudioSetting[4];
    int32_t anOption[7];
    uint8_t abOption[16];
    int32_t anOptionTail[2];
};

constexpr uint32_t MakeFourCC(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}

// Fills the defaults, then the preset's changes: 1, or 0 (defaults kept) for a preset above 26.
int ApplyCapturePreset(CaptureConfig& config, int preset);
// "<folder>[\]<prefix> Y-MM-DD hh-mm-ss-mmm.<ext>" in local time; the backslash is added only
// when the folder does not end with one. Returns buffer.
char16_t* MakeCaptureFileName(const char16_t* folder, const char16_t* prefix, const char16_t* extension,
                              char16_t* buffer, size_t capacity);
