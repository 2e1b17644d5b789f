// The reset, exchange, alliance, war and notice windows as the build leaves them: their run in the
// dialog list with the event shop's two and the web-page frame, the exchange-shop layout and the
// event shops' frame, buttons that share an id, overlapping controls and lists that share ids
// across two windows.
#include <gtest/gtest.h>

#include <vector>

#include "BuiltDialogsFixture.h"
#include "features/EventExchange.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "platform/MessagePump.h"
#include "support/GuiHarness.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

namespace {

using fixture::DialogListIndex;
using fixture::SolidFrame;

class ExchangeDialogs : public fixture::BuiltDialogsFixture {
protected:
    // The buttons of the dialog with that id, in creation order.
    static std::vector<CGUIControl*> Buttons(CGUIDialog& d, int id) {
        // GetControl hands back a single control, so a second button with the same id can only be
        // seen by walking the indexes. The type test is needed too, because a static can carry the
        // same id as a button, as 29522 does. The result is empty when nothing matches.
        std::vector<CGUIControl*> out;
        for (int i = 0; i < d.GetControlCount(); ++i)
            if (CGUIControl* c = d.GetControlAt(i); c->m_nID == id && c->m_nType == GUI_CONTROL_BUTTON) out.push_back(c);
        return out;
    }
};

// The run has to be unbroken: a dialog added, dropped or swapped anywhere inside it shifts the
// indexes that follow. Pointers are compared instead of ids, which are ambiguous here.
TEST_F(ExchangeDialogs, TheTablesFollowTheCashShoutWithTheEventShopAndTheWebPageInside) {
    BuildGameDialogs();
    // By object: three different dialogs carry id 24100.
    const std::vector<CGUIDialog*> run = {
        &g_Dialog24301, &g_Dialog70200, &g_Dialog70210, &g_Dialog70434, &g_Dialog70327, &g_Dialog70300,
        &g_Dialog24100b, &g_Dialog36018, &g_Dialog29521, &g_Dialog24211, &g_Dialog70409, &g_Dialog70476,
        &g_Dialog70344, &g_Dialog70366, &g_Dialog70373, &g_Dialog70415, &g_Dialog70425, &g_Dialog71663,
        &g_Dialog71076, &g_Dialog71063, &g_Dialog71600, &g_Dialog71091, &g_Dialog70420, &g_EventExchangeDialog,
        &g_Dialog70378, &g_Dialog24100c, &g_Dialog14961, &g_Dialog14966, &g_Dialog14969, &g_Dialog14976,
        &g_Dialog14981, &g_Dialog15300, &g_Dialog14989, &g_Dialog70385, &g_Dialog30016, &g_WebPageDialog,
        &g_Dialog29508, &g_Dialog29510, &g_Dialog29516, &g_Dialog29526, &g_Dialog800000};
    // The index of the first dialog is the base for all the others, so it is asserted before use.
    // The run may start anywhere in the list; only the distances from this base matter, for
    // example 9 for g_Dialog24211.
    const int first = DialogListIndex(run.front());
    ASSERT_GE(first, 0);
    // These are expectations, not assertions, so one extra dialog fails at every later step as
    // well. The first failing step is the one that shows where the order broke.
    for (size_t i = 1; i < run.size(); ++i)
        EXPECT_EQ(DialogListIndex(run[i]), first + static_cast<int>(i)) << "dialog " << run[i]->m_nID << " at step " << i;

    EXPECT_EQ(g_Dialog70420.m_nID, 70420);
    EXPECT_EQ(g_EventExchangeDialog.m_nID, 70940);
    for (CGUIDialog* d : {&g_Dialog24100, &g_Dialog24100b, &g_Dialog24100c}) EXPECT_EQ(d->m_nID, 24100);
    // List 70307 belongs to the second dialog with id 24100 and list 70351 to the third. Finding
    // 70351 in the second would mean that the two had been filled as one object because of their
    // common id.
    EXPECT_NE(g_Dialog24100b.GetControl(70307, GUI_CONTROL_LISTCONTROL), nullptr);
    EXPECT_EQ(g_Dialog24100b.GetControl(70351, GUI_CONTROL_LISTCONTROL), nullptr) << "each its own controls";
    EXPECT_NE(g_Dialog24100c.GetControl(70351, GUI_CONTROL_LISTCONTROL), nullptr);

    // The web-page frame is bare.
    EXPECT_EQ(g_WebPageDialog.m_nID, 0);
    EXPECT_EQ(g_WebPageDialog.m_pCallbackEvent, nullptr);
    EXPECT_EQ(g_WebPageDialog.GetControlCount(), 0);
    EXPECT_EQ(g_WebPageDialog.m_pBackgroundSprite, nullptr);
    // This dialog stands right before the web-page frame in the list and does have a callback, so
    // the null callback above is particular to the frame and not the state of every built dialog.
    EXPECT_NE(g_Dialog30016.m_pCallbackEvent, nullptr);

    for (CGUIDialog* d : {&g_Dialog70200, &g_Dialog29521, &g_Dialog70425, &g_Dialog29508, &g_Dialog29510,
                          &g_Dialog29516, &g_Dialog29526, &g_EventExchangeDialog, &g_WebPageDialog})
        EXPECT_FALSE(d->IsVisible()) << d->m_nID;
}

// The two frames differ in size so that each expectation can be met by one of them only. The
// window must be 300 by 390 from frame 1, while the close button stands at 320 - 30 = 290 from
// frame 0; measured by frame 1 it would stand at 270.
TEST_F(ExchangeDialogs, EventShopsDrawFrameOneAndPlaceTheirCloseButtonByFrameZero) {
    Sprite(u"Dialog_Shop_Pvppoint.spr", {{320, 400, 0x202020}, {300, 390, 0x303030}});
    Sprite(u"btn_CloseDialog.spr", {{16, 16, 0xFFFFFF}});
    BuildGameDialogs();
    for (CGUIDialog* d : {&g_Dialog70425, &g_Dialog71663}) {
        EXPECT_EQ(d->m_nBackgroundFrame, 1) << d->m_nID;
        EXPECT_EQ(d->m_width, 300) << d->m_nID;
        EXPECT_EQ(d->m_height, 390) << d->m_nID;
        EXPECT_EQ(d->m_x, 300);
        EXPECT_EQ(d->m_y, 150);
        CGUIControl* close = d->GetControl(1, GUI_CONTROL_BUTTON);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->m_x, 290) << "frame 0's width minus 30";
        EXPECT_EQ(close->m_y, 7);
    }
}

