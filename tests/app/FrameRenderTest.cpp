// One drawn frame, the screenshot check, the cursor steps and the focus check.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/FrameMove.h"
#include "app/FrameRender.h"
#include "app/MainWndProc.h"
#include "app/SceneDriver.h"
#include "core/jWinApp.h"
#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "core/AccountGrade.h"
#include "core/Edition.h"
#include "media/device/BaseSpriteSet.h"
#include "media/sound/EffectSound.h"
#include "media/misc/CSystemMsg.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "ui/events/SaveOptionData.h"
#include "media/CCursorSet.h"
#include "media/ReclaimLock.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/text/jFontManager.h"
#include "platform/ByteReader.h"
#include "media/jMotion.h"
#include "objects/StartupCursor.h"
#include "objects/jObject.h"
#include "support/MotionWriter.h"
#include "platform/Audio.h"
#include "platform/Crt.h"
#include "platform/CursorService.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Window.h"
#include "scenes/Scenes.h"
#include "stage/StageMediaHooks.h"
#include "stage/MyStage.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/LockHolder.h"
#include "support/AniCursorWriter.h"
#include "support/SampleClientData.h"
#include "support/SampleStringTable.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "support/SpriteWriter.h"

namespace {

// The newest slot of a screen notice list, as the notices read it.
void SetScreenNotice(CSystemMsg& list, int slot, const std::u16string& text, int life) {
    // The whole slot is zeroed first because the copy adds no terminator. At most kLineChars - 1
    // characters are copied, so the last one stays zero even for a text that is too long.
    std::fill(std::begin(list.m_aszText[slot]), std::end(list.m_aszText[slot]), u'\0');
    std::copy_n(text.begin(), std::min<size_t>(text.size(), CSystemMsg::kLineChars - 1), list.m_aszText[slot]);
    list.m_anLife[slot] = life;
}

// Where the device saves screenshots: the user's documents folder of the shell folders key.
void SetPersonalFolder(std::optional<std::u16string> value) {
    // The value lives in the registry store and outlasts the test, so a caller that sets a folder
    // has to call again with no value, which deletes the entry.
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser,
                                    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", true);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(key);
    if (value)
        key->SetString(u"Personal", *value);
    else
        key->DeleteValue(u"Personal");
}

// A scene that records whether the pack images were held while it drew.
class ProbeScene : public CMyChapter {
public:
    // The count lets a test tell a skipped frame from a drawn one, and the scene itself draws
    // nothing, so the device's draw counter shows only what the frame code adds.
    int Render() override {
        ++renders;
        // Another thread (a reclaim pass) cannot take the lock while the frame draws.
        std::thread([this] {
            // The mutex is recursive, so a try from the drawing thread would succeed even while it
            // holds the lock. Only a try from a second thread gives a true answer; if it does get
            // the lock, lk gives it back when the thread ends.
            std::unique_lock<std::recursive_mutex> lk(PackImageLock(), std::try_to_lock);
            packsHeld = !lk.owns_lock();
        }).join();
        return 0;
    }
    int renders = 0;
    bool packsHeld = false;
};

// Colour channels of an R5G6B5 pixel.
int Red(uint16_t v) { return v >> 11; }
// Green has six bits and the other two channels five, so white (0xFFFF) reads as 31, 63, 31 and
// the limits in the colour tests below are twice as high for green.
int Green(uint16_t v) { return (v >> 5) & 63; }
int Blue(uint16_t v) { return v & 31; }

// Leftmost and rightmost column in rows [y0, y1) whose pixel passes the test; -1, -1 when none.
template <class Pred>
std::pair<int, int> Extent(const plat::gfx::Surface& s, int y0, int y1, Pred pred) {
    // -1 stands for "nothing found yet" and is also the result when no pixel passes, which lets
    // callers check that a text is absent.
    int lo = -1, hi = -1;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < s.W(); ++x) {
            uint16_t v;
            // Two bytes a pixel; the copy reads them from the byte row without relying on its
            // alignment.
            std::memcpy(&v, s.Row(y) + 2 * x, 2);
            if (!pred(v)) continue;
            // A later row can begin further left than an earlier one, so the smallest column is
            // kept over all rows, not the first hit.
            if (lo < 0 || x < lo) lo = x;
            if (x > hi) hi = x;
        }
    }
    return {lo, hi};
}
// The limits leave room for blended edges: pure green 0x07E0 passes with 63, while white fails
// because its red and blue are 31.
bool IsGreen(uint16_t v) { return Green(v) >= 32 && Red(v) < 16 && Blue(v) < 16; }
bool IsRed(uint16_t v) { return Red(v) >= 16 && Green(v) < 16 && Blue(v) < 8; }
bool IsWhite(uint16_t v) { return Red(v) >= 24 && Green(v) >= 48 && Blue(v) >= 24; }

