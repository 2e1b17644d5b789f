// The NPC dialog's script buttons, service answers, panel, quantity exchange window and flows,
// on the built dialogs, with requests checked at the loopback field server.
#include "NpcButtonsFixture.h"

#include <algorithm>
#include <cstring>

#include "core/QuitFlag.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CWedding.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "objects/jObject_NPC.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelect.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleInventory.h"
#include "support/StageKeyItems.h"
#include "support/SampleElderTrades.h"
#include "support/SampleWorld.h"
#include "support/ScriptWriter.h"
#include "game/NpcSpeech.h"
#include "ui/events/npc/QuestConversation.h"
#include "game/NpcConditionalButtons.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/CommonUI.h"
#include "ui/CWindowMode.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenGridState.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/events/npc/ServicePanel.h"
#include "ui/events/WarpAnswers.h"
#include "gui/GuiGameHooks.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/DialogBuild.h"
#include "ui/StaticRenderWindowTexts.h"

namespace {

// Tests the NPC dialog's script buttons through the real dispatcher: a click either speaks, raises
// a question box, sends a request, or opens the service panel (dialog 800000), the quantity window
// or a shop. Helpers stock the inventory, click controls and report which panel mode, slots and
// controls are showing. Panel modes, gauges, the pending item and the inventory are globals that
// Reset clears around each test. Derived fixtures add pixel checks on a test display, the sample
// NPC's script, shops, exchanges and ticket entry. A click that hides the NPC dialog must be
// followed by showing it again before the next one.
class NpcServices : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        BuildCharacterDialogs();
        BuildCommunityDialogs();
        BuildPartyTradeDialogs();
        BuildWindowModeDialogs();
        Reset();
    }
    void TearDown() override {
        Reset();
        // The catalyst test loads item rows. Unloading here, for whichever test ran, keeps them
        // from reaching the next one.
        keyfix::UnloadItemRows();
        DestroyGameDialogs();
        NpcButtons::TearDown();
    }
    // Covers the panel, exchange and inventory state, but not the player's money or the channel
    // index. A test that sets money has to clear it itself, as the sample NPC's does.
    static void Reset() {
        g_nEventGauge = 0;
        g_nEventGauge2 = 0;
        g_nPanelProcessKind = 0;
        g_nExchangeItemId = 0;
        g_nExchangeWindowMode = 0;
        g_PendingUseItem.Reset();
        g_szServerNameText[0] = 0;
        g_bGameExit = false;
        fixture::ResetMessageBox();
        for (auto& page : g_MyInfoState.m_aInven)
            for (auto& slot : page) slot = {};
    }
    // Pages count from 1 and slots from 0: Hold(4, 3, ...) writes m_aInven[3][3]. There is no
    // range check, so a page below 1 would write outside the array.
    static void Hold(int page, int slot, int32_t item, int16_t count) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    static bool SlotShown(int id) {
        CGUISlot* s = g_Dialog800000.GetSlot(id);
        return s && s->GetVisible();
    }
    // Counts the visible ones among the panel's seven slots, ids 800001 to 800007. Each mode shows
    // its own number of them, so the count helps to tell modes apart.
    static int SlotsShown() {
        int n = 0;
        for (int id = 800001; id <= 800007; ++id) n += SlotShown(id) ? 1 : 0;
        return n;
    }
    // Returns the id of the first open mode in list order, or 0 when none is open. The list may
    // hold null entries, hence the check.
    static int OpenMode() {
        for (CWindowMode* m : g_WindowModeList)
            if (m && m->m_bOpen) return m->m_nModeId;
        return 0;
    }
    // Looks a control up by id whatever its type. The loop does not stop at the first match, so
    // when an id occurs twice the control added last decides. An id that is not there counts as
    // not shown.
    static bool Shown(CGUIDialog& d, int id) {
        CGUIControl* c = nullptr;
        for (int i = 0; i < d.GetControlCount(); ++i)
            if (d.GetControlAt(i)->m_nID == id) c = d.GetControlAt(i);
        return c && c->GetVisible();
    }
    // Selects exactly one row by its index, first adding filler rows until that index exists:
    // SelectRow(id, 10) on an empty list makes eleven rows. The list control itself must already
    // be on the window. If it is not, the assertion ends only this helper and the calling test
    // runs on.
    static void SelectRow(int listId, int row) {
        auto* list = dynamic_cast<CGUIListControl*>(ExchangeCountDialog().GetControl(listId, GUI_CONTROL_LISTCONTROL));
        ASSERT_NE(list, nullptr);
        while (list->GetSize() <= row) list->AddItem(u"row", 0, 0, 0);
        for (int i = 0; i < list->GetSize(); ++i) list->GetItem(i)->bSelected = i == row;
    }
    // A click on a control of the exchange window.
    static void ClickWindow(int id) {
        CGUIControl* c = nullptr;
        for (int i = 0; i < ExchangeCountDialog().GetControlCount(); ++i)
            if (ExchangeCountDialog().GetControlAt(i)->m_nID == id) c = ExchangeCountDialog().GetControlAt(i);
        if (!c) {
            CGUIButton* b = nullptr;
            // The control may not be on the page just built. A bare button with the same id stands
            // in for it, so the id's handler can be reached without building the whole page.
            ExchangeCountDialog().AddButton(id, 0, 0, nullptr, 0, false, &b);
            c = b;
        }
        Click(c);
    }
    fixture::ScopedTextTables texts{{{1112037, "Bring all five."},
                                     {1140196, "Full."},
                                     {1140033, "Second full."},
                                     {1042019, "Not while trading."},
                                     {1100119, "Warp?"},
                                     {1140080, "Anniversary"},
                                     {1140180, "%s: %.1f%%"},
                                     {1080099, "Tempering"},
                                     {300006, "Fee 500"},
                                     {1080009, "The catalyst keeps the item."},
                                     {1110023, "Place the item."}},
                                    {}};
};

