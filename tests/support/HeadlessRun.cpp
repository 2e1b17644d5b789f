#include "support/HeadlessRun.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/SampleCaptions.h"
#include "support/SampleTradeTexts.h"

namespace fixture {

using namespace std::chrono_literals;

std::map<std::string, std::string> HeadlessRunEnv(const std::filesystem::path& script,
                                                  const std::filesystem::path& dumps) {
    return {
        {"DISPLAY", ""},
        {"WAYLAND_DISPLAY", ""},
        {"SDL_VIDEODRIVER", "dummy"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"VD_HEADLESS_LOG_FROM_START", "1"},
        {"VD_HEADLESS_INPUT_SCRIPT", script.string()},
        {"VD_HEADLESS_DUMP_DIR", dumps.string()},
    };
}

std::string EnterWorldScript() {
    // Each screen is waited for by a pixel that only it shows, once its fade is over: the login's
    // sky, the first server marked chosen, the first channel's open mark, the first
    // character's badge, the chosen character's panel.
    return "log \"[Data Init End]\" move 1 1\n"
           "pixel 512 384 427dce move 1 2\n"
           "+2 text \"alice\"\n"
           "+2 click 450 697\n"
           "+2 text \"secret\"\n"
           "+2 key 13\n"
           "+1 key 13\n"
           "log \"ALICE\" move 454 731\n"
           "pixel 490 270 ffd342 click 454 731\n"
           "pixel 569 267 42d342 move 519 267\n"
           "+10 click 519 267\n"
           "+10 move 454 731\n"
           "+10 click 454 731\n"
           "log \"Connect to Character\" move 330 500\n"
           "pixel 330 452 3151c6 move 330 500\n"
           "+10 click 330 500\n"
           "pixel 420 200 9caace move 924 680\n"
           "+10 click 924 680\n";
}

std::string HotKeyScript(const char* keys) {
    return std::string("+10 hold ") + keys + "\n+100ms release " + keys + "\n";
}

std::string MenuEntryScript(int x, int row) {
    // The submenu stands on the bar, its entries' left edge on the button's; the entry is
    // pointed at once its ground shows left of its caption.
    const int entryY = 705 - 42 * row;
    const std::string bar = std::to_string(x) + " 747", entry = std::to_string(x + 20) + " " + std::to_string(entryY);
    return "+10 move " + bar + "\n+10 click " + bar + "\n" + PixelTrigger(x - 22 + 3, entryY, kSubMenuEntryRgb) +
           "move " + entry + "\n+10 click " + entry + "\n";
}

// The question's one line.
constexpr const char* kTradeQuestionLine = kSampleTradeQuestionShown;

std::string InTheWorldScript() {
    // The trade question is asked once the entry is done; the day's missions then come up over
    // the sky in their yellow and go again (they take the keys while they are up). The stage
    // takes the mouse and the keys once its fade-in is over.
    const std::string line = kTradeQuestionLine;
    return EnterWorldScript() + "log \"SetQuest End\" move 1 1\nlog \"Stage FadeIn End\" move 1 1\n" +
           "drawn \"" + line + "\" dump world\n" +
           "pixel 511 170 c6a642 move 1 2\npixel 511 170 315584 move 560 737\n" +
           "+10 click 560 737\ngone \"" + line + "\" dump entered\n";
}

std::string PixelTrigger(int x, int y, uint32_t rgb) {
    char text[40];
    std::snprintf(text, sizeof text, "pixel %d %d %06x ", x, y, static_cast<unsigned>(rgb & 0xFFFFFFu));
    return text;
}

WindowMark TextMark(std::string text) {
    WindowMark m;
    m.text = std::move(text);
    return m;
}

std::string WindowScript(const std::string& name, const std::string& open, const WindowMark& mark, bool closes) {
    const bool byText = !mark.text.empty();
    const std::string up = byText ? "drawn \"" + mark.text + "\" " : PixelTrigger(mark.x, mark.y, mark.openRgb),
                      gone = byText ? "gone \"" + mark.text + "\" " : PixelTrigger(mark.x, mark.y, mark.closedRgb);
    std::string s = open + up + "dump " + name + "\n";
    if (closes) s += "+10 hold 27 1\n+100ms release 27 1\n" + gone + "dump " + name + "_closed\n";
    return s;
}

std::string SayScript(const char* text) {
    return std::string("+10 hold 13 28\n+100ms release 13 28\n+200ms hold 13 28\n+100ms release 13 28\n+200ms text \"") +
           text + "\"\n+10 key 13\n";
}

bool WaitForLastDump(ClientProcess& client, const std::filesystem::path& dumps) {
    const auto last = dumps / "last.png";
    for (int i = 0; i < 3000 && !std::filesystem::exists(last); ++i) {
        int code = 0;
        if (client.Ended(&code)) break;
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(300ms);
    return std::filesystem::exists(last);
}

bool ReadPng(const std::filesystem::path& path, plat::image::Bitmap& bmp) {
    const std::vector<uint8_t> bytes = ReadAll(path);
    return !bytes.empty() && plat::image::DecodePng(bytes.data(), bytes.size(), bmp);
}

bool NearRgb(uint32_t c, uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((c >> shift) & 0xFF), b = static_cast<int>((rgb >> shift) & 0xFF);
        if (a - b > 10 || b - a > 10) return false;
    }
    return true;
}

int CountNearRgb(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1, uint32_t rgb) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += NearRgb(bmp.At(x, y), rgb) ? 1 : 0;
    return n;
}

std::string LoginShownTrigger() {
    const std::vector<uint32_t> picture = LoginPicturePixels();
    for (size_t i = 0; i < picture.size(); ++i)
        if ((picture[i] & 0xFFFFFF) == 0xFFFFFF)
            return PixelTrigger(static_cast<int>(i % 1024), static_cast<int>(i / 1024), 0xFFFFFF);
    return "";
}

}  // namespace fixture
