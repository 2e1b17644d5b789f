// The built client, headless on the sample data against the local servers: the windows of the
// default keys closed by their own buttons rather than by Escape. The status (S), skill (D), quest
// (Q) and messenger (F) windows go with the close button at the right of their title bands; the
// exit key's box (F1) with its OK. The whisper key's name box (') does what its two buttons say:
// Cancel leaves no whisper target, OK refuses a one-letter name with its notice and keeps the box
// up, and OK with a name closes the box and names the whisper target in the chat window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"

namespace {

struct KeyWindowButtonsWay {
    const char* name;
    const char* keys;  // "VK DIK" of its default key
    const fixture::SampleWindowBand* band;
    int closeX, closeY;  // the middle of its close button
};

const std::vector<KeyWindowButtonsWay>& KeyWindowButtonsWays() {
    static const std::vector<KeyWindowButtonsWay> ways = {
        {"status", "83 31", &fixture::kSampleStatusBand, 378, 55},
        {"skills", "68 32", &fixture::kSampleSkillsBand, 368, 95},
        {"quests", "81 16", &fixture::kSampleQuestsBand, 878, 114},
        {"friends", "70 33", &fixture::kSampleFriendsBand, 715, 209},
    };
    return ways;
}

// The message box in the middle of the 1024 x 768 screen: a one-button box's OK stands where a
// two-button box has its Cancel. The name box's edit field reaches over the left of its OK.
constexpr char kExitBoxText[] = "This is not available yet";
constexpr char kExitOkAt[] = "561 402";
constexpr char kWhisperBoxText[] = "Whisper to whom?";
constexpr char kWhisperOkAt[] = "532 397";
constexpr char kWhisperCancelAt[] = "561 397";
constexpr char kWhisperFieldAt[] = "450 401";
constexpr char kShortNameNotice[] = "A name needs at least two letters.";
// A friend of the sample's messenger list who is not on the map, so no name plate draws it.
constexpr char kWhisperName[] = "Corvin";

std::string Click(const char* at) { return std::string("+10 move ") + at + "\n+10 click " + at + "\n"; }

std::string KeyWindowButtonsScript() {
    std::string s = fixture::InTheWorldScript();
    for (const KeyWindowButtonsWay& w : KeyWindowButtonsWays()) {
        const fixture::WindowMark mark = w.band->Mark();
        const std::string at = std::to_string(w.closeX) + " " + std::to_string(w.closeY);
        s += fixture::WindowScript(w.name, fixture::HotKeyScript(w.keys), mark, false) + Click(at.c_str());
        s += fixture::PixelTrigger(mark.x, mark.y, mark.closedRgb) + "move 1 1\n+2 dump " + w.name + "_x\n";
    }
    s += fixture::HotKeyScript("112 59") + "drawn \"" + kExitBoxText + "\" dump exit\n" + Click(kExitOkAt);
    s += std::string("gone \"") + kExitBoxText + "\" move 1 1\n+2 dump exit_ok\n+2 dump exit_ok_after\n";
    // Cancel first: the box goes and no target is named.
    const std::string whisper = fixture::HotKeyScript("222 40") + "drawn \"" + kWhisperBoxText + "\" ";
    s += whisper + "dump whisper\n" + Click(kWhisperCancelAt);
    s += std::string("gone \"") + kWhisperBoxText + "\" move 1 1\n+2 dump whisper_cancel\n+2 dump whisper_cancel_after\n";
    // One letter, OK: the notice, and the box stays for the rest of the name.
    s += whisper + "move 1 1\n+10 text \"" + std::string(kWhisperName, 1) + "\"\n" + Click(kWhisperOkAt);
    s += std::string("drawn \"") + kShortNameNotice + "\" move 1 1\n+2 dump whisper_short\n+2 dump whisper_short_after\n";
    // The click on OK took the keys from the name field: a click into it gives them back.
    s += Click(kWhisperFieldAt) + "+10 text \"" + (kWhisperName + 1) + "\"\n" + Click(kWhisperOkAt);
    s += std::string("gone \"") + kWhisperBoxText + "\" move 1 1\ndrawn \"" + kWhisperName + "\" dump whisper_ok\n+2 dump whisper_ok_after\n";
    s += "+0 dump last\n";
    return s;
}

bool DrawsKeyWindowButtons(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

int BandPixelsKeyWindowButtons(const fixture::SampleLocalRunResult& run, const std::string& name, const fixture::SampleWindowBand& b) {
    plat::image::Bitmap bmp;
    if (!fixture::ReadPng(run.dumps / (name + ".png"), bmp)) return -1;
    return fixture::CountNearRgb(bmp, b.x0, b.y0, b.x1, b.y1, 0x2C4060);
}

TEST(SampleKeyWindowButtonsRun, TheDefaultKeysWindowsCloseWithTheirButtonsAndTheWhisperBoxDoesWhatItsButtonsSay) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplekeybuttons", KeyWindowButtonsScript(), &run));
    for (const char* name : {"status", "skills", "quests", "friends", "exit", "whisper", "whisper_short", "whisper_ok"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    for (const KeyWindowButtonsWay& w : KeyWindowButtonsWays()) {
        const int area = w.band->Area();
        EXPECT_GT(BandPixelsKeyWindowButtons(run, w.name, *w.band), area * 3 / 4) << w.name << " opens on its titled ground";
        const int closed = BandPixelsKeyWindowButtons(run, std::string(w.name) + "_x", *w.band);
        ASSERT_GE(closed, 0) << w.name;
        EXPECT_LT(closed, area / 4) << w.name << " closes with its close button";
    }
    EXPECT_FALSE(DrawsKeyWindowButtons(fixture::DrawnTexts(run.dumps, "exit_ok_after"), kExitBoxText)) << "the exit box's OK closes it";
    // Cancel names nobody; the short name is refused with the box still up; the name is taken.
    EXPECT_FALSE(DrawsKeyWindowButtons(fixture::DrawnTexts(run.dumps, "whisper_cancel_after"), kWhisperBoxText));
    EXPECT_FALSE(DrawsKeyWindowButtons(fixture::DrawnTexts(run.dumps, "whisper_cancel_after"), kWhisperName));
    const std::vector<std::string> refused = fixture::DrawnTexts(run.dumps, "whisper_short_after");
    EXPECT_TRUE(DrawsKeyWindowButtons(refused, kWhisperBoxText)) << "a one-letter name keeps the box up";
    EXPECT_FALSE(DrawsKeyWindowButtons(refused, kWhisperName));
    const std::vector<std::string> taken = fixture::DrawnTexts(run.dumps, "whisper_ok_after");
    EXPECT_FALSE(DrawsKeyWindowButtons(taken, kWhisperBoxText)) << "OK with a name closes the box";
    EXPECT_TRUE(DrawsKeyWindowButtons(taken, kWhisperName)) << "the chat window names the whisper target";
}

}  // namespace
