/*
 * Plays an input script through the built client as a separate process and turns what happens into
 * one test result. Run prepares the working folder first, then the local servers, then the
 * process, since the client's arguments carry the servers' port. After the last dump it ends the
 * client and checks the exit code and the log; Dump then reads the pictures left in the folder.
 */
#include "support/SampleClientRun.h"

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "app/ServiceSelect.h"
#include "core/Edition.h"
#include "support/HeadlessRun.h"
#include "support/SampleDataCache.h"

namespace fixture {

using namespace std::chrono_literals;

// m_dumps is built from m_dir, so m_dir has to stay declared before it. m_servers stays null until
// Run makes it, so Servers() may only be called after that.
SampleClientRun::SampleClientRun(const char* name, int16_t x, int16_t y)
    : m_dir(name), m_dumps(m_dir.Path() / "dumps"), m_x(x), m_y(y) {}

::testing::AssertionResult SampleClientRun::Run(const std::string& script) {
    // The copy overwrites files of the same name, so the script is written after it.
    if (!CopySampleData(m_dir.Path())) return ::testing::AssertionFailure() << "the sample data was not copied";
    std::filesystem::create_directories(m_dumps);
    const auto input = m_dir.Write("input.txt", script);
    if (!SelectService("KOREA")) return ::testing::AssertionFailure() << "no KOREA service";
    m_servers = std::make_unique<StagePlayServers>(m_x, m_y, g_nClientVersion);

    std::map<std::string, std::string> env = HeadlessRunEnv(input, m_dumps);
    std::vector<std::string> args = {"KOREA", "127.0.0.1", m_servers->ChannelPort(), "BAT"};
    if (m_display.empty()) {
        args.push_back("--headless");
    } else {
        env["DISPLAY"] = m_display;
        env["SDL_VIDEODRIVER"] = "x11";
        env["VD_LOG_FROM_START"] = "1";
        // The display libraries keep allocations to the end of the process, which would turn
        // the exit code; the headless runs check the client's own.
        const char* asan = std::getenv("ASAN_OPTIONS");
        // A value already set is kept in front: "a=1" becomes "a=1:detect_leaks=0", while an unset
        // or empty one gives just "detect_leaks=0".
        env["ASAN_OPTIONS"] = (asan && *asan ? std::string(asan) + ":" : std::string()) + "detect_leaks=0";
    }
    std::string why;
    if (!m_client.Start(m_dir.Path(), args, env, &why))
        return ::testing::AssertionFailure() << "the client did not start: " << why;
    if (::testing::AssertionResult waited = WaitForLastDump(m_client, m_dumps, input); !waited)
        return waited << m_client.Output() << m_client.Log();
    if (!m_client.Signal(SIGTERM)) return ::testing::AssertionFailure() << "SIGTERM was not sent";
    // Starting at -1 makes the check below fail if no exit code is filled in.
    int code = -1, endSignal = 0;
    if (!m_client.WaitEnd(60s, &code, &endSignal))
        return ::testing::AssertionFailure() << "the client did not end\n" << m_client.Output();
    if (code != 0) return ::testing::AssertionFailure() << "exit code " << code << "\n" << m_client.Output();
    // Read after the process has ended, so a message box raised while closing counts too.
    const std::string log = m_client.Log();
    const size_t box = log.find("[MessageBox]");
    if (box != std::string::npos) return ::testing::AssertionFailure() << log.substr(box, 200);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SampleClientRun::Dump(const char* name, plat::image::Bitmap& bmp) const {
    const auto path = m_dumps / (std::string(name) + ".png");
    if (!ReadPng(path, bmp)) return ::testing::AssertionFailure() << "no dump " << path.string();
    return ::testing::AssertionSuccess();
}

}  // namespace fixture
