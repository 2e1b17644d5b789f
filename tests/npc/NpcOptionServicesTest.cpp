// The NPC option dialogs and their radio columns, the service windows, the gamble starts, the
// typed-answer prompt and the extra answer, clicked through the dispatcher on the built dialogs.
#include "protocol/MessengerGuild.h"
#include "ItemWindowsFixture.h"

#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "game/MyInfoState.h"
#include "game/NpcConditionalButtons.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_PET.h"
#include "protocol/CGembleSystem.h"
#include "support/SampleEventNpcExchange.h"
#include "support/SampleStoreNpc.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListControl.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/handlers/npc/NpcOptionDialogs.h"

namespace {

// Fixture for the option dialogs: the item windows plus the service windows, with the dialog kind,
// the exchange item and the gift record at zero. A typical test fills the inventory with Hold,
// clicks a script button with ClickNew, then reads the control ids, the list marks and these
// globals to see which variant of the dialog was built.
class NpcOptions : public fixture::ItemWindows {
protected:
    void SetUp() override {
        ItemWindows::SetUp();
        BuildNpcServiceWindows();
        g_nOptionDialogKind = 0;
        g_nNpcExchangeItem = 0;
        for (uint8_t& b : g_abNpcGiftState) b = 0;
    }
    // The war state, war count, account grade and shop flags are set by single tests and are not
    // cleared in SetUp, so a later test relies on this method for their zeros.
    void TearDown() override {
        g_nOptionDialogKind = 0;
        g_nNpcExchangeItem = 0;
        for (uint8_t& b : g_abNpcGiftState) b = 0;
        g_nCastleWarState = 0;
        g_MyInfoState.m_sWarCount = 0;
        g_nAccountGrade = 0;
        g_b8YearsShopOpen = g_bGaboShopOpen = g_bLegendWeaponShopOpen = 0;
        ItemWindows::TearDown();
    }
    // The ids come in control order, so comparing the whole vector checks the order as well as the
    // presence of controls, and also catches leftovers from an earlier build.
    static std::vector<int> Ids(CGUIDialog& d) {
        std::vector<int> out;
        for (int i = 0; i < d.GetControlCount(); ++i) out.push_back(d.GetControlAt(i)->m_nID);
        return out;
    }
    // Returns null for an absent id, where ControlOf would add a button. That lets a test assert
    // that a control is not there.
    static CGUIControl* Find(CGUIDialog& d, int id) {
        for (int i = 0; i < d.GetControlCount(); ++i)
            if (d.GetControlAt(i)->m_nID == id) return d.GetControlAt(i);
        return nullptr;
    }
    // The cast gives null when the control is missing or of another class, so tests that go on to
    // use the list more than once assert it first.
    static CGUIListControl* ListOf(CGUIDialog& d, int id) {
        return dynamic_cast<CGUIListControl*>(d.GetControl(id, GUI_CONTROL_LISTCONTROL));
    }
    // Indices are rows of the whole list, not positions on screen. A null list gives an empty
    // result, the same as a list without marks.
    static std::vector<int> Marked(CGUIListControl* list) {
        std::vector<int> out;
        for (int i = 0; list && i < list->GetSize(); ++i)
            if (list->GetItem(i)->bSelected) out.push_back(i);
        return out;
    }