// A display device, the white fill sprite and a font manager whose three first font slots
// name one test font (6 pixels a character, 12 tall); the scene is a probe.
// Holds or releases Print Screen as the keyboard does; the key messages it posts are not
// wanted here, so they are taken off the queue.
void HoldPrintScreen(bool down) {
    plat::win::InjectKey(0x2C, 0x37, true, down);
    plat::win::Msg m;
    // Each call removes the message it returns, so the loop ends once the queue is empty.
    while (plat::win::PeekMessage(m, true)) {
    }
}

// SetUp points the global device, sprite, application, font manager and scene slot 1 at objects of
// this fixture, and TearDown takes them back before those members are destroyed. A test that
// changes any other global has to restore it itself.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        g_nResolution = 0;
        // The device comes first because the font manager is built on it and the frames are drawn
        // to it.
        ASSERT_TRUE(CreateDisplayDevice(0, true));
        fixture::FrameRecord f;
        f.hasImage = true;
        // 20 x 20 pixels make the 400 entries of the image, each full white in R5G6B5.
        f.image = fixture::Image16(1, 20, 20, std::vector<uint16_t>(400, 0xFFFF));
        MediaFile file(fixture::WriteSprite("white", "", {f}), u"white.spr");
        m_white.Read(file, true);
        g_pWhiteSprite = &m_white;
        m_app.m_bRunning = 1;
        g_pWinApp = &m_app;
        g_bMultiProcessor = true;
        const std::string font =
            m_fontDir.Write("test.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        // The font path table is global, so all its slots are kept here and copied back in
        // TearDown, although only the first three are overwritten.
        std::memcpy(m_savedSlots, g_aBitmapFontPath, sizeof m_savedSlots);
        for (int slot = 0; slot < 3; ++slot)
            std::snprintf(g_aBitmapFontPath[slot], kFontNameBytes, "%s", font.c_str());
        m_fonts = std::make_unique<jFontManager>(g_pD3DDevice);
        g_pFontManager = m_fonts.get();
        SelectFontSlot(0);  // the common font is current between draws
        // Scene index 1 is made current and its slot is lent to the probe, so RenderFrame calls
        // the probe's Render. The old index and pointer are kept for TearDown.
        m_sceneIndex = g_nScene;
        g_nScene = 1;
        m_savedScene = g_apScene[1];
        g_apScene[1] = &m_scene;
    }
    void TearDown() override {
        g_apScene[1] = m_savedScene;
        g_nScene = m_sceneIndex;
        // The global pointer is cleared before its object goes, so it never points at a destroyed
        // manager; the manager in turn goes before the device it was built on.
        g_pFontManager = nullptr;
        m_fonts.reset();
        std::memcpy(g_aBitmapFontPath, m_savedSlots, sizeof m_savedSlots);
        g_pWhiteSprite = nullptr;
        g_pWinApp = nullptr;
        // The screenshot test deletes the device itself and leaves a null pointer, in which case
        // this delete does nothing.
        delete g_pD3DDevice;
        g_pD3DDevice = nullptr;
        g_nScreenAlpha = 255;
        g_bAutoRelogin = false;
        g_nLoadFade = 0;
    }
    // Reads one pixel of the frame that was presented, whereas Back reads the buffer being drawn.
    // The pitch is in bytes and a pixel takes two, so the offset is y * pitch + 2 * x.
    uint16_t Frame(int x, int y) {
        plat::gfx::Frame f;
        EXPECT_TRUE(plat::gfx::TakePublishedFrame(f, 0));
        uint16_t v = 0;
        std::memcpy(&v, f.px.data() + static_cast<size_t>(y) * f.pitch + 2 * x, 2);
        return v;
    }
    const plat::gfx::Surface& Back() { return *g_pD3DDevice->GetDevice()->BackBuffer(); }
    jSprite m_white;
    jWinApp m_app;
    fixture::FixtureDir m_fontDir{"framefont"};
    char m_savedSlots[kFontSlots][kFontNameBytes] = {};
    std::unique_ptr<jFontManager> m_fonts;
    ProbeScene m_scene;
    CMyChapter* m_savedScene = nullptr;
    int m_sceneIndex = 0;
};

