// The character, skill, option and parcel buttons clicked: the stat reset item's question,
// the option switches (request 417), the Taehwa slot (693), the parcel tabs (722, 721) and the
// recipient names read from their 120-byte records, checked at the loopback field server.
#include "ui/events/windows/StatButtons.h"

#include <cstring>
#include <filesystem>

#include "ButtonsSession.h"
#include "core/AccountId.h"
#include "core/TextUtil.h"
#include "gui/CGUIIMEEditBox.h"
#include "support/ScopedCwd.h"
#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/input/CKeyConfig.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyItems.h"
#include "ui/StaticRenderInven.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/SaveOptionData.h"

namespace {

using fixture::Bytes;

// Clicks go through the real dialogs, and the handlers read and write globals that outlive a test.
// These are therefore put back around each test, and a test sets up just the windows and controls
// its handler looks for.
class StatButtons : public fixture::ButtonsSession {
protected:
    void SetUp() override {
        ButtonsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        g_TaehwaState = TaehwaState();
        // Here and for the parcel selection below, -1 means that nothing is chosen; 0 would
        // already be a valid position.
        g_nTaehwaChosenSlot = -1;
        g_bTaehwaChoiceActive = 0;
        g_nDialog15302Selected = -1;
    }
    // The base session goes down last, after the item rows, recipients and options set on top of
    // it are gone.
    void TearDown() override {
        keyfix::UnloadItemRows();
        SetParcelRecipients(nullptr, 0, 0);
        g_TaehwaState = TaehwaState();
        ResetOptionData();
        g_nDialog15302Selected = -1;
        ButtonsSession::TearDown();
    }
    // Needed between clicks: a box left up keeps clicks from the windows under it, and its old
    // text would satisfy the next check.
    static void CloseBox() {
        g_MessageBoxDialog.SetVisible(false);
        fixture::ResetMessageBox();
    }

    fixture::ScopedTextTables m_texts{{{1131037, "Reset strength?"},
                                       {1131032, "Reset dexterity?"},
                                       {1073003, "Reset wisdom?"},
                                       {1131012, "Reset vitality?"},
                                       {1131008, "Use the general reset?"},
                                       {1015244, "The Taehwa link is open."},
                                       {1045004, "Pick a parcel."},
                                       {1015561, "No room for the parcel."}},
                                      {}};
};

TEST_F(StatButtons, TheStatsOwnResetItemComesBeforeTheGeneralOne) {
    // A row is item id, type and a number. Type 18 is the reset item; numbers 1 to 4 go with the
    // buttons 10101 to 10104, and 5 is the general item. The type-17 row has the number of button
    // 10103, so a handler that looked at the number alone would be caught.
    keyfix::LoadItemRows({{8841101, 18, 1}, {8841102, 18, 2}, {8841105, 18, 5}, {8841106, 17, 3}});
    CGUIDialog* window = Window(10000, 100, 100);
    struct Case {
        const char* name;
        std::vector<int32_t> page3;
        int button;
        std::u16string text;  // empty: no box
    } cases[] = {
        {"only the general item", {8841105}, 10103, u"Use the general reset?"},
        {"the own item after the general", {8841105, 8841102}, 10102, u"Reset dexterity?"},
        {"the own item before the general", {8841101, 8841105}, 10101, u"Reset strength?"},
        {"another stat's item and a type-17 item", {8841102, 8841106}, 10103, u""},
        {"nothing", {}, 10104, u""},
    };
    int x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseBox();
        // The pages of PutItem count from 1, so its page 3 is index 2 here. Items of the previous
        // case must go, or they would answer for this one.
        for (auto& it : g_MyInfoState.m_aInven[2]) it.Clear();
        // Two items land in slots 0 and 3, so the search has to pass over empty slots to find the
        // second.
        for (size_t i = 0; i < c.page3.size(); ++i) keyfix::PutItem(3, static_cast<int>(i) * 3, c.page3[i]);
        // Button 10103 serves two cases and is created once. New buttons step 45 to the right so
        // that they do not lie on one another.
        CGUIButton* b = window->GetButton(c.button) ? window->GetButton(c.button) : ButtonOf(window, c.button, x += 45);
        ClickOn(b);
        if (c.text.empty()) {
            EXPECT_FALSE(fixture::MessageBoxShown());
        } else {
            // Each stat has a box id of its own: button 10103 gives 37528 + 2 = 37530, even when
            // the general item is the one found.
            EXPECT_TRUE(fixture::MessageBoxShows(37528 + c.button - 10101));
            EXPECT_EQ(fixture::MessageBoxText(), c.text);
        }
    }
}

