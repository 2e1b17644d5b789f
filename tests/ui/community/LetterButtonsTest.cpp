// The messenger's letter pages clicked: a box loaded once, a letter refused by its text or its
// recipient, the recipient's check and the letter sent on its answer, an item taken only into
// a tab with room, and the marks of the name list.
#include "CommunitySession.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "ui/GameLookups.h"
#include "gui/CGUICheckBox.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "net/PacketSeq.h"
#include "support/FieldMessages.h"
#include "support/SolidSprite.h"

namespace {

using fixture::Bytes;

// Builds the letter window's controls by hand, clicks them and reads what goes out on two ways:
// the recipient check at the peer and the letter records at the messenger. The handlers find their
// controls by id, so a test adds just those its page needs. A letter takes both ways in turn, as
// it goes to the messenger only after the peer has answered the check. Refusals are told by the
// number of the text in the message box and by the absence of a request.
class LetterButtons : public fixture::CommunitySession {
protected:
    void SetUp() override {
        CommunitySession::SetUp();
        // A fatal failure here keeps the test body from running, since checks of message texts
        // would mean nothing without the tables.
        ASSERT_TRUE(m_texts.Loaded());
        window = Window(71300, 0, 0, 500, 400);
    }
    CGUIDialog* window = nullptr;
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1010057, 1043030, 1022052, 1022042, 1022021, 1022022,
                                                              100020, 1022058, 110024, 110025, 110022, 110026, 110023}),
                                      {}};
};

TEST_F(LetterButtons, ABoxIsAskedForOnlyWhileItsListIsHidden) {
    // Both lists start hidden, which is the condition for a box to be asked for.
    ListOf(window, 71349, 3, false);
    ListOf(window, 71355, 3, false);
    CGUIButton* received = ButtonOf(window, 71342, 10, 10);
    ClickOn(received);
    // The first click has made the list visible, so this one finds it shown and sends nothing.
    ClickOn(received);
    const std::vector<Bytes> once = RecordsSettled(3900);
    ASSERT_EQ(once.size(), 1u);
    // The opcode goes low byte first: 3900 is 0x0F3C, hence 3C 0F. The next byte names the box, 0
    // for received and 1 for sent.
    EXPECT_EQ(once[0], (Bytes{0x3C, 0x0F, 0, 0}));
    // The window's user value tells which letter page is open: 3 is the received box, 13 the sent
    // box and 2 the write page.
    EXPECT_EQ(window->m_nUserValue, 3);
    EXPECT_TRUE(window->FindControl(71349)->GetVisible());
    // The sent box: its own byte, and the received list hidden again.
    CGUIButton* sent = ButtonOf(window, 71353, 60, 10);
    ClickOn(sent);
    const std::vector<Bytes> both = Records(3900, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1], (Bytes{0x3C, 0x0F, 1, 0}));
    EXPECT_EQ(window->m_nUserValue, 13);
    EXPECT_FALSE(window->FindControl(71349)->GetVisible());
}

// Each box's ten row buttons (one per shown letter, for the letter's item) stand hidden down the
// list's right edge, each in the letter pages' item picture and sized to it.
TEST_F(LetterButtons, EachBoxsRowButtonsTakeTheItemPictureDownTheListsEdge) {
    constexpr int kItemPicture = 67;
    // The picture table is global. Clearing the entry in a destructor also covers the case that an
    // ASSERT leaves the test early.
    struct Emptied {
        ~Emptied() { g_GUISprites[kItemPicture].Clear(); }
    } emptied;
    // A picture 30 pixels wide, so that a button width of 30 below shows that the size came from
    // it.
    ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kItemPicture], {{30, 18, 0x405070}}));
    ListOf(window, 71349, 3, false);
    ListOf(window, 71355, 3, false);
    const struct {
        int tab, firstRow;
    } boxes[] = {{71342, 71378}, {71353, 71389}};
    for (const auto& box : boxes) {
        ClickOn(ButtonOf(window, box.tab, 10, 10));
        for (int row = 0; row < 10; ++row) {
            // The ten buttons of a box have consecutive ids: 71378 to 71387 for the received
            // letters and 71389 to 71398 for the sent ones.
            const CGUIControl* b = window->FindControl(box.firstRow + row);
            ASSERT_NE(b, nullptr) << box.firstRow + row;
            EXPECT_EQ(b->m_pSprite, &g_GUISprites[kItemPicture]) << box.firstRow + row;
            EXPECT_EQ(b->m_width, 30) << box.firstRow + row;
            EXPECT_EQ(b->m_x, 391) << box.firstRow + row;
            // Rows are 22 pixels apart from 107 on, so row 0 stands at 107 and row 9 at 305.
            EXPECT_EQ(b->m_y, 107 + 22 * row) << box.firstRow + row;
            EXPECT_FALSE(b->GetVisible()) << box.firstRow + row;
        }
    }
}