    // As a member of the derived class this is constructed after the base's itemTexts and
    // destroyed before it, so the two scopes nest. The refusal texts all differ, which lets a test
    // tell from the box text alone which check answered.
    fixture::ScopedTextTables optionTexts{{{1140016, "Take it off first."},
                                           {1130111, "Not yet."},
                                           {1016041, "Already taken."},
                                           {1113035, "The pet rests."},
                                           {1062003, "Ask the pet?"},
                                           {1140099, "Choose."},
                                           {1012050, "Yes"},
                                           {1012051, "No"},
                                           {1041096, "Type the answer."},
                                           {1060043, "Not during the war."},
                                           {1010050, "Too many wars."},
                                           {1060001, "Then listen."},
                                           {1012033, "Go on"},
                                           {1140290, "Row zero"}},
                                          {}};
};

// Both variants share one dialog object. With one coupon on page 4 the click builds the short
// notice; with 1 + 1 in two slots it builds the list. The five coupons on page 3 would already
// satisfy a count over all pages, so the first click also proves that the page matters.
TEST_F(NpcOptions, TheCouponExchangeShowsTheNoticeWithOneCouponAndTheListWithTwo) {
    CGUIDialog& d = g_Dialog24100;
    Hold(4, 2, 8980148, 1);
    Hold(3, 0, 8980148, 5);  // another page does not count
    ClickNew(49316);
    EXPECT_TRUE(d.IsVisible());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    const std::vector<int> notice = Ids(d);
    EXPECT_EQ(notice, (std::vector<int>{24101, 24199, 24121, 24103, 1}));
    EXPECT_EQ(Find(d, 24199)->m_y, 186);
    EXPECT_EQ(Find(d, 24121)->m_x, 92);
    EXPECT_EQ(Find(d, 24121)->m_y, 282);
    EXPECT_EQ(g_nOptionDialogKind, 700004);
    EXPECT_EQ(g_nNpcExchangeItem, 8980148);

    // Two stacks on page 4 add up; the dialog is built anew, not added to.
    Hold(4, 5, 8980148, 1);
    // The first click hid the NPC dialog, so it is shown again to start the second click from the
    // same state.
    g_NpcDialog.SetVisible(true);
    ClickNew(49316);
    // The notice's 24199 and 24121 are absent from this list, which is how the rebuild from
    // scratch is proved.
    EXPECT_EQ(Ids(d), (std::vector<int>{24101, 24122, 24116, 24117, 24118, 24119, 49172, 24198, 24354, 24103, 1}));
    CGUIListControl* list = ListOf(d, 24122);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetSize(), 5);
    EXPECT_EQ(list->GetItem(0)->vecText[0], u"Row zero");
    EXPECT_EQ(Marked(list), std::vector<int>{0});
    EXPECT_TRUE(d.GetRadioButton(24116)->GetChecked());
    for (int id : {24117, 24118, 24119}) EXPECT_FALSE(d.GetRadioButton(id)->GetChecked()) << id;
    // The four radios stand 26 apart: 81, 107, 133, 159. The list has five rows, one more than
    // there are radios, so a row is reached through the scroll position as well.
    const int ys[] = {81, 107, 133, 159};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Find(d, 24116 + i)->m_y, ys[i]) << i;
    EXPECT_FALSE(Find(d, 24198)->GetVisible());
    EXPECT_EQ(Find(d, 24354)->m_x, 92);
    EXPECT_EQ(Find(d, 24103)->m_x, 137);
}

// The refusal has to come before the dialog is touched. The test therefore takes the control ids
// before the click and expects the same ids, a hidden dialog and an option kind still at zero
// after it.
TEST_F(NpcOptions, AnEquippedListedWeaponRefusesTheWeaponExchangeBeforeAnythingElse) {
    CGUIDialog& d = g_Dialog24100;
    d.SetVisible(false);
    const std::vector<int> before = Ids(d);
    g_MyInfoState.m_aEquip[3].nItemID = 8030051;
    ClickNew(49270);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), u"Take it off first.");
    EXPECT_FALSE(d.IsVisible());
    EXPECT_EQ(Ids(d), before);
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_EQ(g_nOptionDialogKind, 0);

    // Unequipped, the carried weapon picks the second row set of ten.
    g_MyInfoState.m_aEquip[3].nItemID = 0;
    // The same item id now lies in the bag instead of the equipment, so the earlier refusal hung
    // on where the weapon was, not on owning it.
    Hold(1, 70, 8030051, 1);
    ClickNew(49270);
    ASSERT_TRUE(d.IsVisible());
    EXPECT_EQ(ListOf(d, 24145)->GetSize(), 10);
    EXPECT_EQ(g_nOptionDialogKind, 700007);
    EXPECT_EQ(Find(d, 49273)->m_width, 216);
    EXPECT_EQ(Find(d, 49273)->m_height, 82);
}

// The decision rests on bytes 1 and 2 of the record. With byte 1 at zero the cases sit on both
// sides of each edge of byte 2: 0 is refused and 1 opens, 4 opens and 5 is refused. With byte 1
// set and byte 2 at 2 the gift counts as taken.
TEST_F(NpcOptions, TheGiftExchangeReadsItsStateRecord) {
    struct Case {
        uint8_t second, third;
        const char16_t* refusal;
    } const cases[] = {{0, 0, u"Not yet."}, {0, 5, u"Not yet."}, {1, 2, u"Already taken."}, {0, 4, nullptr}, {0, 1, nullptr}};
    for (const Case& c : cases) {
        // Box and dialog are put back for each case, or the text or visibility left by the
        // previous one could satisfy the checks.
        fixture::ResetMessageBox();
        g_Dialog24100.SetVisible(false);
        g_abNpcGiftState[1] = c.second;
        g_abNpcGiftState[2] = c.third;
        ClickNew(49233);
        EXPECT_EQ(g_Dialog24100.IsVisible(), c.refusal == nullptr) << int(c.second) << " " << int(c.third);
        if (c.refusal) EXPECT_EQ(fixture::MessageBoxText(), c.refusal);
    }
}