TEST_F(NpcServices, TheFiveItemAnswerNeedsAllFive) {
    // Items 8980092 to 8980095, one short of the set, which ends at 8980096.
    for (int i = 0; i < 4; ++i) Hold(4, i, 8980092 + i, 1);
    ClickNew(49277);
    EXPECT_EQ(Speech(), u"Bring all five.");
    // The process kind is stored even though the answer is refused. It follows the button: 49277
    // gives 502 and 49275 gives 500.
    EXPECT_EQ(g_nPanelProcessKind, 502);
    EXPECT_FALSE(g_Dialog800000.IsVisible());
    Hold(4, 4, 8980096, 1);
    ClickNew(49275);
    EXPECT_EQ(g_nPanelProcessKind, 500);
    EXPECT_TRUE(g_Dialog800000.IsVisible());
    EXPECT_EQ(OpenMode(), 500034);
    EXPECT_EQ(GetActiveWindowMode(), 500034);
    EXPECT_EQ(std::u16string(g_Dialog800000.GetStatic(800008)->m_szText), u"Anniversary");
    EXPECT_EQ(SlotsShown(), 1);
}

// A catalyst used from the inventory waits for its box; the box's OK opens the panel, which
// works on that catalyst: its hint names it.
TEST_F(NpcServices, TheCatalystUsedFromTheInventoryIsTheItemThePanelWorksOn) {
    keyfix::LoadItemRows({{8844015}});
    g_MyInfoState.m_bLoaded = true;
    // Page 3 here is tab 2 of the inventory window, which counts from 0.
    Hold(3, 5, 8844015, 1);
    {
        fixture::ScopedInventoryWindow inv(11000, 0, 0);
        inv.SelectTab(2);
        CGUIInvenListBox* g = inv.Grid();
        // Aims at the middle of a cell: columns are 37 pixels wide, so 5 * 37 + 18 = 203 lies in
        // the sixth column, and 18 down is the first row. That is slot 5.
        g->HandleMouse(516, g->m_rcBoundingBox.left + 5 * 37 + 18, g->m_rcBoundingBox.top + 18, 0, 0);
    }
    ASSERT_TRUE(fixture::MessageBoxShows(28033));
    // The item waits here while the box is open. The box's OK carries no item of its own, so the
    // panel takes the catalyst from this record.
    EXPECT_EQ(g_PendingUseItem.nItemID, 8844015);
    EXPECT_EQ(g_PendingUseItem.nSlot, 5);
    Click(g_MessageBoxDialog.GetControl(28034, GUI_CONTROL_BUTTON));
    EXPECT_EQ(OpenMode(), 500011);
    EXPECT_EQ(std::u16string(g_Dialog800000.GetStatic(800013)->m_szText), u"The catalyst keeps the item.");
}

TEST_F(NpcServices, TheFishDonationSendsFirstAndTheGaugesRefuse) {
    // At 1000 this gauge refuses button 49143 below, yet the donation still sends its request and
    // opens its panel.
    g_nEventGauge = 1000;
    ClickNew(49339);
    const auto sent = FlushOf(769);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 20u);
    EXPECT_EQ(sent[0][12], 0);
    EXPECT_EQ(sent[0][13], 255);
    EXPECT_EQ(Int(sent[0], 16), 0);
    EXPECT_EQ(OpenMode(), 500069) << "no gauge row: the panel opens";
    g_Dialog800000.SetVisible(false);

    // A gauge refuses from 1000 on, so 999 still opens. Button 49143 reads the first gauge and
    // 49308 the second, which is why 1000 and 999 together let 49308 through.
    struct Case {
        int id;
        int16_t first, second;
        bool refused;
    } cases[] = {{49143, 1000, 0, true}, {49143, 999, 0, false}, {49308, 1000, 999, false}, {49308, 0, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts each case with empty system messages, so a line found at Slot(0) was written by
        // this click.
        g_SystemMsg = CSystemMsg();
        g_Dialog800000.SetVisible(false);
        g_NpcDialog.SetVisible(true);
        g_nEventGauge = c.first, g_nEventGauge2 = c.second;
        ClickNew(c.id);
        EXPECT_EQ(g_Dialog800000.IsVisible(), !c.refused);
        if (c.refused) {
            // Full red and green with no blue: the refusal is printed in yellow.
            EXPECT_EQ(g_SystemMsg.m_anRed[Slot(0)], 255);
            EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(0)], 255);
            EXPECT_EQ(g_SystemMsg.m_anBlue[Slot(0)], 0);
        }
    }
    EXPECT_EQ(Line(0), u"Second full.") << "49308 reads the second gauge";
}

TEST_F(NpcServices, TheToyStorageWaitsForTheTradeWindow) {
    g_Dialog25000.SetVisible(true);
    ClickNew(49158);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Not while trading.");
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(g_Dialog800000.IsVisible());
    g_Dialog25000.SetVisible(false);
    // The refusal closed the NPC dialog as well, so it must be back up for the second click.
    g_NpcDialog.SetVisible(true);
    ClickNew(49158);
    EXPECT_EQ(OpenMode(), 500033);
}

TEST_F(NpcServices, ThePanelOpensInItsModeBesideTheInventory) {
    ClickNew(49010, 4215004);
    EXPECT_EQ(OpenMode(), 500009);
    EXPECT_EQ(SlotsShown(), 3);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(g_Dialog800000.m_x, 300);
    EXPECT_EQ(g_Dialog800000.m_y, 150);
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    // The inventory's right edge comes to 295, five pixels left of the panel at 300. The store and
    // sell windows use 316 instead and overlap the inventory by 16.
    EXPECT_EQ(g_Dialog11000.m_x, -15 + 310 - g_Dialog11000.m_width);
    EXPECT_EQ(g_Dialog11000.m_y, 150);
    EXPECT_STREQ(ServiceVoicePath(49010, 4215004), "sound/voice/yeongrim_bookseller_4.mp3");
    EXPECT_STREQ(ServiceVoicePath(49009, 4213002), "sound/voice/moungju_bookseller_3.mp3");
    // The voice depends on the button and the NPC together: a known button with another NPC gives
    // none, and neither does a bookseller with an unrelated button.
    EXPECT_EQ(ServiceVoicePath(49009, 4210031), nullptr);
    EXPECT_EQ(ServiceVoicePath(49275, 4215004), nullptr);

    g_Dialog800000.SetVisible(false);
    CGUIButton* b = nullptr;
    // The button is placed on the panel by hand, because only its id matters to the handler that
    // opens mode 500040.
    ASSERT_TRUE(g_Dialog800000.AddButton(70574, 0, 0, nullptr, 0, false, &b));
    g_Dialog70563.SetVisible(false);
    Click(b);
    EXPECT_EQ(OpenMode(), 500040);
    EXPECT_EQ(SlotsShown(), 7);
}

