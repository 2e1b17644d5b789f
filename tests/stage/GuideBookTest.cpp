// The guide book: its tabs and entries as built from its sprite, the page popup its upkeep opens
// through the browser host, its drawing read back from the back buffer and its left release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "platform/WebHost.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The centre is (512, 384). The book's places are checked as offsets from it, so tab 0 at kCx -
// 239, kCy - 232 is screen point (273, 152).
constexpr int kW = 1024, kH = 768, kCx = kW / 2, kCy = kH / 2;
constexpr uint16_t kBlack = 0;
// The highest frame an entry uses is 155, the second picture of the entry whose first is 154, so
// 156 frames cover the whole book.
constexpr int kFrames = 156;
// Entry frame 22 is 50 x 20; the pictures of tab 2's entries (36-57) are 30 x 10, so their hit
// boxes show whether frame 22's size was taken.
constexpr int kEntryW = 50, kEntryH = 20;

// Each channel is a five-bit value shifted to the top of its byte, so the 565 conversion loses
// nothing. Frame 22 gives red 154 & 31 = 26, green 71 & 31 = 7, blue 22, that is 0xD038B0. The
// colour depends on k modulo 32, so frames 32 apart look alike and a pixel check cannot tell them
// apart. No frame is black: red and blue are both zero only when k is a multiple of 32, and green
// is then 5. A black pixel therefore means that nothing was drawn there.
uint32_t FrameRgb(int k) { return static_cast<uint32_t>(((k * 7) & 31) << 19 | ((k * 3 + 5) & 31) << 11 | (k & 31) << 3); }
uint16_t FramePx(int k) { return fixture::Rgb565(FrameRgb(k)); }
// Full red with blue steps 0, 8 and 16. Guide frames reach full red only at k modulo 32 = 9, where
// blue is 9, so a key button pixel cannot be mistaken for a guide frame.
uint32_t KeyRgb(int k) { return 0xF80000u | static_cast<uint32_t>(k * 8) << 3; }

// Each frame is one solid colour, so a single pixel shows which frame was drawn. Frames keep the
// entry size unless a line below replaces it.
std::vector<fixture::SolidFrame> GuideFrames() {
    std::vector<fixture::SolidFrame> f;
    for (int k = 0; k < kFrames; ++k) {
        fixture::SolidFrame s{kEntryW, kEntryH, FrameRgb(k)};
        // The background is kept small on purpose: tabs, entries and buttons lie outside it, so a
        // picture missing there reads as black and not as background.
        if (k == 0) s.w = s.h = 100;                      // the background
        if (k == 1 || k == 2) s.w = s.h = 20;             // content pictures
        // Two frames for each of the eight tabs: tab t has 3 + 2t and 4 + 2t, which ends at 18 for
        // tab 7.
        if (k >= 3 && k <= 18) s.w = 40, s.h = 16;        // tabs
        // Resting, hovered and pressed, in that order.
        if (k >= 19 && k <= 21) s.w = s.h = 12;           // the close button
        if (k >= 36 && k <= 57) s.w = 30, s.h = 10;       // tab 2's entry pictures
        f.push_back(s);
    }
    return f;
}

// The right and bottom edges are exclusive: a box from 166 to 216 is 50 wide and its last pixel is
// 215.
int RectW(const RECT& r) { return r.right - r.left; }
int RectH(const RECT& r) { return r.bottom - r.top; }