// Thirteen shops are held against one table, so a change to the common layout shows up in each of
// them. Only the ids, the trade button's position and the close button's x vary from row to row.
TEST_F(ExchangeDialogs, EveryExchangeShopHasTheSameLayout) {
    // The two backgrounds get different widths, 330 and 310, so that the corner button's x at the
    // end of the test tells which of them a shop was measured by.
    Sprite(u"Dialog_BloodSeed.spr", {{330, 390, 0x202020}});
    Sprite(u"7th_Event_shop.spr", {{310, 395, 0x202020}});
    BuildGameDialogs();
    struct Shop {
        CGUIDialog* d;
        int trade, tradeX, tradeY, close, closeX, title, list;
    };
    // The close button stands 64 to the right of the trade button in every row: 205 and 269, 199
    // and 263, 198 and 262. A new row should be checked against this before its numbers are
    // trusted.
    const Shop shops[] = {
        {&g_Dialog70344, 70346, 205, 352, 70347, 269, 70345, 70348},
        {&g_Dialog70366, 70368, 205, 352, 70369, 269, 70367, 70370},
        {&g_Dialog70373, 70376, 205, 352, 70377, 269, 70375, 70374},
        {&g_Dialog70415, 70418, 199, 351, 70419, 263, 70417, 70416},
        {&g_Dialog70425, 70428, 198, 352, 70429, 262, 70427, 70426},
        {&g_Dialog71663, 71666, 198, 352, 71667, 262, 71665, 71664},
        {&g_Dialog71076, 71079, 205, 352, 71080, 269, 71078, 71077},
        {&g_Dialog71063, 71066, 205, 352, 71067, 269, 71065, 71064},
        {&g_Dialog71600, 71601, 199, 351, 71602, 263, 71603, 71604},
        {&g_Dialog71091, 71094, 199, 351, 71095, 263, 71093, 71092},
        {&g_Dialog70378, 70380, 205, 352, 70381, 269, 70379, 70382},
        {&g_Dialog70420, 70423, 205, 352, 70424, 269, 70422, 70421},
        {&g_EventExchangeDialog, 70943, 205, 352, 70944, 269, 70942, 70941},
    };
    for (const Shop& s : shops) {
        SCOPED_TRACE(s.d->m_nID);
        EXPECT_EQ(s.d->m_x, 300);
        EXPECT_EQ(s.d->m_y, 150);
        EXPECT_EQ(s.d->m_nCaptionHeight, 20);
        // The count is asserted because the loop below reads controls 0 to 4 and dereferences each
        // one. It also catches a control that was added beyond the five.
        ASSERT_EQ(s.d->GetControlCount(), 5);
        // Creation order matters beyond looks, since lookups by id and hit tests both depend on it
        // where controls share an id or overlap. Id 1 is the corner button and comes first.
        const int order[] = {1, s.trade, s.close, s.title, s.list};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s.d->GetControlAt(i)->m_nID, order[i]);
        CGUIControl* trade = s.d->GetControl(s.trade, GUI_CONTROL_BUTTON);
        CGUIControl* close = s.d->GetControl(s.close, GUI_CONTROL_BUTTON);
        ASSERT_NE(trade, nullptr);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(trade->m_x, s.tradeX);
        EXPECT_EQ(trade->m_y, s.tradeY);
        EXPECT_EQ(close->m_x, s.closeX);
        CGUIControl* title = s.d->GetControl(s.title, GUI_CONTROL_STATIC);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->m_x, 17);
        EXPECT_EQ(title->m_y, 57);
        EXPECT_EQ(title->m_width, 280);
        EXPECT_EQ(title->m_height, 24);
        // The cast relies on the type passed to GetControl. A null result stays null through the
        // cast, so the assertion on the next line still catches a missing list.
        auto* list = static_cast<CGUIListBoxMCol*>(s.d->GetControl(s.list, GUI_CONTROL_LISTBOX_MCOL));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->m_x, 4);
        EXPECT_EQ(list->m_y, 91);
        // Two columns of 152 make 304, and the 16 of the scroll bar, checked below as m_nSBWidth,
        // bring it to 320.
        EXPECT_EQ(list->m_width, 320) << "two columns of 152 and the scroll bar";
        EXPECT_EQ(list->m_height, 252) << "six rows of 42";
        EXPECT_EQ(list->m_nSBWidth, 16);
        EXPECT_EQ(list->m_nBorder, 1);
        EXPECT_EQ(list->m_nMargin, 8);
        EXPECT_EQ(list->m_cRowInset, 2);
    }
    // The corner button stands 30 left of the background's right edge: 330 - 30 = 300 for this
    // shop and 310 - 30 = 280 for the two that follow. The loop leaves this x out because it
    // depends on the sprite.
    EXPECT_EQ(g_Dialog70344.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 300) << "by its own width";
    EXPECT_EQ(g_Dialog71076.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 280);
    EXPECT_EQ(g_EventExchangeDialog.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 280) << "the event shop's background";
}