TEST_F(NpcOptions, TheRelicExchangeNeedsOneOfTheFourPiecesTenTimes) {
    CGUIDialog& d = g_Dialog24100b;
    Hold(4, 0, 8980034, 1);
    Hold(4, 1, 8980035, 50);
    Hold(4, 2, 8980036, 1);
    // Four kinds at 9 make 36 pieces together, yet the notice is still expected: the kinds are not
    // added up, and one of them must reach ten by itself.
    for (int k = 0; k < 4; ++k) Hold(4, 3 + k, 8980037 + k, 9);
    CGUIButton* button = nullptr;
    // Added by hand rather than with ClickNew, so the kept value is not set to the NPC's number.
    ASSERT_TRUE(g_NpcDialog.AddTextButton(49043, 140, 200, u"relics", false, &button));
    Click(button);
    EXPECT_FALSE(g_NpcDialog.IsVisible()) << "the button's own dialog goes";
    EXPECT_EQ(Ids(d), (std::vector<int>{70308, 70310, 70326, 70324, 1}));
    EXPECT_EQ(Find(d, 70310)->m_y, 185);
    EXPECT_EQ(Find(d, 70326)->m_y, 283);

    // Slot 4 already held nine of 8980038 from the loop (k = 1), so this raises that one kind from
    // 9 to 10 and leaves the rest as it was.
    Hold(4, 4, 8980038, 10);
    g_NpcDialog.SetVisible(true);
    ASSERT_TRUE(g_NpcDialog.AddTextButton(49043, 140, 200, u"relics", false, &button));
    Click(button);
    EXPECT_EQ(Ids(d), (std::vector<int>{70308, 70307, 70311, 70312, 70313, 70314, 70309, 70310, 70325, 70324, 1}));
    EXPECT_EQ(ListOf(d, 70307)->GetSize(), 6);
}

// Nothing is put in the bag before the click, and the full list is still expected.
TEST_F(NpcOptions, TheFreeChoiceNeverCountsItemsAndListsTwentyRows) {
    CGUIButton* button = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddTextButton(49039, 140, 200, u"choice", false, &button));
    Click(button);
    ASSERT_TRUE(g_Dialog24100.IsVisible());
    EXPECT_EQ(ListOf(g_Dialog24100, 24145)->GetSize(), 20);
    EXPECT_EQ(g_nOptionDialogKind, 700005);
}

// The marked row is the scroll position plus the radio's place in its column. Five built rows plus
// three added make eight; with the position at 3, the second radio (place 1) marks row 3 + 1 = 4.
TEST_F(NpcOptions, ARadioMarksTheRowBesideItUnderTheScrollPosition) {
    Hold(4, 0, 8980148, 2);
    ClickNew(49316);
    CGUIDialog& d = g_Dialog24100;
    CGUIListControl* list = ListOf(d, 24122);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 3; ++i) list->AddItem(u"more", 0xFFFFFFFFu, 0, 0);
    list->GetScrollBar()->SetTrackRange(0, list->GetSize());
    list->GetScrollBar()->SetTrackPos(3);
    CGUIRadioButton* second = d.GetRadioButton(24117);
    second->SetCheckedInternal(true, true, false);  // the radio checks itself on the press
    Click(second);
    EXPECT_EQ(Marked(list), std::vector<int>{4});
    for (int id : {24116, 24118, 24119}) EXPECT_FALSE(d.GetRadioButton(id)->GetChecked()) << id;
    // Clicked again it stays checked and its row stays marked.
    Click(second);
    EXPECT_EQ(Marked(list), std::vector<int>{4});
    // A hidden radio does nothing.
    list->GetItem(1)->bSelected = true;
    CGUIRadioButton* last = d.GetRadioButton(24119);
    last->SetCheckedInternal(true, true, false);
    // Row 1 was marked by hand just before. A handler that ignored visibility would clear the
    // marks, so finding both 1 and 4 afterwards shows that it left early.
    last->SetVisible(false);
    Click(last);
    EXPECT_EQ(Marked(list), (std::vector<int>{1, 4}));
    // Beside no row (two rows, the fourth radio) the marks are only cleared.
    last->SetVisible(true);
    list->RemoveAllItems();
    list->AddItem(u"one", 0xFFFFFFFFu, 0, 0);
    list->AddItem(u"two", 0xFFFFFFFFu, 0, 0);
    // With the position at 0 the fourth radio points at row 3 of a two-row list. The mark set here
    // gives the click something to clear, so the empty result is not trivially true.
    list->GetItem(0)->bSelected = true;
    list->GetScrollBar()->SetTrackPos(0);
    Click(last);
    EXPECT_TRUE(Marked(list).empty());
}

