// The character-select scene over the sample login map: the opening countdown and its picture,
// the channel load frames and the game-master count, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/Edition.h"
#include "core/SceneState.h"
#include "media/device/jSprite.h"
#include "net/CPacket.h"
#include "protocol/LoginState.h"
#include "platform/FileSystem.h"
#include "scenes/MyCharSelect.h"
#include "support/FntWriter.h"
#include "support/SampleProject.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

using fixture::Rgb565;

// Runs the scene against a real project loaded from disk. The fixture owns both project and scene,
// and for the length of a test the global g_pProject points at the fixture's project.
class CharSelectRender : public fixture::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd->Path()));
        // The files were written a moment ago, so the file cache is dropped before the project
        // looks them up.
        plat::fs::InvalidateCache();
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        // The earlier global is kept before it is replaced, and TearDown puts it back. The global
        // has to be set before the scene is initialised below.
        m_saved = g_pProject;
        g_pProject = project.get();
        ASSERT_TRUE(project->LoadProject(u"./Data/Project/login.prj"));
        ASSERT_NE(project->GetMap(), nullptr);
        scene = std::make_unique<MyCharSelect>();
        scene->Init();
        // A value of 255 here makes the scene draw nothing, so each test starts without a screen
        // fade.
        g_nScreenAlpha = 0;
    }
    void TearDown() override {
        // The scene goes first, while g_pProject still points at a living project. The global is
        // then restored before the project itself is freed, so it does not dangle.
        scene.reset();
        g_pProject = m_saved;
        project.reset();
        // These globals outlive the test, so a grade, a held key or a running channel move would
        // otherwise carry over into the next one.
        g_nAccountGrade = 0;
        g_bCountKeyHome = g_bCountKeyEnd = 0;
        g_bChannelMove = 0;
        g_nChannelMoveTicks = 0;
        SceneFixture::TearDown();
    }
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyCharSelect> scene;
    jProject* m_saved = nullptr;
};

TEST_F(CharSelectRender, TheOpeningPictureFadesInHoldsAndFadesOut) {
    // The scene's own picture is freed and a plain 64 by 64 one takes its slot. release() gives up
    // the unique_ptr's ownership, so the raw pointer in the scene is the one left.
    delete scene->m_pReviewImage;
    scene->m_pReviewImage = fixture::MakeSolidSprite({{64, 64, 0xF8F8F8}}).release();
    struct Case {
        int countdown;
        int alpha;
    };
    // 255 - trunc(255 (c - 160) / 40) above 160, opaque from 41 to 160, trunc(6.375 c) below.
    const Case cases[] = {{200, 0}, {161, 249}, {160, 255}, {41, 255}, {40, 255}, {20, 127}, {1, 6}};
    for (const Case& c : cases) {
        scene->m_nIntroCountdown = c.countdown;
        ASSERT_EQ(DrawScene(*scene), 1);
        // The expected grey over black: at countdown 20 the alpha is 127, and 248 * 127 / 255
        // gives 123, about half of full brightness.
        const uint32_t v = 0xF8 * c.alpha / 255;
        // Shifting right by 11 keeps the five red bits of the 16-bit pixel. A difference of one
        // level is allowed for rounding in the blend.
        EXPECT_NEAR(Px(10, 10) >> 11, Rgb565(v << 16 | v << 8 | v) >> 11, 1) << c.countdown;
        // Nothing of the map is drawn meanwhile: outside the picture the screen stays black.
        EXPECT_EQ(Px(500, 500), 0) << c.countdown;
    }
    scene->m_nIntroCountdown = 0;
}

TEST_F(CharSelectRender, NothingIsDrawnAtAFullScreenFadeOrBeforeTheSetUp) {
    // With the countdown at 0 the opening picture is out of the way, so the return value depends
    // on the fade and the set-up flag alone. Each gate is closed by itself, and the last draw
    // shows that both open again.
    scene->m_nIntroCountdown = 0;
    g_nScreenAlpha = 255;
    EXPECT_EQ(DrawScene(*scene), 0);
    g_nScreenAlpha = 0;
    scene->m_bInitialised = 0;
    EXPECT_EQ(DrawScene(*scene), 0);
    scene->m_bInitialised = 1;
    EXPECT_EQ(DrawScene(*scene), 1);
}

