// The built client, headless on the sample data against the local servers: the elder's
// appearance window changes what the player's figure shows in the world. Her eyes, tried on the
// window's preview and paid with the bag's one look coupon, show on the player's face (the eyes
// are drawn before the dress, so the dress leaves the face clear); her skin change gives the
// figure its new skin on the head and the arms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalRun.h"
#include "support/SampleSelectLooks.h"
#include "support/MapLight.h"
#include "support/SampleWorld.h"

namespace {

constexpr char kTalkCaptionLooksRun[] = "Go to the helper";
constexpr char kWindowLooksRun[] = "Try a look on first.";
constexpr char kChangedLooksRun[] = "Your look changed.";
// Her talk's answer that opens the window; the window's eye and skin radios, its first cell and
// its change button; the first button of a question box and the one of a notice (1024 x 768).
constexpr char kLooksAnswerLooksRun[] = "467 382";
constexpr char kEyeRadioLooksRun[] = "536 177";
constexpr char kSkinRadioLooksRun[] = "658 177";
constexpr char kFirstCellLooksRun[] = "525 210";
constexpr char kChangeLooksRun[] = "567 501";
constexpr char kBoxYesLooksRun[] = "519 402";
constexpr char kBoxOkLooksRun[] = "561 402";
// The eyes the player enters the world with (the first eyes of the first body, blue), the eyes
// and the skin the window offers first, and the skin of the figure he enters in.
constexpr uint32_t kWornEyesLooksRun = 0x3060C0, kSkinLooksRun = 0xF0C8A0;
constexpr int32_t kAmberEyesLooksRun = 9110002, kFairSkinLooksRun = 9000002;

// The player's figure where he stands by the elder: its head, and the whole figure.
struct BoxLooksRun {
    int x0, y0, x1, y1;
};
constexpr int kGroundLooksRun = fixture::kSampleFieldGroundScreenY;
constexpr BoxLooksRun kHeadLooksRun{440, kGroundLooksRun - 55, 490, kGroundLooksRun - 28},
    kFigureLooksRun{440, kGroundLooksRun - 55, 490, kGroundLooksRun};
// The figure below the gift icon that floats over his head while gifts wait for him (its lowest
// row is 43 above the ground wherever he stands, as it follows him). Over the head it hides a part of his face
// and of the elder's behind him that depends on where the walk stopped; below it, his face and
// arms are in the open, and the elder's face stands higher.
constexpr BoxLooksRun kBelowTheGiftLooksRun{440, kGroundLooksRun - 42, 490, kGroundLooksRun};
// The window's preview figure, drawn in its own colours.
constexpr BoxLooksRun kPreviewLooksRun{380, 370, 460, 450};

std::string ClickLooksRun(const std::string& at) { return "+10 move " + at + "\n+10 click " + at + "\n"; }

// West to the elder, her talk with Space, her looks answer; the window is up.
std::string ToTheWindowLooksRun() {
    return fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder()) +
           "+10 hold 32 57\n+100ms release 32 57\ndrawn \"" + kTalkCaptionLooksRun + "\" move " + kLooksAnswerLooksRun +
           "\n+10 click " + kLooksAnswerLooksRun + "\ndrawn \"" + kWindowLooksRun + "\" move 1 1\n+2 dump open\n";
}

// The look of the list's first cell under the pressed radio, named once it is picked, asked and
// agreed to; the notice put away, then the window with Escape.
std::string BuyFirstLooksRun(const char* radio, const std::string& name) {
    return ClickLooksRun(radio) + ClickLooksRun(kFirstCellLooksRun) + "drawn \"" + name + "\" move 1 1\n+2 dump tried\n" +
           ClickLooksRun(kChangeLooksRun) + "drawn \"Change to this look?\" move 1 1\n" + ClickLooksRun(kBoxYesLooksRun) +
           "drawn \"" + kChangedLooksRun + "\" move 1 1\n+2 dump changed\n" + ClickLooksRun(kBoxOkLooksRun) + "gone \"" +
           kChangedLooksRun + "\" move 1 1\n+10 hold 27 1\n+100ms release 27 1\ngone \"" + kWindowLooksRun +
           "\" move 1 1\n+2 dump after\n+10 dump last\n";
}

// The pixels of a colour in a box of a dump, as the map's light shows it.
int CountLooksRun(const plat::image::Bitmap& bmp, int light, const BoxLooksRun& b, uint32_t rgb) {
    return fixture::LitSpotOf(bmp, rgb, light, b.x0, b.y0, b.x1, b.y1).pixels;
}

// The map's light over the player's figure: the middle of the lights under which both his skin
// and his eyes show there best (the colours' steps of quantisation make a span of lights show
// them alike; the window's preview figure is drawn in their own colours, unlit).
int LightLooksRun(const plat::image::Bitmap& bmp) {
    int first = 100, last = 100, most = -1;
    for (int light = 30; light <= 100; light += 2) {
        const int n = std::min(CountLooksRun(bmp, light, kFigureLooksRun, kSkinLooksRun),
                               CountLooksRun(bmp, light, kFigureLooksRun, kWornEyesLooksRun));
        if (n > most) most = n, first = last = light;
        else if (n == most && last == light - 2) last = light;
    }
    return (first + last) / 2;
}

