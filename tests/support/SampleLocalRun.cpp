/*
 * Runs the client headless against local servers on a fresh sample data folder, and gives tests
 * the means to judge what it drew and logged. A run plays an input script, waits for its last
 * dump, ends the client or lets it end, and hands back the dump folder and both processes' output.
 * The helpers after it work on those results: they read a dump's texts, search texts and logs for
 * signs of trouble, and build pixel triggers for scripts.
 */
#include "support/SampleLocalRun.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ServiceSelect.h"
#include "support/ClientProcess.h"
#include "support/FixtureDir.h"
#include "support/HeadlessRun.h"
#include "support/SampleEventNpc.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalServers.h"
#include "support/SampleSecondPlayer.h"
#include "support/SampleTables.h"
#include "support/SampleWorld.h"

namespace fixture {

namespace {

// Results go through out because the ASSERT macros need a function returning void. A failed one
// leaves this function at once, with log and served not yet filled, while the calling test runs on
// unless it checks for the failure.
void RunSampleLocal(const char* name, const std::string& scriptText, bool endsItself,
                    const std::vector<std::string>& serverOptions, SampleLocalRunResult* out) {
    using namespace std::chrono_literals;
    ASSERT_TRUE(std::filesystem::exists(LocalServersBinary())) << LocalServersBinary();
    static std::vector<std::unique_ptr<FixtureDir>> dirs;  // kept until the process ends for the dumps
    // Held by pointer, so that the reference taken next and the folders of earlier runs stay in
    // place when the vector grows.
    dirs.push_back(std::make_unique<FixtureDir>(name));
    FixtureDir& dir = *dirs.back();
    std::string why;
    ASSERT_TRUE(MakeSampleDataFolder(dir.Path(), &why)) << why;
    out->dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(out->dumps);
    const auto script = dir.Write("input.txt", scriptText);
    ASSERT_TRUE(SelectService("KOREA"));
    LocalServersProcess servers;
    ASSERT_TRUE(servers.Start(dir.Path(), static_cast<long>(g_nClientVersion), &why, serverOptions)) << why;

    // The client starts after the servers because it is given their port. Being declared later it
    // is also destroyed first, so on an early return the servers outlive it.
    ClientProcess client;
    ASSERT_TRUE(client.Start(dir.Path(), {"KOREA", "127.0.0.1", servers.Port(), "BAT", "--headless"},
                             HeadlessRunEnv(script, out->dumps), &why))
        << why;
    // Starts at -1 so that a code never filled in cannot pass for the 0 expected below.
    int code = -1;
    // The script's own steps wait on what the client shows, however slowly a loaded machine
    // brings it; only once its last step has run does the wait for the end begin, so that a
    // slow road is not taken for a client that does not end, and a stalled one says where.
    ASSERT_TRUE(WaitForLastDump(client, out->dumps, script)) << client.Output() << client.Log() << servers.Output();
    if (endsItself) {
        ASSERT_TRUE(client.WaitEnd(120s, &code))
            << "the client did not end by itself after the script's last step\n" << client.Output() << client.Log();
    } else {
        // An ordinary script leaves the client running, so it is asked to stop; it must still end
        // with code 0.
        ASSERT_TRUE(client.Signal(SIGTERM));
        ASSERT_TRUE(client.WaitEnd(60s, &code));
    }
    // EXPECT, not ASSERT: after a bad exit code the log and the servers' output are still handed
    // to the test.
    EXPECT_EQ(code, 0) << client.Output();
    out->log = client.Log();
    out->served = servers.Output();
}

}  // namespace

// The sample's window grounds draw their title band in one colour.
constexpr uint32_t kSampleBandRgb = 0x2C4060;

// The bag's part lies between its title and its equipment-view tabs.

const SampleWindowBand kSampleStatusBand{102, 42, 212, 64, 0x312842}, kSampleSkillsBand{142, 82, 388, 104, 0x426184},
    kSampleBagBand{192, 62, 220, 84, 0x426184}, kSampleQuestsBand{242, 102, 300, 124, 0x426184},
    kSampleFriendsBand{289, 197, 311, 219, 0x4A698C}, kSampleOptionsBand{214, 126, 300, 148, 0x426184};

// The mark is the middle of the band: the status band's is ((102 + 212) / 2, (42 + 64) / 2) =
// (157, 53).
WindowMark SampleWindowBand::Mark() const { return {(x0 + x1) / 2, (y0 + y1) / 2, kSampleBandRgb, worldRgb, {}}; }

void RunOnSampleLocalServers(const char* name, const std::string& script, SampleLocalRunResult* out,
                             const std::vector<std::string>& serverOptions) {
    RunSampleLocal(name, script, false, serverOptions, out);
}

void RunOnSampleLocalServersToItsEnd(const char* name, const std::string& script, SampleLocalRunResult* out) {
    RunSampleLocal(name, script, true, {}, out);
}

// A missing dump file gives an empty list, just like a dump without text, so a test that expects
// no bad texts should also check that some were drawn.
std::vector<std::string> DrawnTexts(const std::filesystem::path& dumps, const std::string& name) {
    std::ifstream in(dumps / (name + ".txt"), std::ios::binary);
    std::vector<std::string> texts;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) texts.push_back(line);
    return texts;
}

