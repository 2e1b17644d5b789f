// The master tab: its buttons by the relation and the rows of the master list, the fee dialog
// built once and hidden by a second click, the master information asked for when none is
// kept, the fee collection and expulsion by name length, the name popup's refusals, and the
// item popup of a scrolled row button, drawn in the back buffer.
#include "MessengerActionsSession.h"
#include "platform/Crt.h"
#include "core/CharacterName.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "support/ProfileCharacter.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/messenger/DiscipleActions.h"
#include "ui/handlers/messenger/MasterPanel.h"

namespace {

using fixture::Bytes;

// Runs the master tab's handlers against lists and buttons placed by SetUp, and checks the
// controls shown, the records sent to the messenger peer, the message boxes and the drawn pixels.
// The outcome depends on shared state: the relation in nPageState, the rows of the master list,
// the own name and m_cField04. The base fixture resets the relation, while the name, the profile
// character and m_cField04 are put back by TearDown here. Several tests run on from one step to
// the next, so their order matters.
class MasterPanel : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        masters = ListOf(window, 71560, 4, true, 10, 60, 400, 120);
        ListOf(window, 71567, 1, false, 10, 200, 200, 60);
        // The x position follows the id: 71568 lands at 10, 71573 at 60 and 71576 at 90, so the
        // buttons start at different places.
        for (int id : {71568, 71573, 71576}) ButtonOf(window, id, 10 + (id - 71568) * 10, 300);
        fixture::SetProfileCharacter(true, u"Viewed");
        // Saved before it is replaced, since TearDown restores it for the tests that follow.
        m_savedName = GetCharacterName();
        SetCharacterName(u"Alder");
    }
    void TearDown() override {
        fixture::SetProfileCharacter(false);
        // The base reset does not touch this field, and the popup test changes it.
        g_MyInfoState.m_cField04 = -1;
        SetCharacterName(m_savedName);
        MessengerActionsSession::TearDown();
    }
    // Puts the name in column 1, where the handlers look for it: Rows(4) adds Da, Db, Dc and Dd.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) AddRow(masters, {u"1", u"D" + std::u16string(1, char16_t(u'a' + i))});
    }
    // False for a missing control as well as for a hidden one.
    bool Shown(int id) const { return window->FindControl(id) && window->FindControl(id)->GetVisible(); }
    // The expected 26-byte request: the viewed character's name in bytes 2 to 21 and the kind in
    // bytes 22 to 25.
    static Bytes Kind3933(int32_t kind) {
        Bytes b = NameRecord(3933, "Viewed", 26);
        Put32(b, 22, kind);
        return b;
    }
    CGUIListControl* masters = nullptr;
    std::u16string m_savedName;
    // The expulsion question is given its own text because it needs a %s for the name; the
    // numbered texts cover the rest.
    fixture::ScopedTextTables m_texts{Join(fixture::NumberedTexts({1050965, 1050982, 1110073, 1050979, 1050953, 1010148, 1044029, 1050955, 1065207}), {{1050962, "Expel %s?"}}), {}};
};

TEST_F(MasterPanel, TheTabsButtonsFollowTheRelationAndTheRowsOfTheList) {
    // Five rows take the invitation away under relation 0 and relation 1 alike, while the
    // expulsion and fee buttons depend on relation 1 alone.
    struct Case {
        int relation, rows;
        bool invite, expel, leave, feeButton;
    } cases[] = {{0, 4, true, false, false, false}, {0, 5, false, false, false, false},
                 {1, 4, true, true, false, true},   {1, 5, false, true, false, true},
                 {2, 0, false, false, true, false}};
    // Records pile up over the cases, so the expected total grows by one each time and the last
    // record belongs to the current case.
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relation " << c.relation << " rows " << c.rows);
        // The tab handler creates this button itself. Removing it first keeps one made under
        // relation 1 from being found in a later case.
        window->RemoveControl(71579);
        masters->RemoveAllItems();
        Rows(c.rows);
        g_CommunityValues.nPageState = c.relation;
        OnMasterListTab();
        EXPECT_EQ(Shown(71568), c.invite);
        EXPECT_EQ(Shown(71573), c.expel);
        EXPECT_EQ(Shown(71576), c.leave);
        EXPECT_EQ(window->FindControl(71579) != nullptr, c.feeButton);
        if (c.feeButton) {
            EXPECT_EQ(window->FindControl(71579)->m_x, 357);
            EXPECT_EQ(window->FindControl(71579)->m_y, 153);
        }
        EXPECT_TRUE(masters->GetVisible());
        const std::vector<Bytes> sent = Records(3923, ++asked);
        ASSERT_EQ(sent.size(), asked);
        Bytes want = Record(3923, 6);
        Put32(want, 2, 1);
        EXPECT_EQ(sent.back(), want);
    }
}