// The cases sit on both sides of each limit: 0 and 255 add no draw call, 1 and 254 add one.
TEST_F(FrameTest, OverlayOnlyBetween1And254) {
    struct Case {
        int alpha;
        bool drawn;
    } cases[] = {{0, false}, {1, true}, {128, true}, {254, true}, {255, false}};
    for (const auto& c : cases) {
        g_nScreenAlpha = c.alpha;
        // The counter runs on over the device's life, so each case compares it with the value
        // before its own frame.
        const uint64_t before = g_pD3DDevice->GetDevice()->DrawCount();
        const int renders = m_scene.renders;
        RenderFrame();
        EXPECT_EQ(m_scene.renders, renders + 1);
        EXPECT_EQ(g_pD3DDevice->GetDevice()->DrawCount() - before, c.drawn ? 1u : 0u) << c.alpha;
    }
    // Black at the overlay's alpha covers the screen: the frame is presented black.
    EXPECT_EQ(Frame(1023, 767), 0);
}

TEST_F(FrameTest, TheSceneDrawsWhileThePackImagesAreHeld) {
    RenderFrame();
    ASSERT_EQ(m_scene.renders, 1);
    EXPECT_TRUE(m_scene.packsHeld);
    // Between frames a reclaim pass may run.
    std::unique_lock<std::recursive_mutex> lk(PackImageLock(), std::defer_lock);
    // The try runs in another thread because this one could re-enter a recursive mutex it still
    // held. The unlock is in the same thread as the lock, as the mutex requires.
    std::thread([&] { EXPECT_TRUE(lk.try_lock()); lk.unlock(); }).join();
}

// Without the wait RenderFrame would come back while the lock is still held, and Released() would
// be false.
TEST_F(FrameTest, AFrameWaitsForARunningReclaimPass) {
    fixture::LockHolder pass(PackImageLock(), std::chrono::milliseconds(50));
    RenderFrame();
    // The scene drew only once the pass had let go.
    EXPECT_TRUE(pass.Released());
    EXPECT_EQ(m_scene.renders, 1);
}

// One lost-device result is scripted, so the first frame neither draws the scene nor presents, and
// the second presents again without any step in between.
TEST_F(FrameTest, LostDeviceSkipsTheFrame) {
    const uint64_t presents = g_pD3DDevice->GetDevice()->PresentCount();
    g_pD3DDevice->GetDevice()->ScriptCooperativeLevel({plat::gfx::kErrDeviceLost});
    RenderFrame();
    EXPECT_EQ(g_pD3DDevice->GetDevice()->PresentCount(), presents);
    EXPECT_EQ(m_scene.renders, 0);
    RenderFrame();
    EXPECT_EQ(g_pD3DDevice->GetDevice()->PresentCount(), presents + 1);
}

// The dots change every 10 ticks and start over every 40: ticks 0 to 9 give one dot, 10 to 19 two,
// 20 to 29 three and 30 to 39 none. The cases take the ticks next to the changes.
TEST_F(FrameTest, LoadingDotsBlink) {
    struct Case {
        int tick;
        const char16_t* dots;
    } cases[] = {{0, u"."}, {9, u"."}, {10, u".."}, {29, u"..."}, {30, u""}, {39, u""}, {40, u"."}};
    for (const auto& c : cases) EXPECT_EQ(std::u16string(LoadingDots(c.tick)), c.dots) << c.tick;
}

// The text starts at column 440 whatever the number of dots, so it does not jump while they blink.
// The last lit column is 486 with one dot (440 + 48 - 2), 498 with three and 480 with none.
TEST_F(FrameTest, ReloginTextAndItsDotsAreDrawnInRed) {
    // Without a string table the text is "NonData": 7 characters of 6 pixels.
    struct Case {
        int frame;
        int dots;
    } cases[] = {{5, 1}, {25, 3}, {35, 0}};
    g_bAutoRelogin = true;
    for (const auto& c : cases) {
        g_nFrameCount = c.frame;
        BeginFrame();
        RenderFrame();
        plat::gfx::Frame f;
        ASSERT_TRUE(plat::gfx::TakePublishedFrame(f, 0));
        // The twelve rows from 720 to 731 are the height of the test font, so nothing drawn above
        // or below them counts.
        const auto [lo, hi] = Extent(Back(), 720, 732, IsRed);
        EXPECT_EQ(lo, 440) << c.frame;
        // Each glyph leaves its last column empty.
        EXPECT_EQ(hi, 440 + 6 * (7 + c.dots) - 2) << c.frame;
    }
    g_nFrameCount = 0;
}