// In each of these dialogs two buttons carry one id. A lookup by id and type must return the one
// created first, the corner button, so code that hides or moves "the" button by id reaches that
// one and leaves the second as it was.
TEST_F(ExchangeDialogs, CloseAndCancelShareAnIdAndTheLookupGivesTheCloseButton) {
    Sprite(u"Dialog_Enchant_Init.spr", {{206, 380, 0x202020}});
    Sprite(u"Dialog_Soul_Init.spr", {{210, 380, 0x202020}});
    Sprite(u"Dialog_Chestnut.spr", {{212, 380, 0x202020}});
    Sprite(u"Dialog_vardo_mixture.spr", {{250, 380, 0x202020}});
    Sprite(u"dialog_learnskill.spr", {{244, 380, 0x202020}});
    Sprite(u"btn_CloseDialog.spr", {{16, 16, 0xFFFFFF}});
    BuildGameDialogs();
    struct Shared {
        CGUIDialog* d;
        int id, width, secondX, secondY;
    };
    // The width column repeats a background width registered above, and the corner button is
    // expected 30 to the left of it: 206 gives 176 and 244 gives 214. The last two columns are the
    // position of the second button.
    const Shared cases[] = {{&g_Dialog70200, 70204, 206, 110, 346}, {&g_Dialog70210, 70214, 206, 110, 346},
                            {&g_Dialog70434, 70438, 210, 110, 346}, {&g_Dialog70300, 70304, 212, 106, 346},
                            {&g_Dialog70385, 70390, 250, 160, 346}, {&g_Dialog30032, 30034, 244, 128, 347}};
    for (const Shared& c : cases) {
        SCOPED_TRACE(c.d->m_nID);
        const std::vector<CGUIControl*> both = Buttons(*c.d, c.id);
        // Exactly two are required before both[0] and both[1] are read. A third button with the
        // same id would fail here as well.
        ASSERT_EQ(both.size(), 2u) << "both buttons exist";
        CGUIControl* found = c.d->GetControl(c.id, GUI_CONTROL_BUTTON);
        EXPECT_EQ(found, both[0]);
        EXPECT_EQ(found->m_x, c.width - 30);
        EXPECT_EQ(found->m_y, 7);
        // Comparing the sprite proves that the control found is the corner button whatever its
        // position, since a swapped creation order would return the other one.
        EXPECT_EQ(found->m_pSprite, DialogSprite(u"btn_CloseDialog.spr"));
        EXPECT_EQ(both[1]->m_x, c.secondX);
        EXPECT_EQ(both[1]->m_y, c.secondY);
        EXPECT_TRUE(both[0]->m_bVisible && both[1]->m_bVisible) << "both are drawn";
    }
    // The index is the creation order, so 2 means the third control of this dialog. Creating a
    // control before it would make this line look at a different one.
    EXPECT_FALSE(g_Dialog30032.GetControlAt(2)->m_bKeep) << "the learn button is temporary";
}