TEST_F(MasterPanel, TheFeeDialogIsBuiltOnceAndASecondClickHidesIt) {
    CGUIDialog* fee = Window(71580, 520, 0, 200, 160);
    fee->SetVisible(false);
    OnChangeFee();
    ASSERT_TRUE(fee->IsVisible());
    CGUIComboBox* combo = fee->GetComboBox(71582);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Items(combo), (std::vector<std::u16string>{u"0%", u"1%", u"2%", u"3%", u"4%", u"5%"}));
    EXPECT_TRUE(combo->m_bKeep);
    EXPECT_EQ(std::u16string(fee->GetStatic(71581)->GetText()), fixture::NumberedText(1050965));
    // Counted after the first opening, so a third call that built the controls again would raise
    // it.
    const int controls = fee->GetControlCount();
    OnChangeFee();
    EXPECT_FALSE(fee->IsVisible());
    OnChangeFee();
    EXPECT_TRUE(fee->IsVisible());
    EXPECT_EQ(fee->GetControlCount(), controls) << "built only once";
}

TEST_F(MasterPanel, MasterInformationWithoutAKeptMasterAsksForBothAndSaysSo) {
    CGUIDialog* info = Window(71585, 0, 300, 200, 160);
    info->SetVisible(false);
    // The base reset left the kept page record all zeros, which is the state with no master.
    OnMasterInfo();
    const std::vector<Bytes> sent = Records(3933, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Kind3933(1));
    EXPECT_EQ(sent[1], Kind3933(2));
    EXPECT_TRUE(NoticeShown(1050982));
    // LineColour drops the alpha byte and gives 0 when the line is not found, so a missing notice
    // fails here too.
    EXPECT_EQ(LineColour(1050982), 0xFF3232u);
    EXPECT_FALSE(info->IsVisible());

    // A kept master: the dialog opens on its first list, and its name tab refills the second.
    ListOf(info, 71591, 1, true, 10, 10, 150, 60);
    CGUIListControl* names = ListOf(info, 71593, 1, true, 10, 80, 150, 60);
    // The names start at offset 2 of these records. Only the letters are copied; the zeros left by
    // the reset end the string.
    std::memcpy(g_MessengerServer.Community().m_PageRecord + 2, "Master", 6);
    std::memcpy(g_MessengerServer.Community().m_NameList1 + 2, "Pupil", 5);
    OnMasterInfo();
    EXPECT_TRUE(info->IsVisible());
    EXPECT_FALSE(names->GetVisible());
    ASSERT_NE(info->FindControl(71590), nullptr);
    EXPECT_EQ(info->FindControl(71592)->m_x, 80);
    OnMasterInfoListTab();
    EXPECT_TRUE(names->GetVisible());
    ASSERT_EQ(names->GetSize(), 1);
    EXPECT_EQ(names->GetItem(0)->vecText[0], u"Pupil");
    // The second opening and the tab click add one request between them to the two sent before.
    EXPECT_EQ(Records(3933, 3).size(), 3u);
}

TEST_F(MasterPanel, AFeeIsCollectedOnlyForANameThatFitsItsField) {
    AddRow(masters, {u"1", u"Dana"});
    AddRow(masters, {u"1", u"Abcdefghijklmnopqrs"});   // 19 bytes
    AddRow(masters, {u"1", u"Abcdefghijklmnopqrst"});  // 20 bytes
    // The row is the button id less 71561, so these calls mean rows 4, 1, 2 and 0. Row 4 is empty
    // and row 2 holds 20 bytes, which leaves no room for the closing zero in the 20-byte field;
    // only rows 1 and 0 send, in that order.
    CollectDiscipleFee(71565);
    CollectDiscipleFee(71562);
    CollectDiscipleFee(71563);
    CollectDiscipleFee(71561);
    const std::vector<Bytes> sent = RecordsSettled(3928);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], NameRecord(3928, "Abcdefghijklmnopqrs"));
    EXPECT_EQ(sent[1], NameRecord(3928, "Dana"));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << "an empty row and a long name say nothing";
    // This id is not treated as an empty row: with nothing selected it shows the same box as
    // expelling without a selection.
    CollectDiscipleFee(71566);
    EXPECT_TRUE(BoxSays(31102, 1110073));
}

TEST_F(MasterPanel, ExpellingAsksThenSendsTheNameWithKindOne) {
    ClickOn(window->GetButton(71573));
    EXPECT_TRUE(BoxSays(31102, 1110073)) << "no selected row";
    AddRow(masters, {u"1", u"Dana"});
    masters->m_nSelected = 0;
    AskExpelDisciple();
    EXPECT_TRUE(fixture::MessageBoxShows(71574));
    EXPECT_EQ(fixture::MessageBoxText(), u"Expel Dana?");
    ClickOn(BoxButton(71575));
    const std::vector<Bytes> sent = Records(3930, 1);
    ASSERT_EQ(sent.size(), 1u);
    // Same layout as the information request: the name at 2, then the kind, here 1, at 22.
    Bytes want = NameRecord(3930, "Dana", 26);
    Put32(want, 22, 1);
    EXPECT_EQ(sent[0], want);
}