class GuideBook : public ::testing::Test {
protected:
    // A failed ASSERT here ends the set-up and the test body is skipped. The clear to black
    // matters because several tests read kBlack as "not drawn".
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        display.Device().Clear(0, 1.0f);
        // The file has to be in the working directory before Book() runs, since BuildPages takes
        // both the sprite and the size of the entry hit boxes from it.
        cwd.Dir().Write("help_Encyclopedia.spr", fixture::SolidSpriteFile(GuideFrames()));
        keySprite = fixture::MakeSolidSprite({{24, 12, KeyRgb(0)}, {24, 12, KeyRgb(1)}, {24, 12, KeyRgb(2)}});
        ASSERT_TRUE(keySprite);
        plat::win::ResetForTest();
        plat::win::UseHeadless();
        plat::web::SetHeadlessHostForTest(true);
        plat::web::SetDialogBoxMode(false);
        // With this flag off, Draw paints nothing, Create makes no window and MoveTo leaves the
        // popup where it is, so the tests start with it on and clear it where that is the point.
        g_MyStage.m_bGuideOpen = true;
        g_MyStage.m_bModalUi = 0;
        g_MyStage.m_bLButtonHeld = 0;
        g_bOnTheme77 = false;
        g_nMouseX = g_nMouseY = 0;
    }
    void TearDown() override {
        // The stage's pointer is already null when the close button or the toggle has deleted the
        // book, or when a test made none; deleting null does nothing.
        delete g_MyStage.m_pGuideBook;
        g_MyStage.m_pGuideBook = nullptr;
        g_MyStage.m_bGuideOpen = false;
        g_MyStage.m_bModalUi = 0;
        g_MyStage.m_bLButtonHeld = 0;
        // The global points into keySprite, which is destroyed with the fixture, so it must not
        // outlive the test.
        g_pSprKeyConfigButton = nullptr;
        g_bOnTheme77 = false;
        g_nMouseX = g_nMouseY = 0;
        plat::web::SetHeadlessHostForTest(false);
        plat::web::SetDialogBoxMode(false);
        plat::win::ResetForTest();
    }
    // A built book, owned by the stage as its opener leaves it.
    CEncyclopedia& Book() {
        // The book must come from new, because the close button deletes it through the stage. Call
        // this once in a test: a second call would overwrite the pointer and leak the first book.
        g_MyStage.m_pGuideBook = new CEncyclopedia();
        g_MyStage.m_pGuideBook->BuildPages();
        return *g_MyStage.m_pGuideBook;
    }
    uint16_t Px(int x, int y) {
        uint16_t v = 0;
        // ASSERT cannot be used in a function that returns a value, so an off-screen read records
        // a failure and returns 0.
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    // The click point is passed in the call, whereas hover and press in Draw follow g_nMouseX,
    // g_nMouseY and m_bLButtonHeld. A release therefore needs no mouse set-up.
    static void Release(CEncyclopedia& book, int x, int y) { book.OnLButtonUp(0, 0x0202, 0, 0, x, y); }
    // Each entry's hit box centre.
    static int EntryY(int i) { return kCy - 191 + 30 * i; }

    // Members are destroyed in reverse order, so the sprite and the working directory go before
    // the display.
    fixture::TestDisplay display{kW, kH};
    fixture::ScopedCwd cwd{"guidebook"};
    std::unique_ptr<jSprite> keySprite;
};

TEST_F(GuideBook, BuildingMakesEightTabsWithTheCoverFirst) {
    // A local book is enough here, as nothing in this test deletes it through the stage.
    CEncyclopedia book;
    EXPECT_EQ(book.m_nSelectedTab, -1);
    EXPECT_EQ(book.m_nSelectedEntry, -1);
    EXPECT_EQ(book.m_nWindowState, 0);
    EXPECT_EQ(book.m_hWnd, 0u);
    for (char c : book.m_szPageAddress) ASSERT_EQ(c, 0);
    book.BuildPages();
    EXPECT_EQ(book.m_nSelectedTab, 0);
    EXPECT_EQ(book.m_nSelectedEntry, 0);
    ASSERT_NE(book.m_pSprite, nullptr);
    const size_t counts[8] = {1, 7, 11, 11, 12, 5, 12, 8};
    ASSERT_EQ(book.m_Tabs.size(), 8u);
    for (int t = 0; t < 8; ++t) {
        ASSERT_EQ(book.m_Tabs.count(t), 1u) << t;
        const EncyclopediaTab& tab = book.m_Tabs.at(t);
        EXPECT_EQ(tab.entries.size(), counts[t]) << t;
        EXPECT_EQ(tab.nFrame, 3 + 2 * t);
        EXPECT_EQ(tab.nHoverFrame, 4 + 2 * t);
        // Tabs are 72 apart and their boxes 40 wide, centred on x, which leaves gaps of 32 where a
        // click hits no tab.
        EXPECT_EQ(tab.x, kCx - 239 + 72 * t);
        EXPECT_EQ(tab.y, kCy - 232);
        EXPECT_EQ(tab.rcHit.left, tab.x - 20);
        EXPECT_EQ(tab.rcHit.top, kCy - 232 - 8);
        EXPECT_EQ(RectW(tab.rcHit), 40);
        EXPECT_EQ(RectH(tab.rcHit), 16);
    }
    const EncyclopediaEntry& cover = book.m_Tabs.at(0).entries[0];
    EXPECT_EQ(cover.nKind, 1);
    EXPECT_TRUE(cover.szPage.empty());
    // Frame -1 means no picture. The cover still gets a hit box of the common entry size.
    EXPECT_EQ(cover.nFrame, -1);
    EXPECT_EQ(cover.nHoverFrame, -1);
    EXPECT_EQ(cover.rcHit.left, kCx - 321 - kEntryW / 2);
    EXPECT_EQ(cover.rcHit.top, kCy - 191 - kEntryH / 2);
}