// Two rules are checked here. An id is unique only together with a control type, and where
// controls overlap, the hit test prefers the one created later as long as it is visible.
TEST_F(ExchangeDialogs, SharedIdsAreToldApartByTypeAndOverlapsHitTheLaterControl) {
    Sprite(u"btn_ok.spr", {{40, 20, 0x808080}});
    Sprite(u"btn_Name_check.spr", {{40, 20, 0x707070}});
    Sprite(u"Dailog_Name_Edit.spr", {{260, 320, 0x202020}});
    BuildGameDialogs();
    // 29522: the OK button and the first line of the guide.
    CGUIControl* ok = g_Dialog29521.GetControl(29522, GUI_CONTROL_BUTTON);
    CGUIControl* line = g_Dialog29521.GetControl(29522, GUI_CONTROL_STATIC);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(ok->m_x, 184);
    EXPECT_EQ(ok->m_y, 240);
    EXPECT_EQ(line->m_x, 35);
    EXPECT_EQ(line->m_y, 20);
    EXPECT_EQ(line->m_width, 330);
    EXPECT_EQ(g_Dialog29521.m_nCaptionHeight, 0);

    // The later edit box and the later button of each pair are hit first.
    g_Dialog36018.SetVisible(true);
    // The hit test takes coordinates in the same space as the dialog's own position, so that
    // position is added to an offset inside the window. The dialog had to be shown first.
    CGUIControl* edit = g_Dialog36018.GetControlAtPoint(g_Dialog36018.m_x + 95, g_Dialog36018.m_y + 45);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_nID, 36021);
    CGUIControl* button = g_Dialog36018.GetControlAtPoint(g_Dialog36018.m_x + 70, g_Dialog36018.m_y + 290);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_nID, 36022);
    // Only visibility changes between the two hit tests; the point stays the same. The earlier
    // button can be reached only because the hit test passes over hidden controls.
    g_Dialog36018.GetControl(36022, GUI_CONTROL_BUTTON)->SetVisible(false);
    button = g_Dialog36018.GetControlAtPoint(g_Dialog36018.m_x + 70, g_Dialog36018.m_y + 290);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_nID, 36020) << "with the later one hidden the earlier is hit";
}

