#include "platform/HeadlessHooks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/FrameHandoff.h"
#include "platform/ImageFile.h"
#include "platform/Input.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"

using namespace plat;
using namespace plat::win;
using plat::win::headless::ParseInputScript;
using plat::win::headless::ScriptStep;
using plat::win::headless::TestHooks;

namespace {

intptr_t QuietProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) { return DefProc(wnd, msg, wp, lp); }

class HeadlessHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        SetClock([] { return 5000u; });
        ASSERT_TRUE(RegisterClass("Hooks", QuietProc, 0));
        m_wnd = CreateWindow("Hooks", "hooks", WS_VISIBLE, 0, 0, 64, 32, 0, 949);
        ASSERT_NE(m_wnd, 0u);
        m_dir = std::filesystem::temp_directory_path() / ("vd_hooks_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        Drain();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // The messages the hooks posted, as (message, wParam).
    std::vector<std::pair<uint32_t, uintptr_t>> Drain() {
        std::vector<std::pair<uint32_t, uintptr_t>> out;
        Msg m;
        while (PeekMessage(m, true))
            if (m.msg != WM_TIMER) out.emplace_back(m.msg, m.wp);
        return out;
    }
    // The keys the hooks pressed, in order.
    std::vector<uintptr_t> KeyDowns() {
        std::vector<uintptr_t> downs;
        for (const auto& [msg, wp] : Drain())
            if (msg == WM_KEYDOWN) downs.push_back(wp);
        return downs;
    }
    static std::vector<ScriptStep> Parse(const char* text) {
        std::vector<ScriptStep> steps;
        std::string why;
        EXPECT_TRUE(ParseInputScript(text, steps, &why)) << why;
        return steps;
    }
    // A frame of one row of 16-bit pixels, published as the device publishes what it drew.
    static void PublishRow(const std::vector<uint16_t>& row) {
        auto bytes = std::make_shared<std::vector<uint8_t>>(reinterpret_cast<const uint8_t*>(row.data()),
                                                            reinterpret_cast<const uint8_t*>(row.data() + row.size()));
        const int w = static_cast<int>(row.size());
        PublishFrame(FrameBytes(bytes), w, 1, 2 * w, PixelFormat::R5G6B5);
    }
    Wnd m_wnd = 0;
    std::filesystem::path m_dir;
};

TEST_F(HeadlessHooksTest, ScriptLinesParseIntoTriggersAndActions) {
    const auto steps = Parse(
        "# account\n"
        "frame 40 text \"ab\\\"c\"\n"
        "  +3 key 13\r\n"
        "log \"Connect to\" click 400 650\n"
        "\n"
        "frame 9 key 65 30\n"
        "+0 move -5 7\n"
        "+1 dump login\n"
        "frame 100 close\n"
        "gone \"Bag\" key 27\n"
        "still 1 0 2 3 dump stopped\n"
        "place 410 470 release 37 203\n");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].trigger, ScriptStep::Trigger::Frame);
    EXPECT_EQ(steps[0].frames, 40u);
    EXPECT_EQ(steps[0].action, ScriptStep::Action::Text);
    EXPECT_EQ(steps[0].text, "ab\"c");
    EXPECT_EQ(steps[1].trigger, ScriptStep::Trigger::AfterPrevious);
    EXPECT_EQ(steps[1].frames, 3u);
    EXPECT_EQ(steps[1].a, 13);
    EXPECT_EQ(steps[1].b, 0x1C) << "Enter's scan code by default";
    EXPECT_EQ(steps[2].trigger, ScriptStep::Trigger::Log);
    EXPECT_EQ(steps[2].logText, "Connect to");
    EXPECT_EQ(steps[2].action, ScriptStep::Action::Click);
    EXPECT_EQ(steps[2].a, 400);
    EXPECT_EQ(steps[2].b, 650);
    EXPECT_EQ(steps[3].b, 30) << "a scan code given";
    EXPECT_EQ(steps[4].action, ScriptStep::Action::Move);
    EXPECT_EQ(steps[4].a, -5);
    EXPECT_EQ(steps[5].action, ScriptStep::Action::Dump);
    EXPECT_EQ(steps[5].text, "login");
    EXPECT_EQ(steps[6].action, ScriptStep::Action::Close);
    EXPECT_EQ(steps[7].trigger, ScriptStep::Trigger::Gone);
    EXPECT_EQ(steps[7].logText, "Bag");
    EXPECT_EQ(steps[8].trigger, ScriptStep::Trigger::Still);
    EXPECT_EQ(std::vector<int>({steps[8].atX, steps[8].atY, steps[8].atW, steps[8].atH}), std::vector<int>({1, 0, 2, 3}));
    EXPECT_EQ(steps[9].trigger, ScriptStep::Trigger::Place);
    EXPECT_EQ(std::vector<int>({steps[9].fromX, steps[9].toX}), std::vector<int>({410, 470}));
    EXPECT_EQ(steps[9].action, ScriptStep::Action::Release);
}

