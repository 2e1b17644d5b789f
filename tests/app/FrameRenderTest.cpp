// One drawn frame, the screenshot check, the cursor steps and the focus check.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/FrameMove.h"
#include "app/FrameRender.h"
#include "app/MainWndProc.h"
#include "app/SceneDriver.h"
#include "app/jWinApp.h"
#include "app/ScreenGeometry.h"
#include "app/ShellPending.h"
#include "core/SystemMsgPending.h"
#include "core/TextPending.h"
#include "features/NoticeBoxPending.h"
#include "gui/GuiPending.h"
#include "media/FontManagerPending.h"
#include "media/MediaServicesPending.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "objects/CursorObjectPending.h"
#include "platform/Crt.h"
#include "platform/RegistryPending.h"
#include "scenes/ScenePending.h"
#include "support/FixtureDir.h"
#include "support/SampleStringTable.h"
#include "support/SpriteWriter.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_nResolution = 0;
        ASSERT_TRUE(CreateDisplayDevice(0, true));
        fixture::FrameRecord f;
        f.hasImage = true;
        f.image = fixture::Image16(1, 20, 20, std::vector<uint16_t>(400, 0xFFFF));
        MediaFile file(fixture::WriteSprite("white", "", {f}), u"white.spr");
        m_white.Read(file, true);
        g_pWhiteSprite = &m_white;
        m_app.m_bRunning = 1;
        g_pWinApp = &m_app;
        g_bMultiProcessor = true;
    }
    void TearDown() override {
        g_pWhiteSprite = nullptr;
        g_pWinApp = nullptr;
        delete g_pD3DDevice;
        g_pD3DDevice = nullptr;
        g_nScreenAlpha = 255;
    }
    uint16_t Frame(int x, int y) {
        plat::gfx::Frame f;
        EXPECT_TRUE(plat::gfx::TakePublishedFrame(f, 0));
        uint16_t v = 0;
        std::memcpy(&v, f.px.data() + static_cast<size_t>(y) * f.pitch + 2 * x, 2);
        return v;
    }
    jSprite m_white;
    jWinApp m_app;
};

TEST_F(FrameTest, OverlayOnlyBetween1And254) {
    struct Case {
        int alpha;
        bool drawn;
    } cases[] = {{0, false}, {1, true}, {128, true}, {254, true}, {255, false}};
    for (const auto& c : cases) {
        g_nScreenAlpha = c.alpha;
        const uint64_t before = g_pD3DDevice->GetDevice()->DrawCount();
        const int renders = PendingSceneRenders();
        RenderFrame();
        EXPECT_EQ(PendingSceneRenders(), renders + 1);
        EXPECT_EQ(g_pD3DDevice->GetDevice()->DrawCount() - before, c.drawn ? 1u : 0u) << c.alpha;
    }
    // Black at the overlay's alpha covers the screen: the frame is presented black.
    EXPECT_EQ(Frame(1023, 767), 0);
}

TEST_F(FrameTest, LostDeviceSkipsTheFrame) {
    const uint64_t presents = g_pD3DDevice->GetDevice()->PresentCount();
    g_pD3DDevice->GetDevice()->ScriptCooperativeLevel({plat::gfx::kErrDeviceLost});
    RenderFrame();
    EXPECT_EQ(g_pD3DDevice->GetDevice()->PresentCount(), presents);
    RenderFrame();
    EXPECT_EQ(g_pD3DDevice->GetDevice()->PresentCount(), presents + 1);
}

TEST_F(FrameTest, LoadingDotsBlink) {
    struct Case {
        int tick;
        const char16_t* dots;
    } cases[] = {{0, u"."}, {9, u"."}, {10, u".."}, {29, u"..."}, {30, u""}, {39, u""}, {40, u"."}};
    for (const auto& c : cases) EXPECT_EQ(std::u16string(LoadingDots(c.tick)), c.dots) << c.tick;
}

TEST_F(FrameTest, CharacterSelectHandOffsCompleteWithoutLoadingFade) {
    g_nLoadFade = 0;
    g_CharSelectHandoffPending = {5, 1, true, false};
    RenderFrame();
    EXPECT_EQ(g_CharSelectHandoffPending.step, -1);
    EXPECT_FALSE(g_CharSelectHandoffPending.first);
    EXPECT_TRUE(g_CharSelectHandoffPending.second);
    g_CharSelectHandoffPending = {4, 0, true, false};
    g_nLoadFade = 10;
    RenderFrame();
    EXPECT_EQ(g_CharSelectHandoffPending.step, 4);
    g_nLoadFade = 0;
    g_CharSelectHandoffPending = {};
}