// Both windows contain a list with id 14982. Since a lookup is made within one dialog, the two
// must be separate objects, and filling one must not show in the other.
TEST_F(ExchangeDialogs, TheTwoWarListsKeepTheirOwnControlsOfTheSameIds) {
    BuildGameDialogs();
    auto* castle = static_cast<CGUIListControl*>(g_Dialog14981.GetControl(14982, GUI_CONTROL_LISTCONTROL));
    auto* second = static_cast<CGUIListControl*>(g_Dialog14989.GetControl(14982, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(castle, nullptr);
    ASSERT_NE(second, nullptr);
    // Had both lookups returned one object, the size checks below would contradict each other for
    // a confusing reason, so this stops the test with a clear failure.
    ASSERT_NE(castle, second);
    castle->AddItem(u"Guild of the north", 0xFFFFFFFFu, 0, 1);
    EXPECT_EQ(castle->GetSize(), 1);
    EXPECT_EQ(second->GetSize(), 0) << "filling one leaves the other";
    EXPECT_NE(g_Dialog14989.GetStatic(49052), g_Dialog14981.GetStatic(49052));
    for (CGUIListControl* l : {castle, second}) {
        EXPECT_EQ(l->m_nSBWidth, 16);
        EXPECT_EQ(l->m_nMargin, 10);
        EXPECT_EQ(l->m_nItemHeight, 23);
        EXPECT_EQ(l->m_cTextOffsetY, 4);
        // The vector's size is asserted because an index past its end would be undefined behaviour
        // and not a failed test. The faction list below needs two entries for the same reason.
        ASSERT_GE(l->m_ColumnWidths.size(), 1u);
        EXPECT_EQ(l->m_ColumnWidths[0], 84);
        EXPECT_TRUE(l->m_bVisible);
    }
    EXPECT_TRUE(g_Dialog14981.GetButton(14983)->m_bKeep);
    EXPECT_FALSE(g_Dialog14989.GetButton(14990)->m_bKeep) << "the second list's buttons are temporary";
    // The faction list's is hidden, with two column widths.
    auto* faction = static_cast<CGUIListControl*>(g_Dialog70327.GetControl(49051, GUI_CONTROL_LISTCONTROL));
    ASSERT_NE(faction, nullptr);
    EXPECT_FALSE(faction->m_bVisible);
    ASSERT_GE(faction->m_ColumnWidths.size(), 2u);
    EXPECT_EQ(faction->m_ColumnWidths[1], 127);
}

TEST_F(ExchangeDialogs, ServiceButtonsNoticesAndTheHelpPanelSitAsTheTablesSay) {
    Sprite(u"Dialog_Remote_NPCService.spr", {{166, 300, 0x202020}});
    Sprite(u"btn_D_R_NPCS_Move_Sprit.spr", {{130, 30, 0x808080}});
    Sprite(u"dailog_thirtyevent.spr", {{400, 300, 0x202020}});
    Sprite(u"dialog_attendenceevent.spr", {{420, 310, 0x202020}});
    Sprite(u"dialog_helper.spr", {{200, 120, 0x202020}});
    Sprite(u"check_1.spr", {{14, 14, 0x808080}});
    BuildGameDialogs();
    // The nine buttons share one size and one x. They are expected at 124 by 24 although the
    // registered button sprite is 130 by 30, so a size taken from that sprite would fail.
    for (int id = 30018; id <= 30026; ++id) {
        CGUIControl* b = g_Dialog30016.GetControl(id, GUI_CONTROL_BUTTON);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->m_width, 124) << id;
        EXPECT_EQ(b->m_height, 24) << id;
        EXPECT_EQ(b->m_x, 21);
    }
    EXPECT_EQ(g_Dialog30016.GetControl(30026, GUI_CONTROL_BUTTON)->m_y, 263);
    // The corner button follows the usual rule of 30 in from the background's right edge: 166 - 30
    // = 136.
    EXPECT_EQ(g_Dialog30016.GetControl(30017, GUI_CONTROL_BUTTON)->m_x, 136);
    EXPECT_EQ(g_Dialog30016.GetControl(30017, GUI_CONTROL_BUTTON)->m_y, 9);

    // The x is half the background's width less a fixed amount, 400 / 2 - 32 = 168, and the y its
    // full height less another, 300 - 36 = 264. The next window works alike with 420 by 310,
    // giving 177 and 279.
    EXPECT_EQ(g_Dialog29508.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 200 - 32);
    EXPECT_EQ(g_Dialog29508.GetControl(1, GUI_CONTROL_BUTTON)->m_y, 300 - 36);
    EXPECT_EQ(g_Dialog29510.GetControl(1, GUI_CONTROL_BUTTON)->m_x, 210 - 33);
    EXPECT_EQ(g_Dialog29510.GetControl(1, GUI_CONTROL_BUTTON)->m_y, 310 - 31);
    EXPECT_EQ(g_Dialog29508.m_x, (1024 - 400) / 2);
    EXPECT_EQ(g_Dialog29508.m_nCaptionHeight, 0);
    for (int id : {29517, 29518, 29519, 29520})
        EXPECT_FALSE(g_Dialog29516.GetControl(id, GUI_CONTROL_BUTTON)->m_bVisible) << id;
    EXPECT_EQ(g_Dialog29526.m_x, 0) << "placed by its handler";
    EXPECT_EQ(g_Dialog29526.m_y, 0);
    // Both offsets are 20 less than the registered panel size of 200 by 120, so the button sits in
    // the lower right corner even though the panel itself has no position yet.
    EXPECT_EQ(g_Dialog29526.GetControl(29527, GUI_CONTROL_BUTTON)->m_x, 180);
    EXPECT_EQ(g_Dialog29526.GetControl(29527, GUI_CONTROL_BUTTON)->m_y, 100);

    auto* mixFirst = static_cast<CGUICheckBox*>(g_Dialog70385.GetControl(70391, GUI_CONTROL_CHECKBOX));
    auto* mixSecond = static_cast<CGUICheckBox*>(g_Dialog70385.GetControl(70392, GUI_CONTROL_CHECKBOX));
    ASSERT_NE(mixFirst, nullptr);
    ASSERT_NE(mixSecond, nullptr);
    EXPECT_TRUE(mixFirst->GetChecked());
    EXPECT_FALSE(mixSecond->GetChecked());
    EXPECT_EQ(g_Dialog70385.m_x, 270);
}

// BuildExchangeDialog is called directly, without the full build, so both dialogs start out
// unbuilt with id 0. Kind 8 fills g_Dialog70420, kinds 9 and 12 are the two ends of the range for
// g_EventExchangeDialog, and a kind outside 8 to 12 must leave everything alone.
TEST_F(ExchangeDialogs, TheEventShopBuildsOnlyItsKindsAndOnlyOnce) {
    Sprite(u"7th_Event_shop.spr", {{310, 395, 0x202020}});
    // Later counts are taken relative to this one, so the test does not depend on how many dialogs
    // the list holds at the start.
    const int before = g_GUIManager.m_Dialogs.GetSize();
    // 7 and 13 lie just outside the accepted kinds, which catches a bound that is off by one; 0
    // and -1 cover the plain and the negative case.
    for (int kind : {0, 7, 13, -1}) BuildExchangeDialog(kind);
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), before) << "other kinds build nothing";
    EXPECT_EQ(g_Dialog70420.m_nID, 0);
    EXPECT_EQ(g_EventExchangeDialog.m_nID, 0);

    BuildExchangeDialog(9);
    EXPECT_EQ(g_EventExchangeDialog.m_nID, 70940);
    EXPECT_EQ(g_EventExchangeDialog.m_width, 310);
    EXPECT_EQ(g_Dialog70420.m_nID, 0) << "kinds 9 to 12 build the exchange dialog only";
    // A repeated build could go wrong in two ways: controls created twice inside the dialog, or
    // the dialog appended to the list again. The control count and the list size are therefore
    // checked separately.
    const int controls = g_EventExchangeDialog.GetControlCount();
    BuildExchangeDialog(12);
    EXPECT_EQ(g_EventExchangeDialog.GetControlCount(), controls) << "a second build adds nothing";
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), before + 1) << "and appends nothing";
    BuildExchangeDialog(8);
    EXPECT_EQ(g_Dialog70420.m_nID, 70420);
    EXPECT_EQ(g_GUIManager.m_Dialogs.GetSize(), before + 2);
}

