/*
 * Runs PFlashRun against a substitute player and checks its availability codes, texture pixels,
 * end detection and texture window. Installing a player registers a process-wide factory, so it
 * has to happen before Init; Open and CopyFrame follow. Tests steer the player through the
 * FakeMovie owned by the fixture and read its draw count back. TearDown clears the factory and the
 * last frame number, which would otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CLog.h"
#include "media/misc/PFlashRun.h"
#include "platform/Flash.h"
#include "support/ScopedCwd.h"

namespace {

// A stand-in player: frames advance by one per query of the current frame; it paints
// every pixel in a colour that follows the frame number.
struct FakeMovie {
    // CurrentFrame returns this value without changing it, so a test sets the frame itself before
    // each CopyFrame.
    int current = 0;
    int total = 20;
    bool loop = true;
    // Counts the Draw calls, which shows whether CopyFrame painted again or reused the buffer.
    int draws = 0;
};

class FakePlayer : public plat::flash::Player {
public:
    // The movie is borrowed, not owned; it lives in the fixture, which outlasts a runner declared
    // in a test body.
    explicit FakePlayer(FakeMovie* m) : m_movie(m) {}
    // No file is opened, so the paths used in the tests need not exist; only an empty path fails.
    bool Load(std::u16string_view path) override { return path.size() > 0; }
    int CurrentFrame() override { return m_movie->current; }
    int TotalFrames() override { return m_movie->total; }
    bool Loop() override { return m_movie->loop; }
    // Pixels are three bytes in blue, green, red order, and rows start pitch bytes apart. Red
    // holds the low eight bits of the frame number, so a converted pixel shows which frame it came
    // from.
    void Draw(uint8_t* bgr, int pitch, int width, int height) override {
        ++m_movie->draws;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = bgr + y * pitch + x * 3;
                p[0] = 0x10;                                     // blue
                p[1] = 0x20;                                     // green
                p[2] = static_cast<uint8_t>(m_movie->current);  // red
            }
    }

private:
    FakeMovie* m_movie;
};

class FlashTest : public ::testing::Test {
protected:
    void TearDown() override {
        plat::flash::SetPlayerForTest(nullptr, 0);
        g_nLastFlashFrame = -1;
    }
    // The factory captures the fixture, so it must not stay registered after the fixture is gone;
    // TearDown replaces it with null.
    void InstallPlayer(int version) {
        plat::flash::SetPlayerForTest([this] { return std::make_unique<FakePlayer>(&movie); }, version);
    }
    FakeMovie movie;
};

}  // namespace

TEST_F(FlashTest, WithoutAPlayerTheRunnerIsUnavailableAndShowsAnEmptyTexture) {
    // The log is opened after the working directory changes, because told() reads Vesk.log from
    // that directory.
    fixture::ScopedCwd cwd{"flashlog"};
    ASSERT_TRUE(g_Log.Open());
    PFlashRun run;
    run.Init();
    EXPECT_FALSE(run.IsAvailable());
    EXPECT_EQ(run.m_nVersionResult, PFlashHost::kCreateFailed);
    auto told = [&cwd] {
        auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
        std::string text(bytes.begin(), bytes.end());
        int n = 0;
        // Stepping p past each match keeps find from returning the same one forever.
        for (size_t p = 0; (p = text.find("CoCreateInstance error, code: 80040154", p)) != std::string::npos; ++p) ++n;
        return n;
    };
    const auto afterFirst = told();
    // Zero is accepted as well as one; the check that matters is that the second Init adds no
    // further line.
    EXPECT_LE(afterFirst, 1);
    run.Init();  // the missing player is told once only
    EXPECT_EQ(told(), afterFirst);

    run.Open(u"zChina/Kor/Flash/Cartoon.fls", 0, 0, 800, 600);
    run.CopyFrame();
    run.Render();
    EXPECT_FALSE(run.IsFinished());
    ASSERT_EQ(run.m_Texture.size(), 800u * 600u);
    // Without a player the texture still has its full 800 x 600 size and is opaque black
    // throughout.
    EXPECT_TRUE(std::all_of(run.m_Texture.begin(), run.m_Texture.end(), [](uint32_t p) { return p == 0xFF000000u; }));
    run.Release();
    EXPECT_FALSE(run.IsFinished());
    run.CopyFrame();  // after release: nothing, no fault
}

struct VersionCase {
    int version;
    int expected;
};
class FlashVersionTest : public FlashTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FlashVersionTest, VersionCheckCodes) {
    InstallPlayer(GetParam().version);
    PFlashRun run;
    run.Init();
    EXPECT_EQ(run.m_nVersionResult, GetParam().expected);
    EXPECT_EQ(run.IsAvailable(), GetParam().expected == 1);
}

// 0x90000 is the lowest accepted version and 0x8FFFF, one less, is too old. Version 0 counts as a
// failed creation even though a factory is installed.
INSTANTIATE_TEST_SUITE_P(Versions, FlashVersionTest,
                         ::testing::Values(VersionCase{0x90000, 1}, VersionCase{0xA0000, 1},
                                           VersionCase{0x8FFFF, PFlashHost::kTooOld},
                                           VersionCase{0, PFlashHost::kCreateFailed}));

TEST_F(FlashTest, CopyFrameConvertsTheBufferIntoTexturePixels) {
    InstallPlayer(0x90000);
    PFlashRun run;
    run.Init();
    run.Open(u"OP03.fls", 10, 20, 400, 300);
    EXPECT_EQ(run.m_rcDraw.x, 10);
    EXPECT_EQ(run.m_rcDraw.height, 300);
    // The pitch is 800 * 3 = 2400 bytes: the buffer keeps the full width although the movie is
    // opened at 400 x 300. The size given to Open only ends up in m_rcDraw.
    EXPECT_EQ(run.m_nDibPitch, 2400);
    movie.current = 7;
    run.CopyFrame();
    // Frame 7 gives red 0x07, and the fixed green 0x20 and blue 0x10 follow it below an opaque
    // alpha byte.
    EXPECT_EQ(run.m_Texture[0], 0xFF072010u);
    EXPECT_EQ(run.m_Texture[800 * 600 - 1], 0xFF072010u);
    EXPECT_EQ(movie.draws, 1);
    run.CopyFrame();  // same frame: not drawn again, copied again
    EXPECT_EQ(movie.draws, 1);
    EXPECT_EQ(run.m_Texture[12345], 0xFF072010u);
}

// With 20 frames the end is reported at 20 - 4 = 16, so frames 0 to 15 must all read as
// unfinished.
TEST_F(FlashTest, LoopingMovieFinishesFourFramesBeforeItsEnd) {
    InstallPlayer(0x90000);
    PFlashRun run;
    run.Init();
    run.Open(u"4thJob.fls", 0, 0, 800, 600);
    movie.total = 20;
    for (int f = 0; f < 16; ++f) {
        movie.current = f;
        run.CopyFrame();
        EXPECT_FALSE(run.IsFinished()) << f;
    }
    movie.current = 16;
    run.CopyFrame();
    EXPECT_TRUE(run.IsFinished());
}

TEST_F(FlashTest, MovieWithoutLoopNeverFinishes) {
    InstallPlayer(0x90000);
    PFlashRun run;
    run.Init();
    run.Open(u"4thJob.fls", 0, 0, 800, 600);
    movie.loop = false;
    // Runs past the total of 20 frames, so neither nearing the end nor passing it finishes a movie
    // whose Loop is false.
    for (int f = 0; f < 25; ++f) {
        movie.current = f;
        run.CopyFrame();
    }
    EXPECT_FALSE(run.IsFinished());
}

// Open stores the path even without Init or a player, and keeps 260 of the 400 characters.
TEST_F(FlashTest, OverlongPathIsCut) {
    PFlashRun run;
    run.Open(std::u16string(400, u'a'), 0, 0, 800, 600);
    EXPECT_EQ(run.m_strPath.size(), 260u);
}

struct WindowCase {
    int kind;
    float u, v, eu, ev;
};
class FlashWindowTest : public ::testing::TestWithParam<WindowCase> {};

// TextureWindow is static and fills four floats, so no runner or player is needed. Kinds 1 and 2
// differ from 11 and 12 only in the first value, 0.495 against 0.49.
TEST_P(FlashWindowTest, MovieKindChoosesTheTextureWindow) {
    float w[4];
    PFlashRun::TextureWindow(GetParam().kind, w);
    EXPECT_FLOAT_EQ(w[0], GetParam().u);
    EXPECT_FLOAT_EQ(w[1], GetParam().v);
    EXPECT_FLOAT_EQ(w[2], GetParam().eu);
    EXPECT_FLOAT_EQ(w[3], GetParam().ev);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FlashWindowTest,
                         ::testing::Values(WindowCase{1, 0.495f, 0.49f, 0.95f, 0.95f},
                                           WindowCase{2, 0.495f, 0.49f, 0.95f, 0.95f},
                                           WindowCase{5, 0.5f, 0.5f, 0.8f, 0.8f},
                                           WindowCase{11, 0.49f, 0.49f, 0.95f, 0.95f},
                                           WindowCase{12, 0.49f, 0.49f, 0.95f, 0.95f},
                                           WindowCase{0, 0.5f, 0.5f, 1.0f, 1.0f},
                                           WindowCase{3, 0.5f, 0.5f, 1.0f, 1.0f}));
