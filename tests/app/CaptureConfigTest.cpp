#include <gtest/gtest.h>

#include <string>

#include "app/CaptureConfig.h"
#include "app/ScreenGeometry.h"

TEST(CaptureConfig, DefaultsAndPresets) {
    CaptureConfig c;
    ASSERT_EQ(ApplyCapturePreset(c, 0), 1);
    EXPECT_EQ(c.nVideoWidth, 0);
    EXPECT_FLOAT_EQ(c.fFramesPerSecond, 30.0f);
    EXPECT_EQ(c.dwVideoCodec, MakeFourCC("MPEG"));
    EXPECT_EQ(c.nVideoQuality, 80);
    EXPECT_EQ(c.nAudioChannels, 2);
    EXPECT_EQ(c.nAudioSampleRate, 48000);
    EXPECT_EQ(c.nAudioFormatTag, 80);
    EXPECT_EQ(c.anAudioSetting[1], 192);
    EXPECT_EQ(c.anOption[1], 50);
    EXPECT_EQ(c.anOptionTail[1], 1);

    struct Case {
        int preset, width, height;
        float fps;
        int channels, quality, rate, tag;
        uint32_t codec;
    };
    const uint32_t mpeg = MakeFourCC("MPEG"), mjpg = MakeFourCC("MJPG"), mp4v = MakeFourCC("MP4V");
    const Case cases[] = {
        {1, -1, -1, 30.0f, 2, 80, 48000, 80, mpeg},  {3, 400, 0, 24.0f, 2, 80, 48000, 80, mpeg},
        {20, 640, 0, 30.0f, 2, 80, 48000, 80, mpeg}, {9, 0, 0, 30.0f, 2, 80, 24000, 1, mjpg},
        {10, 0, 0, 30.0f, 2, 90, 44100, 1, mjpg},    {11, 0, 0, 30.0f, 2, 80, 24000, 1, mp4v},
        {12, 320, 0, 24.0f, 1, 70, 22050, 80, mpeg}, {13, 480, 0, 30.0f, 1, 80, 44100, 80, mpeg},
        {15, 504, 0, 24.0f, 2, 80, 44100, 80, mpeg}, {21, 0, 0, 30.0f, 2, 80, 48000, 1, mpeg},
    };
    for (const Case& k : cases) {
        ASSERT_EQ(ApplyCapturePreset(c, k.preset), 1) << k.preset;
        EXPECT_EQ(c.nVideoWidth, k.width) << k.preset;
        EXPECT_EQ(c.nVideoHeight, k.height) << k.preset;
        EXPECT_FLOAT_EQ(c.fFramesPerSecond, k.fps) << k.preset;
        EXPECT_EQ(c.nAudioChannels, k.channels) << k.preset;
        EXPECT_EQ(c.nVideoQuality, k.quality) << k.preset;
        EXPECT_EQ(c.nAudioSampleRate, k.rate) << k.preset;
        EXPECT_EQ(c.nAudioFormatTag, k.tag) << k.preset;
        EXPECT_EQ(c.dwVideoCodec, k.codec) << k.preset;
    }
}

TEST(CaptureConfig, PresetOutsideRangeKeepsDefaults) {
    for (int preset : {27, -1, 1000}) {
        CaptureConfig c;
        c.nVideoWidth = 123;
        EXPECT_EQ(ApplyCapturePreset(c, preset), 0) << preset;
        EXPECT_EQ(c.nVideoWidth, 0) << preset;
        EXPECT_EQ(c.nAudioSampleRate, 48000) << preset;
    }
}

TEST(CaptureConfig, ScreenSizePresets) {
    const int saved = g_nResolution;
    g_nResolution = 1;
    CaptureConfig c;
    ASSERT_EQ(ApplyCapturePreset(c, 22), 1);
    EXPECT_EQ(c.nVideoWidth, 1280);
    EXPECT_EQ(c.nVideoHeight, 720);
    ASSERT_EQ(ApplyCapturePreset(c, 26), 1);
    EXPECT_EQ(c.nVideoWidth, GetScreenWidth());
    g_nResolution = saved;
}

TEST(CaptureConfig, FileNameSeparator) {
    struct Case {
        const char16_t* folder;
        std::u16string start;
    };
    const Case cases[] = {{u"C:\\Video\\", u"C:\\Video\\Cap "}, {u"C:\\Video", u"C:\\Video\\Cap "}, {u"", u"\\Cap "}};
    for (const Case& c : cases) {
        char16_t buf[128];
        ASSERT_EQ(MakeCaptureFileName(c.folder, u"Cap", u"avi", buf, 128), buf);
        const std::u16string name(buf);
        EXPECT_EQ(name.rfind(c.start, 0), 0u) << std::string(name.begin(), name.end());
        // "YYYY-MM-DD hh-mm-ss-mmm.avi" after the prefix and its blank.
        EXPECT_EQ(name.size(), c.start.size() + 27) << std::string(name.begin(), name.end());
        EXPECT_EQ(name.substr(name.size() - 4), u".avi");
    }
    char16_t small[8];
    MakeCaptureFileName(u"C:\\Video", u"Cap", u"avi", small, 8);
    EXPECT_EQ(small[7], 0);  // always terminated
}
