// A stop signal while the client's system box is up in its window: the box goes with its
// default answer and the client ends through its normal shutdown, with exit code 0.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "XvfbDisplay.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleDataCache.h"

namespace x11test {
namespace {

using SystemBox = XvfbTest;
using namespace std::chrono_literals;

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST_F(SystemBox, AStopSignalClosesTheBoxAndTheClientShutsDown) {
    for (int sig : {SIGTERM, SIGINT}) {
        fixture::FixtureDir dir("x11box");
        ASSERT_TRUE(fixture::CopySampleData(dir.Path()));
        // The login screen draws its text in this font: its box comes up at the first frame.
        std::filesystem::remove(dir.Path() / "Image/Font/vlfont1.fnt");
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = (asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0";
        fixture::ClientProcess client;
        std::string why;
        ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", "10000", "BAT"},
                                 {{"SDL_AUDIODRIVER", "dummy"}, {"VD_LOG_FROM_START", "1"}, {"ASAN_OPTIONS", asanOptions}},
                                 &why))
            << why;
        // The box is a window of its own, captioned as the box. A client that found no display
        // says so at once.
        uint64_t box = 0;
        int code = -1;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!box && !client.Ended(&code) && std::chrono::steady_clock::now() < deadline) {
            box = FindTopLevelByTitle(m_xvfb.Display(), "ERROR");
            if (!box && client.Output().find("running headless") != std::string::npos) break;
            if (!box) std::this_thread::sleep_for(10ms);
        }
        ASSERT_NE(box, 0u) << "no box came up (the test " << (CanConnect(m_xvfb.Display()) ? "could" : "could not")
                           << " connect to " << m_xvfb.Display() << ")\n"
                           << client.Output() << client.Log();

        ASSERT_TRUE(client.Signal(sig));
        int endSignal = 0;
        ASSERT_TRUE(client.WaitEnd(60s, &code, &endSignal)) << "the box kept the client from ending\n" << client.Log();
        EXPECT_EQ(endSignal, 0) << sig;
        EXPECT_EQ(code, 0) << sig << client.Output();
        EXPECT_EQ(FindTopLevelByTitle(m_xvfb.Display(), "ERROR"), 0u) << "the box outlived the client";
        const std::string log = client.Log();
        const std::string closing = "Signal " + std::to_string(sig) + ": closing 1 open message box(es)";
        const size_t boxClosed = log.find(closing), windowClosed = log.find("Signal " + std::to_string(sig) + ": closing the window"),
                     end = log.find("] Shutdown end (0)");
        ASSERT_NE(boxClosed, std::string::npos) << log;
        ASSERT_NE(windowClosed, std::string::npos) << log;
        ASSERT_NE(end, std::string::npos) << log;
        EXPECT_LT(boxClosed, windowClosed);
        EXPECT_LT(windowClosed, end);
        // Shown once, for all the frames it was up.
        EXPECT_EQ(Count(log, "Font Load Fail[Image/Font/vlfont1.fnt]"), 1u) << log;
    }
}

}  // namespace
}  // namespace x11test
