// The built client, headless on the sample data against the local servers, walked as a newcomer
// walks the README's road: the world, every window of the hot keys and the menu bar, the elder's
// talk and her auction house, and the death with its revival menu. What each screen drew is read
// back from the texts the drawing code was handed: none may be the string table's "NonData" for
// a missing id or the sample's numbered "Text N" filler, and none a piece of a sample text broken
// inside a word.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleHotKeyWindowArt.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMenuWindowArt.h"
#include "support/SampleWindowArt.h"

namespace {

struct DrawnTextsScreen {
    const char* name;
    std::string open;  // the script's steps that bring it up
    bool closes;       // Escape closes it again (checked by its "_closed" dump)
    const fixture::SampleWindowBand* band = nullptr;  // where its title band shows it, when it has one
};

// What each screen without a title band of the shared ones shows while it is up: a text of its
// own, a pixel of its own title band (the titles, the guild window, the emote list, the monster
// book), or else a pixel of its pictures (the sample draws their controls as outlined boxes)
// where the world shows another colour. The key settings darken the whole screen. The world map's entry opens
// nothing while no guide book is open: its submenu's place shows the world again once the
// click is taken, and its Escape finds nothing to close.
// The emote list stands where the client builds it, right of the quick emote window's width
// from x 280: a mark in its title band left of its title.
const fixture::WindowMark kEmoteListMarkSampleDrawnTexts = {fixture::kEmoteListBuiltLeft + 107, fixture::kEmoteListBuiltTop + 11,
                                                            0x2C4060, 0x426184, {}};

const std::map<std::string, fixture::WindowMark>& OwnMarksSampleDrawnTexts() {
    static const std::map<std::string, fixture::WindowMark> marks = {
        {"menu_titles", {451, 156, 0x2C4060, 0x4A698C, {}}},
        {"menu_guilds", {424, 206, 0x2C4060, 0x4A698C, {}}},
        {"menu_own_shop", fixture::TextMark("You cannot sell here.")},
        {"menu_emotes", kEmoteListMarkSampleDrawnTexts},
        {"menu_mini_games", fixture::TextMark("Five in a row")},
        {"menu_monsters", {401, 197, 0x2C4060, 0x4A698C, {}}},
        {"menu_album", fixture::TextMark("40:00")},
        {"menu_help", fixture::TextMark("This is not available yet")},
        {"menu_world_map", {890, 560, 0x6B8294, 0x6B8294, {}}},
        {"menu_keys", {150, 300, 0x182431, 0x526D8C, {}}},
        {"talk", fixture::TextMark("Go to the helper")},
        {"talk_auction", fixture::TextMark("All items")},
        {"revival", fixture::TextMark("Revive in the town")},
        // The default keys' other windows: the same marks as their menu entries', the exit key's
        // and the whisper key's boxes, and the mount key's refusal line.
        {"key_guild", {424, 206, 0x2C4060, 0x4A698C, {}}},
        {"key_emotes", kEmoteListMarkSampleDrawnTexts},
        {"key_album", fixture::TextMark("40:00")},
        {"key_own_shop", fixture::TextMark("You cannot sell here.")},
        {"key_exit", fixture::TextMark("This is not available yet")},
        {"key_whisper", fixture::TextMark("Whisper to whom?")},
        {"key_mount", fixture::TextMark("You have no mount.")},
    };
    return marks;
}

// Escape on the key settings asks first; the question's first button closes them.
constexpr char kKeysQuestionSampleDrawnTexts[] = "Save the key settings?";

using fixture::HotKeyScript;
using fixture::MenuEntryScript;

const std::vector<DrawnTextsScreen>& DrawnTextsScreens() {
    static const std::vector<DrawnTextsScreen> screens = [] {
        std::vector<DrawnTextsScreen> s = {
            {"status", HotKeyScript("83 31"), true, &fixture::kSampleStatusBand},
            {"skills", HotKeyScript("68 32"), true, &fixture::kSampleSkillsBand},
            {"bag", HotKeyScript("73 23"), true, &fixture::kSampleBagBand},
            {"quests", HotKeyScript("81 16"), true, &fixture::kSampleQuestsBand},
            // F the messenger, G the guild window, E the emote list, / the card album, H the own
            // shop, F1 the exit key, ' the whisper name's box, Shift the mount key.
            {"key_friends", HotKeyScript("70 33"), true, &fixture::kSampleFriendsBand},
            {"key_guild", HotKeyScript("71 34"), true},
            {"key_emotes", HotKeyScript("69 18"), true},
            {"key_album", HotKeyScript("191 53"), true},
            {"key_own_shop", HotKeyScript("72 35"), true},
            {"key_exit", HotKeyScript("112 59"), true},
            {"key_whisper", HotKeyScript("222 40"), true},
            {"key_mount", HotKeyScript("16 42"), false},
        };
        const fixture::SampleWindowBand* bands[4][5] = {
            {&fixture::kSampleStatusBand, &fixture::kSampleBagBand, &fixture::kSampleSkillsBand, &fixture::kSampleQuestsBand, nullptr},
            {&fixture::kSampleFriendsBand, nullptr, nullptr, nullptr, nullptr},
            {nullptr, nullptr, nullptr, nullptr, nullptr},
            {&fixture::kSampleOptionsBand, nullptr, nullptr, nullptr, nullptr}};
        const char* menus[4][5] = {{"menu_status", "menu_bag", "menu_skills", "menu_quests", "menu_titles"},
                                   {"menu_friends", "menu_guilds", "menu_own_shop", "menu_emotes", "menu_mini_games"},
                                   {"menu_monsters", "menu_album", "menu_help", "menu_world_map", nullptr},
                                   {"menu_options", "menu_keys", nullptr, nullptr, nullptr}};
        for (int m = 0; m < 4; ++m)
            for (int row = 0; row < 5 && menus[m][row]; ++row)
                s.push_back({menus[m][row], MenuEntryScript(811 + 46 * m, row), true, bands[m][row]});
        // West to the elder, Space talks; Space again takes her first answer's page and a click
        // her auction answer.
        s.push_back({"talk", fixture::WalkWestScript(fixture::BesideTheElder()) + "+500ms hold 32 57\n+100ms release 32 57\n", true});
        s.push_back({"talk_auction",
                     "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 455 338\n+20 click 455 338\n"
                     "+10 move 1 1\n",
                     true});
        // "die" said in the chat: the player lies down and the revival menu offers its ways back.
        s.push_back({"revival", fixture::SayScript("die"), false});
        return s;
    }();
    return screens;
}

std::string ScriptSampleDrawnTexts() {
    std::string s = fixture::InTheWorldScript();
    for (const DrawnTextsScreen& w : DrawnTextsScreens()) {
        const std::string name = w.name;
        const fixture::WindowMark mark = w.band ? w.band->Mark() : OwnMarksSampleDrawnTexts().at(name);
        if (name != "menu_keys") {
            s += fixture::WindowScript(name, w.open, mark, w.closes);
            continue;
        }
        s += fixture::WindowScript(name, w.open, mark, false) + "+10 hold 27 1\n+100ms release 27 1\ndrawn \"" +
             kKeysQuestionSampleDrawnTexts + "\" move 519 736\n+10 click 519 736\n" +
             fixture::PixelTrigger(mark.x, mark.y, mark.closedRgb) + "dump menu_keys_closed\n";
    }
    s += "+10 dump last\n";
    return s;
}

TEST(SampleDrawnTexts, NoScreenOfTheRoadShowsAMissingText) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampletexts", ScriptSampleDrawnTexts(), &run));
    std::vector<std::string> dumps = {"world", "entered"};
    for (const DrawnTextsScreen& w : DrawnTextsScreens()) {
        dumps.push_back(w.name);
        if (w.closes) dumps.push_back(std::string(w.name) + "_closed");
    }
    const std::vector<std::string> world = fixture::DrawnTexts(run.dumps, "world");
    EXPECT_GT(world.size(), 3u) << "the world screen's texts are read back";
    // Nor may a text of the sample be broken inside a word where the client breaks it at its
    // place's width.
    const std::vector<std::string> whole = fixture::SampleWholeTexts();
    for (const std::string& name : dumps) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << name << " draws \"" << t << "\"";
        for (const std::string& t : fixture::WordsBrokenAcrossLines(drawn, whole)) ADD_FAILURE() << name << " breaks " << t;
    }
    // The messenger the friend key opens (at 287, 195) names its chosen page in its first tab,
    // where the world showed sky; the minimap (at 794, 0) captions its three tabs.
    plat::image::Bitmap entered, friends;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", entered));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "key_friends.png", friends));
    const int tabX = 287 + 10, tabY = 195 + 28;
    EXPECT_EQ(fixture::CountNearRgb(entered, tabX, tabY, tabX + fixture::kMessengerTabW, tabY + 22, fixture::kWindowTitleRgb), 0);
    EXPECT_GT(fixture::CountNearRgb(friends, tabX, tabY, tabX + fixture::kMessengerTabW, tabY + 22, fixture::kWindowTitleRgb), 20)
        << "the messenger's first tab names its page";
    for (int x : {794 + 62, 794 + 100, 794 + 137})
        EXPECT_GT(fixture::CountNearRgb(entered, x + 2, 138 + 2, x + fixture::kMinimapTabW - 2, 138 + fixture::kMinimapTabH - 2, 0xFFFFFF), 10)
            << "the minimap's tab at " << x << " has its caption";
}

}  // namespace