// A time after the step before waits for the clock, whatever the frames; +0ms is due at once.
TEST_F(HeadlessHooksTest, MillisecondTriggersWaitForTheClockNotTheFrames) {
    const auto steps = Parse("+250ms key 13\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].trigger, ScriptStep::Trigger::AfterPreviousMs);
    EXPECT_EQ(steps[0].frames, 250u);

    TestHooks hooks;
    hooks.SetScript(Parse("+0ms text \"a\"\n+100000000ms text \"b\"\n"));
    hooks.OnFrameShown(1);
    EXPECT_EQ(hooks.StepsDone(), 1u);
    for (uint64_t frame = 2; frame < 5000; frame += 500) hooks.OnFrameShown(frame);
    EXPECT_EQ(hooks.StepsDone(), 1u) << "frames alone never bring a step that waits for the clock";
}

TEST_F(HeadlessHooksTest, BadLinesAreRefusedWithTheirLineNumber) {
    const struct {
        const char* script;
        const char* line;
    } cases[] = {
        {"frame text \"a\"", "line 1"},
        {"frame 1 text a", "line 1"},
        {"frame 1 text \"open", "line 1"},
        {"# ok\nsoon key 13", "line 2"},
        {"frame 1 key 0", "line 1"},
        {"frame 1 key 300", "line 1"},
        {"frame 1 key 13 999", "line 1"},
        {"frame 1 click 5", "line 1"},
        {"frame 1 dump ../escape", "line 1"},
        {"frame 1 dump a/b", "line 1"},
        {"frame 1 dump", "line 1"},
        {"frame 1 dump part 0 0 5", "line 1"},
        {"frame 1 dump part 0 0 0 5", "line 1"},
        {"frame 1 dump part -1 0 5 5", "line 1"},
        {"log \"\" key 13", "line 1"},
        {"drawn \"\" key 13", "line 1"},
        {"drawn Connect key 13", "line 1"},
        {"gone \"\" key 27", "line 1"},
        {"gone Bag key 27", "line 1"},
        {"pixel 5 5 key 13", "line 1"},
        {"pixel 5 5 12345 key 13", "line 1"},
        {"pixel 5 5 12345g key 13", "line 1"},
        {"pixel -1 5 123456 key 13", "line 1"},
        {"still 5 5 10 key 13", "line 1"},
        {"still 5 5 0 10 key 13", "line 1"},
        {"still -1 5 10 10 key 13", "line 1"},
        {"frame 1", "line 1"},
        {"frame 1 jump", "line 1"},
        {"frame 1 close now", "line 1"},
        {"+x key 13", "line 1"},
        {"+ms key 13", "line 1"},
        {"+5m key 13", "line 1"},
        {"+5msec key 13", "line 1"},
        {"place 410 key 13", "line 1"},
        {"place 470 410 key 13", "line 1"},
        {"place -1 410 key 13", "line 1"},
        {"place west 410 key 13", "line 1"},
        {"place 410 470", "line 1"},
        {"hit 5 key 13", "line 1"},
        {"hit", "line 1"},
        {"frame 1 key 13\n+1 again 2 \"Killed\"", "line 2"},
        {"frame 1 key 13\n+1 again 0 \"Killed\"", "line 2"},
        {"frame 1 key 13\n+1 again 1 Killed", "line 2"},
        {"frame 1 key 13\n+1 again 1 \"\"", "line 2"},
        {"frame 1 key 13\n+1 again \"Killed\"", "line 2"},
        {"frame 1 key 13\n+1 again 1 \"Killed\" now", "line 2"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps(1);
        std::string why;
        EXPECT_FALSE(ParseInputScript(c.script, steps, &why)) << c.script;
        EXPECT_EQ(why.rfind(c.line, 0), 0u) << c.script << " -> " << why;
        EXPECT_TRUE(steps.empty());
    }
}

TEST_F(HeadlessHooksTest, StepsRunInOrderAtTheirFrames) {
    TestHooks hooks;
    hooks.SetScript(Parse("frame 3 text \"hi\"\n+2 key 13\nframe 4 click 10 12\n+1 rclick 20 22\n"));
    hooks.OnFrameShown(1);
    hooks.OnFrameShown(2);
    EXPECT_TRUE(Drain().empty());
    hooks.OnFrameShown(3);
    EXPECT_EQ(Drain(), (std::vector<std::pair<uint32_t, uintptr_t>>{{WM_CHAR, 'h'}, {WM_CHAR, 'i'}}));
    hooks.OnFrameShown(4);
    EXPECT_TRUE(Drain().empty()) << "the click waits for the key before it";
    hooks.OnFrameShown(5);
    auto msgs = Drain();
    ASSERT_GE(msgs.size(), 5u);
    EXPECT_EQ(msgs[0], std::make_pair(uint32_t{WM_KEYDOWN}, uintptr_t{13}));
    EXPECT_EQ(msgs[1], std::make_pair(uint32_t{WM_KEYUP}, uintptr_t{13}));
    // The click that was due too runs on the same frame: move, down, up.
    EXPECT_EQ(msgs[2].first, uint32_t{WM_MOUSEMOVE});
    EXPECT_EQ(msgs[3].first, uint32_t{WM_LBUTTONDOWN});
    EXPECT_EQ(msgs[4].first, uint32_t{WM_LBUTTONUP});
    EXPECT_EQ(hooks.StepsDone(), 3u);
    // The right button's click a frame later: move, down, up with the right button.
    hooks.OnFrameShown(6);
    msgs = Drain();
    ASSERT_GE(msgs.size(), 3u);
    EXPECT_EQ(msgs[0].first, uint32_t{WM_MOUSEMOVE});
    EXPECT_EQ(msgs[1].first, uint32_t{WM_RBUTTONDOWN});
    EXPECT_EQ(msgs[2].first, uint32_t{WM_RBUTTONUP});
    EXPECT_EQ(hooks.StepsDone(), 4u);
}

TEST_F(HeadlessHooksTest, AHeldKeyStaysDownInTheDeviceStateUntilItsRelease) {
    plat::input::ResetForTest();
    auto keyboard = plat::input::CreateKeyboard();
    ASSERT_TRUE(keyboard && keyboard->Acquire());
    uint8_t state[256] = {};
    TestHooks hooks;
    hooks.SetScript(Parse("frame 2 hold 39 205\n+3 release 39 205\n"));
    hooks.OnFrameShown(2);
    EXPECT_EQ(Drain(), (std::vector<std::pair<uint32_t, uintptr_t>>{{WM_KEYDOWN, 39}}));
    for (uint64_t f = 3; f <= 4; ++f) {
        hooks.OnFrameShown(f);
        ASSERT_TRUE(keyboard->Read(state));
        EXPECT_EQ(state[0xCD], 0x80) << "Right is still held at frame " << f;
    }
    hooks.OnFrameShown(5);
    EXPECT_EQ(Drain(), (std::vector<std::pair<uint32_t, uintptr_t>>{{WM_KEYUP, 39}}));
    ASSERT_TRUE(keyboard->Read(state));
    EXPECT_EQ(state[0xCD], 0);
    std::vector<ScriptStep> steps;
    std::string why;
    EXPECT_FALSE(ParseInputScript("frame 1 hold 39", steps, &why));
    EXPECT_FALSE(ParseInputScript("frame 1 release 39 256", steps, &why));
    plat::input::ResetForTest();
}

TEST_F(HeadlessHooksTest, LogTriggerWaitsForTheText) {
    const std::string log = (m_dir / "Vesk.log").string();
    TestHooks hooks;
    hooks.SetLogFile(log);
    hooks.SetScript(Parse("log \"server list\" key 27\n"));
    hooks.OnFrameShown(1);
    { std::ofstream(log) << "[10:00:00] login sent\n"; }
    hooks.OnFrameShown(2);
    EXPECT_EQ(hooks.StepsDone(), 0u);
    { std::ofstream(log, std::ios::app) << "[10:00:01] waiting for the server list\n"; }
    hooks.OnFrameShown(3);
    EXPECT_EQ(hooks.StepsDone(), 1u);
    auto msgs = Drain();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs[0], std::make_pair(uint32_t{WM_KEYDOWN}, uintptr_t{27}));
}

// A screen is waited for by a text it draws: only a drawing after the step before counts, so a
// text the screen before also drew does not bring the step early.
TEST_F(HeadlessHooksTest, DrawnTriggerWaitsForTheTextDrawnAfterTheStepBefore) {
    using plat::win::headless::NoteDrawnText;
    const auto steps = Parse("drawn \"Alder\" click 330 500\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].trigger, ScriptStep::Trigger::Drawn);
    EXPECT_EQ(steps[0].logText, "Alder");

    TestHooks hooks;
    hooks.SetScript(Parse("drawn \"Connect\" key 13\ndrawn \"Connect\" key 27\n"));
    NoteDrawnText("Login");
    hooks.OnFrameShown(1);
    EXPECT_EQ(hooks.StepsDone(), 0u) << "another text";
    NoteDrawnText("Connect");
    for (uint64_t frame = 2; frame < 5; ++frame) hooks.OnFrameShown(frame);
    EXPECT_EQ(hooks.StepsDone(), 1u) << "the second step waits for a drawing after the first ran";
    NoteDrawnText("Connect");
    hooks.OnFrameShown(5);
    EXPECT_EQ(hooks.StepsDone(), 2u);
    EXPECT_EQ(KeyDowns(), (std::vector<uintptr_t>{13, 27}));
}

// A window's closing is waited for by a text it draws: the first frame drawn after the step
// before ran that leaves it out, not the frame the step ran on nor one before it.
TEST_F(HeadlessHooksTest, GoneTriggerWaitsForAFrameThatLeavesTheTextOut) {
    const struct {
        std::vector<const char*> drawn;  // what the frame draws
        size_t done;                     // the steps run once it is shown
        const char* why;
    } frames[] = {
        {{"Gold"}, 0, "a frame without it before the first step ran"},
        {{"Bag"}, 1, "not on the frame the step before ran on"},
        {{"Gold", "Bag"}, 1, "still drawn"},
        {{"Gold"}, 2, "the frame that left it out"},
    };
    TestHooks hooks;
    hooks.SetScript(Parse("frame 2 key 73\ngone \"Bag\" key 27\n"));
    uint64_t shown = 0;
    for (const auto& f : frames) {
        for (const char* t : f.drawn) plat::win::headless::NoteDrawnText(t);
        hooks.OnFrameShown(++shown);
        EXPECT_EQ(hooks.StepsDone(), f.done) << f.why;
    }
    EXPECT_EQ(KeyDowns(), (std::vector<uintptr_t>{73, 27}));
}

// A walk ends where the local player stands on the map: the step runs on the game step that
// notes the player within the range (both ends in it), before any frame is shown, so that a slow
// frame does not carry the player past it; a place noted while another step was next counts
// for nothing, and frames alone never bring the step.
TEST_F(HeadlessHooksTest, PlaceTriggerRunsOnTheStepThatNotesThePlayerWithinTheRange) {
    using plat::win::headless::NoteLocalPlace;
    const struct {
        std::vector<int> noted;  // the places the game's steps note before the next frame
        size_t done;             // the steps run once they are noted, and still after the frame
        const char* why;
    } frames[] = {
        {{}, 1, "a place noted before the step before ran"},
        {{600, 520, 471}, 1, "east of the range"},
        {{470}, 2, "its east end"},
        {{}, 2, "no place noted since the release ran (the one it ran at is in the next range too)"},
        {{399}, 2, "a pixel west of the next range"},
        {{400}, 3, "its west end"},
    };
    TestHooks hooks;
    hooks.SetScript(Parse("frame 1 hold 37 203\nplace 410 470 release 37 203\nplace 400 470 key 32\n"));
    NoteLocalPlace(440);
    hooks.OnFrameShown(1);
    ASSERT_EQ(hooks.StepsDone(), 1u);
    uint64_t shown = 1;
    for (const auto& f : frames) {
        for (int x : f.noted) NoteLocalPlace(x);
        EXPECT_EQ(hooks.StepsDone(), f.done) << f.why << ", before the frame";
        hooks.OnFrameShown(++shown);
        EXPECT_EQ(hooks.StepsDone(), f.done) << f.why;
    }
    std::vector<std::pair<uint32_t, uintptr_t>> keys;
    for (const auto& m : Drain())
        if (m.first == WM_KEYDOWN || m.first == WM_KEYUP) keys.push_back(m);
    EXPECT_EQ(keys, (std::vector<std::pair<uint32_t, uintptr_t>>{
                        {WM_KEYDOWN, 37}, {WM_KEYUP, 37}, {WM_KEYDOWN, 32}, {WM_KEYUP, 32}}));
    plat::input::ResetForTest();
}

// A screen drawn in pictures is waited for by a pixel of the shown frame: near the colour (the
// 16-bit device's rounding), not while a fade still darkens it, not outside the frame.
TEST_F(HeadlessHooksTest, PixelTriggerWaitsForTheShownColour) {
    const auto steps = Parse("pixel 330 452 3151C6 click 330 500\n");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].trigger, ScriptStep::Trigger::Pixel);
    EXPECT_EQ(steps[0].atX, 330);
    EXPECT_EQ(steps[0].atY, 452);
    EXPECT_EQ(steps[0].rgb, 0x3151C6u);

    auto publish = [](uint16_t right) { PublishRow({0x0000, right}); };
    TestHooks hooks;
    hooks.SetScript(Parse("pixel 1 0 ff0000 key 13\npixel 2 0 000000 key 27\n"));
    publish(0x7800);  // half red: the fade not over
    hooks.OnFrameShown(1);
    EXPECT_EQ(hooks.StepsDone(), 0u);
    publish(0xF000);  // red less one step of the device's rounding
    hooks.OnFrameShown(2);
    EXPECT_EQ(hooks.StepsDone(), 1u);
    for (uint64_t frame = 3; frame < 6; ++frame) hooks.OnFrameShown(frame);
    EXPECT_EQ(hooks.StepsDone(), 1u) << "a pixel outside the frame never comes";
}