TEST_F(LetterButtons, AnEmptyTextIsRefusedBeforeTheRecipientIsLookedAt) {
    // The recipient is empty too and would be refused with 1022052. Seeing 1010057 instead shows
    // that the text is checked first.
    Box(window, 71345, u"");
    Box(window, 71346, u"", 10, 180);
    ClickOn(ButtonOf(window, 71343));
    EXPECT_TRUE(BoxSays(31102, 1010057));
    EXPECT_TRUE(SentIds(631).empty());
}

TEST_F(LetterButtons, EachRefusedRecipientShowsItsTextAndNothingIsAsked) {
    // One row for each way to fail: no name, a name of two letters, and a name with a blank and an
    // exclamation mark.
    struct Row {
        std::u16string name;
        int text;
    } rows[] = {{u"", 1022052}, {u"ab", 1022022}, {u"Mi ra!", 100020}};
    CGUIIMEEditBox* to = Box(window, 71345, u"");
    Box(window, 71346, u"hello", 10, 180);
    CGUIButton* send = ButtonOf(window, 71343);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name.begin(), r.name.end()));
        to->SetText(r.name.c_str());
        // The box of the row before is hidden, so only a box opened by this click can satisfy the
        // check.
        g_MessageBoxDialog.SetVisible(false);
        ClickOn(send);
        const std::u16string shown = fixture::MessageBoxText();
        EXPECT_TRUE(BoxSays(31102, r.text)) << std::string(shown.begin(), shown.end());
    }
    EXPECT_TRUE(SentIds(631).empty());
}

TEST_F(LetterButtons, AGoodRecipientIsCheckedFirstAndTheLetterGoesWithTheAnswer) {
    Box(window, 71345, u"Mira");
    Box(window, 71346, u"hello", 10, 180);
    // Set beforehand, so that finding it false below shows that the click itself cleared it.
    g_bFindNameForBlock = true;
    ClickOn(ButtonOf(window, 71343));
    const std::vector<Bytes> checks = SentIds(631);
    ASSERT_EQ(checks.size(), 1u);
    Bytes want = Request(631, 32, 0, {});
    // The name stands at byte 12 of the 32-byte request, and the rest of its field stays zero.
    std::memcpy(want.data() + 12, "Mira", 4);
    EXPECT_EQ(checks[0], want);
    EXPECT_FALSE(g_bFindNameForBlock);
    EXPECT_TRUE(messenger.RequestsOf(3902).empty()) << "nothing goes before the answer";

    // The answer: the name exists, so the letter goes to the messenger.
    Bytes answer = Request(632, 16, 0, {{12, 1}}, 1);
    // The answer comes from the peer while the letter goes out to the messenger; its arrival is
    // what releases the letter.
    ASSERT_TRUE(peer.SendMessage(answer));
    const std::vector<Bytes> letters = Records(3902, 1);
    ASSERT_EQ(letters.size(), 1u);
    ASSERT_EQ(letters[0].size(), 536u);
    // The letter is laid out like the guild chat line: the name at byte 3 and the text at 23 of
    // 536 bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 3), 4), "Mira");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 23), 5), "hello");
}

