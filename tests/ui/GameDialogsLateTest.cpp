// The last tables of the build: auctions, the three purchase dialogs, the character-bar panels,
// rankings, donation, the event integration window, refining and upgrade, the feature objects'
// dialogs at the end of the dialog list (present, absent, optional), the message pump among
// them, and where the keyboard goes once everything is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BuiltDialogsFixture.h"
#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CTraGrEvent.h"
#include "features/CADRaidRanking.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "platform/MessagePump.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/InterfaceTables.h"
#include "support/ScopedDungeonTable.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "tables/TblClasses.h"
#include "tables/TblIo.h"
#include "ui/GameDialogs.h"

namespace {

using fixture::SolidFrame;

// Builds all the dialogs with the feature objects in place and checks the end of the list, the
// geometry, the message pumps and the keyboard focus. SetUp points the feature globals at objects
// owned by the fixture, and tests clear or replace them to see dialogs drop out or appear. The
// globals outlive a test, so TearDown destroys the dialogs and resets them. C looks up a control
// and records a failure if it is missing; Dialogs, Ids and IdsFrom turn the manager's list into
// vectors that can be compared.
class GameDialogsLate : public fixture::BuiltDialogsFixture {
protected:
    // The base fixture goes first. The two feature objects must be in place before a test builds,
    // because their dialogs are left out when the pointers are null.
    void SetUp() override {
        BuiltDialogsFixture::SetUp();
        g_MessageBoxDialog.SetSize(280, 120);
        g_pTraGrEvent = &m_traGr;
        g_pADRaidRanking = &m_raid;
    }
    // The hook goes first, since a test that stopped at a failed assertion may leave one that
    // refers to its own locals. The dialogs are destroyed before the feature pointers are cleared,
    // and the base fixture, set up first, is taken down last.
    void TearDown() override {
        plat::SetMessagePumpHook(nullptr);
        DestroyGameDialogs();
        g_pTraGrEvent = nullptr;
        g_pADRaidRanking = nullptr;
        g_pChaosWarAttackDialog = nullptr;
        // The donation test changes the resolution. Later tests expect dialogs centred on 512,
        // 384, so a value left behind would move them.
        g_nResolution = 0;
        g_MessageBoxDialog.SetSize(0, 0);
        BuiltDialogsFixture::TearDown();
    }
    // Copies the pointers in list order, so that standard algorithms and vector comparison can be
    // used on them. The copy does not follow later changes, so it has to be taken again after each
    // build.
    static std::vector<CGUIDialog*> Dialogs() {
        std::vector<CGUIDialog*> list;
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) list.push_back(g_GUIManager.m_Dialogs[i]);
        return list;
    }
    static std::vector<int> Ids(const std::vector<CGUIDialog*>& list) {
        std::vector<int> ids;
        for (CGUIDialog* d : list) ids.push_back(d->m_nID);
        return ids;
    }
    // The ids of the list from the given dialog on.
    static std::vector<int> IdsFrom(const CGUIDialog& first) {
        // The start is found by address and not by id, because id 70000 occurs three times. Once
        // the dialog is met, the flag stays on to the end of the list; a dialog that is not in the
        // list gives an empty result.
        const std::vector<CGUIDialog*> list = Dialogs();
        std::vector<int> ids;
        bool on = false;
        for (CGUIDialog* d : list) {
            on = on || d == &first;
            if (on) ids.push_back(d->m_nID);
        }
        return ids;
    }
    // A fatal assertion cannot be used in a function that returns a value, so a missing control is
    // recorded as a failure and null is still returned. Callers that must stop at that point
    // assert on the result themselves.
    static CGUIControl* C(CGUIDialog& d, int id, int type) {
        CGUIControl* c = d.GetControl(id, type);
        EXPECT_NE(c, nullptr) << d.m_nID << "/" << id;
        return c;
    }
    // The file is read anew on each call, from the temporary folder that the scoped directory made
    // current, so a call sees what has been written up to then.
    static std::string Log(const fixture::ScopedCwd& cwd) {
        const auto bytes = fixture::ReadAll(cwd.Path() / "Vesk.log");
        return std::string(bytes.begin(), bytes.end());
    }

    // Held by the fixture and not by the test body, these objects are still alive when TearDown
    // destroys the dialogs built for them.
    CTraGrEvent m_traGr;
    CADRaidRanking m_raid;
    fixture::ScopedDungeonTable m_dungeonTable;
};