// The service panel and the quantity window drawn through the device: the shown slots at their
// mode's points, the texts at their own statics (not stacked on the window's centre), and the
// quantity window's choices.
class NpcServicesDrawn : public NpcServices {
protected:
    static constexpr uint32_t kSlotRgb = 0x30C030, kRadioRgb = 0x2040E0;
    void SetUp() override {
        NpcServices::SetUp();
        // Nothing below can be judged without a working display, so the fixture stops here if the
        // device did not start.
        ASSERT_TRUE(display.Ready());
        // Sends the drawing of statics through the function under test. TearDown sets the hook
        // back to null, so tests without a display never run it.
        g_GuiGameHooks.drawStatic = DrawInteractionWindowText;
    }
    void TearDown() override {
        g_GuiGameHooks.drawStatic = nullptr;
        // The slots hold plain pointers to slotSprite, which this fixture owns. They are cleared
        // while the dialogs still exist, before the sprite is destroyed with the fixture.
        for (int id = 800001; id <= 800007; ++id)
            if (CGUISlot* s = g_Dialog800000.GetSlot(id)) s->m_pSprite = nullptr;
        // This sprite comes from the shared dialog sprites rather than from the fixture, so the
        // solid frames one test puts in are emptied again here.
        if (jSprite* radio = DialogSprite(u"Radio_Setting.spr")) radio->Clear();
        NpcServices::TearDown();
    }
    // Clears to black before drawing the one dialog, so every coloured pixel counted afterwards
    // was drawn by it.
    void Draw(CGUIDialog& d) {
        display.Device().Clear(0xFF000000u, 1.0f);
        display.Device().BeginScene();
        d.OnRender();
        display.Device().EndScene();
    }
    uint16_t At(int x, int y) {
        // Starts as black, so a read that delivers nothing looks like an empty pixel rather than a
        // random colour.
        uint16_t p = 0;
        display.Pixel(x, y, &p);
        return p;
    }
    // The box of the pixels of a colour inside (and the count outside) a rectangle.
    struct Lit {
        // The bounds start inverted: left and top above any pixel position, right and bottom at
        // -1. The first match replaces them; with no match inside they keep these values, so check
        // inside before using them.
        int inside = 0, outside = 0, left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    };
    // Scans the whole 1024 by 768 screen for one exact 16-bit colour. The right and bottom edges
    // of the rectangle are excluded. A rectangle of 0, 0, 0, 0 therefore holds nothing, and
    // outside becomes the count for the full screen, which several tests rely on.
    Lit Count(uint16_t colour, int x0, int y0, int x1, int y1) {
        Lit l;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                if (At(x, y) != colour) continue;
                if (x < x0 || x >= x1 || y < y0 || y >= y1) {
                    ++l.outside;
                    continue;
                }
                ++l.inside;
                l.left = std::min(l.left, x), l.right = std::max(l.right, x);
                l.top = std::min(l.top, y), l.bottom = std::max(l.bottom, y);
            }
        return l;
    }
    // The size has to agree with the loop limits in Count, which are written out there as 1024 and
    // 768.
    fixture::TestDisplay display{1024, 768};
    std::unique_ptr<jSprite> slotSprite = fixture::MakeSolidSprite({{34, 34, kSlotRgb}});
};

TEST_F(NpcServicesDrawn, ThePanelShowsItsSlotsAndPlacesItsTitleAndFeeLine) {
    // With the panel's left edge at 300, a width of 400 puts its centre at x = 500, the value the
    // fee line is measured against below.
    g_Dialog800000.SetSize(400, 340);
    // All seven slots get the sprite, including those the mode hides, so a slot drawn by mistake
    // would show up in the pixel count.
    for (int id = 800001; id <= 800007; ++id) g_Dialog800000.GetSlot(id)->m_pSprite = slotSprite.get();
    ClickNew(49042);
    ASSERT_TRUE(g_Dialog800000.IsVisible());
    ASSERT_EQ(OpenMode(), 500011);
    Draw(g_Dialog800000);

    // The three slots of the mode at its points, the four hidden ones nowhere.
    const CWindowMode* mode = FindWindowMode(500011);
    ASSERT_NE(mode, nullptr);
    // Each slot is 34 pixels square, so 17 in and 17 down from its point is its middle.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(At(300 + mode->m_aptSlot[i].x + 17, 150 + mode->m_aptSlot[i].y + 17), fixture::Rgb565(kSlotRgb)) << i;
    // Exactly three full squares, 3468 pixels. A fourth slot would raise the count, and
    // overlapping or cut-off slots would lower it.
    EXPECT_EQ(Count(fixture::Rgb565(kSlotRgb), 0, 0, 1024, 768).inside, 3 * 34 * 34);

    // The title left-aligned at its static (18, 43) two lower, the fee line centred on the
    // panel at 314: white text there and nowhere else.
    const uint16_t white = fixture::Rgb565(0xFFFFFF);
    // The rectangle is as wide as the nine letters of "Tempering" at 6 pixels each, 54 in all, so
    // it covers x from 318 to 371 and y from 195 to 208.
    const Lit title = Count(white, 300 + 18, 150 + 45, 300 + 18 + 9 * 6, 150 + 45 + 14);
    EXPECT_GT(title.inside, 0);
    // The first lit column may lie at most one letter's width from the static's left edge. Centred
    // text would start much further right.
    EXPECT_LE(title.left, 300 + 18 + 6);
    const Lit fee = Count(white, 500 - 95, 150 + 314, 500 + 95, 150 + 314 + 16);
    EXPECT_GT(fee.inside, 0);
    // The middle of the lit columns must fall within 4 pixels of 500. The margin allows for the
    // blank edges of the letters.
    EXPECT_NEAR((fee.left + fee.right) / 2.0, 500.0, 4.0);
    // What lies outside the title's rectangle is the rest of the white on the screen. If that
    // equals the fee line's pixels, no text was drawn anywhere else.
    EXPECT_EQ(title.outside, fee.inside) << "text outside the two lines";
}