TEST_F(StatButtons, EachOptionBoxSendsItsIndexAndState) {
    CGUIDialog* options = Window(17026, 50, 50, 600, 100);
    struct Case {
        // The line in the option data is listed separately because it is no fixed distance from
        // the index: 0 goes to 17 and 6 to 23, but 9 goes to 25.
        int id, index, line;
    } cases[] = {{11028, 0, 17}, {11031, 3, 20}, {11034, 6, 23}, {11071, 9, 25}};
    int x = 10;
    for (const Case& c : cases) {
        CGUICheckBox* box = CheckOf(options, c.id, x, 10, false);
        x += 40;
        // The box starts unchecked, so the first click turns it on and the second off.
        for (const int want : {1, 0}) {
            // Starts the record of requests anew, so that the count of one below belongs to this
            // click.
            Mark();
            ClickOn(box);
            ASSERT_EQ(box->GetChecked(), want == 1);
            const auto sent = SentIds(417);
            ASSERT_EQ(sent.size(), 1u) << c.id;
            // The index stands at byte 12 and the new state at byte 14 of the 16-byte request.
            Bytes expected = Request(417, 16, 0, {{12, c.index}, {14, want}});
            EXPECT_EQ(sent[0], expected) << c.id;
            EXPECT_EQ(g_OptionData[c.line], want) << c.id;
        }
    }
}

TEST_F(StatButtons, ATaehwaSlotGoesFromTheListsFirstRowOnTheSecondTab) {
    CGUIDialog* skills = Window(12000, 50, 50, 400, 300);
    CGUIRadioButton* tab = nullptr;
    // Added checked and without a sprite: the tab is never clicked here, the slot's handler just
    // reads its state.
    ASSERT_TRUE(skills->AddRadioButton(12002, 1, 300, 250, nullptr, 0, true, true, &tab));
    CGUIButton* slot = ButtonOf(skills, 12114, 10, 10);
    slot->m_nKeptValue = 4;
    const uint32_t seq = g_PacketSeq;
    (void)seq;
    ClickOn(slot);
    auto sent = SentIds(693);
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 12, 13 and 14 are neighbouring single-byte values, so they are set one by one: 1, the
    // slot, and the flag that tells choosing (1) from giving up (0).
    Bytes expected = Request(693, 16, 0, {});
    expected[12] = 1;
    expected[13] = 2;  // no list: row 0, the third button
    expected[14] = 1;
    EXPECT_EQ(sent[0], expected);

    // The slot already chosen and active goes with flag 0.
    g_nTaehwaChosenSlot = 2;
    g_bTaehwaChoiceActive = 1;
    Mark();
    ClickOn(slot);
    sent = SentIds(693);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][14], 0);

    // Refused while the link is open; nothing for the values -1 and 3 or the first tab.
    Mark();
    g_TaehwaState.nSlotState = 2;
    ClickOn(slot);
    EXPECT_EQ(fixture::MessageBoxText(), u"The Taehwa link is open.");
    CloseBox();
    // Back to 0, so that the silence of the next clicks comes from the kept value and not from the
    // open link.
    g_TaehwaState.nSlotState = 0;
    for (const int kept : {-1, 3}) {
        slot->m_nKeptValue = kept;
        ClickOn(slot);
    }
    // The value that worked before is restored, which leaves the unchecked tab as the one reason
    // to refuse.
    slot->m_nKeptValue = 4;
    tab->SetChecked(false);
    ClickOn(slot);
    // Covers all four clicks since the mark: the open link, the two kept values and the unchecked
    // tab.
    EXPECT_TRUE(SentIds(693).empty());
}

