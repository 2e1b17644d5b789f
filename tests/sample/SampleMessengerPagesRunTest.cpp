// The built client, headless on the sample data against the local servers: the messenger (F)
// with each of its pages opened by its tab, as a player clicks them: once, again through another
// page, and twice more in a row. Every page shows its buttons and tabs as the sample's pictures
// (no plain square), draws no placeholder text, and has each of its controls once: the pictures'
// top edge is half see-through, so a control drawn twice at one place shows it brighter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen, and its tabs' row.
constexpr int kWindowX = 287, kWindowY = 195, kTabY = 28, kTabH = 22;
constexpr uint32_t kChosenTabRgb = 0x4A6A98;

struct PageControl {
    int x, y;  // in the window
    const char* sprite;
};

struct PageTab {
    int x, y, w;  // in the window
};
constexpr PageTab WindowTab(int x) { return {x, kTabY, 60}; }
constexpr PageTab LetterTab(int x) { return {x, 57, 80}; }

struct MessengerRunPage {
    const char* name;
    PageTab tab;
    std::vector<PageControl> controls;
    // A button of the page whose look under the mouse shows the click was taken; none (a null
    // sprite) for a page without one, whose tab's chosen look shows it on a first click.
    PageControl hover;
    // The letter page's three tabs stand on the page as well (the writing and both boxes).
    bool letterTabs = false;
};

// The letter page's own tabs: writing, the received and the sent letters.
const std::vector<PageControl>& LetterTabControls() {
    static const std::vector<PageControl> tabs = {
        {17, 57, "radio_mes_2a.spr"}, {101, 57, "radio_mes_2b.spr"}, {185, 57, "radio_mes_2c.spr"}};
    return tabs;
}
// The writing's buttons, which the Letters tab and the writing tab both show; the second (Clear)
// is the one whose look under the mouse shows the click.
const std::vector<PageControl>& WritingControls() {
    static const std::vector<PageControl> buttons = {{163, 346, "btn_msg_Send.spr"}, {236, 346, "btn_msg_Cancel.spr"}};
    return buttons;
}

const std::vector<MessengerRunPage>& RunPages() {
    static const std::vector<MessengerRunPage> pages = {
        {"friends",
         WindowTab(10),
         {{90, 346, "btn_whisper.spr"},
          {162, 346, "btn_msg_fridel.spr"},
          {235, 346, "btn_msg_fricall_croom.spr"},
          {310, 346, "btn_block_ok.spr"},
          {10, 330, "btn_exchange_flist.spr"},
          {25, 63, "radio_sort_1a.spr"},
          {110, 63, "radio_sort_1b.spr"},
          {230, 63, "radio_sort_1c.spr"},
          {356, 63, "radio_sort_1d.spr"}},
         {90, 346, "btn_whisper.spr"}},
        {"party",
         WindowTab(69),
         {{94, 346, "btn_PartyAdd.spr"},
          {163, 346, "btn_Partycomison.spr"},
          {236, 346, "btn_partyPurge.spr"},
          {305, 346, "btn_PartyAway.spr"}},
         {94, 346, "btn_PartyAdd.spr"}},
        {"letters", WindowTab(128), WritingControls(), WritingControls()[1], true},
        {"blocked", WindowTab(187), {{164, 346, "btn_block_ok.spr"}, {235, 346, "btn_block_cancle.spr"}}, {235, 346, "btn_block_cancle.spr"}},
        {"mentor",
         WindowTab(245),
         {{26, 154, "radio_follower.spr"}, {80, 154, "radio_graduate.spr"}, {126, 346, "btn_FollowerInvite.spr"}},
         {126, 346, "btn_FollowerInvite.spr"}},
        {"rooms",
         WindowTab(305),
         {{411, 58, "btn_RefreshList.spr"},
          {224, 346, "btn_Search.spr"},
          {307, 346, "btn_CreateRoom.spr"},
          {379, 346, "btn_JoinRoom.spr"}},
         {307, 346, "btn_CreateRoom.spr"}},
        // The status tab, shown once the room list has been asked for (the guild grade the
        // sample's player has), whose opening also asked for the couple record: the couple page
        // with both of its buttons (the record's couple is of the third status).
        {"status",
         WindowTab(365),
         {{160, 346, "Btn_Msg_Divorce.spr"}, {241, 346, "btn_CoupleMove.spr"}},
         {160, 346, "Btn_Msg_Divorce.spr"}},
    };
    return pages;
}