TEST_F(NpcServicesDrawn, TheMiddleTextTurnsRedWhileTheMiddleSlotWaits) {
    g_Dialog800000.SetSize(400, 340);
    g_Dialog800000.SetLocation(300, 150);
    g_Dialog800000.SetVisible(true);
    // The mode is opened by hand instead of by a button, so any other open one has to be closed
    // first; otherwise the drawing could follow the wrong mode.
    for (CWindowMode* m : g_WindowModeList)
        if (m) m->m_bOpen = 0;
    ASSERT_NE(FindWindowMode(500015), nullptr);
    FindWindowMode(500015)->m_bOpen = 1;
    CGUIStatic* text = g_Dialog800000.GetStatic(800010);
    ASSERT_NE(text, nullptr);
    text->SetText(u"Waiting");
    text->SetLocation(200, 100);
    text->SetVisible(true);
    // The outer two slots are filled and stay so. Only the middle slot changes between the cases,
    // so the colour can depend on nothing else.
    g_Dialog800000.GetSlot(800001)->SetSlot(8010012, 1, 0);
    g_Dialog800000.GetSlot(800003)->SetSlot(8010013, 1, 1);
    const uint16_t red = fixture::Rgb565(0xFF0000), white = fixture::Rgb565(0xFFFFFF);
    struct Case {
        int middleIndex;
        uint16_t colour, other;
    };
    // An index of -1 leaves the middle slot empty and the text must be red. An item with index 2
    // fills it and the text turns white.
    for (const Case& c : {Case{-1, red, white}, Case{2, white, red}}) {
        g_Dialog800000.GetSlot(800002)->SetSlot(c.middleIndex < 0 ? -1 : 8010014, 1, c.middleIndex);
        Draw(g_Dialog800000);
        // The static at 200 inside a panel at 300 puts the text around x = 500, and 150 + 100
        // gives the top line at 250.
        const Lit lit = Count(c.colour, 500 - 110, 250, 500 + 110, 250 + 14);
        EXPECT_GT(lit.inside, 0) << c.middleIndex;
        // The empty rectangle makes this a search of the whole screen: the other colour must not
        // occur at all.
        EXPECT_EQ(Count(c.other, 0, 0, 0, 0).outside, 0) << c.middleIndex;
    }
    // With every mode closed the static is still visible and still holds its text, so the blank
    // picture at the end comes from the missing mode alone.
    for (CWindowMode* m : g_WindowModeList)
        if (m) m->m_bOpen = 0;
    EXPECT_EQ(Count(red, 0, 0, 0, 0).outside, 0);
    Draw(g_Dialog800000);
    EXPECT_EQ(Count(red, 0, 0, 0, 0).outside + Count(white, 0, 0, 0, 0).outside, 0) << "no mode, no text";
}

TEST_F(NpcServicesDrawn, TheQuantityWindowShowsFiveChoicesForTenInOneStack) {
    jSprite* radio = DialogSprite(u"Radio_Setting.spr");
    ASSERT_NE(radio, nullptr);
    // All six frames are filled alike, so a radio shows the same solid square in whichever state
    // it is drawn.
    ASSERT_TRUE(fixture::FillSolidSprite(*radio, {{12, 12, kRadioRgb}, {12, 12, kRadioRgb}, {12, 12, kRadioRgb},
                                                  {12, 12, kRadioRgb}, {12, 12, kRadioRgb}, {12, 12, kRadioRgb}}));
    Hold(4, 0, 8990035, 12);
    ClickNew(49018);
    CGUIDialog& d = ExchangeCountDialog();
    ASSERT_TRUE(d.IsVisible());
    Draw(d);
    for (int id = 24104; id <= 24108; ++id) {
        CGUIControl* c = d.GetRadioButton(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(At(d.m_x + c->m_x + 6, d.m_y + c->m_y + 6), fixture::Rgb565(kRadioRgb)) << id;
    }
    // Five squares of 12 by 12, 720 pixels: a sixth radio or a hidden one that was drawn would
    // push the count higher.
    EXPECT_EQ(Count(fixture::Rgb565(kRadioRgb), 0, 0, 0, 0).outside, 5 * 12 * 12);
}

TEST_F(NpcServices, WarpQuestionsAndRequestsSentAtOnce) {
    ClickNew(49025);
    EXPECT_TRUE(fixture::MessageBoxShows(37533));
    EXPECT_EQ(fixture::MessageBoxText(), u"Warp?");
    // A question leaves the NPC dialog open and sends nothing, since the player may still refuse.
    // The requests sent at once below close it.
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(Flush().empty());

    ClickNew(49268);
    auto sent = FlushOf(679);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(Int(sent[0], 12), 102);
    EXPECT_FALSE(g_NpcDialog.IsVisible());

    g_NpcDialog.SetVisible(true);
    ClickNew(49107);
    sent = FlushOf(133);
    ASSERT_EQ(sent.size(), 1u);
    // Four short values from offset 12 on, then a number at offset 24. The four bytes at offset 20
    // are not checked here.
    EXPECT_EQ((std::vector<int>{Short(sent[0], 12), Short(sent[0], 14), Short(sent[0], 16), Short(sent[0], 18),
                                Int(sent[0], 24)}),
              (std::vector<int>{2, 3, 1170, 710, 1}));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
}

TEST_F(NpcServices, TheEventBoxNamesTheServerAndChannelAndTheGauge) {
    std::u16string server = u"S";
    std::copy(server.begin(), server.end(), g_szServerNameText);
    // The copy brings only the letter and no terminator, so the text has to be ended by hand
    // before it is read.
    g_szServerNameText[1] = 0;
    // The channel index counts from 0 and the box from 1, so index 2 reads as 3. The gauge holds
    // tenths of a percent: 734 becomes 73.4.
    g_MyCharSelect.SetChannelIndex(2);
    g_nEventGauge = 734;
    ClickNew(49130);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"S 3: 73.4%");
}

TEST_F(NpcServices, TheStackWindowOffersFiveChoicesForTenInOneStack) {
    Hold(4, 0, 8990035, 12);
    ClickNew(49018);
    CGUIDialog& d = ExchangeCountDialog();
    EXPECT_TRUE(d.IsVisible());
    EXPECT_EQ(g_nExchangeItemId, 8990035);
    for (int id = 24104; id <= 24108; ++id) ASSERT_NE(d.GetRadioButton(id), nullptr) << id;
    EXPECT_TRUE(d.GetRadioButton(24104)->GetChecked());
    EXPECT_TRUE(Shown(d, 24102));
    EXPECT_FALSE(Shown(d, 24199));

    // Nine is one short of the smallest choice. Opening the window again must also remove the
    // radios left by the first opening, or the shortage page would still offer them.
    Hold(4, 0, 8990035, 9);
    ClickNew(49018);
    EXPECT_EQ(d.GetRadioButton(24104), nullptr);
    EXPECT_TRUE(Shown(d, 24199));
}