TEST_F(MasterPanel, TheNamePopupRefusesAndSendsTheProposal) {
    CGUIDialog* popup = Window(71569, 200, 100, 200, 100);
    popup->SetVisible(false);
    // Five rows is the count at which the tab also hides the invitation button.
    Rows(5);
    ClickOn(window->GetButton(71568));
    EXPECT_TRUE(BoxSays(31102, 1050979));
    masters->RemoveAllItems();
    g_MyInfoState.m_cField04 = 0;
    // Hidden so that the next check cannot be met by the box left from the refusal before.
    g_MessageBoxDialog.SetVisible(false);
    OpenMessengerNamePopup();
    EXPECT_TRUE(BoxSays(31102, 1050953));
    EXPECT_FALSE(popup->IsVisible());

    g_MyInfoState.m_cField04 = 1;
    g_MessageBoxDialog.SetVisible(false);
    OpenMessengerNamePopup();
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(std::u16string(popup->GetStatic(71571)->GetText()), fixture::NumberedText(1050955));
    CGUIIMEEditBox* box = popup->GetIMEEditBox(71570);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(popup->FindControl(71572)->GetVisible());
    // This is the own name set in SetUp, so the confirmation must refuse it, yet it still closes
    // the popup.
    box->SetText(u"Alder");
    ConfirmMessengerNamePopup(nullptr);
    EXPECT_TRUE(BoxSays(31102, 1010148));
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_TRUE(RecordsSettled(3919).empty());

    OpenMessengerNamePopup();
    // The first call opens the popup and this one closes it; the third, below, opens it again for
    // the real proposal.
    OpenMessengerNamePopup();
    EXPECT_FALSE(popup->IsVisible()) << "a second click closes it";
    OpenMessengerNamePopup();
    // The box pointer is the one taken at the first opening, which holds only as long as the popup
    // keeps its controls when it is hidden.
    box->SetText(u"Corvin");
    ConfirmMessengerNamePopup(nullptr);
    const std::vector<Bytes> sent = Records(3919, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRecord(3919, "Corvin"));
    EXPECT_EQ(std::u16string(g_MessengerServer.Community().m_szLast3919Target), u"Corvin")
        << "the name the answer that takes the proposal names";
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(MasterPanel, ARowButtonOfAScrolledListShowsItsEntryAndNothingPastTheKeptOnes) {
    CGUIListControl* received = ListOf(window, 71349, 3, true, 10, 200, 300, 100);
    for (int i = 0; i < 12; ++i) AddRow(received, {u"x"});
    // The range is set wider than twelve rows need so that position 38, used at the end, is
    // accepted.
    received->m_ScrollBar.SetTrackRange(0, 50);
    received->m_ScrollBar.SetTrackPos(4);
    const int32_t item = 8110123;
    // Button 71380 stands for the third visible row, offset 2, so at scroll position 4 it must
    // show entry 4 + 2 = 6.
    std::memcpy(g_MyStage.m_aItemListA[6].abItem, &item, sizeof item);
    CGUIDialog* popup = Window(71356, 0, 0, 200, 140);
    popup->SetVisible(false);
    CGUIButton* row3 = ButtonOf(window, 71380, 400, 200);
    // Raised beforehand so that the handler can be seen to clear it.
    g_abItemPopupFlag[0] = 1;
    ClickOn(row3);
    ASSERT_TRUE(popup->IsVisible());
    EXPECT_EQ(g_anItemPopupEntry[0], 6);
    EXPECT_EQ(g_abItemPopupFlag[0], 0);
    const CGUISlot* slot = popup->GetSlot(71357);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->m_nShownId, item);
    ASSERT_NE(popup->FindControl(71358), nullptr);
    EXPECT_EQ(popup->FindControl(71358)->m_x, 52);
    const CGUIStatic* name = popup->GetStatic(71359);
    ASSERT_NE(name, nullptr);

    // The popup is drawn where it was placed: half the screen's width across, 300 down.
    RenderFrame();
    // Packs a grey of 0x20 per channel into 16 bits, five for red, six for green and five for
    // blue: 4 << 11, 8 << 5 and 4 give 0x2104.
    const uint16_t background = static_cast<uint16_t>(((0x20 >> 3) << 11) | ((0x20 >> 2) << 5) | (0x20 >> 3));
    EXPECT_EQ(popup->m_x, GetScreenWidth() / 2);
    // Two pixels inside the popup's left edge and then two outside it, on the same row, pin down
    // where it was drawn.
    EXPECT_EQ(Px(GetScreenWidth() / 2 + 2, 302), background);
    EXPECT_NE(Px(GetScreenWidth() / 2 - 2, 302), background);

    popup->SetVisible(false);
    // Position 38 plus offset 2 is entry 40, one past the last kept index of 39.
    received->m_ScrollBar.SetTrackPos(38);
    ShowItemReceivePopup(row3, 71380);
    EXPECT_FALSE(popup->IsVisible()) << "entry 40 is past the kept ones";
}

}  // namespace
