#include "support/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/HeadlessHooks.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/GroundMessages.h"
#include "support/MapLight.h"
#include "support/SampleCaptions.h"
#include "support/SampleDressedGuard.h"
#include "support/SampleEventNpc.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleMissionBanner.h"
#include "support/SampleStoreNpc.h"
#include "support/SampleTradeTexts.h"
#include "support/SampleWorld.h"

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

namespace {

// The top edge of the channel screen's Connect and the character screen's Start with the pointer
// over them (5292ce without).
constexpr uint32_t kRoadButtonPointedRgb = 0x7BCBFF;

}  // namespace

std::string EnterWorldScript() {
    // Each screen is waited for by what only it shows, once its fade is over: the login's sky and
    // then its title's white (the login takes keys once its fade has ended), the first server
    // marked chosen, the first channel's open mark, the first character's badge, the chosen
    // character's panel. A typed text is waited for in its box before the next one; a button of
    // the channel and character screens is pressed only when the pointer is over it in a step
    // (the step reads the pointer's place), so it is clicked once it shows its pointed-at look.
    // A click or a text right after another one ("+0") comes behind it in the same message pump,
    // which takes them in their order. The channel buttons show no such look: the step after the
    // move has read it once the next frame is shown.
    return "log \"[Data Init End]\" move 1 1\n"
           "pixel 512 384 427dce move 1 2\n" +
           LoginShownTrigger() + "text \"alice\"\n"
           "drawn \"alice\" click 450 697\n"
           "+0 text \"secret\"\n"
           "drawn \"******\" key 13\n"
           "+0 key 13\n"
           "log \"ALICE\" move 454 731\n"
           "pixel 490 270 ffd342 click 454 731\n"
           "pixel 569 267 42d342 move 519 267\n"
           "+1 click 519 267\n"
           "+0 move 454 731\n" +
           PixelTrigger(440, 718, kRoadButtonPointedRgb) + "click 454 731\n"
           "log \"Connect to Character\" move 330 500\n"
           "pixel 330 452 3151c6 click 330 500\n"
           "pixel 420 200 9caace move 924 680\n" +
           PixelTrigger(901, 680, kRoadButtonPointedRgb) + "click 924 680\n";
}