TEST_F(StatButtons, TheReceiveTabAsksForTheListAndAParcelNeedsRoom) {
    CGUIDialog* parcel = Window(15302, 50, 50, 500, 300);
    CGUIRadioButton* send = nullptr;
    CGUIRadioButton* recv = nullptr;
    ASSERT_TRUE(parcel->AddRadioButton(15304, 1, 10, 10, Sprite({{30, 15, 0x808080}}), 0, true, true, &send));
    ASSERT_TRUE(parcel->AddRadioButton(15312, 1, 50, 10, Sprite({{30, 15, 0x808080}}), 0, true, false, &recv));
    // Twelve slots in a row, 30 apart. Their ids follow on from 15313, so 15314 is the parcel at
    // position 1.
    for (int id = 15313; id <= 15324; ++id) ASSERT_TRUE(parcel->AddSlot(id, 10 + 30 * (id - 15313), 100, 0, 20, 20, true));
    parcel->GetSlot(15314)->SetSlot(8910001, 4, 2);
    parcel->UpdateRects();
    ClickOn(recv);
    // The click switches the view, empties the slots and asks the server for the list, all at
    // once; the slots stay empty until an answer fills them.
    EXPECT_EQ(SentIds(722).size(), 1u);
    EXPECT_LT(parcel->GetSlot(15314)->m_nShownId, 1) << "the receive slots are emptied";
    EXPECT_EQ(g_nDialog15302View, 1);

    CGUIButton* take = ButtonOf(parcel, 15327, 200, 200);
    Mark();
    // Nothing is selected yet, as SetUp left the selection at -1.
    ClickOn(take);
    EXPECT_EQ(fixture::MessageBoxText(), u"Pick a parcel.");
    CloseBox();

    // Filled again, since the click on the tab emptied it.
    parcel->GetSlot(15314)->SetSlot(8910001, 4, 2);
    // Takes all 24 slots of the fourth page, so there is no place left for the parcel.
    for (int s = 0; s < 24; ++s) keyfix::PutItem(4, s, 8910100 + s);
    g_nDialog15302Selected = 1;
    ClickOn(take);
    EXPECT_GE(NoticeSlot(u"No room for the parcel."), 0);
    // A refusal for lack of room also drops the selection, which is why it has to be set again
    // before the next try.
    EXPECT_EQ(g_nDialog15302Selected, -1);
    EXPECT_TRUE(SentIds(721).empty());

    // Page 4 of PutItem is index 3 here; one free slot is enough.
    g_MyInfoState.m_aInven[3][7].Clear();
    g_nDialog15302Selected = 1;
    ClickOn(take);
    const auto sent = SentIds(721);
    // No mark was set since the refused click, so the count of one covers both clicks.
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Request(721, 16, 0, {});
    // The request names the parcel by its position, 1, and not by the item's id.
    expected[12] = 1;
    EXPECT_EQ(sent[0], expected);
}

TEST_F(StatButtons, RecipientNamesAreReadWithinTheirRecordsAndTheCount) {
    // Zero-filled, so the two short names end at the first zero after their letters.
    std::vector<uint8_t> records(120 * 3, 0);
    std::memcpy(records.data(), "Hero", 4);
    std::memcpy(records.data() + 120, "Mira", 4);
    std::memset(records.data() + 240, 'x', 120);  // no end within its record
    SetParcelRecipients(records.data(), records.size(), 3);
    ASSERT_EQ(ParcelRecipients().size(), 3u);
    // A name without a zero stops at the end of its record, after 120 characters.
    EXPECT_EQ(ParcelRecipients()[2], std::u16string(120, u'x'));
    // The count is held to what the bytes can carry: 360 / 120 = 3 rows, whatever the caller
    // claims.
    SetParcelRecipients(records.data(), records.size(), 40);
    EXPECT_EQ(ParcelRecipients().size(), 3u) << "rows past the bytes are ignored";
    // 200 bytes hold one whole record and 80 bytes of the next.
    SetParcelRecipients(records.data(), 200, 3);
    EXPECT_EQ(ParcelRecipients().size(), 1u) << "a partial record is no row";
    // A negative count gives an empty list, and the names of the earlier call do not stay behind.
    SetParcelRecipients(records.data(), records.size(), -1);
    EXPECT_TRUE(ParcelRecipients().empty());

    // The pet tab fills the recipient box without the player's own name.
    SetParcelRecipients(records.data(), 240, 2);
    // Lower case on purpose: the record says "Hero", so the own name must be matched without
    // regard to case.
    std::u16string me = u"hero";
    std::copy(me.begin(), me.end(), g_MyInfoState.m_szName);
    CGUIDialog* parcel = Window(15302, 50, 50, 500, 300);
    CGUIRadioButton* pet = nullptr;
    ASSERT_TRUE(parcel->AddRadioButton(15330, 1, 90, 10, Sprite({{30, 15, 0x808080}}), 0, true, false, &pet));
    CGUIComboBox* box = nullptr;
    ASSERT_TRUE(parcel->AddComboBox(15333, 10, 200, 100, 20, nullptr, 0, 0, &box));
    // Starts on a row, so that the -1 at the end shows the refill clearing the selection.
    box->m_nSelected = 0;
    parcel->UpdateRects();
    ClickOn(pet);
    ASSERT_EQ(box->GetNumItems(), 1);
    EXPECT_EQ(std::u16string(box->GetItem(0)->szText), u"Mira");
    EXPECT_EQ(box->m_nSelected, -1);
}

}  // namespace

