// The built client, headless on the sample data against the local servers: D opens the skill
// window on its first tab, whose rows name the sample character's base skills as the sample's
// skill data holds them; the tabs of the learned lists stand beside the rows, each a click away
// from its list, whose rows show their skills' pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWindowArt.h"

namespace {

// The base skills of the first list the local servers send, in their order, as the sample's skill data names them.
const char* const kSampleSkillWindowNames[] = {"Jump", "Guard stance", "Quick blow", "Heavy blow"};

TEST(SampleSkillWindowRun, TheFirstTabNamesEachBaseSkill) {
    // In the world, once the stage takes the keys and the entry's question and banner are past
    // (a key pressed before is not read), D; the window is read once its last row's name is drawn.
    std::string script = fixture::InTheWorldScript() + fixture::HotKeyScript("68 32");
    script += "drawn \"Heavy blow\" dump skills\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleskills", script, &run));
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "skills");
    const auto has = [&drawn](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
    for (const char* name : kSampleSkillWindowNames) EXPECT_TRUE(has(name)) << "no row names \"" << name << "\"";
    // The rows' levels beside their names: the learned-skill message's level over the skill's
    // highest, 20 (the four rows draw the same text, one line of the dump).
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const std::string& t) { return t.find("1 / 20") != std::string::npos; }))
        << "the rows' levels are not drawn";
    for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << "the skill window draws \"" << t << "\"";
}

// The tabs' places on the screen: the window's corner lies two pixels before its title band.
constexpr int kSkillTabsX = 16, kSkillTabsY[] = {43, 71, 99, 127};
int SkillTabScreenX() { return fixture::kSampleSkillsBand.x0 - 2 + kSkillTabsX; }
int SkillTabScreenY(int tab) { return fixture::kSampleSkillsBand.y0 - 2 + kSkillTabsY[tab]; }
// The sample's tab looks fill their ground with one colour: normal, and chosen.
constexpr uint32_t kSkillTabRgb = 0x2C3C54, kSkillTabChosenRgb = 0x4A6A98;

// How much of a tab's place (inside its frame) shows the colour.
int SkillTabPixels(const plat::image::Bitmap& shot, int tab, uint32_t rgb) {
    const int x = SkillTabScreenX(), y = SkillTabScreenY(tab);
    return fixture::CountNearRgb(shot, x + 2, y + 2, x + fixture::kSkillTabW - 2, y + fixture::kSkillTabH - 2, rgb);
}

std::string SkillTabClick(int tab) {
    const std::string at = std::to_string(SkillTabScreenX() + 6) + " " + std::to_string(SkillTabScreenY(tab) + 6);
    return "+1 move " + at + "\n+2 click " + at + "\n";
}

// The sunken ground of the box the points are written in.
constexpr uint32_t kSkillPointsBoxRgb = 0x0C1018;
// Each row's icon: drawn 3 pixels inside its row of the list at (67, 48), rows 42 apart.
constexpr int kSkillListX = 67, kSkillListY = 48, kSkillRowH = 42, kSkillIconInset = 3;

// The colours inside an icon's edge (a plain square shows one).
size_t SkillIconColours(const plat::image::Bitmap& shot, int row) {
    const int x0 = fixture::kSampleSkillsBand.x0 - 2 + kSkillListX + kSkillIconInset;
    const int y0 = fixture::kSampleSkillsBand.y0 - 2 + kSkillListY + kSkillRowH * row + kSkillIconInset;
    std::set<uint32_t> colours;
    for (int y = y0 + 1; y < y0 + fixture::kSkillIconSide - 1; ++y)
        for (int x = x0 + 1; x < x0 + fixture::kSkillIconSide - 1; ++x) colours.insert(shot.At(x, y) & 0xFFFFFFu);
    return colours.size();
}

// The local servers teach lists 0, 1 and 3: tabs 12001, 12002 and 12004 stand at the first,
// second and fourth places, the third stays empty. The first is chosen on opening; a click on
// another shows its list's skills in the rows, each with its skill's picture (not a plain
// square), and chooses it. The points left are written in the box right of their label.
TEST(SampleSkillWindowRun, EachLearnedListHasATabThatShowsIt) {
    std::string script = fixture::InTheWorldScript() + fixture::HotKeyScript("68 32");
    script += "drawn \"Heavy blow\" dump skills\n" + SkillTabClick(1);
    script += "drawn \"Cleave\" dump job\n" + SkillTabClick(3);
    script += "drawn \"Pierce\" dump line\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleskilltabs", script, &run));
    const int area = (fixture::kSkillTabW - 4) * (fixture::kSkillTabH - 4);
    struct Shot {
        const char* dump;
        int chosen;                          // the chosen tab's place
        // Skill names of the rows; a dump's texts are those of the frame it shows, which may
        // still be the one the click came on, so the list left is looked for only later.
        std::vector<const char*> shown, hidden;
        int iconRows;  // the rows of the list shown, each with its skill's icon
    } shots[] = {
        {"skills", 0, {"Jump", "Heavy blow"}, {"Cleave", "Pierce"}, 4},
        {"job", 1, {"Strike", "Spark", "Cleave", "Ember"}, {}, 4},
        {"line", 3, {"Pierce"}, {}, 1},
        {"last", 3, {"Pierce"}, {"Jump", "Cleave"}, 1},
    };
    for (const Shot& s : shots) {
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(s.dump) + ".png"), shot)) << s.dump;
        for (int tab : {0, 1, 3}) {
            const uint32_t rgb = tab == s.chosen ? kSkillTabChosenRgb : kSkillTabRgb;
            EXPECT_GT(SkillTabPixels(shot, tab, rgb), area / 2) << s.dump << ": tab place " << tab;
        }
        EXPECT_EQ(SkillTabPixels(shot, 2, kSkillTabRgb) + SkillTabPixels(shot, 2, kSkillTabChosenRgb), 0)
            << s.dump << ": a tab of the empty list 2 is drawn";
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, s.dump);
        const auto has = [&drawn](const char* t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); };
        for (const char* name : s.shown) EXPECT_TRUE(has(name)) << s.dump << ": no row names \"" << name << "\"";
        for (const char* name : s.hidden) EXPECT_FALSE(has(name)) << s.dump << ": a row names \"" << name << "\"";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << s.dump << " draws \"" << t << "\"";
        for (int row = 0; row < s.iconRows; ++row)
            EXPECT_GE(SkillIconColours(shot, row), 3u) << s.dump << ": the icon of row " << row << " is a plain square";
    }
    // The points (the sample character's 2) in white on their sunken box.
    plat::image::Bitmap shot;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "skills.png", shot));
    const int bx = fixture::kSampleSkillsBand.x0 - 2 + fixture::kSkillPointsX, by = fixture::kSampleSkillsBand.y0 - 2 + fixture::kSkillPointsY;
    const int bw = fixture::kSkillPointsW, bh = fixture::kSkillPointsH;
    EXPECT_GT(fixture::CountNearRgb(shot, bx + 1, by - 1, bx + bw - 1, by + bh - 1, kSkillPointsBoxRgb), bw * bh / 2)
        << "the points have no box";
    // The small white digit: pixels lighter than the box in every channel.
    int light = 0;
    for (int y = by - 1; y < by + bh - 1; ++y)
        for (int x = bx + 1; x < bx + bw - 1; ++x) {
            const uint32_t c = shot.At(x, y);
            light += ((c >> 16) & 0xFF) > 0x80 && ((c >> 8) & 0xFF) > 0x80 && (c & 0xFF) > 0x80;
        }
    EXPECT_GT(light, 3) << "the points are not written";
}

}  // namespace