// The letter page's own tabs as pages: the writing, the received and the sent letters.
const std::vector<MessengerRunPage>& LetterRunPages() {
    static const std::vector<MessengerRunPage> pages = {
        {"write", LetterTab(17), WritingControls(), WritingControls()[1], true},
        {"received",
         LetterTab(101),
         {{65, 346, "btn_SelectAll.spr"}, {179, 346, "btn_msg_del.spr"}, {293, 346, "btn_msg_answer.spr"}},
         {179, 346, "btn_msg_del.spr"},
         true},
        {"sent", LetterTab(185), {}, {0, 0, nullptr}, true},
    };
    return pages;
}

std::string At(int x, int y) { return std::to_string(kWindowX + x) + " " + std::to_string(kWindowY + y); }

// A point of a button's ground left of its caption, and the ground's colour in a look.
int GroundX(const PageControl& c) { return kWindowX + c.x + 2; }
int GroundY(const PageControl& c) {
    const fixture::MessengerPageLook* l = fixture::FindMessengerPageLook(c.sprite);
    return kWindowY + c.y + (l ? l->h / 2 : 0);
}
uint32_t GroundRgb(const PageControl& c, int look) {
    const fixture::MessengerPageLook* l = fixture::FindMessengerPageLook(c.sprite);
    return l ? fixture::Shade(l->rgb, look == 1 ? 135 : 100) : 0;
}

// The page's tab clicked and the page dumped as NAME once the click is known to be taken: the
// mouse then goes to a button of the page, and its look under the mouse shows only after the
// click (the steps are taken in order). With `again` the page stands already: the button's
// plain look is waited for first, once the mouse has left it for the tab.
std::string ClickTabScript(const MessengerRunPage& page, const std::string& name, bool again) {
    const std::string tab = At(page.tab.x + page.tab.w / 2, page.tab.y + 11);
    std::string s = "+10 move " + tab + "\n";
    if (!page.hover.sprite)
        return s + "+10 click " + tab + "\n" +
               fixture::PixelTrigger(kWindowX + page.tab.x + 3, kWindowY + page.tab.y + 11, kChosenTabRgb) + "dump " + name +
               "\n";
    const std::string button = At(page.hover.x + 8, page.hover.y + 6);
    s += again ? fixture::PixelTrigger(GroundX(page.hover), GroundY(page.hover), GroundRgb(page.hover, 0)) + "click " + tab + "\n"
               : "+10 click " + tab + "\n";
    s += "+10 move " + button + "\n";
    s += fixture::PixelTrigger(GroundX(page.hover), GroundY(page.hover), GroundRgb(page.hover, 1)) + "dump " + name + "\n";
    return s;
}

// What one channel of the top edge shows over a ground channel when drawn `times` times.
double EdgeOver(double ground, int times) {
    const double a = fixture::kMessengerEdgeAlpha / 255.0;
    for (int i = 0; i < times; ++i) ground += a * (255.0 - ground);
    return ground;
}