// Checks the tail of the list from the auction's buy window on, as ids in building order. A dialog
// appended after 71965 would also fail it, since the comparison runs to the end of the list.
TEST_F(GameDialogsLate, TheLastTablesCloseTheDialogListInBuildingOrder) {
    BuildGameDialogs();
    const std::vector<int> auctionsOn = {70692, 70712, 70000, 70755, 70773, 70000, 70891, 800018, 70000, 70820,
                                         18669, 70919, 70928, 905,   71725, 71713, 71102, 71624, 71637, 71670,
                                         71642, 71652, 71668, 73001, 71687, 71900, 71914, 75041, 71965};
    EXPECT_EQ(IdsFrom(g_Dialog70692), auctionsOn);
    // Right after the item select box, which closes the tables before these.
    EXPECT_EQ(fixture::DialogListIndex(&g_Dialog70692), fixture::DialogListIndex(&g_Dialog50526) + 1);
    // The three purchase dialogs share an id but are three objects, in holder order.
    const std::vector<CGUIDialog*> list = Dialogs();
    // Ids cannot tell the three purchase dialogs apart, so they are collected by id and then
    // compared as addresses in list order.
    std::vector<CGUIDialog*> purchases;
    for (CGUIDialog* d : list)
        if (d->m_nID == 70000) purchases.push_back(d);
    EXPECT_EQ(purchases, (std::vector<CGUIDialog*>{&g_Dialog70000, &g_Dialog70000b, &g_Dialog70000c}));
    for (CGUIDialog* d : purchases) {
        EXPECT_NE(d->GetControl(70001, GUI_CONTROL_LISTBOX_SCOL), nullptr);
        // The null test comes first in the condition, so a missing check box fails the expectation
        // without being dereferenced. The box must exist and be hidden.
        EXPECT_TRUE(d->GetControl(70003, GUI_CONTROL_CHECKBOX) && !d->GetControl(70003, GUI_CONTROL_CHECKBOX)->m_bVisible);
    }
    EXPECT_EQ(m_traGr.m_bDialogsBuilt, 1);
    // Only the orb panel is shown; the feature dialogs are built hidden with the one callback.
    for (CGUIDialog* d : list) {
        if (d->m_nID == 18669) {
            EXPECT_TRUE(d->IsVisible());
            continue;
        }
        // Dialogs whose id is not in the tail are passed over, as earlier tables may have their
        // own rules about what is shown. The orb panel was already handled above.
        if (std::find(auctionsOn.begin(), auctionsOn.end(), d->m_nID) != auctionsOn.end()) {
            EXPECT_FALSE(d->IsVisible()) << d->m_nID;
        }
    }
    for (int id : {905, 71725, 71713, 71900, 71914, 71965}) {
        CGUIDialog* d = FindGameDialog(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_NE(d->m_pCallbackEvent, nullptr) << id;
    }
}

// Builds twice, with and without the object, because the dialog is an optional last entry: with it
// the list ends in 71987, without it in 71965.
TEST_F(GameDialogsLate, TheCastleWarWindowIsLastOnlyWhenItsObjectExists) {
    CChaosWarAttackDialog castle;
    g_pChaosWarAttackDialog = &castle;
    BuildGameDialogs();
    std::vector<int> ids = Ids(Dialogs());
    // Three entries are required before the iterator is moved back by three; on a shorter list
    // that step would be undefined.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(std::vector<int>(ids.end() - 3, ids.end()), (std::vector<int>{75041, 71965, 71987}));
    // The object assigned to the global is itself the dialog in the list, not a copy of it, so it
    // has to outlive its place there.
    EXPECT_EQ(Dialogs().back(), &castle);
    EXPECT_NE(castle.m_pCallbackEvent, nullptr);
    // The first build is taken down while the local object still exists, and the second starts
    // afresh. Without this, 71987 could still be found after the pointer is cleared.
    DestroyGameDialogs();

    g_pChaosWarAttackDialog = nullptr;
    BuildGameDialogs();
    ids = Ids(Dialogs());
    EXPECT_EQ(ids.back(), 71965);
    EXPECT_EQ(FindGameDialog(71987), nullptr);
}

// Each case takes away one or both feature objects and checks three things: how the list ends,
// which dialogs can be found, and that a line in the log names a missing object. The remaining
// dialogs must close up without a gap.
TEST_F(GameDialogsLate, MissingTraGrAndRaidObjectsLeaveTheirDialogsOutWithALogLine) {
    // The working directory is changed before the log is opened, so that the log file lands in the
    // temporary folder where Log looks for it.
    fixture::ScopedCwd cwd("latedialogs");
    g_Log.Open();
    // The build reads the dungeon entry table from this folder now.
    fixture::WriteAll(cwd.Path() / std::filesystem::path(TblChartFolder()) / "tb_IndunUiInfo.tbl",
                      fixture::IndunUiTable({}));
    // With the table in memory deleted and its pointer cleared, the build has to load the file
    // just written. Deleting alone would leave a dangling pointer behind.
    delete g_pIndunUiInfo;
    g_pIndunUiInfo = nullptr;
    // The end vector holds only as many ids as are needed to show the gap. Without the TraGr
    // object 71900 and 71914 are gone, so 71687 is followed by 75041; without the raid object
    // 71965 is gone and 75041 is last.
    struct Case {
        bool traGr, raid;
        std::vector<int> end;
        const char* line;  // the line a missing object leaves
    } cases[] = {
        {false, true, {71687, 75041, 71965}, "no TraGr event object"},
        {true, false, {71687, 71900, 71914, 75041}, "no raid ranking object"},
        {false, false, {73001, 71687, 75041}, "no raid ranking object"},
    };
    for (const Case& c : cases) {
        g_pTraGrEvent = c.traGr ? &m_traGr : nullptr;
        g_pADRaidRanking = c.raid ? &m_raid : nullptr;
        BuildGameDialogs();
        const std::vector<int> ids = Ids(Dialogs());
        ASSERT_GE(ids.size(), c.end.size());
        // The size is unsigned, so it is cast to a signed type before it is subtracted from the
        // iterator. The assertion above ensures that the list is long enough.
        EXPECT_EQ(std::vector<int>(ids.end() - static_cast<long>(c.end.size()), ids.end()), c.end);
        // The comparison works both ways: the dialog must be found when its object exists and must
        // not be when it is missing. 71900 speaks for the TraGr object and 71965 for the raid one.
        EXPECT_EQ(FindGameDialog(71900) != nullptr, c.traGr);
        EXPECT_EQ(FindGameDialog(71965) != nullptr, c.raid);
        EXPECT_NE(Log(cwd).find(c.line), std::string::npos) << Log(cwd);
        DestroyGameDialogs();
    }
}

// Counts the pumps of the whole table build and then picks out those from the auction's buy window
// on. There must be exactly one, after the first purchase dialog, so a pump added among the last
// tables fails even if the total were kept.
TEST_F(GameDialogsLate, TheTablesPumpMessages27TimesAndOnceAfterTheFirstPurchaseDialog) {
    // Which dialog was last in the list at each pump.
    std::vector<const CGUIDialog*> lastAtPump;
    // The hook runs in the middle of the build and only looks at the list. It refers to the local
    // vector and is therefore removed as soon as the build returns.
    plat::SetMessagePumpHook([&] {
        const int n = g_GUIManager.m_Dialogs.GetSize();
        lastAtPump.push_back(n > 0 ? g_GUIManager.m_Dialogs[n - 1] : nullptr);
        return 0;
    });
    BuildGameDialogTables();
    plat::SetMessagePumpHook(nullptr);
    EXPECT_EQ(lastAtPump.size(), 27u) << "one before the first table and 26 between them";
    const std::vector<CGUIDialog*> list = Dialogs();
    auto built = [&](const CGUIDialog* d) { return std::find(list.begin(), list.end(), d) != list.end(); };
    // The buy window is the mark from which pumps are counted, so its presence is asserted before
    // its position is used.
    ASSERT_TRUE(built(&g_Dialog70692));
    // Pumps from the moment the auction's buy window stands in the list.
    std::vector<const CGUIDialog*> ours;
    bool on = false;
    // Null entries, recorded while the list was still empty, cannot start the count. After the
    // first pump at or past the buy window the flag stays on, and every later pump is collected
    // whatever dialog was last.
    for (const CGUIDialog* d : lastAtPump) {
        if (!on && d) {
            const auto at = std::find(list.begin(), list.end(), d);
            const auto buy = std::find(list.begin(), list.end(), &g_Dialog70692);
            on = at >= buy;
        }
        if (on) ours.push_back(d);
    }
    EXPECT_EQ(ours, (std::vector<const CGUIDialog*>{&g_Dialog70000}));
}

// The three backgrounds are given different widths, 800, 790 and 760, so that the close button's x
// shows whose width it was computed from.
TEST_F(GameDialogsLate, AuctionListsAreNineEightyWideAndTheWatchWindowClosesByTheBuyWidth) {
    Sprite(u"dialog_auction_buy.spr", {{800, 600, 0x202020}});
    Sprite(u"dialog_auction_sell.spr", {{790, 600, 0x202020}});
    Sprite(u"dialog_auction_impeye.spr", {{760, 580, 0x202020}});
    BuildGameDialogs();
    // The first element spells out the pair type and the braced ones after it take the same type.
    // The lists are 980 wide although the widest background registered here is 800, so their width
    // does not come from the artwork.
    for (auto [d, list] : {std::pair{&g_Dialog70692, 70703}, {&g_Dialog70712, 70720}, {&g_Dialog70773, 70786}}) {
        CGUIControl* l = C(*d, list, GUI_CONTROL_LISTBOX_MCOL);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_width, 980) << list;
        EXPECT_EQ(d->m_x, 120);
        EXPECT_EQ(d->m_y, 100);
        EXPECT_EQ(d->m_nCaptionHeight, 0);
    }
    EXPECT_EQ(C(g_Dialog70692, 70703, GUI_CONTROL_LISTBOX_MCOL)->m_height, 390);
    EXPECT_EQ(C(g_Dialog70712, 70720, GUI_CONTROL_LISTBOX_MCOL)->m_height, 195);
    // The close button stands 25 in from the right edge: 800 - 25 = 775 here and 790 - 25 = 765 in
    // the sell window. By its own width of 760 the watch window's button would stand at 735, so
    // 775 shows the dependence on the buy window.
    EXPECT_EQ(C(g_Dialog70692, 70711, GUI_CONTROL_BUTTON)->m_x, 775);
    EXPECT_EQ(C(g_Dialog70712, 70711, GUI_CONTROL_BUTTON)->m_x, 765);
    EXPECT_EQ(C(g_Dialog70773, 70711, GUI_CONTROL_BUTTON)->m_x, 775) << "the buy window's width, not its own";
    // The sell window's first page radio is checked, its grid 226 wide.
    auto* first = static_cast<CGUIRadioButton*>(C(g_Dialog70712, 11001, GUI_CONTROL_RADIOBUTTON));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetChecked());
    EXPECT_FALSE(static_cast<CGUIRadioButton*>(C(g_Dialog70712, 11002, GUI_CONTROL_RADIOBUTTON))->GetChecked());
    EXPECT_EQ(C(g_Dialog70712, 11007, GUI_CONTROL_INVENLISTBOX)->m_width, 226);
    // The text is checked before anything has been listed, so "1" is what the build itself puts
    // there.
    EXPECT_EQ(static_cast<CGUIStatic*>(C(g_Dialog70692, 70710, GUI_CONTROL_STATIC))->GetText(), std::u16string(u"1"));
}