void NoPlaceholdersLooksRun(const fixture::SampleLocalRunResult& run) {
    for (const char* name : {"open", "tried", "changed", "after"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
}

// Her eye change: the blue eyes on the player's face before, the amber ones after, where the
// face shows between the hair and the dress.
TEST(SampleLooksRun, TheEyeChangeShowsOnThePlayersFace) {
    const fixture::SampleItemIcon* amber = fixture::FindSampleItemIcon(kAmberEyesLooksRun);
    ASSERT_NE(amber, nullptr);
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers(
        "vdsamplelookseyes", ToTheWindowLooksRun() + BuyFirstLooksRun(kEyeRadioLooksRun, "Amber eyes"), &run));
    EXPECT_NE(run.served.find("look change: look 9110002 worn, 1 coupon(s) spent"), std::string::npos) << run.served;
    NoPlaceholdersLooksRun(run);
    plat::image::Bitmap before, after;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "open.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "after.png", after));
    const int light = LightLooksRun(before);
    // Two eyes of two by two pixels each (most of them, whatever passes over the face).
    const int blueBefore = CountLooksRun(before, light, kHeadLooksRun, kWornEyesLooksRun);
    EXPECT_GE(blueBefore, 6) << "his own eyes";
    EXPECT_EQ(CountLooksRun(before, light, kHeadLooksRun, amber->rgb), 0);
    EXPECT_GE(CountLooksRun(after, light, kHeadLooksRun, amber->rgb), 6) << "the new eyes";
    EXPECT_LE(CountLooksRun(after, light, kHeadLooksRun, kWornEyesLooksRun), blueBefore - 6) << "his old eyes are gone";
    // Picked in the grid, before they are bought, they are tried on the window's preview.
    plat::image::Bitmap tried;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "tried.png", tried));
    EXPECT_EQ(CountLooksRun(before, 100, kPreviewLooksRun, amber->rgb), 0);
    EXPECT_GE(CountLooksRun(tried, 100, kPreviewLooksRun, amber->rgb), 6) << "tried on the preview";
}

// Her skin change: the figure's head in the sample skin before; after it, the head and the arms
// beside the dress in the fair skin.
TEST(SampleLooksRun, TheSkinChangeShowsOnThePlayersHeadAndArms) {
    const fixture::SampleItemIcon* fair = fixture::FindSampleItemIcon(kFairSkinLooksRun);
    ASSERT_NE(fair, nullptr);
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers(
        "vdsamplelooksskin", ToTheWindowLooksRun() + BuyFirstLooksRun(kSkinRadioLooksRun, "Fair skin"), &run));
    EXPECT_NE(run.served.find("look change: look 9000002 worn, 1 coupon(s) spent"), std::string::npos) << run.served;
    NoPlaceholdersLooksRun(run);
    plat::image::Bitmap before, after;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "open.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "after.png", after));
    const int light = LightLooksRun(before);
    // Below the gift: the rows of his face down to his chin, a dozen pixels wide but his eyes,
    // and his arms, two by sixteen each, beside the dress.
    const int skinBefore = CountLooksRun(before, light, kBelowTheGiftLooksRun, kSkinLooksRun);
    EXPECT_GE(skinBefore, 40) << "his own skin";
    EXPECT_EQ(CountLooksRun(before, light, kFigureLooksRun, fair->rgb), 0);
    EXPECT_GE(CountLooksRun(after, light, kBelowTheGiftLooksRun, fair->rgb), 100) << "the new skin, arms and all";
    EXPECT_LE(CountLooksRun(after, light, kBelowTheGiftLooksRun, kSkinLooksRun), skinBefore - 40) << "his old skin is gone";
}

// The window opens with the player's preview in his own hair and eyes, those his equipment
// holds, before anything is tried; its reset keeps them.
TEST(SampleLooksRun, ThePreviewOpensInThePlayersHairAndEyes) {
    const std::string s = ToTheWindowLooksRun() + "+10 hold 27 1\n+100ms release 27 1\ngone \"" + kWindowLooksRun +
                          "\" move 1 1\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplelookspreview", s, &run));
    plat::image::Bitmap open;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "open.png", open));
    const struct {
        const char* what;
        uint32_t rgb;
        int least;
    } looks[] = {{"eyes", kWornEyesLooksRun, 6}, {"hair", fixture::SampleHairColour(0).rgb, 12}};
    for (const auto& l : looks)
        EXPECT_GE(CountLooksRun(open, 100, kPreviewLooksRun, l.rgb), l.least) << "the preview opens without his " << l.what;
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "open")))
        ADD_FAILURE() << "open draws \"" << t << "\"";
}

}  // namespace