TEST_F(GuideBook, EntriesCarryTheirFramesPlacesAndPageAddresses) {
    CEncyclopedia& book = Book();
    // Addresses are compared character for character, including the menu names of tab 1 that begin
    // with "%20" or with a plain space.
    const std::string head = "https://" + g_strGuideSiteHost + "/new_guide/default.zorni?ref_type=game&mainMenu=";
    struct Case {
        int tab, entry, frame;
        const char* menu;
        const char* sub;
    } cases[] = {
        {1, 0, 22, "%20beginner", "interface"}, {1, 1, 24, " beginner", "control"},
        {1, 3, 28, " beginner", "conversation"}, {1, 4, 30, "%20beginner", "information"},
        {1, 6, 34, "%20beginner", "market"},    {2, 10, 56, "knowledge", "kangryung"},
        {3, 9, 76, "escape", "wayfinding"},      {3, 10, 144, "escape", "transport"},
        {4, 11, 146, "knowhow", "fight"},        {5, 3, 106, "newstart", "taehwa"},
        {5, 4, 150, "newstart", "hwakyung"},     {6, 4, 116, "strongest", "warfaction"},
        {6, 5, 120, "strongest", "union"},       {6, 10, 152, "strongest", "daehwa"},
        {6, 11, 154, "strongest", "goblin"},     {7, 6, 142, "enjoy", "yangac"},
        {7, 7, 148, "enjoy", "daemamul"},
    };
    // The rows include the places where frame numbers stop rising by two: in tab 3, entry 9 has
    // frame 76 but entry 10 has 144, and in tab 5, entry 3 has 106 but entry 4 has 150.
    for (const Case& c : cases) {
        const EncyclopediaEntry& e = book.m_Tabs.at(c.tab).entries.at(static_cast<size_t>(c.entry));
        EXPECT_EQ(e.nKind, -1);
        EXPECT_EQ(e.nFrame, c.frame) << c.sub;
        EXPECT_EQ(e.nHoverFrame, c.frame + 1) << c.sub;
        EXPECT_EQ(e.x, kCx - 322);
        EXPECT_EQ(e.y, EntryY(c.entry));
        EXPECT_EQ(e.szPage, head + c.menu + "&subMenu=" + c.sub);
    }
}

TEST_F(GuideBook, EveryEntryHitBoxHasTheSizeOfFrame22) {
    CEncyclopedia& book = Book();
    for (const auto& [key, tab] : book.m_Tabs)
        for (size_t i = 0; i < tab.entries.size(); ++i) {
            const RECT& r = tab.entries[i].rcHit;
            EXPECT_EQ(RectW(r), kEntryW) << key << "/" << i;
            EXPECT_EQ(RectH(r), kEntryH) << key << "/" << i;
            // Boxes are centred on kCx - 321, one pixel to the right of the x at which the entry
            // is placed. Entry 0's box starts at (512 - 321 - 25, 193 - 10) = (166, 183).
            EXPECT_EQ(r.left, kCx - 321 - kEntryW / 2);
            EXPECT_EQ(r.top, EntryY(static_cast<int>(i)) - kEntryH / 2);
        }
}