// These panels take their position from other dialogs or sprites when they are built, so the build
// order matters and a change to one background moves its neighbour. Each sprite below has its own
// size, which lets a failed number be traced to its source.
TEST_F(GameDialogsLate, PanelsStandAgainstTheDialogsTheyFollowAsBuilt) {
    Sprite(u"Dialog_Captions.spr", {{400, 330, 0x303030}});
    Sprite(u"Recommend_Cash_Window.spr", {{290, 360, 0x303030}});
    Sprite(u"Dialog_charinfo.spr", {{300, 60, 0x202060}});
    Sprite(u"Dialog_VLM_Vrd.spr", {{210, 50, 0x206020}});
    Sprite(u"dialog_EnergyBlast.spr", {{120, 70, 0x404040}, {8, 8, 0x808080}});
    Sprite(u"Dialog_Orb.spr", {{36, 36, 0x404040}});
    Sprite(u"dialog_cash_buy.spr", {{300, 450, 0x404040}});
    Sprite(u"dialog_recycle_main.spr", {{440, 360, 0x404040}});
    BuildGameDialogs();
    // Right of the window-mode panel as it was built at 250, 150.
    EXPECT_EQ(g_Dialog800018.m_x, 250 + 400);
    EXPECT_EQ(g_Dialog800018.m_y, 150);
    // The same edge as above, now taken from the panel's present position and width: 250 + 400 =
    // 650. It holds as long as nothing has moved the panel since the build.
    EXPECT_EQ(g_Dialog800018.m_x, g_Dialog800000.m_x + g_Dialog800000.m_width);
    // Beside the soul panel's background, under the character-info panel's.
    EXPECT_EQ(g_Dialog70820.m_x, 210);
    // The x of 210 is the width of Dialog_VLM_Vrd.spr and the y of 60 the height of
    // Dialog_charinfo.spr, as registered above.
    EXPECT_EQ(g_Dialog70820.m_y, 60);
    EXPECT_EQ(g_Dialog70820.m_nCaptionHeight, 70) << "the whole dialog drags";
    EXPECT_EQ(C(g_Dialog70820, 70821, GUI_CONTROL_STATIC)->m_width, 120);
    EXPECT_EQ(C(g_Dialog70820, 70821, GUI_CONTROL_STATIC)->m_height, 6);
    EXPECT_EQ(static_cast<CGUIStatic*>(C(g_Dialog70820, 70823, GUI_CONTROL_STATIC))->m_nButtonState, 1);
    // Against the character-info panel's right edge; moving that panel later leaves it.
    const int orbX = g_Dialog18000.m_x + 300 - 2, orbY = g_Dialog18000.m_y;
    // The expected x is the character-info panel's x plus its width of 300, less 2, so the orb
    // panel overlaps the edge by two pixels. The panel's position is read after the build, so this
    // holds wherever it was placed.
    EXPECT_EQ(g_Dialog18669.m_x, orbX);
    EXPECT_EQ(g_Dialog18669.m_y, orbY);
    EXPECT_TRUE(g_Dialog18669.IsVisible());
    EXPECT_EQ(g_Dialog18669.m_nCaptionHeight, 36);
    // The purchase layout hangs from the screen's x 400; recycling's statics take its corner.
    for (CGUIDialog* d : {&g_Dialog70000, &g_Dialog70000b}) {
        // Half the background's width is taken from 400: a width of 300 gives 250, and the
        // recycling window's 440 gives 180.
        EXPECT_EQ(d->m_x, 400 - 150);
        EXPECT_EQ(d->m_y, 100);
    }
    EXPECT_EQ(g_Dialog70755.m_x, 400 - 220);
    // The static's own coordinates repeat the dialog's position, 180 and 100, while the slot
    // checked next has plain numbers of its own. Moving the recycling window in the build
    // therefore changes this static's expected offset as well.
    EXPECT_EQ(C(g_Dialog70755, 70761, GUI_CONTROL_STATIC)->m_x, 400 - 220);
    EXPECT_EQ(C(g_Dialog70755, 70761, GUI_CONTROL_STATIC)->m_y, 100);
    EXPECT_EQ(C(g_Dialog70755, 70770, GUI_CONTROL_SLOT)->m_x, 148);
    EXPECT_EQ(C(g_Dialog70755, 70770, GUI_CONTROL_SLOT)->m_y, 230);
}

