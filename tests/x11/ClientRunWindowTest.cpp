// The built client, run on sample data under the test's X server, opens its window at the
// configured size and ends by itself once the window has shown a number of its frames.
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "XvfbDisplay.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"

namespace x11test {
namespace {

using ClientRun = XvfbTest;
using namespace std::chrono_literals;

TEST_F(ClientRun, WindowHasTheConfiguredSizeAndShowsItsFrames) {
    fixture::FixtureDir dir("x11client");
    ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
    // As for this executable (see XvfbDisplay.cpp): the display libraries' own leaks at exit
    // would turn the exit code; the headless client runs check the client's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = (asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0";
    fixture::ClientProcess client;
    std::string why;
    // The direct form for a local server, as scripts/run starts it.
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", "10000", "BAT"},
                             {{"SDL_AUDIODRIVER", "dummy"},
                              {"VD_CLOSE_AFTER_FRAMES", "120"},
                              {"VD_LOG_FROM_START", "1"},
                              {"ASAN_OPTIONS", asanOptions}},
                             &why))
        << why;

    // The client says which window backend it took and why before it makes any window: a
    // headless fallback (SDL could not start its video) would never show one.
    ASSERT_TRUE(client.WaitForLog("Window backend: ", 60s)) << client.Output() << client.Log();
    ASSERT_NE(client.Log().find("Window backend: SDL (display " + m_xvfb.Display() + ")"), std::string::npos)
        << client.Log() << client.Output();

    // The window title is the game's name from the string table.
    Screenshot shot;
    bool grabbed = false, ended = false;
    int code = -1;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    // The window may be mapped before it takes its configured size: grab again until it has it
    // or the client ends, and judge the last grab.
    auto sized = [&] { return grabbed && shot.width == 1024 && shot.height == 768; };
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        if (!sized()) {
            Screenshot next;
            if (uint64_t w = FindTopLevelByTitle(m_xvfb.Display(), "Vardelune"))
                if (GrabWindow(m_xvfb.Display(), w, &next, &why)) {
                    shot = std::move(next);
                    grabbed = true;
                }
        }
        ended = client.Ended(&code);
        if (!ended && !sized()) std::this_thread::sleep_for(10ms);
        if (!ended && sized()) ended = client.WaitEnd(100ms, &code);
    }
    ASSERT_TRUE(grabbed) << "no window titled Vardelune was shown; " << why << "\n" << client.Output() << client.Log();
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
    // The window layer closes the client only once it has shown that many frames in the window.
    ASSERT_TRUE(ended) << "the client did not end after its frame limit\n" << client.Output() << client.Log();
    EXPECT_EQ(code, 0) << client.Output();
    EXPECT_NE(client.Log().find("Shutdown end (0)"), std::string::npos) << client.Log();
}

}  // namespace
}  // namespace x11test
