/*
 * Drives the window layer's message queue, input translation, timers, focus, frame handoff and
 * waiting without a real desktop. Tests feed it through Post, the Inject functions or
 * PublishFrame. They then look at two places: the queue, read with PeekMessage, GetMessage or
 * Drain, and g_seen, which holds what reached the window procedure, whether by Dispatch or by a
 * direct call. A message that has been injected but not dispatched therefore shows up in Drain and
 * not in g_seen. Timers and double clicks run on a clock the fixture moves by hand, while the
 * WaitMessage tests measure real time with steady_clock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/HeadlessWindow.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "platform/FrameHandoff.h"

using namespace plat;
using namespace plat::win;

namespace {

std::vector<Msg> g_seen;
// Records the message before handing it to DefProc, so messages that default processing sends in
// turn land after their cause: closing leaves WM_CLOSE at index 0 and WM_DESTROY at index 1. The
// two messages passed on get default processing; the others are answered with 0.
intptr_t RecordingProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    g_seen.push_back(Msg{wnd, msg, wp, lp, 0, {}});
    if (msg == WM_CLOSE || msg == WM_SYSCOMMAND) return DefProc(wnd, msg, wp, lp);
    return 0;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetForTest();
        g_seen.clear();
        m_now = 5000;
        // Time stands still unless a test adds to m_now, which is what makes edges of a single
        // millisecond, such as 1999 against 2000, repeatable.
        SetClock([this] { return m_now.load(); });
        ASSERT_TRUE(RegisterClass("Test", RecordingProc, CS_DBLCLKS));
        m_wnd = CreateWindow("Test", "title", WS_VISIBLE | WS_CAPTION, 10, 20, 1024, 768, 0, 949);
        ASSERT_NE(m_wnd, 0u);
        // Creating a visible window has already called the procedure, so the record is emptied
        // again. Tests can then take g_seen[0] as the first message they caused themselves.
        g_seen.clear();
    }
    // Empties the queue in order and translates each message after storing it. Translation queues
    // its character messages, so a later turn of the same loop collects them behind their key.
    // Timer messages are dropped, and nothing is dispatched, so draining does not itself call the
    // window procedure.
    std::vector<Msg> Drain() {
        std::vector<Msg> out;
        Msg m;
        while (PeekMessage(m, true)) {
            if (m.msg == WM_TIMER) continue;
            out.push_back(m);
            Translate(m);
        }
        return out;
    }
    std::atomic<uint32_t> m_now{0};
    Wnd m_wnd = 0;
};

TEST_F(WindowTest, CreateSendsCreateAndShowGivesFocus) {
    // The fixture has already registered "Test" and cleared its creation messages. Without this
    // second reset the registration below would be refused as a duplicate, as the end of this test
    // shows.
    ResetForTest();
    g_seen.clear();
    ASSERT_TRUE(RegisterClass("Test", RecordingProc, 0));
    Wnd w = CreateWindow("Test", "t", WS_VISIBLE, 0, 0, 100, 100, 0, 949);
    ASSERT_EQ(g_seen.at(0).msg, WM_CREATE);
    EXPECT_EQ(Focus(), w);
    EXPECT_TRUE(headless::Window().open);
    EXPECT_EQ(CreateWindow("Missing", "t", 0, 0, 0, 1, 1, 0, 949), 0u);
    EXPECT_FALSE(RegisterClass("Test", RecordingProc, 0));
    EXPECT_TRUE(ClassExists("Test"));
}

TEST_F(WindowTest, PeekWithoutRemovalKeepsMessageAndGetTakesIt) {
    Post(m_wnd, WM_USER + 5, 7, 9);
    Msg m;
    ASSERT_TRUE(PeekMessage(m, false));
    EXPECT_EQ(m.msg, WM_USER + 5u);
    EXPECT_EQ(QueueLength(), 1u);
    ASSERT_EQ(GetMessage(m), 1);
    EXPECT_EQ(m.wp, 7u);
    EXPECT_EQ(m.lp, 9);
    EXPECT_EQ(QueueLength(), 0u);
    EXPECT_FALSE(PeekMessage(m, false));
}

TEST_F(WindowTest, QuitComesAfterPostedMessagesAndGetReturnsZero) {
    // The quit is requested first on purpose: it is held back until the posted message has been
    // taken. GetMessage then returns 0, which ends a main loop, with the exit code in wp.
    PostQuit(3);
    Post(m_wnd, WM_USER, 0, 0);
    Msg m;
    ASSERT_EQ(GetMessage(m), 1);
    EXPECT_EQ(m.msg, WM_USER);
    ASSERT_EQ(GetMessage(m), 0);
    EXPECT_EQ(m.msg, WM_QUIT);
    EXPECT_EQ(m.wp, 3u);
}

TEST_F(WindowTest, PostsFromManyThreadsAllArriveAndOtherThreadsPeekNothing) {
    std::vector<std::thread> threads;
    std::atomic<int> otherPeeks{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // The remainder spreads the posts over six consecutive message numbers, from
            // WM_SOCKET_CHANNEL up to 5 above it. Four threads of 250 posts give the 1000 messages
            // expected below.
            for (int i = 0; i < 250; ++i) Post(m_wnd, WM_SOCKET_CHANNEL + (i % 6), t, i);
            Msg m;
            if (PeekMessage(m, false)) ++otherPeeks;
        });
    // Joining before the drain matters: a thread still posting could leave the count short.
    for (auto& th : threads) th.join();
    EXPECT_EQ(otherPeeks.load(), 0);
    auto msgs = Drain();
    ASSERT_EQ(msgs.size(), 1000u);
    for (const Msg& m : msgs) {
        EXPECT_GE(m.msg, WM_SOCKET_CHANNEL);
        EXPECT_LE(m.msg, WM_FORCED_DISCONNECT);
    }
}

TEST_F(WindowTest, DispatchCallsTheWindowProcedure) {
    Post(m_wnd, WM_SOCKET_FIELD, 0, MakeLParam(FD_CLOSE, 0));
    Msg m;
    ASSERT_TRUE(PeekMessage(m, true));
    Dispatch(m);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].msg, WM_SOCKET_FIELD);
    EXPECT_EQ(LoWord(static_cast<uintptr_t>(g_seen[0].lp)), FD_CLOSE);
}

struct KeyCase {
    const char* name;
    int vk, scan;
    bool ext;
    std::vector<std::pair<int, bool>> before;  // keys pressed first
    bool down;
    uint32_t msg;
    // The expected bits: repeat count in the low word, scan code from bit 16, extended key at bit
    // 24, Alt held at bit 29, key previously down at bit 30, release at bit 31. For A going up,
    // 0x80000000 + 0x40000000 + 0x001E0000 + 1 gives 0xC01E0001. Releasing Alt itself carries no
    // Alt bit, and F10 is a system key without one.
    uint32_t lp;
};

TEST_F(WindowTest, KeyMessagesCarryWindowsParameterBits) {
    const std::vector<KeyCase> cases = {
        {"plain A down", 'A', 0x1E, false, {}, true, WM_KEYDOWN, 0x001E0001u},
        {"plain A up", 'A', 0x1E, false, {{'A', true}}, false, WM_KEYUP, 0xC01E0001u},
        {"repeat has previous-state bit", 'A', 0x1E, false, {{'A', true}}, true, WM_KEYDOWN, 0x401E0001u},
        {"alt down", VK_MENU, 0x38, false, {}, true, WM_SYSKEYDOWN, 0x20380001u},
        {"alt up", VK_MENU, 0x38, false, {{VK_MENU, true}}, false, WM_SYSKEYUP, 0xC0380001u},
        {"alt+x", 'X', 0x2D, false, {{VK_MENU, true}}, true, WM_SYSKEYDOWN, 0x202D0001u},
        {"extended left arrow", VK_LEFT, 0x4B, true, {}, true, WM_KEYDOWN, 0x014B0001u},
        {"F10 is a system key", VK_F10, 0x44, false, {}, true, WM_SYSKEYDOWN, 0x00440001u},
        {"print screen up", VK_SNAPSHOT, 0x37, true, {{VK_SNAPSHOT, true}}, false, WM_KEYUP, 0xC1370001u},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        InjectFocus(false);  // releases every key
        InjectFocus(true);
        for (auto [vk, d] : c.before) InjectKey(vk, vk == VK_MENU ? 0x38 : c.scan, false, d);
        // Throws away the messages of the preparing keys, so that msgs[0] below is the key under
        // test. A character made by translation can only follow it.
        Drain();
        InjectKey(c.vk, c.scan, c.ext, c.down);
        auto msgs = Drain();
        ASSERT_FALSE(msgs.empty());
        EXPECT_EQ(msgs[0].msg, c.msg);
        EXPECT_EQ(msgs[0].wp, static_cast<uintptr_t>(c.vk));
        EXPECT_EQ(static_cast<uint32_t>(msgs[0].lp), c.lp);
    }
}

TEST_F(WindowTest, TranslateGivesControlCharactersAndTextGivesCodePageBytes) {
    struct Case {
        std::vector<int> held;
        int vk;
        int ch;  // -1 none
    };
    // Control with a letter gives the letter's place in the alphabet, so V, the 22nd, gives 22. A
    // plain A gives no character here because ordinary text comes in through InjectText, and
    // Control with Alt gives none either.
    const std::vector<Case> cases = {
        {{}, VK_BACK, 8},           {{}, VK_TAB, 9},        {{}, VK_RETURN, 13},
        {{}, VK_ESCAPE, 27},        {{VK_CONTROL}, 'A', 1}, {{VK_CONTROL}, 'C', 3},
        {{VK_CONTROL}, 'V', 22},    {{VK_CONTROL}, 'X', 24}, {{}, 'A', -1},
        {{VK_CONTROL, VK_MENU}, 'A', -1},
    };
    for (const Case& c : cases) {
        InjectFocus(false);
        InjectFocus(true);
        for (int h : c.held) InjectKey(h, 0x1D, false, true);
        Drain();
        InjectKey(c.vk, 0x10, false, true);
        auto msgs = Drain();
        std::vector<int> chars;
        for (const Msg& m : msgs)
            if (m.msg == WM_CHAR || m.msg == WM_SYSCHAR) chars.push_back(static_cast<int>(m.wp));
        if (c.ch < 0) { EXPECT_TRUE(chars.empty()) << c.vk; }
        else EXPECT_EQ(chars, std::vector<int>{c.ch}) << c.vk;
    }
    InjectText("\xB0\xA1z");  // two bytes of one double-byte character, then z
    auto msgs = Drain();
    ASSERT_EQ(msgs.size(), 3u);
    // Each byte arrives as its own message and must not be sign-extended: 0xB0 has its top bit
    // set, and widening it as a signed char would fill the upper bits of wp.
    EXPECT_EQ(msgs[0].wp, 0xB0u);
    EXPECT_EQ(msgs[1].wp, 0xA1u);
    EXPECT_EQ(msgs[2].wp, static_cast<uintptr_t>('z'));
    for (const Msg& m : msgs) EXPECT_EQ(m.msg, WM_CHAR);
}

// Both limits are inclusive: 500 ms and 2 pixels still make a double click, while 501 ms or 3
// pixels give a plain press. The window class carries CS_DBLCLKS, which Windows requires for
// double-click messages.
TEST_F(WindowTest, DoubleClickFollowsTimeAndDistanceRules) {
    struct Case {
        uint32_t gapMs;
        int dx;
        uint32_t second;
    };
    const std::vector<Case> cases = {
        {100, 0, WM_LBUTTONDBLCLK}, {500, 2, WM_LBUTTONDBLCLK}, {501, 0, WM_LBUTTONDOWN}, {100, 3, WM_LBUTTONDOWN}};
    for (const Case& c : cases) {
        // Ten seconds puts the first press far outside the double-click time of the previous case,
        // so it must come out as a plain press.
        m_now += 10000;
        InjectMouseButton(Button::Left, true, 100, 100);
        InjectMouseButton(Button::Left, false, 100, 100);
        m_now += c.gapMs;
        InjectMouseButton(Button::Left, true, 100 + c.dx, 100);
        auto msgs = Drain();
        ASSERT_EQ(msgs.size(), 3u);
        EXPECT_EQ(msgs[0].msg, WM_LBUTTONDOWN);
        EXPECT_EQ(msgs[2].msg, c.second) << c.gapMs << " " << c.dx;
        EXPECT_EQ(LoWord(static_cast<uintptr_t>(msgs[2].lp)), 100 + c.dx);
        InjectMouseButton(Button::Left, false, 100, 100);
        Drain();
    }
    // A third quick click after a double click is a plain press again.
    m_now += 10000;
    // The clock does not move in this loop, so timing cannot be what makes the third press plain;
    // the double click has used up the earlier press. Presses sit at the even indices, releases at
    // the odd ones.
    for (int i = 0; i < 3; ++i) {
        InjectMouseButton(Button::Left, true, 5, 5);
        InjectMouseButton(Button::Left, false, 5, 5);
    }
    auto msgs = Drain();
    ASSERT_EQ(msgs.size(), 6u);
    EXPECT_EQ(msgs[0].msg, WM_LBUTTONDOWN);
    EXPECT_EQ(msgs[2].msg, WM_LBUTTONDBLCLK);
    EXPECT_EQ(msgs[4].msg, WM_LBUTTONDOWN);
}

TEST_F(WindowTest, WheelDeltaIsMultipleOf120InHighWord) {
    InjectWheel(1, 10, 10);
    InjectWheel(-2, 10, 10);
    auto msgs = Drain();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].msg, WM_MOUSEWHEEL);
    EXPECT_EQ(static_cast<int16_t>(HiWord(msgs[0].wp)), 120);
    // Two notches down are -240, stored as 0xFF10 in the high word. Without the cast to int16_t it
    // would read as 65296.
    EXPECT_EQ(static_cast<int16_t>(HiWord(msgs[1].wp)), -240);
}

TEST_F(WindowTest, TimerFiresWhenDueAndOnlyWhenQueueIsEmpty) {
    ASSERT_TRUE(SetTimer(m_wnd, 1, 2000));
    Msg m;
    m_now += 1999;
    EXPECT_FALSE(PeekMessage(m, true));
    m_now += 1;
    // The timer is due by now, yet the posted message is delivered first, since timers wait for an
    // empty queue.
    Post(m_wnd, WM_USER, 0, 0);
    ASSERT_TRUE(PeekMessage(m, true));
    EXPECT_EQ(m.msg, WM_USER);
    ASSERT_TRUE(PeekMessage(m, true));
    EXPECT_EQ(m.msg, WM_TIMER);
    EXPECT_EQ(m.wp, 1u);
    // One firing uses up the period: the clock has not moved, so the next is another 2000 ms away.
    EXPECT_FALSE(PeekMessage(m, true));
    EXPECT_TRUE(KillTimer(m_wnd, 1));
    m_now += 5000;
    EXPECT_FALSE(PeekMessage(m, true));
    EXPECT_FALSE(KillTimer(m_wnd, 1));
}

TEST_F(WindowTest, FocusChangesSendKillAndSetFocus) {
    // Focus messages reach the procedure directly, with no pump in between, which is why g_seen is
    // read without a drain.
    InjectFocus(false);
    EXPECT_EQ(Focus(), 0u);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen.back().msg, WM_KILLFOCUS);
    InjectFocus(true);
    EXPECT_EQ(Focus(), m_wnd);
    EXPECT_EQ(g_seen.back().msg, WM_SETFOCUS);
}

TEST_F(WindowTest, CloseGoesThroughDefaultProcessingToDestroy) {
    InjectClose();
    auto msgs = Drain();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].msg, WM_CLOSE);
    // Draining has only taken WM_CLOSE off the queue. The window is destroyed here, when the
    // procedure passes the message to DefProc.
    Dispatch(msgs[0]);
    ASSERT_GE(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].msg, WM_CLOSE);
    EXPECT_EQ(g_seen[1].msg, WM_DESTROY);
    EXPECT_FALSE(IsWindow(m_wnd));
    EXPECT_FALSE(headless::Window().open);
}

TEST_F(WindowTest, WindowPositionAndClientSizeFollowCaptionFrame) {
    Rect outer = AdjustWindowRect(Rect{0, 0, 800, 600}, WS_CAPTION);
    // SetWindowPos takes the outer size, so the wanted client area is first enlarged by the
    // caption frame; the client size must then come back as exactly 800 by 600.
    SetWindowPos(m_wnd, 50, 60, outer.Width(), outer.Height());
    Rect client = ClientRect(m_wnd);
    EXPECT_EQ(client.Width(), 800);
    EXPECT_EQ(client.Height(), 600);
    EXPECT_EQ(headless::Window().clientW, 800);
    EXPECT_EQ(WindowRect(m_wnd).left, 50);
    bool sawChanging = false, sawMove = false;
    for (const Msg& m : g_seen) {
        if (m.msg == WM_WINDOWPOSCHANGING) sawChanging = true;
        if (m.msg == WM_MOVE) sawMove = true;
    }
    EXPECT_TRUE(sawChanging);
    EXPECT_TRUE(sawMove);
}

TEST_F(WindowTest, PublishedFrameIsCopiedRowByRowHonouringPitch) {
    std::vector<uint16_t> px = {1, 2, 0xEEEE, 3, 4, 0xEEEE};  // 2x2 with a pitch of 3 pixels
    // Pitch is in bytes: 3 pixels of 2 bytes make 6. The stored frame drops the 0xEEEE padding,
    // leaving 2 x 2 x 2 = 8 bytes.
    PublishFrame(px.data(), 2, 2, 6, PixelFormat::R5G6B5);
    Frame f = LatestFrame();
    ASSERT_EQ(f.width, 2);
    ASSERT_EQ(f.pixels.size(), 8u);
    const uint16_t* p = reinterpret_cast<const uint16_t*>(f.pixels.data());
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 3);
    EXPECT_EQ(p[3], 4);
    uint64_t serial = f.serial;
    PublishFrame(px.data(), 2, 2, 2, PixelFormat::R5G6B5);  // pitch below a row: refused
    // A refused frame leaves the serial alone, so a reader comparing serials sees nothing new.
    EXPECT_EQ(LatestFrameSerial(), serial);
}

TEST_F(WindowTest, SharedFrameBytesArePublishedWithoutACopy) {
    // 2x2 at a pitch of 3 pixels; the last row need not be padded.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{1, 0, 2, 0, 9, 9, 3, 0, 4, 0});
    PublishFrame(bytes, 2, 2, 6, PixelFormat::R5G6B5);
    const SharedFrame shared = LatestSharedFrame();
    // The same pointer proves the bytes are shared, so a publisher must leave them unchanged
    // afterwards.
    EXPECT_EQ(shared.pixels.get(), bytes.get());
    EXPECT_EQ(shared.pitch, 6);
    EXPECT_EQ(shared.Row(1)[0], 3);
    const Frame copy = LatestFrame();  // a reader's own copy, tightly packed
    EXPECT_EQ(copy.pixels, (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0}));
    const uint64_t serial = shared.serial;
    // The least size is one full pitch plus one unpadded row, 6 + 4 = 10 bytes, so 9 is one too
    // few.
    auto shorter = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>(9));
    PublishFrame(shorter, 2, 2, 6, PixelFormat::R5G6B5);  // a row short: refused
    PublishFrame(FrameBytes{}, 2, 2, 6, PixelFormat::R5G6B5);
    EXPECT_EQ(LatestFrameSerial(), serial);
}

TEST_F(WindowTest, HeadlessClosesAfterConfiguredFrameCount) {
    headless::SetCloseAfterFrames(2);
    uint16_t px[4] = {};
    Msg m;
    PublishFrame(px, 2, 2, 4, PixelFormat::R5G6B5);
    EXPECT_FALSE(PeekMessage(m, true));
    PublishFrame(px, 2, 2, 4, PixelFormat::R5G6B5);
    ASSERT_TRUE(PeekMessage(m, true));
    EXPECT_EQ(m.msg, WM_CLOSE);
    headless::SetCloseAfterFrames(0);
}

}  // namespace

namespace {

// The loading pump takes the message it dispatches, so a click during loading is handled
// once; a quit request stays queued for the main loop.
TEST_F(WindowTest, PumpTakesTheMessageItDispatchesAndLeavesQuit) {
    Post(m_wnd, WM_USER + 1, 0, 0);
    PumpOneMessage();
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].msg, WM_USER + 1);
    EXPECT_EQ(QueueLength(), 0u);
    // With nothing queued the pump returns without dispatching, and the record stays at one
    // message.
    PumpOneMessage();
    EXPECT_EQ(g_seen.size(), 1u);
    PostQuit(2);
    PumpOneMessage();
    Msg m;
    ASSERT_EQ(GetMessage(m), 0);
    EXPECT_EQ(m.wp, 2u);
    // Other threads have no queue: their pump finds nothing.
    Post(m_wnd, WM_USER + 2, 0, 0);
    // Starts at -1 so that the 0 checked below can only have come from the call in the other
    // thread.
    intptr_t r = -1;
    std::thread([&] { r = PumpOneMessage(); }).join();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(QueueLength(), 1u);
}

}  // namespace

namespace {

using Steady = std::chrono::steady_clock;

TEST_F(WindowTest, WaitMessageReturnsAtOnceWhenSomethingWaits) {
    struct Case {
        const char* what;
        std::function<void(Wnd)> make;
    };
    const std::vector<Case> cases = {
        {"posted message", [](Wnd w) { Post(w, WM_USER, 0, 0); }},
        {"quit request", [](Wnd) { PostQuit(3); }},
        {"timer due", [](Wnd w) { SetTimer(w, 7, 10); }},
    };
    for (const Case& c : cases) {
        Drain();
        c.make(m_wnd);
        // The timer's period counts from SetTimer, so the clock is moved only after the case has
        // set it.
        if (std::string(c.what) == "timer due") m_now += 10;
        const auto t0 = Steady::now();
        WaitMessage(60000);
        EXPECT_LT(Steady::now() - t0, std::chrono::seconds(10)) << c.what;
        Msg m;
        EXPECT_TRUE(PeekMessage(m, true)) << c.what;
        KillTimer(m_wnd, 7);
    }
}

TEST_F(WindowTest, WaitMessageWakesOnAPostFromAnotherThread) {
    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Post(m_wnd, WM_USER + 5, 0, 0);
    });
    const auto t0 = Steady::now();
    Msg m;
    while (!PeekMessage(m, true) && Steady::now() - t0 < std::chrono::seconds(30)) WaitMessage(60000);
    poster.join();
    EXPECT_EQ(m.msg, WM_USER + 5u);
    EXPECT_LT(Steady::now() - t0, std::chrono::seconds(30));
}

TEST_F(WindowTest, WaitMessageEndsWhenATimerComesDueOrTheTimeIsUp) {
    ASSERT_TRUE(SetTimer(m_wnd, 1, 2000));
    // The fixture's clock stays at 1999, so the timer never actually falls due. The wait ends
    // because its length is cut to the 1 ms remaining instead of the full 60 seconds.
    m_now += 1999;  // one millisecond to go
    const auto t0 = Steady::now();
    WaitMessage(60000);
    EXPECT_LT(Steady::now() - t0, std::chrono::seconds(10));
    KillTimer(m_wnd, 1);
    const auto t1 = Steady::now();
    WaitMessage(20);  // nothing at all: the wait ends with its time
    // The margin of 5 ms allows for coarse system timing.
    EXPECT_GE(Steady::now() - t1, std::chrono::milliseconds(15));
    Msg m;
    EXPECT_FALSE(PeekMessage(m, true));
}

}  // namespace