// One shop draws frame 1 of a two-frame sprite and the other two a single-frame one, yet apart
// from a pixel in the button positions the layout is the same for all three.
TEST_F(GameDialogsLate, FrameOneShopsAndExchangeShopsKeepTheLayout) {
    Sprite(u"Dialog_Shop_Pvppoint.spr", {{340, 380, 0x303030}, {360, 400, 0x404040}});
    Sprite(u"Dialog_shop.spr", {{320, 420, 0x303030}});
    BuildGameDialogs();
    EXPECT_EQ(g_Dialog70919.m_nBackgroundFrame, 1);
    EXPECT_EQ(g_Dialog70919.m_width, 360);
    EXPECT_EQ(g_Dialog70919.m_height, 400);
    // 340 - 30 = 310, whereas frame 1, which gives the window its size, would put the button at
    // 330.
    EXPECT_EQ(C(g_Dialog70919, 1, GUI_CONTROL_BUTTON)->m_x, 340 - 30) << "by frame 0's width";
    struct Shop {
        CGUIDialog* d;
        int trade, tradeX, close, closeX, title, list, closeButtonX;
    } shops[] = {{&g_Dialog70919, 70922, 198, 70923, 262, 70921, 70920, 310},
                 {&g_Dialog71637, 71638, 199, 71639, 263, 71640, 71641, 290},
                 {&g_Dialog71670, 71671, 199, 71672, 263, 71673, 71674, 290}};
    // The expected corner button is in the last column of the table: 310 from the 340 wide frame
    // and 290 from the 320 wide shop background.
    for (const Shop& s : shops) {
        EXPECT_EQ(s.d->m_x, 300);
        EXPECT_EQ(s.d->m_y, 150);
        EXPECT_EQ(s.d->m_nCaptionHeight, 20);
        EXPECT_EQ(C(*s.d, 1, GUI_CONTROL_BUTTON)->m_x, s.closeButtonX);
        EXPECT_EQ(C(*s.d, s.trade, GUI_CONTROL_BUTTON)->m_x, s.tradeX);
        EXPECT_EQ(C(*s.d, s.close, GUI_CONTROL_BUTTON)->m_x, s.closeX);
        CGUIControl* title = C(*s.d, s.title, GUI_CONTROL_STATIC);
        EXPECT_EQ(title->m_width, 280);
        EXPECT_EQ(title->m_height, 24);
        CGUIControl* list = C(*s.d, s.list, GUI_CONTROL_LISTBOX_MCOL);
        EXPECT_EQ(list->m_width, 320);
        EXPECT_EQ(list->m_height, 252);
    }
}