TEST_F(CharSelectRender, ChannelRowsShowTheirLoadFrames) {
    scene->m_nIntroCountdown = 0;
    delete scene->m_pChannelState;
    // One colour for each frame, so a pixel tells which was drawn: frame 0 green for a channel
    // with room, frame 1 red for a full one, frame 2 blue for one that is not open.
    scene->m_pChannelState = fixture::MakeSolidSprite({{10, 10, 0x00F800}, {10, 10, 0xF80000}, {10, 10, 0x0000F8}})
                                 .release();
    // The load frames belong to sub-screen 1, and a panel alpha of 255 keeps the sampled colours
    // unblended.
    scene->m_nSubScreen = 1;
    scene->m_fPanelAlpha = 255.0f;
    scene->SetServerIndex(0);
    struct Row {
        uint8_t state;
        uint32_t users;
        uint16_t capacity;
        uint32_t rgb;
    };
    // The limit is nine tenths of the capacity: 89 of 100 is still green and 90 is red. A capacity
    // of 0 counts as full even without users, and states 0 and 2 are blue whatever the numbers
    // say.
    const Row rows[8] = {
        {1, 10, 100, 0x00F800}, {1, 90, 100, 0xF80000}, {0, 0, 100, 0x0000F8}, {2, 0, 100, 0x0000F8},
        {1, 89, 100, 0x00F800}, {1, 0, 0, 0xF80000},    {1, 5, 50, 0x00F800},  {0, 0, 0, 0x0000F8},
    };
    for (int i = 0; i < 8; ++i) {
        _CHANNEL_INFO* c = scene->Channel(0, i);
        c->byState = rows[i].state;
        c->dwUsers = rows[i].users;
        c->wCapacity = rows[i].capacity;
    }
    ASSERT_EQ(DrawScene(*scene), 1);
    // Rows are 31 pixels apart, so row 0 is sampled at y 267 and row 7 at 267 + 217 = 484.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Px(kW / 2 + 57, 267 + 31 * i), Rgb565(rows[i].rgb)) << i;
    // Another sub-screen draws no load frames.
    scene->m_nSubScreen = 0;
    ASSERT_EQ(DrawScene(*scene), 1);
    EXPECT_NE(Px(kW / 2 + 57, 267), Rgb565(0x00F800));
    delete scene->m_pChannelState;  // a sub-screen sprite: not the scene's own to free
    scene->m_pChannelState = nullptr;
}

TEST_F(CharSelectRender, TheGameMasterCountNeedsBothKeys) {
    scene->m_nIntroCountdown = 0;
    g_nAccountGrade = 1;
    scene->m_nScreenMode = 1;
    CSTLMap<int, _GROUP_INFO> none;
    // An empty group map fills the table first. The server count and the first channel are then
    // written by hand, which gives the count something to show.
    scene->FillServerTable(none);
    scene->m_nServerCount = 1;
    scene->Channel(0, 0)->byState = 1;
    scene->Channel(0, 0)->dwUsers = 12;
    scene->Channel(0, 0)->wCapacity = 300;
    // Draws one frame and copies the 260 by 30 pixel area where the count appears. Comparing whole
    // areas shows whether it is there without reading its glyphs.
    auto frame = [&] {
        DrawScene(*scene);
        std::vector<uint16_t> px;
        for (int y = 40; y < 70; ++y)
            for (int x = 380; x < 640; ++x) px.push_back(Px(x, y));
        return px;
    };
    const auto without = frame();
    // One key alone must leave the area as it was. The second key changes it, and dropping the
    // grade to 0 with both keys still set hides the count again.
    g_bCountKeyHome = 1;
    EXPECT_EQ(frame(), without);
    g_bCountKeyEnd = 1;
    EXPECT_NE(frame(), without);
    g_nAccountGrade = 0;
    EXPECT_EQ(frame(), without);
}