TEST_F(NpcOptions, TheServiceWindowsOpenBesideTheInventoryInItsFirstView) {
    // The inventory starts in its second view and the three slots start filled, so the later
    // checks can pass only if opening the window switches the view and empties the slots.
    g_Dialog11000.GetRadioButton(11084)->SetCheckedInternal(true, true, false);
    for (int id : {70393, 70394, 70395}) g_Dialog70385.GetSlot(id)->SetSlot(8010011, 1, 0);
    g_Dialog800000.SetVisible(true);
    ClickNew(49088);
    EXPECT_FALSE(g_Dialog70385.IsVisible()) << "not while the item-use panel shows";
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    g_Dialog800000.SetVisible(false);
    ClickNew(49088);
    ASSERT_TRUE(g_Dialog70385.IsVisible());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    for (int id : {70393, 70394, 70395}) EXPECT_LT(g_Dialog70385.GetSlot(id)->m_nShownId, 1) << id;
    EXPECT_EQ(g_Dialog70385.m_x, 300);
    EXPECT_EQ(g_Dialog70385.m_y, 150);
    // The window opens at x = 300 and the inventory's right edge is at 316, so the two overlap by
    // 16.
    EXPECT_EQ(g_Dialog11000.m_x + g_Dialog11000.m_width, 316);
    EXPECT_TRUE(g_Dialog11000.GetRadioButton(11083)->GetChecked());
    EXPECT_FALSE(g_Dialog11000.GetRadioButton(11084)->GetChecked());
    EXPECT_TRUE(g_Dialog70385.m_bFocus);

    g_NpcDialog.SetVisible(true);
    // Hidden beforehand, so that its being visible later is the work of the click.
    g_Dialog70409.GetStatic(70410)->SetVisible(false);
    ClickNew(49105);
    ASSERT_TRUE(g_Dialog70409.IsVisible());
    EXPECT_TRUE(g_Dialog70409.GetStatic(70410)->GetVisible());
    EXPECT_EQ(g_Dialog70409.m_x, 300);
}

TEST_F(NpcOptions, ThePetButtonRestsAPetInModeTwoAndAsksOtherwise) {
    jObject_PET* pet = project->GetPet(0);
    ASSERT_NE(pet, nullptr);
    // The pet is tied to the test's player first, and untied at the end so that it does not keep a
    // pointer to a player that belongs to this fixture.
    pet->m_pOwner = &me;
    pet->m_cMode.Set(2);
    ClickNew(49265);
    EXPECT_EQ(fixture::MessageBoxText(), u"The pet rests.");
    EXPECT_EQ(pet->m_nRequestedMode.Get(), 1) << "the pet is asked to follow";
    fixture::ResetMessageBox();
    pet->m_cMode.Set(1);
    ClickNew(49265);
    EXPECT_TRUE(fixture::MessageBoxShows(37834));
    EXPECT_EQ(fixture::MessageBoxText(), u"Ask the pet?");
    pet->m_pOwner = nullptr;
}

// The click removes the dialog's temporary controls, the pressed button among them, so the pointer
// to it must not be used afterwards. The new buttons are placed from the wrapped speech: with its
// bottom at 100 they would stand at 115 and 135.
TEST_F(NpcOptions, TheAnswerPageSetsItsTwoButtonsBelowTheLastScriptControl) {
    CGUIButton* last = nullptr;
    ASSERT_TRUE(g_NpcDialog.AddTextButton(49053, 20, 140, u"mobile", false, &last));
    Click(last);
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Choose.");
    CGUIControl* yes = Find(g_NpcDialog, 24161);
    CGUIControl* no = Find(g_NpcDialog, 24162);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(Find(g_NpcDialog, 49053), nullptr) << "the temporary controls went";
    // After the speech static the first row is 15 below the wrapped text.
    EXPECT_EQ(yes->m_x, 20);
    EXPECT_EQ(yes->m_y, g_NpcDialog.GetSpeechBottom() + 15);
    EXPECT_EQ(no->m_y, yes->m_y + 20);
}