std::string HotKeyScript(const char* keys) {
    // Its frames stay: it often comes right after a walk, and nothing shown tells that the player
    // has stopped and the stage reads the keys again.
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
// Its "no" button's top edge with the pointer over it (c62021 without).
constexpr uint32_t kQuestionNoPointedRgb = 0xD63031;

std::string InTheWorldScript() {
    // The stage takes the mouse and the keys once its fade-in is over. Two things of the entry come
    // on clocks of their own, in either order: the day's missions come up over the sky on their
    // light ribbon a few seconds after the entry and go again, and the second player's trade
    // question, asked a few seconds after the entry as well, stays until it is answered or its own
    // countdown, longer than the banner's whole run, answers it. The banner is waited for first,
    // from before it can come, so that it is not missed; the question is then looked for from the
    // banner's end (a "drawn" step looks back to the step before), so it is seen whether it came
    // before the banner, during it or after. Its "no" is clicked once it shows the pointer over it.
    const std::string line = kTradeQuestionLine;
    return EnterWorldScript() + "log \"SetQuest End\" move 1 1\nlog \"Stage FadeIn End\" move 1 1\n" +
           PixelTrigger(511, 170, kMissionBannerRgb) + "move 1 2\npixel 511 170 4a698c move 1 1\n" + "drawn \"" + line +
           "\" dump world\n+0 move 560 737\n" + PixelTrigger(542, 727, kQuestionNoPointedRgb) + "click 560 737\ngone \"" +
           line + "\" dump entered\n";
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
    // Escape once the window has come up whole: where its mark is a pixel, the screen around it
    // has settled; a text mark has no place to look at, so its Escape keeps its frames.
    const std::string ready = byText ? std::string("+10 ") : SettledTrigger(mark.x, mark.y);
    if (closes) s += ready + "hold 27 1\n+100ms release 27 1\n" + gone + "dump " + name + "_closed\n";
    return s;
}

std::string SayScript(const char* text) {
    // On the clock: the stage reads the two Enters as held keys in its own steps, and the second
    // finds the line only once the first has readied it.
    return std::string("+10 hold 13 28\n+100ms release 13 28\n+200ms hold 13 28\n+100ms release 13 28\n+200ms text \"") +
           text + "\"\n+10 key 13\n";
}

namespace {

std::string WalkHeadlessRun(const char* keys, WalkTo to) {
    // The stage walks for as long as the key is down: held a frame after the step before, it
    // walks from the first game step that lets it, and the release waits for the place, not for
    // the clock.
    return std::string("+1 hold ") + keys + "\nplace " + std::to_string(to.fromX) + " " + std::to_string(to.toX) +
           " release " + keys + "\n";
}

// The guards the sample project places: at the first field's west end, and on the second field
// a few steps from its entry and (in his dressed figure) near its east end.
constexpr int kFirstFieldsGuardXHeadlessRun = 120, kSecondFieldsGuardXHeadlessRun = 400,
              kDressedGuardXHeadlessRun = kSampleGuardX;
// Each field of the sample world is 64 tiles wide; the player stops this far short of its edges.
constexpr int kFieldWidthHeadlessRun = 64 * 32, kWallGapHeadlessRun = 25;

}  // namespace

std::string WalkWestScript(WalkTo to) { return WalkHeadlessRun("37 203", to); }
std::string WalkEastScript(WalkTo to) { return WalkHeadlessRun("39 205", to); }

// Each range starts, on the side the walk comes from, where the player stopped when the runs
// walked for a time at 170 px a second, and reaches on as far as the walk's end allows (a slow
// frame that carries the player past the whole range stalls the run): beside an NPC until 2 px
// short of where the talk key would miss it (50 px) or reach another NPC, in an arch until 5 px
// short of its box's end.
WalkTo BesideTheElder() { return {kSampleNpcX - 48, kSampleNpcX - 5}; }
WalkTo BesideTilda() { return {kSampleEventNpcX - 48, kSampleEventNpcX + 2}; }
WalkTo BesideThePedlar() { return {kSampleStoreNpcX - 24, kSampleStoreNpcX + 48}; }
WalkTo BesideTheFirstFieldsGuard() { return {kFirstFieldsGuardXHeadlessRun - 48, kFirstFieldsGuardXHeadlessRun - 5}; }
WalkTo BesideTheSecondFieldsGuard() { return {kSecondFieldsGuardXHeadlessRun + 4, kSecondFieldsGuardXHeadlessRun + 48}; }
WalkTo BesideTheDressedGuard() { return {kDressedGuardXHeadlessRun - 48, kDressedGuardXHeadlessRun}; }
WalkTo AFewStepsWestOfTheDressedGuard() { return {kDressedGuardXHeadlessRun - 125, kDressedGuardXHeadlessRun - 85}; }
WalkTo InTheMallArch() { return {kSampleMallPortalLeft + 20, kSampleMallPortalLeft + 75}; }
WalkTo InTheQuizHallArch() { return {kSampleQuizHallPortalLeft + 30, kSampleQuizHallPortalLeft + 75}; }
WalkTo InTheWarArch() { return {kSampleWarPortalLeft + 15, kSampleWarPortalLeft + 75}; }
int DressedGuardPixels(const plat::image::Bitmap& bmp, uint32_t rgb) {
    // His figure is 24 x 48 pixels, standing on the ground where he is placed; the view at the
    // field's east end shows the map's last 1,024 pixels. The map's light dims his pieces as it
    // dims the whole world: the light is the one his coat and helmet show under.
    const int x = kDressedGuardXHeadlessRun - (kFieldWidthHeadlessRun - 1024), y = kSampleFieldGroundScreenY;
    const int x0 = x - 14, y0 = y - 50, x1 = x + 14, y1 = y + 2;
    const int light = MapLightOf(bmp, {kSampleGuardCoatRgb, kSampleGuardHelmetRgb}, x0, y0, x1, y1);
    return LitSpotOf(bmp, rgb, light, x0, y0, x1, y1).pixels;
}

WalkTo AtTheEastEnd() { return {kFieldWidthHeadlessRun - kWallGapHeadlessRun - 25, kFieldWidthHeadlessRun - 1}; }
WalkTo AtTheWestEnd() { return {0, kWallGapHeadlessRun + 35}; }

namespace {

// One step of a script as the client reads it, with its line in the file.
struct NumberedStepHeadlessRun {
    int line = 0;
    std::string text;
    plat::win::headless::ScriptStep step;
};

std::vector<NumberedStepHeadlessRun> NumberedStepsHeadlessRun(const std::string& script) {
    // The client's own reading of the whole script (a repeat is read against the steps before
    // it), beside the lines that give a step: those neither blank nor comments.
    std::vector<plat::win::headless::ScriptStep> whole;
    const bool parsed = plat::win::headless::ParseInputScript(script, whole, nullptr);
    std::vector<NumberedStepHeadlessRun> steps;
    std::istringstream in(script);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (parsed) {
            if (steps.size() < whole.size()) steps.push_back({number, line, whole[steps.size()]});
            continue;
        }
        // A script the client would not take: each line read on its own, as far as it goes.
        std::vector<plat::win::headless::ScriptStep> one;
        if (plat::win::headless::ParseInputScript(line, one, nullptr) && !one.empty()) steps.push_back({number, line, one.front()});
    }
    return steps;
}

std::string StepTextHeadlessRun(const NumberedStepHeadlessRun& s) { return "line " + std::to_string(s.line) + " `" + s.text + "`"; }

}  // namespace