TEST_F(CharSelectRender, TheOpeningCountsDownOnlyWithTheMap) {
    scene->m_nIntroCountdown = 3;
    scene->m_bServerScreenShown = false;
    // Each update takes one off: 3 becomes 1 after two calls, and the third reaches 0 and raises
    // the server-screen flag in the same call.
    scene->Update();
    scene->Update();
    EXPECT_EQ(scene->m_nIntroCountdown, 1);
    EXPECT_FALSE(scene->m_bServerScreenShown);
    scene->Update();
    EXPECT_EQ(scene->m_nIntroCountdown, 0);
    EXPECT_TRUE(scene->m_bServerScreenShown);
    scene->m_nIntroCountdown = 5;
    // Without a project the countdown must stand still at 5. The pointer is put back afterwards so
    // the scene is destroyed with its project in place.
    g_pProject = nullptr;
    scene->Update();
    EXPECT_EQ(scene->m_nIntroCountdown, 5);
    g_pProject = project.get();
}

TEST_F(CharSelectRender, AChannelMoveIsGivenUpPastSixHundredSteps) {
    scene->m_nIntroCountdown = 0;
    g_bChannelMove = 1;
    g_nChannelMoveTicks = 0;
    // The limit is passed, not met: after 600 updates the move is still on with 600 ticks, and
    // update 601 clears both the flag and the counter.
    for (int i = 0; i < 600; ++i) scene->Update();
    EXPECT_EQ(g_bChannelMove, 1);
    EXPECT_EQ(g_nChannelMoveTicks, 600);
    scene->Update();
    EXPECT_EQ(g_bChannelMove, 0);
    EXPECT_EQ(g_nChannelMoveTicks, 0);
}

// The selected character's lines are written in the large font: the name at its own size and
// the level and job under it at two thirds of it, so those read at about the normal font's size.
TEST_F(CharSelectRender, TheSelectedCharactersLinesAreInTheLargeFont) {
    constexpr int kLarge = 24;  // twice the harness's normal font
    const std::string large = m_dir.Write("large.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(kLarge, 16), 16)).string();
    // The path and its terminator must fit the fixed slot, because snprintf would cut a longer one
    // and the font would not be found.
    ASSERT_LT(large.size(), kFontNameBytes);
    char saved[kFontNameBytes];
    std::memcpy(saved, g_aBitmapFontPath[1], kFontNameBytes);
    std::snprintf(g_aBitmapFontPath[1], kFontNameBytes, "%s", large.c_str());

    scene->m_nIntroCountdown = 0;
    scene->m_nSubScreen = 4;
    scene->m_nSelectedSlot = 0;
    scene->m_fPanelAlpha = 255.0f;
    uint8_t* e = scene->CharEntry(0);
    ASSERT_NE(e, nullptr);
    // Four bytes, so the terminator is copied along with the name.
    std::memcpy(e + charentry::kName, "Ada", 4);
    e[charentry::kLevel] = 7;
    // Rows of the band [top, bottom) over the panel's middle that the character's lines change.
    auto frame = [&] {
        DrawScene(*scene);
        std::vector<uint16_t> px;
        for (int y = 0; y < kH; ++y)
            for (int x = kW / 2 - 60; x < kW / 2 + 120; ++x) px.push_back(Px(x, y));
        return px;
    };
    // This flag is the one thing that differs between the two frames, so the rows that change are
    // the rows the character's lines cover.
    scene->m_bCharListReceived = 0;
    const auto without = frame();
    scene->m_bCharListReceived = 1;
    const auto with = frame();
    // Counts the rows in [top, bottom) with at least one differing pixel. The strip is 180 pixels
    // wide, so row y starts at index y * 180.
    auto rowsChanged = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            const size_t w = 180, at = static_cast<size_t>(y) * w;
            if (!std::equal(with.begin() + at, with.begin() + at + w, without.begin() + at)) ++rows;
        }
        return rows;
    };
    const int name = rowsChanged(210, 252), level = rowsChanged(276, 314);
    std::memcpy(g_aBitmapFontPath[1], saved, kFontNameBytes);

    // A glyph's height with its outline row above and below.
    EXPECT_GE(name, kLarge);
    EXPECT_LE(name, kLarge + 2);
    // Two thirds of 24 is 16, so 15 to 19 rows pass. Text at the normal font's height of 12 would
    // fall short of the lower bound.
    EXPECT_GE(level, kLarge * 2 / 3 - 1) << "the level is not written in the large font";
    EXPECT_LE(level, kLarge * 2 / 3 + 3);
}

}  // namespace