// The 42 pixels of text start at 952 and end 30 before the right edge. The dots start at 996,
// which is 28 before the edge; two of them take 12 pixels, so the last lit column is 1006.
TEST_F(FrameTest, LoadingIndicatorEndsThirtyPixelsFromTheRightEdge) {
    g_nLoadFade = 200;
    const int scene = g_nScene;
    CMyChapter* const saved = g_apScene[5];
    // The fixture fills only scene slot 1, so slot 5 gets the probe here and the test puts the old
    // pointer back itself, since TearDown does not know about it.
    g_apScene[5] = &m_scene;
    g_nScene = 5;
    g_nLoadFadeTick = 15;  // ".."
    RenderFrame();
    const auto [lo, hi] = Extent(Back(), 738, 750, IsRed);
    EXPECT_EQ(lo, 1024 - 30 - 6 * 7);
    EXPECT_EQ(hi, 1024 - 28 + 6 * 2 - 2);
    g_apScene[5] = saved;
    g_nScene = scene;
}

// The text is looked for at column 341, the whole part of 1024 / 3. For grade 0 no white pixel may
// be found at all, which Extent reports as -1.
TEST_F(FrameTest, VersionTextOnlyForGradedAccountsInTheServerList) {
    const int scene = g_nScene, phase = g_nScenePhase, grade = g_nAccountGrade;
    g_nScene = 2;
    g_nScenePhase = 4;
    struct Case {
        int grade;
        bool shown;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        g_nAccountGrade = c.grade;
        // FinishFrame is called directly instead of through RenderFrame, because scene slot 2 does
        // not hold the probe.
        BeginFrame();
        FinishFrame();
        const auto [lo, hi] = Extent(Back(), 753, 765, IsWhite);
        EXPECT_EQ(lo, c.shown ? 1024 / 3 : -1) << c.grade;
    }
    g_nScene = scene;
    // TearDown restores the scene index but not the phase or the grade.
    g_nScenePhase = phase;
    g_nAccountGrade = grade;
}