std::string StalledScriptStep(const std::string& script, const std::filesystem::path& dumps, const std::string& log) {
    using Step = plat::win::headless::ScriptStep;
    const std::vector<NumberedStepHeadlessRun> steps = NumberedStepsHeadlessRun(script);
    // A dump step's picture is written when the step runs: the last one written was reached.
    size_t next = 0;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].step.action == Step::Action::Dump && std::filesystem::exists(dumps / (steps[i].step.text + ".png")))
            next = i + 1;
    // After it, a step on the clock comes by itself, and a "log" step whose text the log holds
    // has come; the first other step is where the run waited. A repeat ("again") passed on the
    // way goes back until its text is drawn, which the run leaves no trace of: the run may still
    // be going round it.
    size_t repeat = steps.size();
    for (; next < steps.size(); ++next) {
        const Step& s = steps[next].step;
        const bool clock = s.trigger == Step::Trigger::Frame || s.trigger == Step::Trigger::AfterPrevious ||
                           s.trigger == Step::Trigger::AfterPreviousMs;
        const bool logged = s.trigger == Step::Trigger::Log && log.find(s.logText) != std::string::npos;
        if (!clock && !logged) break;
        if (s.action == Step::Action::Again && repeat == steps.size()) repeat = next;
    }
    // The steps a repeat goes round: back from it by its count, to it.
    const auto round = [&steps](size_t at) {
        const Step& s = steps[at].step;
        const size_t back = static_cast<size_t>(s.a) < at ? static_cast<size_t>(s.a) : at;
        return "from " + StepTextHeadlessRun(steps[at - back]) + " to " +
               StepTextHeadlessRun(steps[at]) + " until \"" + s.text + "\" is drawn";
    };
    const std::string reached = next == 0 ? "no step" : StepTextHeadlessRun(steps[next - 1]);
    std::string report = "the last step reached is " + reached;
    if (next == steps.size()) {
        report += ", the script's last";
    } else {
        const Step& s = steps[next].step;
        report += "; the run waited at " + StepTextHeadlessRun(steps[next]);
        if (s.trigger == Step::Trigger::Log) report += " (the log lacks \"" + s.logText + "\")";
        if (s.trigger == Step::Trigger::Hit) report += " (no monster's hit was shown after the step before it ran)";
        if (s.action == Step::Action::Again) report += ", in the repeat " + round(next);
    }
    if (repeat < next) report += "; or it still goes round the repeat " + round(repeat);
    return report;
}