TEST_F(NpcOptions, ThePromptAndTheExtraAnswer) {
    ClickNew(49250);
    CGUIDialog& box = g_InputBoxDialog2;
    ASSERT_TRUE(box.IsVisible());
    EXPECT_EQ(box.GetButton(33003)->m_nKeptValue, 13);
    EXPECT_EQ(std::u16string(box.GetStatic(33001)->GetText()), u"Type the answer.");
    EXPECT_EQ(box.GetIMEEditBox(33002)->m_nByteLimit, 9);
    EXPECT_EQ(box.GetIMEEditBox(33002)->m_nWidthLimit, 72);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    box.SetVisible(false);

    // War state 2 refuses whatever the count. Otherwise 39 wars pass and 40 do not, unless the
    // account grade is 1, which lifts that limit. War state 1 passes, so it is not the mere
    // presence of a state that blocks.
    struct Case {
        int war, count, grade;
        const char16_t* refusal;
    } const cases[] = {{2, 0, 0, u"Not during the war."}, {0, 40, 0, u"Too many wars."}, {1, 39, 0, nullptr}, {0, 40, 1, nullptr}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        // The go-on button of an accepted case would otherwise still be found in the next one.
        // Hiding the dialog lets the visibility check below show that the click brings it back.
        g_NpcDialog.RemoveTempControls();
        g_NpcDialog.SetVisible(false);
        g_nCastleWarState = c.war;
        g_MyInfoState.m_sWarCount = static_cast<int16_t>(c.count);
        g_nAccountGrade = c.grade;
        CGUIButton* answer = nullptr;
        ASSERT_TRUE(g_NpcDialog.AddTextButton(14924, 20, 140, u"answer", false, &answer));
        Click(answer);
        CGUIControl* next = Find(g_NpcDialog, 14923);
        if (c.refusal) {
            EXPECT_EQ(fixture::MessageBoxText(), c.refusal) << c.war << " " << c.count;
            EXPECT_EQ(next, nullptr);
        } else {
            ASSERT_NE(next, nullptr) << c.war << " " << c.count;
            EXPECT_EQ(next->m_x, 20);
            // The pressed button was added at y = 140, and 140 + 15 = 155.
            EXPECT_EQ(next->m_y, 155) << "15 below the last control";
            EXPECT_EQ(std::u16string(static_cast<CGUIButton*>(next)->m_szText), u"Go on");
            EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Then listen.");
            EXPECT_TRUE(g_NpcDialog.IsVisible());
            // Pressed again while the dialog stays open: still the one button to go on.
            const int controls = g_NpcDialog.GetControlCount();
            // Here the pressed button survives its own click, unlike on the answer page, so it can
            // be pressed twice. An unchanged control count means that the second press added no
            // duplicate.
            Click(answer);
            EXPECT_EQ(g_NpcDialog.GetControlCount(), controls);
        }
    }
}

// Two things are checked: starting the wheel closes a window that is not on its list, and the
// ticket start is refused for lack of room before anything is hidden.
TEST_F(NpcOptions, TheGambleStartsKeepOnlyTheirListedWindows) {
    CGembleSystem wheel;
    // The wheel is a local object, so the global must be set back to null before the test ends or
    // it would point at a destroyed one.
    g_pGembleSystem = &wheel;
    g_Dialog70385.SetVisible(true);  // not kept
    ClickNew(49192);
    EXPECT_FALSE(g_Dialog70385.IsVisible());
    EXPECT_EQ(std::u16string(wheel.Dialog().GetStatic(CGembleSystem::kTextId)->GetText()), u"msg-2");
    EXPECT_TRUE(wheel.IsShow());
    ClickNew(49193);
    EXPECT_EQ(std::u16string(wheel.Dialog().GetStatic(CGembleSystem::kTextId)->GetText()), u"msg-3");

    // A charged ticket button needs room on pages 1-4.
    wheel.Dialog().SetVisible(false);
    // One full page is enough for the refusal, even though the other pages are not filled here.
    for (int s = 0; s < GetInvenSlotCount(2); ++s) Hold(2, s, 8210099);
    g_NpcDialog.SetVisible(true);
    ClickNew(49196);
    EXPECT_FALSE(wheel.IsShow());
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    // Frees a single slot. Hold's default count of 1 is still written, so it is the zero item id
    // that makes the slot count as empty.
    Hold(2, 0, 0);
    ClickNew(49196);
    EXPECT_TRUE(wheel.IsShow());
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(wheel.GetTicketItem(), 49196);
    EXPECT_EQ(wheel.m_nMessageMode, 20);
    g_pGembleSystem = nullptr;
}