// The sprite is a solid white 4 x 4 square, so one pixel inside it at (299, 199) shows whether it
// was drawn, and column 303, just to its right, has to stay another colour in both cases.
TEST_F(FrameTest, SpriteCursorIsDrawnOnlyWhileTheSystemCursorIsHidden) {
    MediaFile file(fixture::SimpleSprite(1, 0xFFFF, 4, 4), u"cursor.spr");
    jSprite sprite;
    ASSERT_TRUE(sprite.Read(file, true));
    fixture::MotionRecord rec;
    // The motion holds a single action, number 0, with one frame of sprite image 0; that is the
    // action set on the cursor below.
    rec.actions.push_back({0, "idle", {fixture::Frame(6, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    jMotion motion;
    ASSERT_TRUE(motion.Read(r));
    jObject cursor;
    cursor.SetSprite(&sprite);
    cursor.m_pMotion = &motion;
    cursor.SetAction(0);
    cursor.SetPos(300, 200);  // the 4 x 4 frame covers (298..301, 198..201)
    g_pCursorObject = &cursor;
    g_bWindowsCursor = false;
    struct Case {
        bool shown;
        bool drawn;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        g_bCursorShown = c.shown;
        RenderFrame();
        EXPECT_EQ(Back().GetArgb(299, 199) == 0xFFFFFFFFu, c.drawn) << c.shown;
        EXPECT_NE(Back().GetArgb(303, 199), 0xFFFFFFFFu);
    }
    // The global must let go of the cursor before this function returns, as the cursor, its sprite
    // and its motion are local objects.
    g_pCursorObject = nullptr;
    g_bWindowsCursor = true;
    g_bCursorShown = true;
}

// Both hand-offs, from sub-screen 5 to 1 and from 4 to 2, are finished by one drawn frame: the
// previous sub-screen becomes -1 and the closing flag is cleared. The first also marks the channel
// screen as shown.
TEST_F(FrameTest, CharacterSelectHandOffsCompleteWithoutLoadingFade) {
    MyCharSelect& cs = g_MyCharSelect;
    g_nLoadFade = 0;
    cs.m_nSubScreen = 1;
    cs.m_nPrevSubScreen = 5;
    cs.m_bChannelScreenClosing = true;
    cs.m_bChannelScreenShown = false;
    RenderFrame();
    EXPECT_EQ(cs.m_nPrevSubScreen, -1);
    EXPECT_FALSE(cs.m_bChannelScreenClosing);
    EXPECT_TRUE(cs.m_bChannelScreenShown);
    cs.m_nSubScreen = 2;
    cs.m_nPrevSubScreen = 4;
    cs.m_bChannelScreenClosing = true;
    // Only the fade differs between this frame and the next one. The state set above is still
    // pending after the first and done after the second, so it is the fade that holds it back.
    g_nLoadFade = 10;
    RenderFrame();
    EXPECT_EQ(cs.m_nPrevSubScreen, 4);  // not while the loading fade is drawn
    EXPECT_TRUE(cs.m_bChannelScreenClosing);
    g_nLoadFade = 0;
    RenderFrame();
    EXPECT_EQ(cs.m_nPrevSubScreen, -1);
    EXPECT_FALSE(cs.m_bChannelScreenClosing);
    cs.m_nSubScreen = 0;
    cs.m_nPrevSubScreen = 0;
}

// A request without the key stays pending and takes no picture; with both, one picture is taken
// and the request is cleared.
TEST_F(FrameTest, ScreenshotNeedsKeyAndRequestAndClearsTheRequest) {
    fixture::FixtureDir dir("frameshot");
    fixture::SampleStringTable strings;  // the device takes its folder and file-name texts from the table
    SetPersonalFolder(plat::fs::PathFromUtf8(dir.Path().string()));
    // The records written beside the pictures.
    const auto records = [&] {
        // The search goes through subfolders because the device adds a folder of its own below the
        // one given to it.
        int n = 0;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path()))
            if (e.path().extension() == ".grp") ++n;
        return n;
    };
    g_bScreenshotRequest = true;
    HoldPrintScreen(false);
    CheckScreenshotKey();
    EXPECT_TRUE(g_bScreenshotRequest);
    HoldPrintScreen(true);
    CheckScreenshotKey();
    EXPECT_FALSE(g_bScreenshotRequest);
    EXPECT_EQ(records(), 1);
    // The request is cleared even when no picture can be taken.
    delete g_pD3DDevice;
    // The pointer is set to null so that CheckScreenshotKey finds no device instead of a deleted
    // one.
    g_pD3DDevice = nullptr;
    g_bScreenshotRequest = true;
    CheckScreenshotKey();
    EXPECT_FALSE(g_bScreenshotRequest);
    EXPECT_EQ(records(), 1);
    // The key state and the registry value are not part of the fixture, so both are undone here.
    HoldPrintScreen(false);
    SetPersonalFolder(std::nullopt);
}

// Each item is followed by a line feed, the last one too, and an empty item adds nothing:
// otherwise the result would be "a\n\nbc\n". A null list gives an empty text.
TEST(FrameRender, JoinListText) {
    const std::vector<std::u16string> items = {u"a", u"", u"bc"};
    EXPECT_EQ(JoinListText(&items), u"a\nbc\n");
    EXPECT_EQ(JoinListText(nullptr), u"");
}

// Cursor set with four loaded cursors; Windows cursors on.
class CursorStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::cursor::ResetForTests();
        for (int i = 0; i < 4; ++i) {
            // Each cursor gets a pixel colour of its own, 0xFF000000 to 0xFF000003, so the four
            // files are not alike.
            const auto path = m_dir.Write("c" + std::to_string(i) + ".ani",
                                          fixture::AniCursorFile({0xFF000000u | static_cast<uint32_t>(i)}));
            ASSERT_TRUE(m_set.Load(i, path.u16string().c_str()));
        }
        g_pCursorSet = &m_set;
        // Actions 0 to 3 of one frame shown for one step each.
        fixture::MotionRecord rec;
        for (int a = 0; a < 4; ++a) rec.actions.push_back({0, "c" + std::to_string(a), {fixture::Frame(1, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        ASSERT_TRUE(m_motion.Read(r));
        // The motion is set before ChangeAction, which needs it to find the action.
        m_cursor.m_pMotion = &m_motion;
        ASSERT_TRUE(m_cursor.ChangeAction(0));
        g_pCursorObject = &m_cursor;
        g_bWindowsCursor = true;
    }
    void TearDown() override {
        // The globals are cleared first, then the cursors destroyed, and only then is the cursor
        // service reset.
        g_pCursorObject = nullptr;
        g_pCursorSet = nullptr;
        m_set.DestroyAll();
        plat::cursor::ResetForTests();
        g_bMouseButtonDown = false;
        g_bWindowsCursor = true;
    }
    fixture::FixtureDir m_dir{"framecursor"};
    CCursorSet m_set;
    jMotion m_motion;
    jObject m_cursor;
};

TEST_F(CursorStepTest, CursorStaysPressedWhileTheButtonIsDown) {
    g_bMouseButtonDown = true;
    // Five steps are more than the single step action 3 lasts, so they show that the pressed
    // action is held at its end and does not fall back to the idle one.
    for (int i = 0; i < 5; ++i) UpdateCursorObject();
    EXPECT_EQ(m_cursor.GetAction(), 3);
    EXPECT_FALSE(m_cursor.IsLoop());
    EXPECT_EQ(plat::cursor::CurrentCursor(), m_set.Slot(3));
    g_bMouseButtonDown = false;
    UpdateCursorObject();
    EXPECT_NE(m_cursor.GetAction(), 3);
    EXPECT_EQ(plat::cursor::CurrentCursor(), m_set.Slot(0));
}

TEST_F(CursorStepTest, SpriteCursorModeLeavesTheWindowsCursorAlone) {
    g_bWindowsCursor = false;
    g_bMouseButtonDown = true;
    UpdateCursorObject();
    EXPECT_EQ(m_cursor.GetAction(), 3);
    // Nothing has set a cursor since SetUp reset the service, so 0 shows that only the sprite's
    // action changed.
    EXPECT_EQ(plat::cursor::CurrentCursor(), 0u);
}

TEST_F(CursorStepTest, IdleVariantStartsAboutOnceIn500Steps) {
    // A fixed seed gives the same run of random numbers each time, so the count below does not
    // vary between runs.
    plat::Srand(7);
    int starts = 0;
    for (int i = 0; i < 50000; ++i) {
        UpdateCursorObject();
        if (m_cursor.GetAction() == 1) {
            ++starts;
            EXPECT_EQ(plat::cursor::CurrentCursor(), m_set.Slot(1));
            UpdateCursorObject();  // the one-step variant has played out
            EXPECT_EQ(m_cursor.GetAction(), 0);
            EXPECT_TRUE(m_cursor.IsLoop());
        }
    }
    // One start in 500 over 50,000 steps gives about 100, with a standard deviation near 10. The
    // limits are four and five deviations away, so they catch a wrong rate without depending on
    // the exact sequence.
    EXPECT_GT(starts, 60);
    EXPECT_LT(starts, 150);
}

// A headless sound player with a long looping effect and music, an input layer, and a main
// window whose focus the tests move through the window layer.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStageMediaHooks();
        // The window layer is reset and made headless before the class is registered and the
        // window created, so that no real display is needed.
        plat::win::ResetForTest();
        plat::win::UseHeadless();
        ASSERT_TRUE(plat::win::RegisterClass("FocusTest", &plat::win::DefProc, 0));
        m_wnd = plat::win::CreateWindow("FocusTest", "t", 0, 0, 0, 320, 200, 0, 949);
        ASSERT_NE(m_wnd, 0u);
        plat::win::SetFocus(m_wnd);
        // These values describe a focused client with its sound on. UpdateFocus therefore sees no
        // change until a test injects one.
        g_bHasFocus = true;
        g_bMusicWasPlaying = false;
        g_bSoundActive = false;
        g_bSoundOption = true;
        g_bSoundOn = 1;
        // The backend is chosen before the player is made and initialised, as that is when it
        // opens its output.
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        m_cwd.Dir().Write("Sound/Effect/loop.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 4000, 12000)));
        m_cwd.Dir().Write("sound/Ui_Effect/UI_buttonselect.wav",
                          fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 4000, 9000)));
        m_cwd.Dir().Write("Sound/BGM/field.mp3", fixture::Mp3(44100, 2, fixture::SineTone(44100, 2, 8820, 440.0, 12000)));
        m_sound = std::make_unique<CMSound>();
        ASSERT_EQ(m_sound->Init(), 1);
        g_pMSound = m_sound.get();
        m_input = std::make_unique<cInputLayer>(false);
        g_pInputLayer = m_input.get();
        // The stage is global and its call counter runs on from test to test, so the tests compare
        // with this value.
        m_bgmCalls = g_MyStage.m_nBgmCalls;
    }
    void TearDown() override {
        g_pInputLayer = nullptr;
        m_input.reset();
        // The global pointer goes first, then the player, and the backend is switched back only
        // when no player is left.
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = 1;
        g_bSoundOption = true;
        g_bHasFocus = true;
        g_bMusicWasPlaying = false;
        plat::win::ResetForTest();
    }
    void StartSounds(bool loopMusic) {
        ASSERT_GE(m_sound->PlaySound(1, "Sound/Effect/loop.wav", 100, 0, 1), 0);
        ASSERT_EQ(m_sound->PlayMusic(0, "Sound/BGM/field.mp3", 100, loopMusic ? 1 : 0), 1);
    }
    // Peak level of the next frames of the mix.
    int Level(int frames = 2000) {
        // Rendering moves the mix forward, so each call hears the part after the last one, and a
        // long call can be used to let a sound play out. The cast to int comes before abs so that
        // -32768 keeps its size.
        int peak = 0;
        for (int16_t v : g_hDigitalDriver->RenderHeadless(frames)) peak = std::max(peak, std::abs(int(v)));
        return peak;
    }
    // All three key arrays are set, because the tests look at the key through IsKeyDown and also
    // straight in the held array.
    void HoldKey(int code) {
        m_input->m_abKeyState[code] = 0x80;
        m_input->m_abKeyPressed[code] = 1;
        m_input->m_abKeyHeld[code] = 1;
    }
    fixture::ScopedCwd m_cwd{"framefocus"};
    plat::win::Wnd m_wnd = 0;
    std::unique_ptr<CMSound> m_sound;
    std::unique_ptr<cInputLayer> m_input;
    int m_bgmCalls = 0;
};

TEST_F(FocusTest, FocusLossMutesAndGainRestores) {
    StartSounds(true);
    HoldKey(0x1E);
    // This proves that the sounds can be heard at all; without it the silence checked later would
    // mean nothing.
    ASSERT_GT(Level(), 1000);
    // The injected change reaches only the window layer. The client's own flag, sounds and keys
    // follow when UpdateFocus runs.
    plat::win::InjectFocus(false);
    UpdateFocus();
    EXPECT_FALSE(g_bHasFocus);
    EXPECT_FALSE(g_bSoundActive);
    EXPECT_EQ(g_bSoundOn, 0);
    EXPECT_NE(m_sound->GetMusicStatus(), plat::audio::kPlaying);
    EXPECT_FALSE(m_input->IsKeyDown(0x1E));
    EXPECT_EQ(m_input->m_abKeyHeld[0x1E], 0);
    EXPECT_EQ(Level(), 0);
    // While unfocused, effect sounds stay silent and held keys keep being released.
    EXPECT_EQ(PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav"), 0);
    HoldKey(0x1E);
    UpdateFocus();
    EXPECT_FALSE(m_input->IsKeyDown(0x1E));
    EXPECT_EQ(Level(), 0);
    // The second pass without focus must not start the stage music again; only the return of the
    // focus does so, and once.
    EXPECT_EQ(g_MyStage.m_nBgmCalls, m_bgmCalls);

    plat::win::InjectFocus(true);
    UpdateFocus();
    EXPECT_TRUE(g_bHasFocus);
    EXPECT_TRUE(g_bSoundActive);
    EXPECT_EQ(g_bSoundOn, 1);
    EXPECT_EQ(g_MyStage.m_nBgmCalls, m_bgmCalls + 1);
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav");
    EXPECT_GT(Level(), 1000);
}

// g_bSoundOption decides whether a focus change touches the sound at all. With it off, the looping
// effect and the music play on through the loss, and the return makes no music call.
TEST_F(FocusTest, WithTheSoundOptionOffFocusLeavesTheSoundAlone) {
    g_bSoundOption = false;
    StartSounds(true);
    plat::win::InjectFocus(false);
    UpdateFocus();
    EXPECT_EQ(g_bSoundOn, 1);
    EXPECT_EQ(m_sound->GetMusicStatus(), plat::audio::kPlaying);
    EXPECT_GT(Level(), 1000);
    plat::win::InjectFocus(true);
    UpdateFocus();
    EXPECT_FALSE(g_bSoundActive);
    EXPECT_EQ(g_MyStage.m_nBgmCalls, m_bgmCalls);
}

// The focus is lost with the option off, so nothing is muted then. The next pass notes the ended
// music in g_bMusicWasPlaying, and with the option on again the pass after that mutes, although
// the focus has not changed since.
TEST_F(FocusTest, MusicThatEndsWhileUnfocusedMutesAgainOnTheNextPass) {
    g_bSoundOption = false;  // the focus change itself mutes nothing
    ASSERT_EQ(m_sound->PlayMusic(0, "Sound/BGM/field.mp3", 100, 0), 1);
    plat::win::InjectFocus(false);
    UpdateFocus();
    Level(20000);  // the music plays out
    ASSERT_EQ(m_sound->GetMusicStatus(), plat::audio::kDone);
    UpdateFocus();
    EXPECT_TRUE(g_bMusicWasPlaying);
    g_bSoundOption = true;
    ASSERT_GE(m_sound->PlaySound(1, "Sound/Effect/loop.wav", 100, 0, 1), 0);
    ASSERT_GT(Level(), 1000);
    UpdateFocus();
    EXPECT_EQ(g_bSoundOn, 0);
    EXPECT_EQ(Level(), 0);
}

TEST_F(FocusTest, EffectSoundsNeedTheSwitchAndASoundPlayer) {
    // The return value is 0 here although the sound plays, and 0 again without a player, so the
    // tests tell played from refused by the level of the mix.
    EXPECT_EQ(PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav"), 0);
    EXPECT_GT(Level(), 1000);
    // The rest of the sound has to run out, or it would still be heard in the silence checks that
    // follow.
    Level(10000);  // plays out
    DisableSound();
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav");
    EXPECT_EQ(Level(), 0);
    EnableSound();
    g_MyStage.m_nFlashKind = 1;  // a movie plays on the stage
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav");
    EXPECT_EQ(Level(), 0);
    g_MyStage.m_nFlashKind = 0;
    g_pMSound = nullptr;
    EXPECT_EQ(PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav"), 0);
    // m_sound still owns the player; only the global pointer was taken away for the check.
    g_pMSound = m_sound.get();
}

TEST_F(FocusTest, AnEffectPathTooLongForThePlayerIsRefusedNotCut) {
    // A 259-character path that exists, and the same path with more after it.
    const std::string exists = "s/" + std::string(200, 'd') + "/" + std::string(52, 'e') + ".wav";
    ASSERT_EQ(exists.size(), 259u);
    m_cwd.Dir().Write(exists, fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 4000, 9000)));
    const std::u16string longer(exists.begin(), exists.end());
    // The longer path has 264 characters. Cut to 259 it would name the file that exists and be
    // heard, so silence shows that it was refused. The call with the exact path then proves that
    // the file itself can be played.
    PlayEffectSound(402, (longer + u"x.wav").c_str());
    EXPECT_EQ(Level(), 0);
    PlayEffectSound(402, longer.c_str());
    EXPECT_GT(Level(), 1000);
}

// The window is 320 x 200, so x = 10 and x = 20 are inside it and 5000 and 6000 far outside. Two
// steps outside in a row raise the counter only once, and the step back inside lowers it to the
// start value.
TEST_F(FocusTest, SystemCursorShowsOutsideTheWindowedMainWindowOnly) {
    g_DisplayEnvironment = VdDisplayEnvironment{};
    ASSERT_TRUE(CreateDisplayDevice(m_wnd, true));
    plat::cursor::ResetForTests();
    g_bWindowsCursor = false;
    g_bCursorShown = false;
    const int start = plat::cursor::DisplayCount();
    struct Step {
        int x, y;
        bool shown;
        int count;  // display counter after the step
    } steps[] = {{10, 10, false, 0}, {5000, 10, true, 1}, {6000, 20, true, 1}, {20, 20, false, 0}};
    for (const Step& st : steps) {
        plat::win::InjectMouseMove(st.x, st.y);
        UpdateCursorVisibility();
        EXPECT_EQ(g_bCursorShown, st.shown) << st.x;
        EXPECT_EQ(plat::cursor::DisplayCount() - start, st.count) << st.x;  // called only on a change
    }
    g_bWindowsCursor = true;  // Windows cursors: the step does nothing
    plat::win::InjectMouseMove(5000, 10);
    UpdateCursorVisibility();
    // The pointer is outside the window again, yet the flag keeps its value, as the Windows cursor
    // mode skips the step.
    EXPECT_FALSE(g_bCursorShown);
    // This fixture's TearDown does not free a display device, so the test that made one does.
    delete g_pD3DDevice;
    g_pD3DDevice = nullptr;
    plat::cursor::ResetForTests();
}

TEST_F(FrameTest, ScreenNoticesFallBackToTheSmallerScale) {
    // 220 characters are 1,320 pixels: at 0.8 wider than the screen, so 0.66 (871 pixels).
    // 100 characters are 600 pixels: 396 at 0.66, 480 at 0.8.
    const auto width = [this](int y) {
        // The columns found are both lit, so the width is their difference plus one. It falls a
        // little short of the computed width because the last glyph ends in an empty column, hence
        // the tolerance of 3 in the checks.
        const auto [lo, hi] = Extent(Back(), y, y + 9, IsGreen);
        return lo < 0 ? 0 : hi - lo + 1;
    };
    // At 0.8 the first line would take 1,056 pixels of the 1,024 on the screen, which is what
    // forces the smaller scale.
    SetScreenNotice(g_SystemMsg2, 5, std::u16string(220, u'x'), 10);
    SetScreenNotice(g_SystemMsg3, 5, std::u16string(100, u'x'), 10);
    BeginFrame();
    DrawScreenNotices();
    EXPECT_NEAR(width(65), 871, 3);
    EXPECT_NEAR(width(95), 396, 3);  // the second line starts at the scale the first left
    SetScreenNotice(g_SystemMsg2, 5, u"", 0);
    BeginFrame();
    // The smaller scale is not kept from one call to the next: with the first line gone, the
    // second is drawn at 0.8 again.
    DrawScreenNotices();
    EXPECT_EQ(width(65), 0);
    EXPECT_NEAR(width(95), 480, 3);
    SetScreenNotice(g_SystemMsg3, 5, u"", 0);
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0);  // flushed
}

}  // namespace