::testing::AssertionResult WaitForLastDump(ClientProcess& client, const std::filesystem::path& dumps,
                                           const std::filesystem::path& script) {
    const auto last = dumps / "last.png";
    bool ended = false;
    int code = 0;
    for (int i = 0; i < 3000 && !std::filesystem::exists(last); ++i) {
        if ((ended = client.Ended(&code))) break;
        std::this_thread::sleep_for(100ms);
    }
    std::this_thread::sleep_for(300ms);
    if (std::filesystem::exists(last)) return ::testing::AssertionSuccess();
    const std::vector<uint8_t> bytes = ReadAll(script);
    return ::testing::AssertionFailure()
           << "no last dump: " << (ended ? "the client ended with code " + std::to_string(code) : std::string("the wait ran out"))
           << "; " << StalledScriptStep(std::string(bytes.begin(), bytes.end()), dumps, client.Log()) << "\n";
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

std::vector<std::pair<int, int>> PlainSquares(const plat::image::Bitmap& bmp, int x0, int y0, int x1, int y1) {
    constexpr int side = kSmallButton;
    std::vector<std::pair<int, int>> found;
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, bmp.w), y1 = std::min(y1, bmp.h);
    for (int y = y0; y + side <= y1; ++y)
        for (int x = x0; x + side <= x1; ++x)
            for (int look = 0; look < 4; ++look) {
                // The light edge (grey in the disabled look) round the slate ground of its look.
                const uint32_t edge = look == 3 ? 0x686868 : 0xB8C4D8;
                if (!NearRgb(bmp.At(x + 1, y + 1), kSmallButtonRgb + 0x101010u * static_cast<uint32_t>(look))) continue;
                bool whole = true;
                for (int i = 0; i < side && whole; ++i)
                    whole = NearRgb(bmp.At(x + i, y), edge) && NearRgb(bmp.At(x, y + i), edge) &&
                            NearRgb(bmp.At(x + i, y + side - 1), edge) && NearRgb(bmp.At(x + side - 1, y + i), edge);
                if (whole) {
                    found.emplace_back(x, y);
                    break;
                }
            }
    return found;
}

std::string LoginShownTrigger() {
    const std::vector<uint32_t> picture = LoginPicturePixels();
    for (size_t i = 0; i < picture.size(); ++i)
        if ((picture[i] & 0xFFFFFF) == 0xFFFFFF)
            return PixelTrigger(static_cast<int>(i % 1024), static_cast<int>(i / 1024), 0xFFFFFF);
    return "";
}

WalkTo BesideTheSlime() { return {SampleMonster().x + 30, SampleMonster().x + 52}; }

std::string StillTrigger(int x, int y, int w, int h) {
    return "still " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " + std::to_string(h) + " ";
}

std::string SettledTrigger(int x, int y) { return StillTrigger(x - 12, y - 6, 24, 12); }

std::string SettledTrigger(const std::string& at) {
    int x = 0, y = 0;
    std::sscanf(at.c_str(), "%d %d", &x, &y);
    return SettledTrigger(x, y);
}

std::string SettledClickScript(const std::string& at) {
    return SettledTrigger(at) + "move " + at + "\n" + SettledTrigger(at) + "click " + at + "\n";
}

}  // namespace fixture