size_t CountOccurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search moves on by one character, so overlapping finds count: "aa" is found twice in
    // "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> PlaceholderTexts(const std::vector<std::string>& drawn) {
    // Matches "Text 1043034" but not "Text 1234", nor a number of nine digits, where the closing
    // word boundary fails. It is tried on the text as drawn, so its case counts, while "nondata"
    // is found in any case.
    static const std::regex filler(R"(\bText \d{5,8}\b)");
    std::vector<std::string> found;
    for (const std::string& t : drawn) {
        std::string lower = t;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower.find("nondata") != std::string::npos || std::regex_search(t, filler)) found.push_back(t);
    }
    return found;
}

std::vector<std::string> BoxOrMissingFileLines(const std::string& log) {
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        // This line is passed over first, so it is not reported even if it also holds one of the
        // marks below.
        if (line.find("./Data/key.cfg: the default key map") != std::string::npos) continue;
        if (line.find("[MessageBox]") != std::string::npos || line.find("Cannot load") != std::string::npos)
            out.push_back(line);
    }
    return out;
}

std::vector<std::string> SampleWholeTexts() {
    const auto filled = [](std::string text) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"PLAYERNAME", "Alder"}, {"%s", "Brisk"}})
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        return text;
    };
    std::vector<std::string> whole;
    for (const auto& [id, text] : SampleTexts()) {
        const std::string t = filled(text);
        // A text that still holds a % or a { after filling has parts unknown here, so it could not
        // be compared with what is drawn.
        if (t.find('%') == std::string::npos && t.find('{') == std::string::npos) whole.push_back(t);
    }
    for (const char* line : {kSampleNpcLine, kSampleEventNpcLine, kSampleSecondPlayerChat, kSampleSecondPlayerBalloon})
        whole.push_back(filled(line));
    return whole;
}

// Looks for a text drawn in two pieces cut inside a word. "Stop fishing?" drawn as "Stop fis" and
// "hing?" is reported at k = 8; drawn as "Stop" and "fishing?" it is not, as the cut lies at a
// space. The first piece must begin the text, so the break examined is the one after its first
// line.
std::vector<std::string> WordsBrokenAcrossLines(const std::vector<std::string>& drawn,
                                                const std::vector<std::string>& whole) {
    // The transparent comparison lets count take a string_view, so the many prefixes tried need no
    // string of their own.
    const std::set<std::string, std::less<>> shown(drawn.begin(), drawn.end());
    const auto inWord = [](char c) { return c != ' ' && c != '\n'; };
    const auto worded = [](std::string_view v) {
        return std::any_of(v.begin(), v.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    };
    std::vector<std::string> broken;
    for (const std::string& t : whole) {
        // A text that was also drawn whole somewhere is taken as unbroken.
        if (shown.count(t)) continue;
        for (size_t k = 1; k < t.size(); ++k) {
            const std::string_view first = std::string_view(t).substr(0, k);
            if (!inWord(t[k - 1]) || !inWord(t[k]) || !worded(first) || !shown.count(first)) continue;
            // The rest is the last line, or a middle line of some words; a short number drawn
            // elsewhere (a count, a level) is not taken for one.
            for (const std::string& rest : drawn)
                if (!rest.empty() && t.compare(k, rest.size(), rest) == 0 &&
                    (k + rest.size() == t.size() || (rest.size() >= 3 && worded(rest)))) {
                    broken.push_back("\"" + t + "\" as \"" + t.substr(0, k) + "\" / \"" + rest + "\"");
                    break;
                }
        }
    }
    return broken;
}

// Picks the pixel nearest the icon's middle that, with its four neighbours, is close to the icon's
// main colour, so the trigger does not rest on an edge or a detail. An unknown item, or an icon
// without such a spot, gives an empty string.
std::string CellPictureTrigger(int cellX, int cellY, int32_t id) {
    const std::vector<uint32_t> px = SampleItemIconRgb(id);
    const SampleItemIcon* icon = FindSampleItemIcon(id);
    constexpr int s = kSampleItemIconSide, kPictureInset = 1;
    // Places outside the icon or past the end of the pixels count as no match, so neighbours can
    // be asked for at the border.
    const auto main = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < s && y < s && static_cast<size_t>(y * s + x) < px.size() &&
               px[static_cast<size_t>(y * s + x)] && NearRgb(px[static_cast<size_t>(y * s + x)], icon->rgb);
    };
    int best = -1, bestDistance = 1 << 30;
    for (int i = 0; icon && i < s * s; ++i) {
        const int x = i % s, y = i / s, dx = x - s / 2, dy = y - s / 2;
        if (main(x, y) && main(x - 1, y) && main(x + 1, y) && main(x, y - 1) && main(x, y + 1) &&
            dx * dx + dy * dy < bestDistance)
            best = i, bestDistance = dx * dx + dy * dy;
    }
    if (best < 0) return "";
    // The trigger takes the pixel's own colour, not the icon's main one. For a cell at (100, 200)
    // and a best pixel at (10, 12) it watches (111, 213).
    return PixelTrigger(cellX + kPictureInset + best % s, cellY + kPictureInset + best / s, px[static_cast<size_t>(best)]);
}

}  // namespace fixture