// The captions have to come from known texts, because the two buttons are as wide as their text
// and centred by that width. The table is therefore loaded and checked before anything is built.
TEST_F(GameDialogsLate, DonationStandsAQuarterOfItsHeightAboveTheMiddleWithCentredCaptions) {
    fixture::ScopedTextTables texts({{1146318, "Donate"}, {1146319, "Reward list"}}, {});
    ASSERT_TRUE(texts.Loaded());
    Sprite(u"Dialog_DonateStone.spr", {{320, 300, 0x303030}});
    // Half the width of 320 is taken from the screen's middle, and a quarter of the height from
    // its mid-line: 350 / 4 is 87 in whole numbers. That gives 352, 297 on a screen centred on
    // 512, 384 and 480, 273 on one centred on 640, 360.
    struct Case {
        int resolution, x, y;
    } cases[] = {{0, 512 - 160, 384 - 87}, {1, 640 - 160, 360 - 87}};
    for (const Case& c : cases) {
        // The resolution must be set before the build, which works out the position once. The
        // dialogs are destroyed at the end of each round so that the next build places them again.
        g_nResolution = c.resolution;
        BuildGameDialogs();
        // The dialog is 350 high although its background is 300, and the vertical position is
        // computed from the 350. A quarter of 300 would be 75 and not 87.
        EXPECT_EQ(g_Dialog71668.m_height, 350);
        EXPECT_EQ(g_Dialog71668.m_x, c.x) << c.resolution;
        EXPECT_EQ(g_Dialog71668.m_y, c.y) << c.resolution;
        // "Donate" is 36 pixels in the test font, "Reward list" 63.
        CGUIControl* donate = C(g_Dialog71668, 49402, GUI_CONTROL_BUTTON);
        CGUIControl* rewards = C(g_Dialog71668, 49403, GUI_CONTROL_BUTTON);
        EXPECT_EQ(donate->m_x, 160 - 18);
        EXPECT_EQ(donate->m_width, 36);
        EXPECT_EQ(donate->m_height, 15);
        // Whole-number division drops the half: 63 / 2 is 31, so the button stands at 129. The 160
        // is the middle of the 320 wide window.
        EXPECT_EQ(rewards->m_x, 160 - 63 / 2);
        EXPECT_EQ(rewards->m_y, 160);
        EXPECT_FALSE(donate->m_bKeep);
        EXPECT_EQ(C(g_Dialog71668, 71669, GUI_CONTROL_BUTTON)->m_x, 160 - 28);
        DestroyGameDialogs();
    }
}