TEST_F(GuideBook, BuildingTwiceGivesTheSameTabs) {
    CEncyclopedia& book = Book();
    // Moved off the defaults so that the reset to 0, 0 by the second build can be seen.
    book.m_nSelectedTab = 4, book.m_nSelectedEntry = 7;
    std::vector<std::string> first;
    for (const auto& [key, tab] : book.m_Tabs)
        for (const EncyclopediaEntry& e : tab.entries) first.push_back(std::to_string(key) + e.szPage);
    book.BuildPages();
    EXPECT_EQ(book.m_nSelectedTab, 0);
    EXPECT_EQ(book.m_nSelectedEntry, 0);
    std::vector<std::string> second;
    for (const auto& [key, tab] : book.m_Tabs)
        for (const EncyclopediaEntry& e : tab.entries) second.push_back(std::to_string(key) + e.szPage);
    // If a rebuild appended to the tabs instead of replacing them, the second list would be longer
    // than the first.
    EXPECT_EQ(second, first);
    EXPECT_EQ(book.m_Tabs.size(), 8u);
}

TEST_F(GuideBook, WithoutItsSpriteNoPageOpens) {
    std::filesystem::remove(cwd.Path() / "help_Encyclopedia.spr");
    CEncyclopedia& book = Book();
    EXPECT_TRUE(book.m_Tabs.empty());
    EXPECT_EQ(book.m_pSprite, nullptr);
    // Tab 1 does not exist in this book, so the upkeep must cope with a selection that has no
    // entry behind it. The request is still used up: the state goes from 1 to 2 with no window.
    book.m_nSelectedTab = 1;
    book.m_nWindowState = 1;
    book.Update();
    EXPECT_EQ(book.m_hWnd, 0u);
    EXPECT_EQ(book.m_nWindowState, 2);
    EXPECT_FALSE(plat::web::DialogBoxMode());
    Release(book, kCx + 360, kCy - 250);  // where the close button would be
    EXPECT_EQ(g_MyStage.m_pGuideBook, &book) << "no sprite: the panel takes no clicks";
}

TEST_F(GuideBook, TheUpkeepOpensTheRequestedPageBesideThePanel) {
    CEncyclopedia& book = Book();
    // State 1 is a page request. Update turns it into 2 once it has tried to open the page, and a
    // modal window leaves it at 1 for a later step.
    book.m_nSelectedTab = 1, book.m_nSelectedEntry = 2, book.m_nWindowState = 1;
    g_MyStage.m_bModalUi = 1;
    book.Update();
    EXPECT_EQ(book.m_nWindowState, 1) << "a modal window holds the request";
    EXPECT_EQ(book.m_hWnd, 0u);
    g_MyStage.m_bModalUi = 0;
    book.Update();
    EXPECT_EQ(book.m_nWindowState, 2);
    ASSERT_NE(book.m_hWnd, 0u);
    const plat::win::Point o = GameClientOrigin();
    const plat::win::Rect r = plat::win::WindowRect(book.m_hWnd);
    EXPECT_EQ(r.left, o.x + kCx - 273);
    EXPECT_EQ(r.top, o.y + kCy - 211);
    EXPECT_EQ(r.Width(), 640);
    EXPECT_EQ(r.Height(), 480);
    EXPECT_FALSE(plat::win::IsVisible(book.m_hWnd));
    EXPECT_EQ(plat::win::Style(book.m_hWnd), plat::WS_POPUP | plat::WS_DISABLED);
    EXPECT_EQ(plat::win::Text(book.m_hWnd), book.m_Tabs.at(1).entries[2].szPage);
    EXPECT_TRUE(plat::web::DialogBoxMode());
    // An entry without a page closes the window at the next step.
    book.m_nSelectedTab = 0, book.m_nSelectedEntry = 0;
    // Closing zeroes m_hWnd, so the handle is saved first to check that the window itself is gone.
    const plat::win::Wnd old = book.m_hWnd;
    book.Update();
    EXPECT_EQ(book.m_hWnd, 0u);
    EXPECT_FALSE(plat::win::IsWindow(old));
    EXPECT_EQ(book.m_nWindowState, 0);
    EXPECT_FALSE(plat::web::DialogBoxMode());
}

TEST_F(GuideBook, WithoutABrowserHostThePageIsNotShown) {
    plat::web::SetHeadlessHostForTest(false);
    CEncyclopedia& book = Book();
    book.m_nSelectedTab = 2, book.m_nSelectedEntry = 0, book.m_nWindowState = 1;
    book.Update();
    EXPECT_EQ(book.m_hWnd, 0u);
    // State 2 alone does not prove that a window exists; m_hWnd has to be checked as well.
    EXPECT_EQ(book.m_nWindowState, 2);
    EXPECT_FALSE(plat::web::DialogBoxMode()) << "dialog-box mode goes back off at once";
}

