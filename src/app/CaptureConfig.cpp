/*
 * Resets a capture configuration, lays one numbered preset over it, and separately builds a
 * timestamped file name. ApplyCapturePreset runs Defaults first, then copies over just the fields
 * that PresetOf filled in, so the result does not depend on what the structure held before.
 */
#include "app/CaptureConfig.h"

#include <cstring>
#include <optional>

#include "app/ScreenGeometry.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace {
void Defaults(CaptureConfig& c) {
    // Zeroes what is not set below, among it the video width and height.
    std::memset(&c, 0, sizeof c);
    c.fFramesPerSecond = 30.0f;
    c.dwVideoCodec = MakeFourCC("MPEG");
    c.anVideoSetting[0] = 1;
    c.anVideoSetting[1] = 1024;
    c.nVideoQuality = 80;
    c.nVideoSetting3 = 150;
    c.nAudioChannels = 2;
    c.nAudioSampleRate = 48000;
    c.nAudioFormatTag = 80;
    c.anAudioSetting[1] = 192;
    c.anAudioSetting[2] = 30;
    const int32_t options[7] = {0, 50, 100, 100, 100, 0, 0};
    std::memcpy(c.anOption, options, sizeof options);
    c.anOptionTail[1] = 1;
}

// A preset's changes; unset fields keep the defaults.
struct Preset {
    // Optional fields tell "not set" apart from the real values 0 and -1 that presets use for
    // sizes.
    std::optional<int32_t> width, height;
    std::optional<float> fps;
    std::optional<int32_t> channels, quality, rate, formatTag;
    std::optional<uint32_t> codec;
    bool screenSize = false;
};

// The designated initializers must keep the member order of Preset. Preset 0 lands in the default
// case: no changes, yet the caller still reports 1.
Preset PresetOf(int p) {
    const uint32_t mpeg = MakeFourCC("MPEG"), mjpg = MakeFourCC("MJPG"), mp4v = MakeFourCC("MP4V");
    switch (p) {
        case 1: return {.width = -1, .height = -1};
        case 2: return {.width = 320, .height = 0, .fps = 24.0f};
        case 3: return {.width = 400, .height = 0, .fps = 24.0f};
        case 4: return {.width = 512, .height = 0, .fps = 24.0f};
        case 5: return {.width = 576, .height = 0, .fps = 24.0f};
        case 6:
        case 20: return {.width = 640, .height = 0};
        case 7: return {.width = 800, .height = 0};
        case 8: return {.quality = 80, .rate = 44100, .formatTag = 80, .codec = mpeg};
        case 9: return {.quality = 80, .rate = 24000, .formatTag = 1, .codec = mjpg};
        case 10: return {.quality = 90, .rate = 44100, .formatTag = 1, .codec = mjpg};
        case 11: return {.quality = 80, .rate = 24000, .formatTag = 1, .codec = mp4v};
        case 12: return {.width = 320, .height = 0, .fps = 24.0f, .channels = 1, .quality = 70, .rate = 22050};
        case 13: return {.width = 480, .height = 0, .fps = 30.0f, .channels = 1, .rate = 44100};
        case 14: return {.width = 0, .height = 0, .fps = 30.0f, .channels = 2, .rate = 44100};
        case 15: return {.width = 504, .height = 0, .fps = 24.0f, .rate = 44100};
        case 16: return {.width = 512, .height = 0, .fps = 24.0f, .rate = 44100};
        case 17:
        case 19: return {.width = 320, .height = 0};
        case 18: return {.width = 512, .height = 0};
        case 21: return {.formatTag = 1};
        case 22: case 23: case 24: case 25: case 26: return {.screenSize = true};
        default: return {};
    }
}
}  // namespace

int ApplyCapturePreset(CaptureConfig& config, int preset) {
    // Comes before the range check, so a refused preset, negative ones included, still overwrites
    // the caller's configuration.
    Defaults(config);
    if (preset < 0 || preset > 26) return 0;
    const Preset p = PresetOf(preset);
    // Read at the time of the call; a later change of screen size needs the preset applied again.
    if (p.screenSize) {
        config.nVideoWidth = GetScreenWidth();
        config.nVideoHeight = GetScreenHeight();
    }
    if (p.width) config.nVideoWidth = *p.width;
    if (p.height) config.nVideoHeight = *p.height;
    if (p.fps) config.fFramesPerSecond = *p.fps;
    if (p.channels) config.nAudioChannels = *p.channels;
    if (p.quality) config.nVideoQuality = *p.quality;
    if (p.rate) config.nAudioSampleRate = *p.rate;
    if (p.formatTag) config.nAudioFormatTag = *p.formatTag;
    if (p.codec) config.dwVideoCodec = *p.codec;
    return 1;
}

char16_t* MakeCaptureFileName(const char16_t* folder, const char16_t* prefix, const char16_t* extension,
                              char16_t* buffer, size_t capacity) {
    // With no room for even a terminator, nothing is written.
    if (!buffer || capacity == 0) return buffer;
    const char16_t* f = folder ? folder : u"";
    size_t n = 0;
    while (f[n]) ++n;
    // A null or empty folder has n == 0, so it counts as having no slash and the name starts with
    // a backslash.
    const bool endsWithSlash = n > 0 && f[n - 1] == u'\\';
    // One reading of the clock feeds the whole name, so its parts belong to the same instant. Zero
    // padding gives month 3 as "03" and millisecond 7 as "007".
    const plat::clock::LocalTime t = plat::clock::NowLocal();
    plat::FormatW(buffer, capacity,
                  endsWithSlash ? u"%s%s %d-%02d-%02d %02d-%02d-%02d-%03d.%s" : u"%s\\%s %d-%02d-%02d %02d-%02d-%02d-%03d.%s",
                  f, prefix ? prefix : u"", t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond,
                  extension ? extension : u"");
    return buffer;
}