TEST_F(NpcOptions, TheMarkedExchangeWindowsTakeModeTwoAndTheEightYearsFlagComesFirst) {
    AddNpc(4221014, u"Keeper", {});
    AddNpc(4300129, u"Merchant", {});
    g_Dialog71600.m_nUserValue = 0;
    // getExchange returns a table of item id to count, followed by the NPC served. That number is
    // a Lua global read at call time, so a later chunk can change it without redefining the
    // function.
    Lua("served = 4221014 function getExchange() return {[8300001] = 1}, served end");
    ClickNew(49056);
    ASSERT_TRUE(g_Dialog71600.IsVisible());
    EXPECT_EQ(g_Dialog71600.m_nUserValue, 2);
    EXPECT_EQ(g_Dialog71600.GetButton(71601)->m_nKeptValue, 4221014);
    // Entries of no item or of a negative count are dropped; with nothing left nothing opens.
    g_Dialog71600.SetVisible(false);
    g_NpcDialog.SetVisible(true);
    Lua("function getExchange() return {[0] = 3, [8300001] = -1, [8300002] = 4}, served end");
    ClickNew(49056);
    ASSERT_TRUE(g_Dialog71600.IsVisible());
    auto* goods = dynamic_cast<CGUIListBoxMCol*>(g_Dialog71600.GetControl(71604, GUI_CONTROL_LISTBOX_MCOL));
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(goods->GetItem(0), nullptr);
    // Of the three entries, id 0 and count -1 drop out. The remaining one takes the first place
    // and the second place stays 0, so dropped entries leave no gap.
    EXPECT_EQ(goods->GetItem(0)->nItemID[0], 8300002);
    EXPECT_EQ(goods->GetItem(0)->nItemID[1], 0);
    g_Dialog71600.SetVisible(false);
    g_NpcDialog.SetVisible(true);
    Lua("function getExchange() return {[-5] = 3}, served end");
    ClickNew(49056);
    // The one entry has a negative id and is dropped, so the window stays shut and the NPC dialog
    // must not be hidden either.
    EXPECT_FALSE(g_Dialog71600.IsVisible());
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    g_b8YearsShopOpen = g_bGaboShopOpen = 1;
    g_NpcDialog.SetVisible(true);
    Lua("served = 4300129");
    ClickNew(49056);
    EXPECT_FALSE(g_Dialog70425.IsVisible()) << "the eight-years window is asked for first";
}

}  // namespace

namespace {

// Adds nothing to its base; the separate name gives the sample script's test a suite of its own.
class SampleEventExchange : public NpcOptions {};

TEST_F(SampleEventExchange, TheEventNpcsButtonOpensThePedlarsExchangeWindow) {
    fixture::ScopedTextTables texts{{{1015543, "Protection"}}, {}};
    AddNpc(fixture::kSampleStoreNpcKind, u"Pedlar", {});
    Lua(fixture::SampleEventNpcExchangeChunk());
    // The sample's button statements are wrapped in a function so that its parameter npc is
    // defined while they run, and the call then adds the buttons to the NPC dialog.
    Lua("function addButtons(npc)\n" + fixture::SampleEventNpcExchangeButtons() + "end\naddButtons(4200003)");
    // The button comes from the script itself, not from ClickNew, so its id and kept value are
    // tested as the script sets them. Exactly one is expected, which rules out a doubled button.
    std::vector<CGUIButton*> exchange = Buttons(49056);
    ASSERT_EQ(exchange.size(), 1u);
    Click(exchange[0]);
    ASSERT_TRUE(g_Dialog70415.IsVisible());
    EXPECT_EQ(std::u16string(g_Dialog70415.GetStatic(70417)->m_szText), u"Protection");
    EXPECT_EQ(g_Dialog70415.GetButton(70418)->m_nKeptValue, fixture::kSampleStoreNpcKind);
}

}  // namespace