TEST_F(GuideBook, CreateReplacesAPopupAndNeedsTheGuideOpen) {
    CEncyclopedia& book = Book();
    book.Create("https://a.example/1", 10, 20);
    const plat::win::Wnd first = book.m_hWnd;
    ASSERT_NE(first, 0u);
    // Set by hand so that the reset to 0 made by closing the old popup shows.
    book.m_nWindowState = 2;
    book.Create("https://a.example/2", 10, 20);
    EXPECT_FALSE(plat::win::IsWindow(first)) << "the old popup is destroyed first";
    ASSERT_NE(book.m_hWnd, 0u);
    EXPECT_NE(book.m_hWnd, first);
    EXPECT_EQ(plat::win::Text(book.m_hWnd), "https://a.example/2");
    EXPECT_EQ(book.m_nWindowState, 0) << "closing the old popup reset the state";
    // A long address is cut to 127 characters for the window name.
    const std::string longAddress(300, 'x');
    book.Create(longAddress.c_str(), 0, 0);
    EXPECT_EQ(plat::win::Text(book.m_hWnd), std::string(127, 'x'));
    // With the guide closed: no window, but dialog-box mode is on.
    book.Close();
    EXPECT_FALSE(plat::web::DialogBoxMode());
    // Closing first matters: with no popup left, m_hWnd stays 0 and the mode is seen to be turned
    // on by this Create. TearDown turns it off again.
    g_MyStage.m_bGuideOpen = false;
    book.Create("https://a.example/3", 0, 0);
    EXPECT_EQ(book.m_hWnd, 0u);
    EXPECT_TRUE(plat::web::DialogBoxMode());
}

TEST_F(GuideBook, CloseWithoutAPopupChangesNothingAndMoveNeedsOne) {
    CEncyclopedia& book = Book();
    // The mode and the state get the values that a real close would change, so a Close that acted
    // without a popup would be noticed.
    plat::web::SetDialogBoxMode(true);
    book.m_nWindowState = 2;
    book.Close();
    EXPECT_TRUE(plat::web::DialogBoxMode());
    EXPECT_EQ(book.m_nWindowState, 2);
    book.MoveTo(5, 5);  // nothing to move
    book.Create("https://a.example/1", 0, 0);
    ASSERT_NE(book.m_hWnd, 0u);
    book.MoveTo(100, 50);
    const plat::win::Point o = GameClientOrigin();
    plat::win::Rect r = plat::win::WindowRect(book.m_hWnd);
    // The popup sits 27 right of and 39 below the point given: 100 + 27 = 127 and 50 + 39 = 89,
    // both from the client origin.
    EXPECT_EQ(r.left, o.x + 127);
    EXPECT_EQ(r.top, o.y + 89);
    EXPECT_EQ(r.Width(), 640);
    EXPECT_EQ(r.Height(), 480);
    g_MyStage.m_bGuideOpen = false;
    book.MoveTo(0, 0);
    r = plat::win::WindowRect(book.m_hWnd);
    EXPECT_EQ(r.left, o.x + 127) << "a closed guide does not move its popup";
}

TEST_F(GuideBook, DrawShowsTheStartPage) {
    g_pSprKeyConfigButton = keySprite.get();
    CEncyclopedia& book = Book();
    book.Draw();
    const struct {
        int x, y;
        uint16_t px;
        const char* what;
    } cases[] = {
        {kCx - 45, kCy - 45, FramePx(0), "background"},
        {kCx, kCy + 30, FramePx(1), "the cover picture"},
        {kCx - 239, kCy - 232, FramePx(3), "the selected tab's own frame over the row"},
        {kCx - 167, kCy - 232, FramePx(6), "tab 1 in the row"},
        {kCx + 265, kCy - 232, FramePx(18), "tab 7 in the row"},
        {kCx + 356 + 6, kCy - 256 + 6, FramePx(19), "the close button"},
        {kCx, kCy + 75 + 6, fixture::Rgb565(KeyRgb(0)), "the key-configuration button"},
        {kCx - 322, EntryY(0), kBlack, "the cover has no entry picture"},
    };
    // The mouse is at (0, 0), so both buttons show their resting frames. An unselected tab shows
    // its nHoverFrame, whatever the pointer does: tab 1 shows 4 + 2 = 6 and tab 7 shows 18, while
    // selected tab 0 shows its nFrame, 3.
    for (const auto& c : cases) EXPECT_EQ(Px(c.x, c.y), c.px) << c.what;
}