TEST_F(ExchangeDialogs, TheWholeBuildPumpsTwentySevenTimesWithTheseTablesPumpingAfterTheirFiveDialogs) {
    // Which dialog was last in the list at each pump.
    std::vector<const CGUIDialog*> lastAtPump;
    // The hook records the last dialog at every pump, which shows how far the build had come. It
    // captures the local vector by reference, so it has to be taken off before the vector goes out
    // of scope. An empty list is recorded as null.
    plat::SetMessagePumpHook([&] {
        const int n = g_GUIManager.m_Dialogs.GetSize();
        lastAtPump.push_back(n > 0 ? g_GUIManager.m_Dialogs[n - 1] : nullptr);
        return 0;
    });
    BuildGameDialogTables();
    plat::SetMessagePumpHook(nullptr);
    EXPECT_EQ(lastAtPump.size(), 27u);
    std::vector<const CGUIDialog*> ours;
    // Positions are looked up after the build has ended, so the range from g_Dialog70200 to
    // g_Dialog50526 is measured in the finished list. Pumps outside it belong to other tables.
    const int first = DialogListIndex(&g_Dialog70200), last = DialogListIndex(&g_Dialog50526);
    ASSERT_GE(first, 0);
    for (const CGUIDialog* d : lastAtPump) {
        const int at = DialogListIndex(d);
        // g_Dialog800000 and g_Dialog70563 are left out by name because a pump after either of
        // them is not one of the five counted here.
        if (at >= first && at <= last && d != &g_Dialog800000 && d != &g_Dialog70563) ours.push_back(d);
    }
    const std::vector<const CGUIDialog*> expected = {&g_Dialog29521, &g_Dialog70373, &g_Dialog14976, &g_Dialog29510,
                                                     &g_Dialog19019};
    EXPECT_EQ(ours, expected);
}

}  // namespace