namespace {

TEST_F(StatButtons, TheEmoticonKeysAreSavedForTheAccountOrTheBoxIsChecked) {
    // The save goes to a path relative to the working directory, so the test moves into a folder
    // of its own.
    fixture::ScopedCwd cwd("emoticon-keys");
    const std::u16string account = u"a/b";
    // The whole buffer is zeroed first, so the copied id is followed by its end.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
    std::copy(account.begin(), account.end(), g_szAccountId);
    CGUIDialog* keys = Window(14000, 100, 100, 300, 200);
    // The setting box a failed save turns on is the emote list's: the key window has none.
    CGUIDialog* emotes = Window(14500, 400, 100, 300, 200);
    CGUICheckBox* list = CheckOf(emotes, 14502, 250, 150, false);
    CGUIButton* ok = ButtonOf(keys, 14001);
    ClickOn(ok);  // no UserData folder yet: the save fails
    EXPECT_TRUE(keys->IsVisible());
    EXPECT_TRUE(list->GetChecked());
    // Turned off again, so the state left by the failed save does not carry over.
    list->SetChecked(false);

    std::filesystem::create_directories(cwd.Path() / "UserData");
    ClickOn(ok);
    EXPECT_FALSE(keys->IsVisible());
    // A bare "/" would be taken as a folder separator and the file would be looked for in a folder
    // "key_a".
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "UserData" / "key_a%2Fb.emo")) << "the id is escaped";
    // The account id is a global that TearDown does not reset.
    std::fill(std::begin(g_szAccountId), std::end(g_szAccountId), u'\0');
}

// The key window's key setup button opens the key settings, except under the message box.
TEST_F(StatButtons, TheKeySetupButtonOpensTheKeySettingsUnlessABoxIsUp) {
    CGUIDialog* keys = Window(14000, 100, 100, 300, 400);
    CGUIDialog* settings = Window(60000, 100, 100, 400, 300);
    CGUIButton* setup = ButtonOf(keys, 14003, 24, 352);
    for (const bool boxUp : {true, false}) {
        SCOPED_TRACE(boxUp ? "under the message box" : "no box");
        // Hidden before each round, so visibility afterwards can come from this click alone.
        settings->SetVisible(false);
        g_MessageBoxDialog.SetVisible(boxUp);
        ClickOn(setup);
        EXPECT_EQ(settings->IsVisible(), !boxUp);
    }
    // The second round left the key settings open, and their state lives in a global that the next
    // test would meet.
    g_KeyConfig.CloseWindow();
    CloseBox();
}

TEST_F(StatButtons, TheSendFormIsEmptiedAndTheKeyDialogToggled) {
    CGUIDialog* parcel = Window(15302, 50, 50, 500, 300);
    CGUICheckBox* check = CheckOf(parcel, 15306, 10, 100, true);
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(parcel->AddIMEEditBox(15309, u"", 40, 200, 10, 150, 200, 16, true, &edit));
    edit->SetText(u"Mira");
    // Like the checked box and the text above, a value that differs from the emptied form, so a
    // field left out of the reset would show.
    g_nDialog15302PendingInput = 9;
    ClickOn(ButtonOf(parcel, 15328, 300, 10));
    EXPECT_FALSE(check->GetChecked());
    char16_t text[16] = {};
    edit->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"");
    EXPECT_EQ(g_nDialog15302PendingInput, 0);

    // Ends at x = 300 while the emoticon window begins at 400: once shown, it does not cover the
    // toggle button for the second click.
    CGUIDialog* keys = Window(14000, 100, 400, 200, 100);
    keys->SetVisible(false);
    CGUIDialog* emoticons = Window(14500, 400, 400, 200, 100);
    CGUIButton* toggle = ButtonOf(emoticons, 14504);
    ClickOn(toggle);
    EXPECT_TRUE(keys->IsVisible());
    // Showing the dialog is not enough; it must take the focus as well.
    EXPECT_TRUE(keys->m_bFocus);
    ClickOn(toggle);
    EXPECT_FALSE(keys->IsVisible());
}

}  // namespace