TEST_F(GuideBook, ButtonsShowHoverAndPress) {
    g_pSprKeyConfigButton = keySprite.get();
    CEncyclopedia& book = Book();
    struct Case {
        int mx, my;
        uint8_t held;
        int x, y;
        uint16_t px;
    } cases[] = {
        {kCx + 360, kCy - 250, 0, kCx + 362, kCy - 250, FramePx(20)},
        {kCx + 360, kCy - 250, 1, kCx + 362, kCy - 250, FramePx(21)},
        {kCx, kCy + 80, 0, kCx + 5, kCy + 80, fixture::Rgb565(KeyRgb(1))},
        {kCx, kCy + 80, 1, kCx + 5, kCy + 80, fixture::Rgb565(KeyRgb(2))},
        {kCx + 368, kCy - 244, 1, kCx + 367, kCy - 245, FramePx(19)},  // just outside
    };
    for (const Case& c : cases) {
        // Every case starts from black, so its pixel comes from its own Draw. In the last case the
        // button covers 356 to 367 across and -256 to -245 down, so a mouse at (368, -244) misses
        // by one and the resting frame stays even with the button held.
        display.Device().Clear(0, 1.0f);
        g_nMouseX = c.mx, g_nMouseY = c.my;
        g_MyStage.m_bLButtonHeld = c.held;
        book.Draw();
        EXPECT_EQ(Px(c.x, c.y), c.px) << c.mx << "," << c.my << " held " << int(c.held);
    }
}

TEST_F(GuideBook, DrawShowsAMenusEntriesWithoutTheKeyButton) {
    g_pSprKeyConfigButton = keySprite.get();
    CEncyclopedia& book = Book();
    book.m_nSelectedTab = 1, book.m_nSelectedEntry = 1;
    book.Draw();
    // Entries follow the tabs' rule: the selected one shows nFrame, the others nHoverFrame. Entry
    // 0 has frames 22 and 23, so 23 appears, and entry 6 shows 35.
    EXPECT_EQ(Px(kCx - 322, EntryY(0)), FramePx(23)) << "entry 0 not selected";
    EXPECT_EQ(Px(kCx - 322, EntryY(1)), FramePx(24)) << "entry 1 selected";
    EXPECT_EQ(Px(kCx - 322, EntryY(6)), FramePx(35));
    EXPECT_EQ(Px(kCx - 167, kCy - 232), FramePx(5)) << "the selected tab";
    EXPECT_EQ(Px(kCx - 239, kCy - 232), FramePx(4)) << "tab 0 only in the row";
    EXPECT_EQ(Px(kCx, kCy + 30), FramePx(0)) << "a page entry has no content picture";
    EXPECT_EQ(Px(kCx, kCy + 81), kBlack) << "no key-configuration button off the start page";
}

TEST_F(GuideBook, NothingIsDrawnOnTheme77OrWhileClosed) {
    CEncyclopedia& book = Book();
    g_bOnTheme77 = true;
    book.Draw();
    EXPECT_EQ(Px(kCx - 45, kCy - 45), kBlack);
    g_bOnTheme77 = false;
    g_MyStage.m_bGuideOpen = false;
    book.Draw();
    EXPECT_EQ(Px(kCx - 45, kCy - 45), kBlack);
}

TEST_F(GuideBook, TheCloseButtonDeletesThePanelEvenWithAPageOpen) {
    CEncyclopedia& book = Book();
    book.m_nSelectedTab = 2, book.m_nWindowState = 1;
    book.Update();
    // The release deletes the book, after which the reference is dead. The checks therefore use
    // the saved handle and the stage only.
    const plat::win::Wnd popup = book.m_hWnd;
    ASSERT_NE(popup, 0u);
    Release(book, kCx + 360, kCy - 250);
    EXPECT_EQ(g_MyStage.m_pGuideBook, nullptr);
    EXPECT_FALSE(g_MyStage.m_bGuideOpen);
    EXPECT_FALSE(plat::win::IsWindow(popup));
    EXPECT_FALSE(plat::web::DialogBoxMode());
}

