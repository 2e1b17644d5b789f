// The in-game event callback through real mouse messages: which click sound a button plays,
// the side-list rows that become the id of their entry, the recommendation panel that asks its
// list once per opening, and the message box answers that close the box and quit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "core/QuitFlag.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "stage/MyStage.h"
#include "support/GameListFixture.h"
#include "support/GuiGameSetUp.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxFixture.h"
#include "support/MessageBoxProbe.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds real dialogs and buttons, sends mouse messages to them and reads the effects back from
// globals. Those globals are reset both before and after each test, so neither an earlier suite
// nor this one passes state on.
class GuiEventDispatch : public fixture::MessageBoxFixture {
protected:
    void SetUp() override {
        MessageBoxFixture::SetUp();
        g_FieldServer.m_Sent.clear();
        // A fixed start, so the byte-for-byte comparisons below cannot depend on how many packets
        // earlier tests counted.
        g_PacketSeq = 1;
        g_bGameExit = false;
        g_bServicePanelBusy = 0;
        std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
        std::memset(g_MyStage.m_acDrawerSlotState, 0, sizeof g_MyStage.m_acDrawerSlotState);
    }
    void TearDown() override {
        g_FieldServer.m_Sent.clear();
        g_bGameExit = false;
        g_bServicePanelBusy = 0;
        // Set by the test that leaves the map; cleared here so the next test does not start with
        // its theme and stage.
        g_nTheme = g_nStage = 0;
        std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
        std::memset(g_MyStage.m_acDrawerSlotState, 0, sizeof g_MyStage.m_acDrawerSlotState);
        MessageBoxFixture::TearDown();
    }
    // A 40 x 20 button at (10, 10) of a shown dialog at (x, y).
    CGUIButton* AddShownButton(int dialogId, int id, int x = 100, int y = 100) {
        CGUIDialog* d = MakeDialog(dialogId, x, y, 200, 100);
        d->SetVisible(true);
        CGUIButton* b = nullptr;
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure here is only
        // recorded and the returned pointer may be null.
        EXPECT_TRUE(d->AddButton(id, 10, 10, Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 20, 0x0000FF}}), 0, true, &b));
        // ClickOn aims by the button's bounding box, so the rectangles must be computed before the
        // button is handed out.
        d->UpdateRects();
        return b;
    }
    void ClickOn(const CGUIButton* b) {
        // Five pixels inside the corner is well within the 40 x 20 button. The move is sent before
        // the click, as a real mouse would.
        const int x = b->m_rcBoundingBox.left + 5, y = b->m_rcBoundingBox.top + 5;
        MouseMove(x, y);
        Click(x, y);
    }
    // The requests of one id handed to the field connection.
    std::vector<Bytes> Sent(uint16_t id) const {
        std::vector<Bytes> out;
        // Bytes 2 and 3 hold the id, low byte first: 748 is stored as 0xEC, 0x02. Anything shorter
        // than 4 bytes is skipped before those bytes are read.
        for (const Bytes& b : g_FieldServer.m_Sent)
            if (b.size() >= 4 && (b[2] | b[3] << 8) == id) out.push_back(b);
        return out;
    }
    static void SetSideRow(int row, int32_t action, int8_t kind, uint32_t amount) {
        // Fills the row as raw bytes: the action in 0 to 3, the shown mark in 4, the kind in 6 and
        // the amount in 8 to 11. A kind of -3 is stored as 253 and has to be read back as signed.
        TB_CONVENIENTFUNCTION& r = g_ConvenientPageSlots[row];
        std::memcpy(r.aby4, &action, 4);
        r.aby4[4] = 1;  // shown
        r.aby4[6] = static_cast<uint8_t>(kind);
        std::memcpy(r.aby4 + 8, &amount, 4);
    }
};