TEST_F(NpcServices, TheConfirmButtonsCheckTheStacks) {
    CGUIDialog& d = ExchangeCountDialog();
    d.SetVisible(true);
    // All six share group 1, so checking one has to release the others. The click on 24109 below
    // relies on that.
    for (int i = 0; i < 6; ++i) d.AddRadioButton(24104 + i, 1, 0, 0, nullptr, 0, false, false);
    ClickWindow(24109);
    EXPECT_TRUE(d.GetRadioButton(24109)->GetChecked());
    EXPECT_FALSE(d.GetRadioButton(24104)->GetChecked());

    // Two stacks of 6 and 8 do not pay 10: one stack must.
    g_nExchangeItemId = 8990036;
    Hold(4, 2, 8990036, 6);
    Hold(4, 3, 8990036, 8);
    // Picks the first choice, ten pieces, before the confirm button reads which radio is checked.
    ClickWindow(24104);
    ClickWindow(24102);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(Shown(d, 24198));

    Hold(4, 7, 8990049, 150);
    Hold(4, 9, 8990049, 400);
    // This list counts over all stacks, unlike the radios above: row 10 asks for 300, and 150 +
    // 400 = 550 covers it although slot 7 alone would not. The request names the first stack, page
    // 4 and slot 7.
    SelectRow(24122, 10);
    ClickWindow(24120);
    auto sent = FlushOf(216);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 44u);
    EXPECT_EQ(Short(sent[0], 12), 3);
    EXPECT_EQ(sent[0][14], 4);
    EXPECT_EQ(sent[0][19], 7);
    EXPECT_EQ(Int(sent[0], 24), 300);
    // The confirm button sets the item by itself: 8990036 was still stored from the step before.
    EXPECT_EQ(g_nExchangeItemId, 8990049);

    // The choice list: 100 over three slots.
    for (int s : {11, 12, 13}) Hold(4, s, 8920911, s == 13 ? 34 : 33);
    // The choice list belongs to another page and may not be there yet. SelectRow needs it, so it
    // is added when absent.
    if (!d.GetControl(24145, GUI_CONTROL_LISTCONTROL)) d.AddListControl(24145, 0, 0, 100, 100, 1, nullptr, 0, 0);
    SelectRow(24145, 0);
    ClickWindow(24150);
    sent = FlushOf(307);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Int(sent[0], 12), 4);
    // The three stacks make 33 + 33 + 34 = 100, and the request names the first of them, slot 11.
    EXPECT_EQ(Int(sent[0], 16), 11);
    EXPECT_EQ(Int(sent[0], 20), 8920911);
}

TEST_F(NpcServices, TheJobPagesRewriteTheDialogInPlace) {
    ClickNew(49108);
    EXPECT_EQ(Buttons().size(), 2u);
    // The second page replaces the two buttons with seven of its own in the same dialog, without
    // closing it.
    ClickButton(49118);
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0]->m_nID, 37749);
    // The first answer is set apart by 30 pixels, a double step. From the second on they follow
    // each other at 15.
    EXPECT_EQ(b[1]->GetY() - b[0]->GetY(), 30);
    for (size_t i = 2; i < b.size(); ++i) EXPECT_EQ(b[i]->GetY() - b[i - 1]->GetY(), 15);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
}

TEST_F(NpcServices, ARadioBesideTheRowsPicksTheRowItStandsBeside) {
    // The expected row is the radio's place among its four plus the scroll position: 24118 - 24116
    // = 2 with no scroll gives row 2, and 24149 - 24146 = 3 scrolled by 1 gives row 4. Each list
    // has its own run of four radios.
    struct Case {
        int list, first, radio, scroll, row;
    } const cases[] = {
        {24122, 24116, 24118, 0, 2}, {24122, 24116, 24116, 3, 3}, {24145, 24146, 24149, 1, 4},
        {24164, 24165, 24165, 0, 0}, {24171, 24172, 24173, 2, 3}, {24178, 24179, 24182, 0, 3},
    };
    CGUIDialog& d = ExchangeCountDialog();
    std::vector<int> added;  // the lists and radios this test adds go again at its end
    for (const Case& c : cases) {
        if (!d.GetControl(c.list, GUI_CONTROL_LISTCONTROL)) {
            ASSERT_TRUE(d.AddListControl(c.list, 0, 0, 100, 100, 1, nullptr, 0, 0));
            added.push_back(c.list);
        }
        // The starting choice, row 7, is expected by none of the cases, so the mark must move each
        // time.
        SelectRow(c.list, 7);  // eight rows, the last one picked
        auto* list = dynamic_cast<CGUIListControl*>(d.GetControl(c.list, GUI_CONTROL_LISTCONTROL));
        // The range has to cover all eight rows before the position is set, so that the scroll
        // offsets up to 3 lie within it.
        list->GetScrollBar()->SetTrackRange(0, 8);
        list->GetScrollBar()->SetTrackPos(c.scroll);
        for (int k = c.first; k <= c.first + 3; ++k)
            if (!d.GetRadioButton(k)) {
                // The first radio's id doubles as the group number. That keeps the four of one
                // list apart from those of the others, and the first of them starts checked.
                ASSERT_TRUE(d.AddRadioButton(k, c.first, 0, 0, nullptr, 0, false, k == c.first));
                added.push_back(k);
            }
        // A radio checks itself on the press; its event then marks the row.
        d.GetRadioButton(c.radio)->SetCheckedInternal(true, true, false);
        ClickWindow(c.radio);
        for (int i = 0; i < list->GetSize(); ++i)
            EXPECT_EQ(list->GetItem(i)->bSelected, i == c.row) << c.radio << " row " << i;
        for (int k = c.first; k <= c.first + 3; ++k)
            EXPECT_EQ(d.GetRadioButton(k)->GetChecked(), k == c.radio) << c.radio << " radio " << k;
    }
    for (int id : added) d.RemoveControl(id);
}

TEST_F(NpcServices, TheFixedExchangeTakesItsRowsQuantity) {
    // Row 4 asks for 15 pieces. Holding 12 shows the refusal line and sends nothing, while 16 is
    // enough.
    SelectRow(24122, 4);
    Hold(4, 3, 8980049, 12);
    ClickNew(49074);
    EXPECT_TRUE(Flush().empty());
    EXPECT_TRUE(Shown(ExchangeCountDialog(), 24198));
    Hold(4, 3, 8980049, 16);
    ClickNew(49074);
    const auto sent = FlushOf(216);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Short(sent[0], 12), 6);
    // The quantity comes from the chosen row, 15, and not from the 16 held.
    EXPECT_EQ(Int(sent[0], 24), 15);
}