// The window carries many buttons without artwork, whose size is therefore zero. The test checks
// how they are numbered and placed, that the mouse cannot reach them even when shown, and which
// page's controls are visible at the start.
TEST_F(GameDialogsLate, EventIntegrationBlankButtonsAreEmptyAndNumberedInIdOrder) {
    Sprite(u"dialog_EventIntergration.spr", {{900, 620, 0x303030}});
    Sprite(u"dialog_comeback_main.spr", {{400, 300, 0x303030}});
    Sprite(u"btn_receive_5216.spr", {{52, 16, 0x808080}});
    BuildGameDialogs();
    CGUIDialog& d = g_Dialog73001;
    // The 900 by 620 window is centred on 512, 384 and then raised by 50, which gives 62, 24.
    EXPECT_EQ(d.m_x, 512 - 450);
    EXPECT_EQ(d.m_y, 384 - 310 - 50);
    // Offsets are counted from the middle of the window, 450, 310, and come to 147 and 236. A
    // background of another size would move these controls too.
    EXPECT_EQ(C(d, 71107, GUI_CONTROL_STATIC)->m_x, 450 - 303);
    EXPECT_EQ(C(d, 71107, GUI_CONTROL_STATIC)->m_y, 310 - 74);
    EXPECT_EQ(C(d, 71149, GUI_CONTROL_STATIC)->m_x, 430);
    // Seven slots: the eighth would stand at 839, past 838.
    EXPECT_EQ(C(d, 71114, GUI_CONTROL_SLOT)->m_x, 202 + 91 * 6);
    EXPECT_EQ(d.GetControl(71115, GUI_CONTROL_SLOT), nullptr);

    struct Group {
        // The two id ranges adjoin, 71928 to 71939 and 71940 to 71964, but each is numbered from 0
        // again. Button 71940 therefore keeps 0 and not 12.
        int first, count;
    } groups[] = {{71928, 12}, {71940, 25}};
    for (const Group& g : groups)
        for (int i = 0; i < g.count; ++i) {
            auto* b = static_cast<CGUIButton*>(C(d, g.first + i, GUI_CONTROL_BUTTON));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->m_nKeptValue, i) << g.first + i;
            EXPECT_FALSE(b->m_bVisible) << g.first + i;
            EXPECT_EQ(b->m_width, 0) << g.first + i;
            EXPECT_EQ(b->m_height, 0) << g.first + i;
        }
    // The track runs down from 544, 168 and back right to left along 483; the board row by row.
    EXPECT_EQ(C(d, 71933, GUI_CONTROL_BUTTON)->m_y, 168 + 63 * 5);
    // This is the last of the twelve, five steps of 63 to the left of 481, so at 166. Button 71933
    // above is five steps down from 168, at 483.
    EXPECT_EQ(C(d, 71939, GUI_CONTROL_BUTTON)->m_x, 481 - 63 * 5);
    // Number 6 of the board is the second button of the second row, one step of 63 right and one
    // down from 228, 165. That fits rows of five for the 25 buttons.
    EXPECT_EQ(C(d, 71946, GUI_CONTROL_BUTTON)->m_x, 228 + 63);
    EXPECT_EQ(C(d, 71946, GUI_CONTROL_BUTTON)->m_y, 165 + 63);
    for (int id : {71106, 71920, 71921, 71922, 71923}) {
        EXPECT_EQ(C(d, id, GUI_CONTROL_BUTTON)->m_width, 0) << id;
        EXPECT_EQ(C(d, id, GUI_CONTROL_BUTTON)->m_height, 0) << id;
    }
    // A shown blank button is still out of reach of the mouse; a receive button is not.
    d.SetVisible(true);
    // Visibility alone does not make a control reachable. With width and height zero no point lies
    // inside it, so the hit test must return nothing or some other control.
    CGUIControl* blank = C(d, 71920, GUI_CONTROL_BUTTON);
    EXPECT_TRUE(blank->m_bVisible);
    CGUIControl* hit = d.GetControlAtPoint(d.m_x + 761, d.m_y + 176);
    EXPECT_TRUE(hit == nullptr || hit->m_nID != 71920);
    // The point lies 5 pixels in from the button's corner at 374, 323, well inside the 52 by 16 of
    // the registered sprite.
    hit = d.GetControlAtPoint(d.m_x + 264 + 110 + 5, d.m_y + 323 + 5);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->m_nID, 73926);
    // Only the first page image shows; the later pages' controls start hidden.
    EXPECT_TRUE(C(d, 73901, GUI_CONTROL_STATIC)->m_bVisible);
    // Controls of the later pages exist from the start and are only hidden, so turning a page is a
    // matter of visibility. C reports a missing one, which keeps absent and hidden apart.
    for (int id : {73902, 73907, 73938, 73949}) EXPECT_FALSE(C(d, id, GUI_CONTROL_STATIC)->m_bVisible) << id;
    for (int id : {73943, 73946, 73922, 71736}) EXPECT_FALSE(C(d, id, GUI_CONTROL_BUTTON)->m_bVisible) << id;
    EXPECT_FALSE(C(d, 73939, GUI_CONTROL_SLOT)->m_bVisible);
    EXPECT_EQ(C(d, 73936, GUI_CONTROL_LISTBOX_MCOL)->m_width, 1064);
    EXPECT_EQ(C(d, 71682, GUI_CONTROL_LISTBOX_MCOL)->m_width, 980);
}