TEST_F(FrameTest, ScreenshotNeedsKeyAndRequestAndClearsTheRequest) {
    fixture::FixtureDir dir("frameshot");
    fixture::SampleStringTable strings;  // the device takes its folder and file-name texts from the table
    SetPersonalFolderPending(Utf8ToWidePending(dir.Path().string()));
    const int records = PendingScreenshotRecords();
    g_bScreenshotRequest = true;
    SetKeyDownPending(0x2C, false);
    CheckScreenshotKey();
    EXPECT_TRUE(g_bScreenshotRequest);
    SetKeyDownPending(0x2C, true);
    CheckScreenshotKey();
    EXPECT_FALSE(g_bScreenshotRequest);
    EXPECT_EQ(PendingScreenshotRecords(), records + 1);
    // The request is cleared even when no picture can be taken.
    delete g_pD3DDevice;
    g_pD3DDevice = nullptr;
    g_bScreenshotRequest = true;
    CheckScreenshotKey();
    EXPECT_FALSE(g_bScreenshotRequest);
    EXPECT_EQ(PendingScreenshotRecords(), records + 1);
    SetKeyDownPending(0x2C, false);
    SetPersonalFolderPending(std::nullopt);
}

TEST(FrameRender, JoinListText) {
    const std::vector<std::u16string> items = {u"a", u"", u"bc"};
    EXPECT_EQ(JoinListText(&items), u"a\nbc\n");
    EXPECT_EQ(JoinListText(nullptr), u"");
}

TEST(FrameRender, CursorStaysPressedWhileTheButtonIsDown) {
    CursorObjectPending cursor;
    g_pCursorObject = &cursor;
    g_bMouseButtonDown = true;
    for (int i = 0; i < 5; ++i) UpdateCursorObject();
    EXPECT_EQ(cursor.action, 3);
    EXPECT_FALSE(cursor.loop);
    EXPECT_EQ(PendingMediaCalls().lastCursor, 3);
    g_bMouseButtonDown = false;
    UpdateCursorObject();
    EXPECT_NE(cursor.action, 3);
    g_pCursorObject = nullptr;
}

TEST(FrameRender, IdleVariantStartsAboutOnceIn500Steps) {
    CursorObjectPending cursor;
    g_pCursorObject = &cursor;
    plat::Srand(7);
    int starts = 0;
    for (int i = 0; i < 50000; ++i) {
        UpdateCursorObject();
        if (cursor.action == 1) {
            ++starts;
            cursor.lastFrame = true;  // the variant plays out at once
            UpdateCursorObject();
            cursor.lastFrame = false;
            EXPECT_EQ(cursor.action, 0);
        }
    }
    EXPECT_GT(starts, 60);
    EXPECT_LT(starts, 150);
    g_pCursorObject = nullptr;
}

TEST(FrameRender, FocusLossMutesAndGainRestores) {
    MediaCalls& calls = PendingMediaCalls();
    calls = MediaCalls{};
    g_bSoundOption = true;
    g_bHasFocus = true;
    SetFocusPending(false);
    UpdateFocus();
    EXPECT_EQ(calls.disable, 1);
    EXPECT_EQ(calls.stopMusic, 1);
    EXPECT_EQ(calls.musicVolume, 0);
    EXPECT_EQ(calls.releaseKeys, 1);
    EXPECT_FALSE(g_bSoundActive);
    UpdateFocus();  // still unfocused: keys are released again, nothing else changes
    EXPECT_EQ(calls.releaseKeys, 2);
    EXPECT_EQ(calls.stopMusic, 1);
    SetFocusPending(true);
    UpdateFocus();
    EXPECT_EQ(calls.enable, 1);
    EXPECT_EQ(calls.playBgm, 1);
    EXPECT_EQ(calls.musicVolume, 100);
    EXPECT_TRUE(g_bSoundActive);
}

TEST_F(FrameTest, ScreenNoticesFallBackToTheSmallerScale) {
    ClearPendingTexts();
    SetScreenNoticePending(2, 5, std::u16string(200, u'x'), 10);  // 1,600 pixels at 8 each
    SetScreenNoticePending(3, 5, u"short", 10);
    DrawScreenNotices();
    const auto texts = PendingTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].scale, 0.66f);
    EXPECT_EQ(texts[0].y, 65);
    EXPECT_FLOAT_EQ(texts[1].scale, 0.66f);
    EXPECT_EQ(texts[1].y, 95);
    EXPECT_EQ(texts[1].colour, 0xFF32FF32u);
    EXPECT_EQ(texts[1].flags, 0x11001u);
    SetScreenNoticePending(2, 5, u"", 0);
    ClearPendingTexts();
    DrawScreenNotices();
    ASSERT_EQ(PendingTexts().size(), 1u);
    EXPECT_FLOAT_EQ(PendingTexts()[0].scale, 0.8f);
    SetScreenNoticePending(3, 5, u"", 0);
}

}  // namespace
