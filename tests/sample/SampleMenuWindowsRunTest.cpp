// The built client, headless on the sample data against the local servers: the windows of the
// menu bar's Me, Social and Book menus that the other runs do not open (the titles, the guild
// window, the emote list and the monster book) each come up on their titled ground, draw no
// placeholder text, and go again with Escape and with their own close button. The emote list
// shows each page's emotes with their pictures, and an emote's word said in the chat shows it
// over the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/MapLight.h"
#include "support/SampleEmotes.h"
#include "support/SampleLocalRun.h"
#include "support/SampleScenery.h"
#include "support/SampleWindowArt.h"

namespace {

struct MenuWindow {
    const char* name;
    int menuX, row;             // the menu bar's button and the entry's row in its submenu
    int left, top, w;           // the window's place on the 1024 x 768 screen
    uint32_t worldRgb;          // what the world shows at the band's mark while the window is not up
    int closeX, closeY;         // its close button
    // The part of the title band left of the title (clear of the monster book's first tab).
    int BandX0() const { return left + 90; }
    int BandX1() const { return left + w / 2 - 40; }
    int BandY0() const { return top + 4; }
    int BandY1() const { return top + 22; }
    int Area() const { return (BandX1() - BandX0()) * (BandY1() - BandY0()); }
};

constexpr uint32_t kMenuWindowsBandRgb = 0x2C4060;

const std::vector<MenuWindow>& MenuWindows() {
    static const std::vector<MenuWindow> windows = {
        {"titles", 811, 4, 340, 159, 345, 0x315584, 663, 181},
        {"guild", 857, 1, 287, 214, 450, 0x315984, 715, 229},
        {"emotes", 857, 3, 296, 120, 330, 0x295584, 604, 135},
        {"monsters", 903, 0, 252, 184, 520, 0x315984, 750, 199},
    };
    return windows;
}

std::string BandTriggerMenuWindowsRun(const MenuWindow& m, uint32_t rgb) {
    return fixture::PixelTrigger((m.BandX0() + m.BandX1()) / 2, (m.BandY0() + m.BandY1()) / 2, rgb);
}

std::string MenuWindowsScript() {
    std::string s = fixture::InTheWorldScript();
    for (const MenuWindow& m : MenuWindows()) {
        const std::string name = m.name, up = BandTriggerMenuWindowsRun(m, kMenuWindowsBandRgb),
                          gone = BandTriggerMenuWindowsRun(m, m.worldRgb);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move 1 1\n+2 dump " + name + "\n";
        s += "+10 hold 27 1\n+100ms release 27 1\n" + gone + "dump " + name + "_escaped\n";
        const std::string at = std::to_string(m.closeX) + " " + std::to_string(m.closeY);
        s += fixture::MenuEntryScript(m.menuX, m.row) + up + "move " + at + "\n+10 click " + at + "\n" + gone + "move 1 1\n";
        s += "+2 dump " + name + "_closed\n";
    }
    // The titles the local field server sent on entry: the wanderer's chosen, its wear button
    // shows; worn, the take-off button shows instead.
    s += fixture::MenuEntryScript(811, 4) + "drawn \"Wanderer\" move 420 237\n+10 click 420 237\n" +
         fixture::PixelTrigger(446, 581, 0x306040) + "move 1 1\n+2 dump titles_chosen\n";
    s += "+10 move 475 587\n+10 click 475 587\n" + fixture::PixelTrigger(520, 581, 0x603030) +
         "move 1 1\n+2 dump titles_worn\n+10 hold 27 1\n+100ms release 27 1\ngone \"Wanderer\" move 1 1\n";
    // The emote list's first and last pages, then the first page's first emote said in the chat.
    s += fixture::MenuEntryScript(857, 3) + "drawn \"smile\" move 1 1\n+10 dump emotes_page1\n";
    s += "+10 move 458 156\n+10 click 458 156\ndrawn \"heart\" move 1 1\n+2 dump emotes_turning\n+2 dump emotes_page4\n";
    s += "+10 hold 27 1\n+100ms release 27 1\ngone \"heart\" move 1 1\n+2 dump emotes_gone\n";
    // Said, it stands over the player (entered at 600, facing west): its face's middle, under the
    // map's light.
    s += fixture::SayScript("smile") + "pixel 452 561 9c7d21 move 1 1\n+2 dump emote_said\n";
    return s + "+10 dump last\n";
}

int BandPixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.BandX0(), m.BandY0(), m.BandX1(), m.BandY1(), kMenuWindowsBandRgb);
}