// The page's controls in the dump: each whole (its picture's ground where it stands) and drawn
// once (its top edge as bright as one edge over the ground just above it, not as two).
void ExpectPageOnce(const plat::image::Bitmap& bmp, const MessengerRunPage& page, const std::string& dump) {
    std::vector<PageControl> controls = page.controls;
    if (page.letterTabs) controls.insert(controls.end(), LetterTabControls().begin(), LetterTabControls().end());
    for (const PageControl& c : controls) {
        const fixture::MessengerPageLook* l = fixture::FindMessengerPageLook(c.sprite);
        ASSERT_NE(l, nullptr) << c.sprite;
        const std::string what = std::string(c.sprite) + " of the " + page.name + " page in " + dump;
        if (!l->tab)
            EXPECT_TRUE(fixture::NearRgb(bmp.At(GroundX(c), GroundY(c)), GroundRgb(c, 0)) ||
                        fixture::NearRgb(bmp.At(GroundX(c), GroundY(c)), GroundRgb(c, 1)))
                << what << " is not drawn where it stands";
        for (int x = kWindowX + c.x + 2; x < kWindowX + c.x + l->w - 2; x += 4) {
            const uint32_t edge = bmp.At(x, kWindowY + c.y), ground = bmp.At(x, kWindowY + c.y - 1);
            int once = 0, twice = 0;
            for (int shift : {0, 8, 16}) {
                const double g = (ground >> shift) & 0xFF, e = (edge >> shift) & 0xFF;
                once += static_cast<int>(std::abs(e - EdgeOver(g, 1)));
                twice += static_cast<int>(std::abs(e - EdgeOver(g, 2)));
            }
            if (twice < once) {
                ADD_FAILURE() << what << " stands twice (its top edge at x " << x << ")";
                break;
            }
            if (once > 3 * 24) {
                ADD_FAILURE() << what << " has no top edge at x " << x;
                break;
            }
        }
    }
}

TEST(SampleMessengerPagesRun, EveryPageShowsItsPicturesOnceHoweverOftenItsTabIsClicked) {
    std::string script = fixture::InTheWorldScript();
    script += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    // Each page once, in the tabs' order; then each with a button of its own again after the
    // next one, and twice more in a row.
    std::vector<std::pair<const MessengerRunPage*, std::string>> dumps;
    const auto visit = [&](const MessengerRunPage& p, const std::string& name, bool again) {
        script += ClickTabScript(p, name, again);
        dumps.emplace_back(&p, name);
    };
    const std::vector<MessengerRunPage>& pages = RunPages();
    for (const MessengerRunPage& p : pages) visit(p, std::string(p.name) + "_1", false);
    const auto again = [&](const std::vector<MessengerRunPage>& within) {
        for (size_t i = 0; i < within.size(); ++i) {
            const MessengerRunPage& p = within[i];
            if (!p.hover.sprite) continue;
            const MessengerRunPage& next = within[(i + 1) % within.size()];
            visit(next, std::string(p.name) + "_via_" + next.name, false);
            visit(p, std::string(p.name) + "_back", false);
            visit(p, std::string(p.name) + "_2", true);
            visit(p, std::string(p.name) + "_3", true);
        }
    };
    again(pages);
    // The letter page's own tabs the same way, from the letter page.
    visit(pages[2], "letters_again", false);
    // The writing stands already, the mouse on its button: its plain look is waited for first.
    for (const MessengerRunPage& p : LetterRunPages()) visit(p, std::string(p.name) + "_1", &p == &LetterRunPages().front());
    again(LetterRunPages());
    script += "+0 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplemessengerpages", script, &run));
    for (const auto& [page, dump] : dumps) {
        plat::image::Bitmap bmp;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (dump + ".png"), bmp)) << dump;
        for (const auto& [x, y] : fixture::PlainSquares(bmp, kWindowX, kWindowY, kWindowX + fixture::kMessengerW,
                                                        kWindowY + fixture::kMessengerH))
            ADD_FAILURE() << "the " << page->name << " page shows a plain square at " << x << ", " << y << " in " << dump;
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << "the " << page->name << " page draws \"" << t << "\" in " << dump;
        ExpectPageOnce(bmp, *page, dump);
    }
}

}  // namespace