TEST_F(NpcServices, LeavingTheTimedQuestStopsItsCountdownAndTellsTheServer) {
    CQuestRuntimePanel panel;
    // The global pointer is borrowed for a panel on this test's stack. It has to be put back at
    // the end, before that panel goes out of scope.
    CQuestRuntimePanel* const saved = g_pQuestRuntimePanel;
    g_pQuestRuntimePanel = &panel;
    // Shown, not stopped, in state 0 and with ticks left: together these make IsRunning true,
    // which the next line confirms before the question is asked.
    panel.m_bShown = 1, panel.m_bStopped = 0, panel.m_nState = 0, panel.m_nTicks = 500;
    ASSERT_TRUE(panel.IsRunning());
    // The question Escape asks while the countdown runs, answered with its first button.
    ShowMessageBox(u"leave?", 49137, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    CGUIControl* ok = g_MessageBoxDialog.FindControl(49136);
    ASSERT_NE(ok, nullptr);
    Click(ok);
    const auto sent = FlushOf(514);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 1) << "the leaving byte";
    EXPECT_FALSE(panel.IsRunning());
    // The state moves from 0 to 1 on leaving. The countdown is ended by the answer itself, with no
    // server reply fed in.
    EXPECT_EQ(panel.m_nState, 1);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    g_pQuestRuntimePanel = saved;
}

TEST_F(NpcServices, PuttingTheGiftListAwayHidesItEmptiesItsRecordsAndClosesTheNpc) {
    CWedding wedding;
    CWedding* const saved = g_pWedding;
    g_pWedding = &wedding;
    wedding.m_MoneyListDlg.SetVisible(true);
    // Every entry gets an amount of its own, including those past kListedEntries, so the checks
    // can tell cleared entries from untouched ones.
    for (int i = 0; i < CWedding::kMoneyEntries; ++i) wedding.m_aMoneyList[i].nAmount = 100 + i;
    std::strcpy(wedding.m_aMoneyList[0].szFirst, "guest");
    g_NpcDialog.SetVisible(true);
    // The question the gift list's close asks, answered with its first button.
    ShowMessageBox(u"put away?", 49256, 1, 0, 0, 0, 1, 0.0f, 0.0f, -1);
    CGUIControl* ok = g_MessageBoxDialog.FindControl(49257);
    ASSERT_NE(ok, nullptr);
    Click(ok);
    EXPECT_FALSE(wedding.m_MoneyListDlg.IsVisible());
    for (int i = 0; i < CWedding::kListedEntries; ++i) EXPECT_EQ(wedding.m_aMoneyList[i].nAmount, 0) << i;
    EXPECT_EQ(wedding.m_aMoneyList[0].szFirst[0], '\0');
    // The first entry past the listed ones keeps its amount, which shows that the clearing stops
    // at kListedEntries and does not run over the whole array.
    EXPECT_EQ(wedding.m_aMoneyList[CWedding::kListedEntries].nAmount, 100 + CWedding::kListedEntries)
        << "the entries no message fills stay";
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // Putting the list away is local: the records are emptied and no request goes to the server.
    EXPECT_TRUE(Flush().empty());
    g_pWedding = saved;
}

TEST_F(NpcServices, AnswersSendTheirRequestsAndTheHomePageQuits) {
    CGUIButton* b = nullptr;
    g_MessageBoxDialog.SetVisible(true);
    // The answer button is added to the box by hand, so its handler can be clicked without first
    // raising the question that normally carries it.
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(37720, 0, 0, u"ok", false, &b));
    Click(b);
    auto sent = FlushOf(498);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][12], 1);
    EXPECT_FALSE(g_NpcDialog.IsVisible());

    Hold(3, 6, 8871708, 1);
    g_MessageBoxDialog.SetVisible(true);
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(37951, 0, 0, u"ok", false, &b));
    Click(b);
    sent = FlushOf(484);
    ASSERT_EQ(sent.size(), 1u);
    // The request names where the item lies, with the page counted from 1: page 3, slot 6. The
    // third number, 16, goes with this answer; the ticket entry at the end sends -1 in the same
    // place.
    EXPECT_EQ((std::vector<int>{Int(sent[0], 12), Int(sent[0], 16), Int(sent[0], 20)}), (std::vector<int>{3, 6, 16}));

    g_OptionDialog.SetVisible(true);
    g_MessageBoxDialog.SetVisible(true);
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(37811, 0, 0, u"ok", false, &b));
    Click(b);
    EXPECT_FALSE(g_OptionDialog.IsVisible());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());

    g_MessageBoxDialog.SetVisible(true);
    // This answer raises the quit flag, which is global. Reset lowers it again so that later tests
    // do not start in a quitting game.
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(38069, 0, 0, u"ok", false, &b));
    Click(b);
    EXPECT_TRUE(g_bGameExit);
}

}  // namespace