TEST_F(GuiEventDispatch, AClickPlaysTheInfoSoundInTheInfoBarNothingForTheDictionaryElseTheButtonSound) {
    // The two flags are the sounds expected, 401 for the button and 406 for the info bar. Id 29106
    // appears twice because its sound depends on the dialog: info in 21000, none in 5000.
    struct Case {
        int dialog, id;
        bool button, info;
    } cases[] = {
        {21000, 29106, false, true},  // the dialog is tested before the id
        {5000, 29106, false, false},
        {5000, 50211, false, false},
        {5000, 50213, false, false},
        {5000, 50214, true, false},
        {5000, 17012, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One recorder per case, so sounds from earlier clicks do not count.
        fixture::ListSounds sounds;
        // Several cases share dialog 5000, so each dialog is made under a number of its own and
        // given the id under test afterwards.
        CGUIButton* b = AddShownButton(c.dialog + n, c.id, 100 + 60 * n, 100);
        b->m_pDialog->m_nID = c.dialog;
        ++n;
        ClickOn(b);
        EXPECT_EQ(sounds.Played(401), c.button);
        EXPECT_EQ(sounds.Played(406), c.info);
        // The dialogs are 200 wide but only 60 apart, so one left open would overlap the next
        // button.
        b->m_pDialog->SetVisible(false);
    }
}

TEST_F(GuiEventDispatch, ANullControlDispatchesItsIdWithoutSoundOrRelayout) {
    fixture::ListSounds sounds;
    // The box is really open and offers 31004, which leaves the null control as the only reason
    // for not quitting.
    ShowMessageBox(u"lost", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    OnGUIEvent(EVENT_BUTTON_CLICKED, 31004, nullptr);
    EXPECT_FALSE(sounds.Played(401));
    // With no control there is no box known to be open: nothing quits.
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(GuiEventDispatch, SideListRowsBecomeTheirEntrysIdOrAskWhenTheirKindIsMarked) {
    // The row's button is 11063 and its action 12345. The id becomes the action when the kind's
    // byte is not 255, stays 11063 when it is marked but the amount is 0, and becomes 11067 when
    // there is an amount to ask about.
    struct Case {
        int8_t kind;
        uint8_t table;
        uint32_t amount;
        int expected;
    } cases[] = {
        {5, 0, 0, 12345},        // acts directly
        {5, 7, 3, 12345},        // any byte but 255 acts directly
        {5, 255, 0, 11063},      // asks, but has nothing to ask about
        {5, 255, 3, 11067},      // asks through the row's question handler
        {5, 255, 0x80000000u, 11067},  // the amount is compared unsigned
        {-3, 0, 0, 11063},       // a kind outside the table counts as marked
        {-3, 0, 2, 11067},
        {12, 0, 2, 11067},       // one past the twelve selection bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::memset(g_MyStage.m_acDrawerSlotState, 0, sizeof g_MyStage.m_acDrawerSlotState);
        // Kinds such as -3 and 12 have no byte in the array, so writing one would land outside it.
        // The cast turns 255 into -1, the form in which the mark is stored.
        if (c.kind >= 0 && c.kind < MyStage::kDrawerEntries) g_MyStage.m_acDrawerSlotState[c.kind] = static_cast<int8_t>(c.table);
        SetSideRow(1, 12345, c.kind, c.amount);
        int id = 11063;
        RemapGuiControlId(&id);
        EXPECT_EQ(id, c.expected);
    }
    // Ids that are not side rows pass through unchanged, even 11061 and 11066, which lie close to
    // the row ids.
    for (int id : {11061, 11066, 31004}) {
        int same = id;
        RemapGuiControlId(&same);
        EXPECT_EQ(same, id);
    }
}

TEST_F(GuiEventDispatch, AClickedSideRowRunsTheHandlerOfItsEntry) {
    // The entry's action is the message box's quit answer: the click on the row quits because
    // the row's own dialog is open.
    SetSideRow(2, 31004, 4, 0);
    // 11064 is the button of row 2, as 11063 is that of row 1. SetUp cleared the selection bytes,
    // so kind 4 is unmarked and the row acts directly.
    CGUIButton* row = AddShownButton(11000, 11064);
    ClickOn(row);
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(row->m_pDialog->IsVisible());
}

TEST_F(GuiEventDispatch, TheEnchantButtonAsksForTheRecommendedItemsOncePerOpening) {
    CGUIDialog* panel = MakeDialog(800018, 600, 100, 200, 200);
    // The panel must start hidden, because its change from hidden to shown is what triggers the
    // request.
    panel->SetVisible(false);
    CGUIButton* enchant = AddShownButton(40000, 49010);
    ClickOn(enchant);
    // The first click has opened the panel, so this one finds it open and must send nothing.
    ClickOn(enchant);
    const std::vector<Bytes> asked = Sent(kCashRecommendRequest);
    ASSERT_EQ(asked.size(), 1u);
    // A request without a body: 0x0105, the id 229 and the length 12, each low byte first, then
    // their sum and four zero bytes. The sum is 261 + 229 + 12 = 502, stored as 0xF6, 0x01.
    const Bytes header = {0x05, 0x01, 229, 0, 12, 0, static_cast<uint8_t>((0x0105 + 229 + 12) & 0xFF),
                          static_cast<uint8_t>((0x0105 + 229 + 12) >> 8), 0, 0, 0, 0};
    EXPECT_EQ(asked[0], header);
    EXPECT_TRUE(panel->IsVisible());
    // Shown again after it was closed, it asks again.
    panel->SetVisible(false);
    ClickOn(enchant);
    EXPECT_EQ(Sent(kCashRecommendRequest).size(), 2u);
}

TEST_F(GuiEventDispatch, TheMaterialButtonShowsTheEnchantBarAndNothingIsAskedWhileTheServicePanelIsBusy) {
    CGUIDialog* bar = MakeDialog(70891, 10, 400, 300, 40);
    bar->SetVisible(false);
    CGUIDialog* panel = MakeDialog(800018, 600, 100, 200, 200);
    panel->SetVisible(false);
    // The busy flag stops the whole action: neither dialog opens and nothing is sent.
    g_bServicePanelBusy = 1;
    CGUIButton* material = AddShownButton(70000, 70894);
    ClickOn(material);
    EXPECT_TRUE(Sent(kCashRecommendRequest).empty());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_FALSE(panel->IsVisible());
    // Only the flag changes before the same button is clicked again, so the difference in outcome
    // is due to it alone.
    g_bServicePanelBusy = 0;
    ClickOn(material);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(Sent(kCashRecommendRequest).size(), 1u);
}

TEST_F(GuiEventDispatch, TheQuitAnswerQuitsOnlyFromAnOpenBoxAndTheCancelsClose) {
    ShowMessageBox(u"lost", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    ASSERT_TRUE(fixture::MessageBoxShows(31103));
    const std::vector<int> buttons = fixture::MessageBoxButtons();
    ASSERT_EQ(buttons, std::vector<int>{31004});
    auto* quit = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(31004, GUI_CONTROL_BUTTON));
    ASSERT_NE(quit, nullptr);
    // The same button on a hidden box: nothing quits.
    g_MessageBoxDialog.SetVisible(false);
    // Sent directly, since a hidden box cannot be reached with the mouse.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 31004, quit);
    EXPECT_FALSE(IsQuitRequested());

    ShowMessageBox(u"lost", 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    // Looked up again, because the pointer taken from the first box need not stay valid once the
    // box has been filled anew.
    quit = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(31004, GUI_CONTROL_BUTTON));
    ASSERT_NE(quit, nullptr);
    ClickOn(quit);
    EXPECT_TRUE(IsQuitRequested());
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    // Closing also takes the buttons away, so an old answer cannot be found in the closed box.
    EXPECT_TRUE(fixture::MessageBoxButtons().empty());
}

TEST_F(GuiEventDispatch, TheGenericAnswersAndCancelsCloseTheBoxWithoutQuitting) {
    for (int kind : {31102, 31104}) {
        SCOPED_TRACE(kind);
        ShowMessageBox(u"note", kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        const std::vector<int> buttons = fixture::MessageBoxButtons();
        ASSERT_FALSE(buttons.empty());
        // Takes whichever button the box lists first; the check above ensures there is one.
        auto* b = static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(buttons.front(), GUI_CONTROL_BUTTON));
        ASSERT_NE(b, nullptr);
        ClickOn(b);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
        EXPECT_TRUE(fixture::MessageBoxButtons().empty());
    }
    EXPECT_FALSE(IsQuitRequested());
}

TEST_F(GuiEventDispatch, LeavingTheMapSendsTheCurrentThemeAndStage) {
    g_nTheme = 27;
    g_nStage = 2;
    CGUIButton* leave = AddShownButton(17051, 17052);
    ClickOn(leave);
    const std::vector<Bytes> sent = Sent(748);
    ASSERT_EQ(sent.size(), 1u);
    // 261 + 748 + 20 = 1029, stored as 0x05, 0x04. The length 20 is the 12-byte header plus two
    // 4-byte values, theme 27 and stage 2, each low byte first.
    const uint16_t check = 0x0105 + 748 + 20;
    const Bytes expected = {0x05, 0x01, 748 & 0xFF, 748 >> 8, 20, 0, check & 0xFF, check >> 8, 0, 0, 0, 0,
                            27,   0,    0,          0,        2,  0, 0,           0};
    EXPECT_EQ(sent[0], expected);
    // The click only sends the request; the dialog does not close itself.
    EXPECT_TRUE(leave->m_pDialog->IsVisible());
}

TEST_F(GuiEventDispatch, TheQuitButtonHidesTheMenuAndAsksAndHelpStaysShutOverTheAuction) {
    CGUIButton* quit = AddShownButton(17000, 17023);
    ClickOn(quit);
    EXPECT_FALSE(quit->m_pDialog->IsVisible());
    // The click only brings up the question; quitting is left to the answer.
    EXPECT_TRUE(fixture::MessageBoxShows(17024));
    // The quit question would otherwise still be open and spoil the check that help shows no box.
    fixture::ResetMessageBox();

    // While this dialog is visible the help button does nothing; hiding it is the only change
    // before the second click.
    CGUIDialog* auction = MakeDialog(70712, 600, 400, 100, 100);
    auction->SetVisible(true);
    CGUIButton* help = AddShownButton(17001, 17012, 100, 300);
    ClickOn(help);
    EXPECT_FALSE(fixture::MessageBoxShown());
    auction->SetVisible(false);
    ClickOn(help);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(Sent(748).empty());
}

TEST_F(GuiEventDispatch, ABoxButtonWithoutAnAnswerClosesItsBoxAndOtherButtonsStay) {
    // Kind 37540's item choice has no answer yet.
    ShowMessageBox(u"choose?", 37540, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
    ASSERT_TRUE(fixture::MessageBoxShows(37540));
    ClickOn(static_cast<CGUIButton*>(g_MessageBoxDialog.GetControl(37052, GUI_CONTROL_BUTTON)));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_TRUE(fixture::MessageBoxButtons().empty());
    // An ordinary dialog for contrast: closing after an unanswered button applies to message
    // boxes, so this one stays open.
    CGUIButton* other = AddShownButton(24000, 24001);
    ClickOn(other);
    EXPECT_TRUE(other->m_pDialog->IsVisible());
}

TEST_F(GuiEventDispatch, TheRecommendationPanelIsRefilledForItsKindAndTakesTheFocusForKindOne) {
    CGUIDialog* bar = MakeDialog(70891, 10, 400, 300, 40);
    bar->SetVisible(false);
    CGUIDialog* panel = MakeDialog(800018, 600, 100, 200, 200);
    for (int i = 0; i < 3; ++i) {
        CGUISlot* slot = nullptr;
        ASSERT_TRUE(panel->AddSlot(800025 + i, 10 + 40 * i, 10, 0, 32, 32, true, &slot));
        // Old contents for the refill to replace. The first case brings two items, so 8844030 in
        // the third slot must give way to -1.
        slot->SetSlot(8844028 + i, 5, i);
    }
    // The slots are emptied before the kind's items go in, so a kind of two items leaves the
    // third slot empty.
    struct Case {
        int id;
        bool barFocus, panelFocus;
        int items[3];
    } cases[] = {{70894, true, false, {8844031, 8844102, -1}},
                 {49010, false, true, {8844028, 8844029, 8844101}},
                 {70896, true, false, {8844030, 8844101, -1}},
                 {30019, true, true, {8844028, 8844029, 8844101}}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Both focus flags start false, so a true one can only come from the click of this case.
        bar->m_bFocus = panel->m_bFocus = false;
        // The request and refill belong to an opening, so the panel is closed before each click.
        panel->SetVisible(false);
        CGUIButton* b = AddShownButton(70000 + n, c.id, 100 + 60 * n, 300);
        ++n;
        ClickOn(b);
        EXPECT_EQ(bar->m_bFocus, c.barFocus);
        EXPECT_EQ(panel->m_bFocus, c.panelFocus);
        EXPECT_TRUE(panel->IsVisible());
        // -1 is an empty slot. After 49010 has filled all three, 70896 brings only 8844030 and
        // 8844101, and the earlier 8844101 in the third slot must be gone.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->GetSlot(800025 + i)->m_nShownId, c.items[i]) << i;
        // Neighbouring dialogs overlap here too, so this one is hidden before the next button is
        // clicked.
        b->m_pDialog->SetVisible(false);
    }
}

}  // namespace