// Nothing moving any more in a part of the screen is waited for by two frames shown one after
// the other that show the part alike, both drawn after the step before ran; what lies outside
// the part may change.
TEST_F(HeadlessHooksTest, StillTriggerWaitsForTwoFramesInARowThatShowThePartAlike) {
    const struct {
        std::vector<uint16_t> row;  // the frame's one row of 4 pixels
        bool shown;                 // false: published, not shown (no frame number)
        size_t done;                // the steps run once it is shown
        const char* why;
    } frames[] = {
        {{0, 1, 2, 0}, true, 0, "before the first step"},
        {{0, 1, 2, 0}, true, 1, "the frame the first step ran on"},
        {{0, 1, 2, 0}, true, 1, "the same as the frame the step before ran on"},
        {{0, 2, 3, 0}, true, 1, "moved"},
        {{5, 3, 4, 0}, true, 1, "moved again"},
        {{6, 3, 4, 0}, false, 1, "drawn, not shown"},
        {{7, 3, 4, 9}, true, 2, "the part as the frame before showed it"},
    };
    TestHooks hooks;
    hooks.SetScript(Parse("frame 2 key 39\nstill 1 0 2 1 key 27\n"));
    uint64_t shown = 0;
    for (const auto& f : frames) {
        PublishRow(f.row);
        if (f.shown) hooks.OnFrameShown(++shown);
        EXPECT_EQ(hooks.StepsDone(), f.done) << f.why;
    }
    EXPECT_EQ(KeyDowns(), (std::vector<uintptr_t>{39, 27}));
}