namespace {

// The sample NPC of the sample world, with the sample quest chunk: its buttons talk, warp
// through the field server and open the panel, one asks for the dungeon ranking, and the parcel
// window, the ranking event's rewards and her quest come last.
class SampleNpcTalk : public NpcServices {};

TEST_F(SampleNpcTalk, ItsQuestWarpServiceAndExchangeButtonsAct) {
    // The quest list window is not part of this stage: its entry function takes nothing.
    Lua("ADD_QUEST_LIST_DIALOG = ADD_QUEST_LIST_DIALOG or function() end");
    ASSERT_EQ(luaL_dostring(L, fixture::QuestChunk().c_str()), 0) << lua_tostring(L, -1);
    const std::string file = "Script/" + fixture::SampleNpcScriptName();
    cwd.Dir().Write(file, fixture::SampleNpcScript());
    jObject_NPC& maren = AddNpc(fixture::kSampleNpcKind, u"Maren", {});
    // The script is read from the test's own working folder, so the path is relative to it and has
    // to match the file just written.
    maren.m_strScript = "./" + file;
    // Clears the buttons left on the dialog, so that the ids collected below are those the script
    // added.
    g_NpcDialog.RemoveTempControls();
    RunNpcSayScript(L, &maren);
    std::vector<int> ids;
    for (CGUIButton* b : Buttons()) ids.push_back(b->m_nID);
    // The order counts as well as the set: these are the script's buttons from top to bottom.
    EXPECT_EQ(ids, (std::vector<int>{49025, 37752, 49010, 49018, 71700, 49323, 49056, 49313, 71616, 49294, 49351, 40001}));
    // Every answer has a line of its own, one under the other in the one column.
    const std::vector<CGUIButton*> answers = Buttons();
    ASSERT_FALSE(answers.empty());
    for (size_t i = 1; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i]->m_x, answers[0]->m_x) << answers[i]->m_nID;
        EXPECT_GT(answers[i]->m_y, answers[i - 1]->m_y) << answers[i]->m_nID;
    }

    // Puts quest 1 at state 0 before its button is clicked, so the talk leads to the accept and
    // refuse answers.
    SetQuest(1, 0);
    ClickButton(40001);
    EXPECT_EQ(Speech(), u"Welcome, Hero.");
    EXPECT_EQ(g_nTalkNpcId, fixture::kSampleNpcKind);
    ASSERT_EQ(Buttons(49012).size(), 1u) << "both answers follow the page: accept and refuse";
    // The answers read as words, without the pages' markers.
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Gladly", u"Not now"}));
    // Taken, the quest is asked for and the talk closes.
    Flush();
    ClickButton(49012);
    const auto taken = FlushOf(122);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(Short(taken[0], 12), 1);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    // Accepting closed the dialog, and the quest page had replaced the script's buttons. Each step
    // below therefore shows the dialog and runs the script again to get a fresh set.
    g_NpcDialog.SetVisible(true);

    RunNpcSayScript(L, &maren);
    ClickButton(37752);
    EXPECT_TRUE(fixture::MessageBoxShows(37753));
    CGUIButton* ok = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(37754, GUI_CONTROL_BUTTON));
    ASSERT_NE(ok, nullptr);
    // The warp leaves only with the box's OK; the button on the dialog merely asked.
    Click(ok);
    const auto warps = FlushOf(133);
    ASSERT_EQ(warps.size(), 1u);
    EXPECT_EQ((std::vector<int>{Short(warps[0], 12), Short(warps[0], 14), Short(warps[0], 16), Short(warps[0], 18)}),
              (std::vector<int>{1, 1, 2580, 1147}));

    g_NpcDialog.SetVisible(true);
    RunNpcSayScript(L, &maren);
    ClickButton(49010);
    EXPECT_TRUE(g_Dialog800000.IsVisible());
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    // Right edge of the inventory against the left edge of the panel at 300: a gap of five pixels,
    // the same as in the panel test above.
    EXPECT_EQ(g_Dialog11000.m_x + g_Dialog11000.m_width, 300 - 5);

    // The auction house: the inventory goes, the buy window comes with the first search asked.
    g_NpcDialog.SetVisible(true);
    RunNpcSayScript(L, &maren);
    // Drops requests left from the earlier steps, so the search found below was sent by this
    // click.
    Flush();
    ClickButton(49323);
    EXPECT_FALSE(g_Dialog11000.IsVisible());
    const auto searches = FlushOf(802);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].size(), 76u);

    // The hell exchange opens beside the inventory with the NPC's goods.
    BuildResetExchangeDialogs();
    g_NpcDialog.SetVisible(true);
    RunNpcSayScript(L, &maren);
    ClickButton(49056);
    EXPECT_TRUE(g_Dialog70366.IsVisible());
    // The window's button keeps the id of the NPC that opened it, here the one set by the script
    // and not a number given by the test.
    EXPECT_EQ(g_Dialog70366.GetButton(70368)->m_nKeptValue, fixture::kSampleNpcKind);
    auto* goods = dynamic_cast<CGUIListBoxMCol*>(g_Dialog70366.GetControl(70370, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->m_Items.GetSize(), 1);
    EXPECT_EQ(goods->GetItem(0)->nItemID[0], fixture::kSampleElderTonic);

    // The dungeon entry puts the NPC dialog away for the entry dialog.
    g_Dialog70366.SetVisible(false);
    g_NpcDialog.SetVisible(true);
    RunNpcSayScript(L, &maren);
    ClickButton(49313);
    EXPECT_FALSE(g_NpcDialog.IsVisible());

    // The paid trip: its box asks, its yes sends the trip with the fee and the NPC that offered it.
    g_NpcDialog.SetVisible(true);
    RunNpcSayScript(L, &maren);
    Flush();
    // Enough for the fee of 1000 that the trip sends at offset 20.
    g_MyInfoState.m_i64Money = 12500;
    ClickButton(49025);
    EXPECT_TRUE(fixture::MessageBoxShows(37533));
    CGUIButton* yes = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(37042, GUI_CONTROL_BUTTON));
    ASSERT_NE(yes, nullptr);
    Click(yes);
    const auto trips = FlushOf(133);
    ASSERT_EQ(trips.size(), 1u);
    // The fee follows the four position values, and the last number is the NPC that offered the
    // trip. That NPC has to be remembered between the question and the yes.
    EXPECT_EQ((std::vector<int>{Short(trips[0], 12), Short(trips[0], 14), Short(trips[0], 16), Short(trips[0], 18),
                                Int(trips[0], 20), Int(trips[0], 24)}),
              (std::vector<int>{1, 1, 975, 1480, 1000, fixture::kSampleNpcKind}));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    // Reset in this fixture leaves the money alone, so it is cleared here.
    g_MyInfoState.m_i64Money = 0;
}

}  // namespace


namespace {

class NpcShops : public NpcServices {};

TEST_F(NpcShops, ACategoryFillsTheCategoryShopAndCaptionsItByNpc) {
    fixture::ScopedTextTables shopTexts{{{1112089, "Weapons"}, {1064133, "Exchange"}, {1010196, "Shop open."}}, {}};
    // The NPC that the script names has to be on the map, as the exchange test below shows for one
    // that is not.
    AddNpc(4240006, u"Smith", {});
    // Each category has its own script function. It returns the goods as item ids with their
    // values, then the id of the NPC that sells them.
    Lua("function getweapon() return {[8100002] = 5, [8100001] = 7}, 4240006 end "
        "function getpet() return {[8200001] = 1}, 4240006 end "
        "function getExchange() return {[8300001] = 2}, 4240006 end");
    // A marker value: a caption replaces it with 1, while a category without a text leaves the 5
    // in place.
    g_Dialog27010.m_nUserValue = 5;
    ClickNew(49159);
    EXPECT_TRUE(g_Dialog27010.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog27010.GetStatic(27003)->m_szText), u"Weapons");
    EXPECT_EQ(g_Dialog27010.m_nUserValue, 1);
    EXPECT_EQ(g_Dialog27010.GetButton(27001)->m_nKeptValue, 4240006);
    EXPECT_EQ(g_Dialog27010.m_x, 300);
    EXPECT_FALSE(g_NpcDialog.IsVisible());

