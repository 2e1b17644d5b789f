// The built client, headless on the sample data against the local servers: the windows of the
// default keys show drawn pictures of the sample where a picture it lacked showed a plain square.
// The bag (I): its two equipment-view tabs on the right of its title band (the first chosen),
// beside the title, its side-list button right of its ground and the shadow under the carried
// item; the messenger (F): its friends page's own buttons only, Block beside Room; the status
// window (S) with its side tabs and title button; the options (the menu's Options) with their
// check boxes; the world: the event's entry icon at the top right, the orb and soul panels by
// the character-info panel and the chat line's filter boxes and target button; the auction the
// elder's answer opens, with its tabs, column headings and buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleWhisperArt.h"
#include "support/SampleWindowArt.h"

namespace {

// Where the windows stand on the 1024 x 768 screen: their top-left corners and sizes.
constexpr int kBagX = 120, kBagY = 60, kBagW = fixture::kInvenWindowW + 31, kBagH = fixture::kInvenWindowH;
constexpr int kFriendsX = 287, kFriendsY = 195;
constexpr int kStatusX = 100, kStatusY = 40, kStatusW = fixture::kCharWindowW + 92, kStatusH = fixture::kCharWindowH;
constexpr int kOptionsX = 212, kOptionsY = 125;
constexpr int kAuctionX = 72, kAuctionY = 84, kAuctionW = 880, kAuctionH = 600;
// The entry icon stands against the screen's right edge, under the top of the HUD.
constexpr int kIconAreaX = 1024 - 2 * fixture::kWhisperIconSide, kIconAreaH = 3 * fixture::kWhisperIconSide;

struct PictureArea {
    const char* dump;
    const char* what;
    int x0, y0, x1, y1;
};

const std::vector<PictureArea>& PictureAreas() {
    static const std::vector<PictureArea> areas = {
        {"bag", "the bag", kBagX, kBagY, kBagX + kBagW, kBagY + kBagH},
        {"friends", "the messenger", kFriendsX, kFriendsY, kFriendsX + fixture::kMessengerW, kFriendsY + fixture::kMessengerH},
        {"status", "the status window", kStatusX, kStatusY, kStatusX + kStatusW, kStatusY + kStatusH},
        {"options", "the options", kOptionsX, kOptionsY, kOptionsX + fixture::kOptionsArtW, kOptionsY + fixture::kOptionsArtH},
        {"auction", "the auction", kAuctionX, kAuctionY, kAuctionX + kAuctionW, kAuctionY + kAuctionH},
        {"entered", "the event's entry icon", kIconAreaX, 0, 1024, kIconAreaH},
        // The character-info panel (300 x 60) with the orb panel right of it and the soul panel under it.
        {"entered", "the panels by the character info", 0, 0, 360, 140},
        {"entered", "the chat line", 0, 680, 420, 768},
    };
    return areas;
}

// A region's pixels near a colour, as a share of the region.
double Share(const plat::image::Bitmap& bmp, int x, int y, int w, int h, uint32_t rgb) {
    return static_cast<double>(fixture::CountNearRgb(bmp, x, y, x + w, y + h, rgb)) / (w * h);
}

TEST(SampleWindowPicturesRun, TheHotKeyWindowsShowDrawnPicturesWhereThePlainSquaresWere) {
    std::string script = fixture::InTheWorldScript();
    script += fixture::WindowScript("bag", fixture::HotKeyScript("73 23"), fixture::kSampleBagBand.Mark(), true);
    script += fixture::WindowScript("friends", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), true);
    script += fixture::WindowScript("status", fixture::HotKeyScript("83 31"), fixture::kSampleStatusBand.Mark(), true);
    script += fixture::WindowScript("options", fixture::MenuEntryScript(949, 0), fixture::kSampleOptionsBand.Mark(), true);
    // West to the elder, Space talks; Space again takes her first answer's page and a click her
    // auction answer.
    script += fixture::WindowScript("talk", fixture::WalkWestScript(fixture::BesideTheElder()) + "+500ms hold 32 57\n+100ms release 32 57\n",
                                    fixture::TextMark("Go to the helper"), true);
    script += fixture::WindowScript("auction",
                                    "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 455 338\n"
                                    "+20 click 455 338\n+10 move 1 1\n",
                                    fixture::TextMark("All items"), true);
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewindowpictures", script, &run));
    for (const PictureArea& a : PictureAreas()) {
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(a.dump) + ".png"), bmp)) << a.dump;
        for (const auto& [x, y] : fixture::PlainSquares(bmp, a.x0, a.y0, a.x1, a.y1))
            ADD_FAILURE() << a.what << " shows a plain square at " << x << ", " << y;
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, a.dump)))
            ADD_FAILURE() << a.what << " draws \"" << t << "\"";
    }

    plat::image::Bitmap bag;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "bag.png", bag));
    // The view tabs at (W - 168, 10) and (W - 105, 10): the basic view chosen, the other not.
    const int tabW = fixture::kEquipViewTabW, tabH = fixture::kEquipViewTabH, innerW = tabW - 2, innerH = tabH - 2;
    const int basicX = kBagX + fixture::kInvenWindowW - 168, extraX = kBagX + fixture::kInvenWindowW - 105, tabY = kBagY + 10;
    EXPECT_GT(Share(bag, basicX + 1, tabY + 1, innerW, innerH, 0x4A6A98), 0.6) << "the basic view's tab, chosen";
    EXPECT_GT(Share(bag, extraX + 1, tabY + 1, innerW, innerH, 0x22324A), 0.6) << "the other view's tab";
    // The title stands left of the tabs, in the title's colour, not under them.
    EXPECT_GT(fixture::CountNearRgb(bag, kBagX + 8, kBagY + 4, basicX - 2, kBagY + 22, fixture::kWindowTitleRgb), 20)
        << "the title beside the tabs";
    // The side-list button right of the ground, at (W, H - its height - 10).
    const int sideX = kBagX + fixture::kInvenWindowW, sideY = kBagY + fixture::kInvenWindowH - fixture::kSideListButtonH - 10;
    EXPECT_GT(Share(bag, sideX + 1, sideY + 1, fixture::kSideListButtonW - 2, fixture::kSideListButtonH - 2, 0x2C4060), 0.6)
        << "the side list's button";

    plat::image::Bitmap friends;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "friends.png", friends));
    // The page's bottom row: Remove (162), Room (235) and Block (310), each whole on its ground.
    const struct {
        int x;
        uint32_t rgb;
        const char* name;
    } row[] = {{162, 0x603030, "Remove"}, {235, 0x405070, "Room"}, {310, 0x603030, "Block"}};
    for (const auto& b : row)
        EXPECT_GT(Share(friends, kFriendsX + b.x + 1, kFriendsY + 347, 62, 20, b.rgb), 0.6) << b.name << " stands whole";

    plat::image::Bitmap world;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "entered.png", world));
    const int side = fixture::kWhisperIconSide;
    EXPECT_GT(fixture::CountNearRgb(world, kIconAreaX, 0, 1024, kIconAreaH, fixture::kWhisperBannerRgb), side * side / 3)
        << "the entry icon's badge";
}

}  // namespace