TEST_F(HeadlessHooksTest, DumpsWriteTheShownFrameAsPng) {
    // A 2 x 2 R5G6B5 frame: red, green / blue, white.
    const uint16_t px[4] = {0xF800, 0x07E0, 0x001F, 0xFFFF};
    auto bytes = std::make_shared<std::vector<uint8_t>>(reinterpret_cast<const uint8_t*>(px),
                                                        reinterpret_cast<const uint8_t*>(px) + sizeof px);
    PublishFrame(FrameBytes(bytes), 2, 2, 4, PixelFormat::R5G6B5);
    TestHooks hooks;
    hooks.SetDumps(m_dir.string(), 2);
    hooks.SetScript(Parse("frame 1 dump first\n+0 dump corner 1 1 5 5\n+0 dump outside 2 0 1 1\n"));
    hooks.OnFrameShown(1);
    hooks.OnFrameShown(2);
    hooks.OnFrameShown(3);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "frame_1.png"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "frame_3.png"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "outside.png")) << "a part wholly outside the frame";
    {
        // A part reaching outside is cut to the frame: the white pixel alone.
        const std::vector<uint8_t> png = fixture::ReadAll(m_dir / "corner.png");
        image::Bitmap bmp;
        ASSERT_TRUE(image::DecodePng(png.data(), png.size(), bmp));
        EXPECT_EQ(bmp.w, 1);
        EXPECT_EQ(bmp.h, 1);
        EXPECT_EQ(bmp.At(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    }
    for (const char* name : {"first.png", "frame_2.png"}) {
        std::ifstream f(m_dir / name, std::ios::binary);
        ASSERT_TRUE(f.is_open()) << name;
        const std::vector<uint8_t> png((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        image::Bitmap bmp;
        ASSERT_TRUE(image::DecodePng(png.data(), png.size(), bmp)) << name;
        ASSERT_EQ(bmp.w, 2);
        ASSERT_EQ(bmp.h, 2);
        EXPECT_EQ(bmp.At(0, 0) & 0xFFFFFFu, 0xFF0000u) << name;
        EXPECT_EQ(bmp.At(1, 0) & 0xFFFFFFu, 0x00FF00u) << name;
        EXPECT_EQ(bmp.At(0, 1) & 0xFFFFFFu, 0x0000FFu) << name;
        EXPECT_EQ(bmp.At(1, 1) & 0xFFFFFFu, 0xFFFFFFu) << name;
    }
}

// Each dump also lists the texts of the frame its picture shows, each once: those drawn between
// the publishing of the frame before and its own, not those of the frames since the dump before
// nor those already drawn for the next frame; nothing is kept while no script runs.
TEST_F(HeadlessHooksTest, DumpsListTheTextsOfTheFrameTheyShow) {
    using plat::win::headless::NoteDrawnText;
    auto publish = [] {
        const uint16_t px[1] = {0};
        auto bytes = std::make_shared<std::vector<uint8_t>>(reinterpret_cast<const uint8_t*>(px),
                                                            reinterpret_cast<const uint8_t*>(px) + sizeof px);
        PublishFrame(FrameBytes(bytes), 1, 1, 2, PixelFormat::R5G6B5);
    };
    NoteDrawnText("before any script");
    publish();
    auto lines = [&](const char* name) {
        std::ifstream f(m_dir / name);
        std::vector<std::string> out;
        for (std::string line; std::getline(f, line);) out.push_back(line);
        return out;
    };
    const struct {
        std::vector<const char*> drawn;  // what the frame draws before it is published
        const char* dump;                // the dump its showing runs, or none
        std::vector<std::string> listed;
        const char* why;
    } frames[] = {
        {{"Inventory", "Gold", "Inventory", ""}, "first", {"Gold", "Inventory"}, "each once, the empty one left out"},
        {{"Skills"}, nullptr, {}, "a frame between two dumps"},
        {{"Bag"}, "second", {"Bag"}, "not the frame before it"},
        {{}, "third", {}, "a frame that drew nothing"},
    };
    {
        TestHooks hooks;
        hooks.SetDumps(m_dir.string(), 0);
        hooks.SetScript(Parse("frame 1 dump first\nframe 3 dump second\nframe 4 dump third\n"));
        uint64_t shown = 0;
        for (const auto& f : frames) {
            for (const char* t : f.drawn) NoteDrawnText(t);
            publish();
            hooks.OnFrameShown(++shown);
            if (!f.dump) continue;
            const std::string name = std::string(f.dump) + ".txt";
            EXPECT_TRUE(std::filesystem::exists(m_dir / name)) << f.why;
            EXPECT_EQ(lines(name.c_str()), f.listed) << f.why;
        }
        // Drawn for a frame not yet published: the dump shows the frame published last.
        hooks.SetScript(Parse("frame 6 dump unpublished\n"));
        NoteDrawnText("Quests");
        publish();
        NoteDrawnText("Options");
        hooks.OnFrameShown(6);
        EXPECT_EQ(lines("unpublished.txt"), (std::vector<std::string>{"Quests"}));
    }
    // The hooks gone, nothing is kept for a later script.
    NoteDrawnText("after the script");
    publish();
    TestHooks later;
    later.SetDumps(m_dir.string(), 0);
    later.SetScript(Parse("frame 1 dump later\n"));
    later.OnFrameShown(1);
    EXPECT_TRUE(lines("later.txt").empty());
}

}  // namespace

namespace {

// A swing repeated until the kill: each round waits for a monster's hit number shown after the swing
// (one shown before it counts for nothing), and goes back to the swing unless the text that ends
// the repeats was drawn since; the round it was drawn in goes on to the steps after it. The swing
// it goes back to runs at the next frame shown, not on the frame the repeat ran on.
TEST_F(HeadlessHooksTest, HitTriggerAndRepeatSwingUntilTheTextIsDrawn) {
    using plat::win::headless::NoteDrawnText;
    using plat::win::headless::NoteMonsterHitShown;
    const auto parsed = Parse("frame 1 key 90\nhit again 1 \"Killed\"\n");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].trigger, ScriptStep::Trigger::Hit);
    EXPECT_EQ(parsed[1].action, ScriptStep::Action::Again);
    EXPECT_EQ(parsed[1].a, 1);
    EXPECT_EQ(parsed[1].text, "Killed");

    const struct {
        bool hit;                // a monster's hit number shown before the frame
        const char* drawn;       // a text drawn before the frame (null: none)
        size_t done;             // the next step once the frame is shown
        std::vector<uintptr_t> keys;  // the keys pressed on the frame
        const char* why;
    } frames[] = {
        {true, "Killed", 1, {90}, "the swing; what came before it counts for nothing"},
        {false, nullptr, 1, {}, "no hit since the swing"},
        {true, nullptr, 0, {}, "a hit without the text: back to the swing, at the next frame"},
        {false, nullptr, 1, {90}, "the swing again"},
        {false, "Killed", 1, {}, "the text without a hit"},
        {true, nullptr, 3, {13}, "a hit, and the text drawn since the swing"},
    };
    TestHooks hooks;
    hooks.SetScript(Parse("frame 1 key 90\nhit again 1 \"Killed\"\n+0 key 13\n"));
    uint64_t shown = 0;
    for (const auto& f : frames) {
        if (f.hit) NoteMonsterHitShown();
        if (f.drawn) NoteDrawnText(f.drawn);
        hooks.OnFrameShown(++shown);
        EXPECT_EQ(hooks.StepsDone(), f.done) << f.why;
        EXPECT_EQ(KeyDowns(), f.keys) << f.why;
    }
}

}  // namespace