int TitlePixelsMenuWindowsRun(const plat::image::Bitmap& bmp, const MenuWindow& m) {
    return fixture::CountNearRgb(bmp, m.left, m.top, m.left + m.w, m.top + 24, fixture::kWindowTitleRgb);
}

bool DrawsMenuWindowsRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The emote list's rows (its list at 9, 48 of the window at 296, 120): each emote of the page
// shown is named and drawn, and no other page's emote is.
void ExpectEmotePageMenuWindowsRun(const fixture::SampleLocalRunResult& run, const std::string& dump, size_t page) {
    plat::image::Bitmap shown;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / (dump + ".png"), shown)) << dump;
    const std::vector<std::string> texts = fixture::DrawnTexts(run.dumps, dump);
    const auto& pages = fixture::SampleEmotePages();
    for (size_t p = 0; p < pages.size(); ++p)
        for (const fixture::SampleEmote& e : pages[p]) {
            const int drawn = fixture::CountNearRgb(shown, 305, 168, 617, 464, e.rgb);
            if (p == page) {
                EXPECT_TRUE(DrawsMenuWindowsRun(texts, e.keyword)) << dump << " names " << e.keyword;
                EXPECT_GT(drawn, 150) << dump << " draws " << e.keyword << "'s picture";
            } else {
                EXPECT_FALSE(DrawsMenuWindowsRun(texts, e.keyword)) << dump << " names " << e.keyword << " of page " << p + 1;
            }
        }
    for (const std::string& t : fixture::PlaceholderTexts(texts)) ADD_FAILURE() << dump << " draws \"" << t << "\"";
}

TEST(SampleMenuWindowsRun, EachWindowOfTheMenusOpensTitledAndClosesBothWays) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemenuwindows", MenuWindowsScript(), &run));
    for (const MenuWindow& m : MenuWindows()) {
        const std::string name = m.name;
        plat::image::Bitmap open, escaped, closed;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), open)) << name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_escaped.png"), escaped)) << name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + "_closed.png"), closed)) << name;
        EXPECT_GT(BandPixelsMenuWindowsRun(open, m), m.Area() * 3 / 4) << name << " opens on its ground";
        EXPECT_GT(TitlePixelsMenuWindowsRun(open, m), 20) << name << "'s title is in its band";
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
        EXPECT_LT(BandPixelsMenuWindowsRun(escaped, m), m.Area() / 4) << name << " closes with Escape";
        EXPECT_EQ(TitlePixelsMenuWindowsRun(escaped, m), 0) << name << " closes with Escape";
        EXPECT_LT(BandPixelsMenuWindowsRun(closed, m), m.Area() / 4) << name << " closes with its close button";
        EXPECT_EQ(TitlePixelsMenuWindowsRun(closed, m), 0) << name << " closes with its close button";
    }
    // The titles: those the local field server sent, the held ones in their colour; the
    // wanderer's chosen shows its count and its wear button, which the server answers.
    const std::vector<std::string> titles = fixture::DrawnTexts(run.dumps, "titles");
    for (const char* t : {"Newcomer", "Wanderer", "Monster Hunter", "Hero"})
        EXPECT_TRUE(DrawsMenuWindowsRun(titles, t)) << "the titles list " << t;
    EXPECT_FALSE(DrawsMenuWindowsRun(titles, "Unlisted"));
    EXPECT_TRUE(DrawsMenuWindowsRun(fixture::DrawnTexts(run.dumps, "titles_chosen"), "1 / 1")) << "the wanderer's count";
    EXPECT_NE(run.served.find("title 2 worn"), std::string::npos) << run.served;
    ExpectEmotePageMenuWindowsRun(run, "emotes_page1", 0);
    ExpectEmotePageMenuWindowsRun(run, "emotes_page4", 3);
    // The first emote said in the chat: its picture over the player, under the map's light (the
    // NPCs' figures show it), where it was not before.
    // (It pops in: the dump may catch it still growing.)
    plat::image::Bitmap before, said;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "emotes_gone.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "emote_said.png", said));
    const int light = fixture::MapLightOf(before, {fixture::kSampleTildaDressRgb, fixture::kSampleElderRobeRgb,
                                                   fixture::kSamplePedlarCoatRgb, fixture::kSamplePedlarPackRgb});
    const uint32_t smile = fixture::SampleEmotePages()[0][0].rgb;
    EXPECT_LT(fixture::LitSpotOf(before, smile, light, 400, 500, 620, 640).pixels, 20) << "no emote before";
    EXPECT_GT(fixture::LitSpotOf(said, smile, light, 400, 500, 620, 640).pixels, 100) << "the emote over the player";
}

}  // namespace