TEST_F(GameDialogsLate, RankingsBattleRecordsRefiningAndUpgradeAsTheTablesSay) {
    Sprite(u"Dialog_Upgrade_Item.spr", {{240, 380, 0x303030}});
    Sprite(u"Dialog_Equip_Refine.spr", {{260, 400, 0x303030}});
    Sprite(u"Dialog_YutNoriBoard.spr", {{760, 600, 0x303030}});
    BuildGameDialogs();
    // Five of six columns get a width; the last keeps the width a new list starts with.
    auto* records = static_cast<CGUIListControl*>(C(g_Dialog71102, 71103, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(records, nullptr);
    // A list made here supplies the default width of the sixth column, so the expectation keeps up
    // if that default changes. It must have the same column count for index 5 to exist.
    CGUIListControl fresh(nullptr);
    fresh.SetColumnCount(6);
    EXPECT_EQ(records->m_ColumnWidths, (std::vector<int32_t>{60, 85, 75, 60, 87, fresh.m_ColumnWidths[5]}));
    EXPECT_FALSE(records->m_bVisible);
    // None of the ranking event's radios is checked; the ranking pair starts hidden.
    for (int id = 71627; id <= 71630; ++id)
        EXPECT_FALSE(static_cast<CGUIRadioButton*>(C(g_Dialog71624, id, GUI_CONTROL_RADIOBUTTON))->GetChecked()) << id;
    // Of the four radios, 71628 is shown and 71630 hidden at first, together with list 71634.
    // Checked and visible are separate states, which is why both are tested.
    EXPECT_TRUE(C(g_Dialog71624, 71628, GUI_CONTROL_RADIOBUTTON)->m_bVisible);
    EXPECT_FALSE(C(g_Dialog71624, 71630, GUI_CONTROL_RADIOBUTTON)->m_bVisible);
    EXPECT_EQ(C(g_Dialog71624, 71634, GUI_CONTROL_LISTBOX_MCOL)->m_width, 318);
    EXPECT_FALSE(C(g_Dialog71624, 71634, GUI_CONTROL_LISTBOX_MCOL)->m_bVisible);
    // Centred dialogs; the upgrade window once its controls exist.
    EXPECT_EQ(g_Dialog75041.m_x, 512 - 120);
    EXPECT_EQ(g_Dialog75041.m_y, 384 - 190);
    EXPECT_EQ(g_Dialog71687.m_x, 512 - 130);
    EXPECT_EQ(g_Dialog71687.m_y, 384 - 200);
    // Slots are 39 apart starting from 50, so three steps along gives 167.
    EXPECT_EQ(C(g_Dialog75041, 75048, GUI_CONTROL_SLOT)->m_x, 50 + 39 * 3);
    EXPECT_EQ(g_Dialog71642.m_x, 512 - 380);
    EXPECT_EQ(g_Dialog71642.m_nCaptionHeight, 0);
    EXPECT_EQ(C(g_Dialog71642, 71651, GUI_CONTROL_BUTTON)->m_x, 760 - 142);
    EXPECT_FALSE(C(g_Dialog71642, 71645, GUI_CONTROL_BUTTON)->m_bVisible);
}

// Focus alone must not be enough to receive typing. The notice input holds the focus after the
// build although its dialog is hidden, and typed keys must not pile up there unseen.
TEST_F(GameDialogsLate, KeysTypedWithNoWindowOpenLeaveTheNoticeInputEmpty) {
    BuildGameDialogs();
    auto* notice = static_cast<CGUIIMEEditBox*>(C(g_Dialog30012, 30015, GUI_CONTROL_EDITBOX));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(g_pControlFocus, notice) << "the focus ends in the hidden notice dialog";
    // The text is read afresh on each call. The buffer starts zeroed, so the string built from it
    // ends properly even if nothing is written to it.
    auto text = [&] {
        char16_t buf[64] = {};
        notice->GetText(buf, 64);
        return std::u16string(buf);
    };
    // Injected text reaches the dialogs only when the messages are pumped, so checking before Pump
    // would prove nothing.
    plat::win::InjectText("abc");
    Pump();
    EXPECT_EQ(text(), u"");

    // Shown on top and focused, the same keys reach it.
    g_Dialog30012.SetVisible(true);
    // Removing the dialog and adding it again moves it to the end of the list, which is the top.
    // The loop runs backwards so that a removal does not shift entries still to be visited.
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
        if (g_GUIManager.m_Dialogs[i] == &g_Dialog30012) g_GUIManager.m_Dialogs.Remove(i);
    g_GUIManager.m_Dialogs.Add(&g_Dialog30012);
    // The control already has the keyboard focus; the dialog's own flag is set as well, so that
    // the window is shown, on top and focused before the same keys are sent again.
    g_Dialog30012.m_bFocus = true;
    plat::win::InjectText("abc");
    Pump();
    EXPECT_EQ(text(), u"abc");
}

}  // namespace