    // The pet category has no text for this NPC: no caption, the mode value kept.
    g_Dialog27010.m_nUserValue = 5;
    g_NpcDialog.SetVisible(true);
    ClickNew(49162);
    EXPECT_EQ(std::u16string(g_Dialog27010.GetStatic(27003)->m_szText), u"");
    EXPECT_EQ(g_Dialog27010.m_nUserValue, 5);

    g_NpcDialog.SetVisible(true);
    ClickNew(49179);
    EXPECT_TRUE(g_Dialog27000.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog27000.GetStatic(27003)->m_szText), u"Exchange");
    // The exchange uses the general shop window 27000 and not the category window 27010, and its
    // mode value is 2.
    EXPECT_EQ(g_Dialog27000.m_nUserValue, 2);

    // While the shop is open another category is refused.
    g_NpcDialog.SetVisible(true);
    // The exchange shop from the step before is still open, and that alone refuses this category,
    // which opened without trouble at the start.
    ClickNew(49159);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Shop open.");
}

}  // namespace

namespace {

class NpcExchange : public NpcServices {
protected:
    void SetUp() override {
        NpcServices::SetUp();
        BuildResetExchangeDialogs();
        // The flags take part in choosing the merchant's window, so one left set by another test
        // would open a different dialog.
        g_b8YearsShopOpen = g_bGaboShopOpen = g_bLegendWeaponShopOpen = 0;
    }
    void TearDown() override {
        g_b8YearsShopOpen = g_bGaboShopOpen = g_bLegendWeaponShopOpen = 0;
        NpcServices::TearDown();
    }
};

TEST_F(NpcExchange, TheNpcsWindowOpensWithItsGoodsInPairsBesideTheInventory) {
    fixture::ScopedTextTables texts{{{1015543, "Protection"}, {1140374, "Gabo"}}, {}};
    AddNpc(4316009, u"Keeper", {});
    AddNpc(4300129, u"Merchant", {});
    AddNpc(4314030, u"Stranger", {});
    // A marker value, so that the 0 found after the click proves the store's buy button was
    // cleared.
    g_Dialog27000.GetButton(27001)->m_nKeptValue = 77;
    // The NPC id is kept in a Lua global, so later steps can change who is served without defining
    // the function again. The higher item id is listed first to show that the window sorts them.
    Lua("served = 4316009 function getExchange() return {[8300002] = 4, [8300001] = 9}, served end");
    ClickNew(49056);
    EXPECT_EQ(g_Dialog27000.GetButton(27001)->m_nKeptValue, 0) << "the store's buy button lets go of its NPC";
    ASSERT_TRUE(g_Dialog70415.IsVisible());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog70415.GetStatic(70417)->m_szText), u"Protection");
    auto* list = dynamic_cast<CGUIListBoxMCol*>(g_Dialog70415.GetControl(70416, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_Items.GetSize(), 1) << "one row holds both entries";
    EXPECT_EQ(list->GetItem(0)->nItemID[0], 8300001) << "the smaller item id on the left";
    EXPECT_EQ(list->GetItem(0)->nItemID[1], 8300002);
    EXPECT_EQ(g_Dialog70415.GetButton(70418)->m_nKeptValue, 4316009);
    EXPECT_EQ(g_Dialog70415.m_x, 300);
    EXPECT_EQ(g_Dialog70415.m_y, 150);
    EXPECT_TRUE(g_Dialog11000.IsVisible());
    EXPECT_EQ(g_Dialog11000.m_x, 316 - g_Dialog11000.m_width);
    EXPECT_TRUE(g_Dialog70415.m_bFocus);
    g_Dialog70415.SetVisible(false);

    // The merchant's window follows the shop flags its buttons left.
    g_bGaboShopOpen = 1;
    g_NpcDialog.SetVisible(true);
    // The same script function now answers for the merchant, so only the NPC and the flag differ
    // from the first opening.
    Lua("served = 4300129");
    ClickNew(49056);
    EXPECT_TRUE(g_Dialog70425.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog70425.GetStatic(70427)->m_szText), u"Gabo");
    g_Dialog70425.SetVisible(false);

    // An NPC without a window, or one off the map, shows nothing and leaves the NPC dialog up.
    for (const char* served : {"served = 4314030", "served = 4316003"}) {
        SCOPED_TRACE(served);
        g_NpcDialog.SetVisible(true);
        // The first id is an NPC on the map that has no exchange window; the second was never
        // added to the map. Both must end the same way.
        Lua(served);
        ClickNew(49056);
        EXPECT_FALSE(g_Dialog70415.IsVisible());
        EXPECT_TRUE(g_NpcDialog.IsVisible());
    }
}

}  // namespace

namespace {

class InstanceEntry : public NpcServices {};

TEST_F(InstanceEntry, TheTicketIsAskedAboutThenSentWithItsSlot) {
    fixture::ScopedTextTables entryTexts{{{1074358, "No ticket."}, {1064011, "Enter?"}}, {}};
    ClickNew(494222);
    // Without the ticket the click ends in a notice, and the question is not asked.
    EXPECT_EQ(fixture::MessageBoxText(), u"No ticket.");
    Hold(4, 3, 8991012, 1);
    ClickNew(494222);
    EXPECT_TRUE(fixture::MessageBoxShows(49120));
    EXPECT_EQ(fixture::MessageBoxText(), u"Enter?");
    CGUIButton* ok = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(49121, GUI_CONTROL_BUTTON));
    // Uses the box's own OK if it can be found under this id, and adds one otherwise, so that the
    // answer's handler is reached either way.
    if (!ok) ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(49121, 0, 0, u"ok", false, &ok));
    Click(ok);
    const auto sent = FlushOf(484);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    // Page 4 counted from 1, slot 3 counted from 0, and -1 as the third number.
    EXPECT_EQ((std::vector<int>{Int(sent[0], 12), Int(sent[0], 16), Int(sent[0], 20)}), (std::vector<int>{4, 3, -1}));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
}

}  // namespace