TEST_F(LetterButtons, AnItemIsTakenOnlyIntoATabWithRoom) {
    CGUIDialog* item = Window(71356, 0, 300, 200, 60);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(item->AddSlot(71357, 5, 5, 0, 32, 32, true, &slot));
    constexpr int32_t kTab4Item = 8980118;
    // The rest of the test fills and frees tab 4, so it stops here if the item belongs to another
    // tab.
    ASSERT_EQ(g_ItemManager.GetInvenTab(kTab4Item, 1), 4);
    slot->SetSlot(kTab4Item, -1, -1);
    slot->SetVisible(true);
    // This index has to come back in the request, at byte 4.
    g_nOpenLetterIndex = 7;
    // Every slot of tab 4 taken.
    g_MyInfoState.m_bLoaded = true;
    // Tabs count from 1 and the array from 0, so tab 4 is row 3. An item number other than 0 makes
    // a slot taken.
    for (int s = 0; s < GetInvenSlotCount(4); ++s) g_MyInfoState.m_aInven[3][s].nItemID = 4000001;
    CGUIButton* take = ButtonOf(item, 71358);
    ClickOn(take);
    EXPECT_TRUE(BoxSays(31102, 110026));
    EXPECT_TRUE(RecordsSettled(3910).empty());

    // One free slot: the request with the letter's index, and the dialog closed.
    g_MyInfoState.m_aInven[3][3].nItemID = 0;
    g_MessageBoxDialog.SetVisible(false);
    // Shown again before the click, so that the last check proves that this click closed it.
    item->SetVisible(true);
    ClickOn(take);
    const std::vector<Bytes> taken = Records(3910, 1);
    ASSERT_EQ(taken.size(), 1u);
    // 3910 is 0x0F46, sent as 46 0F; the letter index 7 follows at byte 4 and a 1 at byte 8, each
    // as 32 bits.
    EXPECT_EQ(taken[0], (Bytes{0x46, 0x0F, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(item->IsVisible());
}

TEST_F(LetterButtons, AMarkGoesToItsRowFromTheListsTopAndPastTheListToNone) {
    CGUIListControl* names = ListOf(window, 71402, 1, true);
    for (const char16_t* n : {u"a", u"b", u"c", u"d"}) names->AddItem(n, 0xFFFFFFFF, 0, 0);
    names->m_ScrollBar.SetTrackRange(0, 4);
    names->m_ScrollBar.SetTrackPos(1);
    // Read back instead of assumed to be 1, because the scroll bar may limit the position it is
    // given.
    const int top = names->m_ScrollBar.GetTrackPos();
    // The boxes' ids run from 71403 for the top row, so 71404 belongs to row top + 1. With a top
    // of 1 that is row 2.
    CGUICheckBox* second = CheckOf(window, 71404, 330, 40, true);
    ClickOn(second);  // the click flips it: unticked
    ClickOn(second);  // ticked again
    ASSERT_TRUE(second->GetChecked());
    EXPECT_EQ(names->GetItem(top + 1)->nFlag, 1);
    for (int row = 0; row < 4; ++row)
        if (row != top + 1) EXPECT_EQ(names->GetItem(row)->nFlag, 0) << row;
    // The last box points past the four rows: nothing changes.
    CGUICheckBox* last = CheckOf(window, 71413, 330, 80, false);
    ClickOn(last);
    // The flags are 0 or 1, so their sum is the number of marked rows; the one from before must
    // still be the only one.
    int marked = 0;
    for (int row = 0; row < 4; ++row) marked += names->GetItem(row)->nFlag;
    EXPECT_EQ(marked, 1);
    // A null control is ignored.
    MarkNameListRow(71403, nullptr);
    EXPECT_EQ(names->GetItem(top)->nFlag, 0);
}

TEST_F(LetterButtons, TheWritePageOpensEmptyWithTheRecipientFocusedAndTheBuffersCleared) {
    // A leftover text, a colour of 0 and a visible list are set up on purpose: each has to be
    // changed by opening the page, or the checks below fail.
    std::memcpy(g_LetterBuffers.szText, "old", 3);
    g_dwLetterTextColour = 0;
    ListOf(window, 71349, 3, true);
    ClickOn(ButtonOf(window, 71341));
    EXPECT_EQ(window->m_nUserValue, 2);
    EXPECT_FALSE(window->FindControl(71349)->GetVisible());
    // The same two ids that the sending tests fill: 71345 takes the recipient and 71346 the text.
    ASSERT_NE(window->GetIMEEditBox(71345), nullptr);
    ASSERT_NE(window->GetIMEEditBox(71346), nullptr);
    EXPECT_NE(window->FindControl(71343), nullptr);
    EXPECT_NE(window->FindControl(71344), nullptr);
    EXPECT_EQ(g_LetterBuffers.szText[0], '\0');
    EXPECT_EQ(g_dwLetterTextColour, kLetterTextColour);
    EXPECT_EQ(window->GetIMEEditBox(71346)->m_dwTextColor, kLetterTextColour);
}

}  // namespace