TEST_F(GuideBook, TheKeyButtonWorksOnlyOnTheStartPage) {
    g_pSprKeyConfigButton = keySprite.get();
    CEncyclopedia& book = Book();
    g_MyStage.m_bModalUi = 0;
    Release(book, kCx, kCy + 80);
    EXPECT_EQ(g_MyStage.m_bModalUi, 1) << "the key window opens";
    // The modal flag is the sign that the key window opened. It is cleared by hand so that the
    // second click, at the same spot on another tab, can be judged afresh.
    g_MyStage.m_bModalUi = 0;
    book.m_nSelectedTab = 3;
    Release(book, kCx, kCy + 80);
    EXPECT_EQ(g_MyStage.m_bModalUi, 0);
    EXPECT_EQ(book.m_nSelectedTab, 3);
}

TEST_F(GuideBook, OneClickSelectsAndRequestsAPage) {
    CEncyclopedia& book = Book();
    struct Step {
        int x, y, stateBefore;
        int tab, entry, state;
        const char* what;
    } steps[] = {
        {kCx - 95, kCy - 232, 0, 2, 0, 1, "a tab: its first entry with a page is requested"},
        {kCx - 321, EntryY(3), 2, 2, 3, 1, "another entry while a page is open: requested anew"},
        {kCx + 200, kCy + 200, 2, 2, 3, 3, "nothing hit while open: clicked while open"},
        {kCx - 321 + 24, EntryY(10) + 9, 3, 2, 10, 1, "the last pixel of an entry's box"},
        {kCx - 321 + 25, EntryY(5), 0, 2, 10, 1, "one past the box: no new entry, the page requested"},
        {kCx - 239, kCy - 232, 2, 0, 0, 0, "the cover: selected without a page"},
        {kCx - 321, EntryY(1), 0, 0, 0, 0, "entries of the start page are not picked"},
    };
    // The steps share one book: tab and entry carry over from step to step, and only the window
    // state is preset. Step 5 misses every box, keeps entry 10 from step 4 and still goes from 0
    // to 1, because the selected entry has a page. The same kind of miss from state 2 gives 3. No
    // Update runs, so requests stay at 1 and no window opens.
    for (const Step& s : steps) {
        book.m_nWindowState = s.stateBefore;
        Release(book, s.x, s.y);
        EXPECT_EQ(book.m_nSelectedTab, s.tab) << s.what;
        EXPECT_EQ(book.m_nSelectedEntry, s.entry) << s.what;
        EXPECT_EQ(book.m_nWindowState, s.state) << s.what;
    }
}

TEST_F(GuideBook, TheStageUpdatesDrawsAndRoutesTheOpenBook) {
    // SetUp leaves the guide marked open, so the flag is cleared to make the first toggle an
    // opening one.
    g_MyStage.m_bGuideOpen = false;
    g_MyStage.ToggleGuideBook(2, 5, 1);
    ASSERT_NE(g_MyStage.m_pGuideBook, nullptr);
    EXPECT_TRUE(g_MyStage.m_bGuideOpen);
    EXPECT_EQ(g_MyStage.m_pGuideBook->m_nSelectedTab, 2);
    EXPECT_EQ(g_MyStage.m_pGuideBook->m_nSelectedEntry, 5);
    // The toggle has already requested the page, so a single upkeep step opens it.
    g_MyStage.UpdateGuideBook();
    EXPECT_NE(g_MyStage.m_pGuideBook->m_hWnd, 0u);
    EXPECT_EQ(plat::win::Text(g_MyStage.m_pGuideBook->m_hWnd), g_MyStage.m_pGuideBook->m_Tabs.at(2).entries[5].szPage);
    // The book is open now, so the same call closes and deletes it.
    g_MyStage.ToggleGuideBook(0, 0, 0);
    EXPECT_EQ(g_MyStage.m_pGuideBook, nullptr);
    EXPECT_FALSE(g_MyStage.m_bGuideOpen);
}

}  // namespace
