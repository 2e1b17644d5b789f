// The letters tab's deletions and answer: a protected received letter makes the delete-all
// ask first, whose confirm always works on the received list with code 255; rows without a
// name and letters with a negative id stay; the answer page opens for the received list's
// sender with its boxes, buttons and text colour, drawn in the back buffer.
#include "MessengerActionsSession.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"

namespace {

using fixture::Bytes;

// Drives the letter deletion and answer handlers, by clicks or by direct calls, on a window that
// holds a shown received list and a hidden sent list. Tests switch which list is visible to prove
// which one a handler works on. Results are read from the records the messenger peer gets, the
// rows left over and the shared draft buffers. Protection is kept apart from the rows, in the
// stage's item records, so a letter can be protected without a row; the base fixture clears those
// records between tests.
class LetterActions : public fixture::MessengerActionsSession {
protected:
    // The base call comes first because it creates the window both lists are added to. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        received = ListOf(window, 71349, 3, true, 10, 40, 300, 100);
        sent = ListOf(window, 71355, 3, false, 10, 40, 300, 100);
    }
    // The expected delete-all record: four bytes with the code at offset 2.
    static Bytes DeleteAll(uint8_t code) {
        Bytes b = Record(3908, 4);
        b[2] = code;
        return b;
    }
    // The expected single deletion: the id fills bytes 4 to 7 and the code is byte 8, so
    // DeleteOne(12, 0) differs from a blank record only in the id.
    static Bytes DeleteOne(int32_t id, uint8_t code) {
        Bytes b = Record(3906, 12);
        Put32(b, 4, id);
        b[8] = code;
        return b;
    }
    // Marks the kept record, not a list row, so the index need not match any row.
    static void Protect(int index) { g_MyStage.m_aItemListA[index].nUsed = 1; }
    void FillDraft() {
        std::memcpy(g_LetterBuffers.szRecipient, "Zed", 3);
        std::memcpy(g_LetterBuffers.szText, "hello", 5);
    }
    // Looks at the first character of each buffer only, which is enough to tell that both strings
    // are empty.
    static bool DraftEmpty() { return !g_LetterBuffers.szRecipient[0] && !g_LetterBuffers.szText[0]; }
    static std::vector<std::u16string> Names(CGUIListControl* l) {
        std::vector<std::u16string> out;
        for (int i = 0; i < l->GetSize(); ++i) out.push_back(l->GetItem(i)->vecText[0]);
        return out;
    }
    CGUIListControl* received = nullptr;
    CGUIListControl* sent = nullptr;
    // As a member it is built before SetUp and destroyed after TearDown, so the texts stay in
    // place for the whole test.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1045005, 1044027}), {}};
};

TEST_F(LetterActions, DeleteAllRemovesTheNamedRowsOfTheShownListWithOneRequest) {
    received->SetVisible(false);
    sent->SetVisible(true);
    AddRow(sent, {u"Ann"}, false, 4);
    // The nameless row sits between two named ones, so removal has to step over it and still reach
    // Bob.
    AddRow(sent, {u""}, false, 5);
    AddRow(sent, {u"Bob"}, false, 6);
    FillDraft();
    ClickOn(ButtonOf(window, 71347, 65, 346));
    const std::vector<Bytes> got = Records(3908, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], DeleteAll(1));
    EXPECT_EQ(Names(sent), (std::vector<std::u16string>{u""})) << "a row without a name stays";
    EXPECT_TRUE(DraftEmpty());
    // Counted again once traffic has settled: one request per removed row would give two here.
    EXPECT_EQ(RecordsSettled(3908).size(), 1u);
}

TEST_F(LetterActions, AProtectedLetterAsksFirstAndTheConfirmUsesTheReceivedListWithCode255) {
    AddRow(received, {u"Ann"});
    AddRow(received, {u"Bob"});
    received->SetVisible(false);
    sent->SetVisible(true);
    AddRow(sent, {u"Cid"});
    // Record 39 is the last one kept and has no row here, as the received list holds two. The
    // question must therefore come from scanning the records, whichever list is shown.
    Protect(39);
    DeleteAllLetters();
    EXPECT_TRUE(BoxSays(71363, 1045005));
    // Nothing may be sent until the question is confirmed.
    EXPECT_TRUE(RecordsSettled(3908).empty());
    ClickOn(BoxButton(71364));
    const std::vector<Bytes> got = Records(3908, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], DeleteAll(255));
    EXPECT_EQ(received->GetSize(), 0);
    EXPECT_EQ(sent->GetSize(), 1) << "the shown sent list is left alone";
    EXPECT_FALSE(IsProtectedLetter(39)) << "the records are cleared";
}

TEST_F(LetterActions, DeleteSelectedKeepsANegativeIdAndAsksForAProtectedLetter) {
    AddRow(received, {u"Ann"}, false, -3);
    AddRow(received, {u"Bob"}, false, 12);
    AddRow(received, {u"Cid"}, false, 13);
    CGUIButton* del = ButtonOf(window, 71348, 179, 346);
    // The selection is set directly, so the click below tests the deletion alone.
    received->m_nSelected = 0;
    ClickOn(del);
    EXPECT_EQ(received->GetSize(), 3) << "a negative id is neither removed nor reported";
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    FillDraft();
    received->m_nSelected = 1;
    ClickOn(del);
    const std::vector<Bytes> got = Records(3906, 1);
    ASSERT_EQ(got.size(), 1u);
    // Without a question the request carries the letter's own id, here 12 from the row's key, and
    // code 0.
    EXPECT_EQ(got[0], DeleteOne(12, 0));
    EXPECT_EQ(Names(received), (std::vector<std::u16string>{u"Ann", u"Cid"}));
    EXPECT_TRUE(DraftEmpty());

    // Cid moved up to row 1 when Bob was removed, so record 1 now covers the row selected next.
    Protect(1);
    received->m_nSelected = 1;
    DeleteSelectedLetter();
    EXPECT_TRUE(BoxSays(71361, 1044027));
    // The row is remembered here for the confirm handler, which runs after the question is
    // answered.
    EXPECT_EQ(g_nLetterSel, 1);
    // Still only the request for id 12: the protected letter has sent nothing yet.
    EXPECT_EQ(RecordsSettled(3906).size(), 1u);
}

TEST_F(LetterActions, TheConfirmedDeletionSendsTheRowIndexWithCode255) {
    // Keys 40 to 42 cannot be mistaken for row indexes 0 to 2, and the rows start checked so that
    // the clearing of their flags can be seen.
    AddRow(received, {u"Ann"}, true, 40);
    AddRow(received, {u"Bob"}, true, 41);
    AddRow(received, {u"Cid"}, true, 42);
    // Set by hand in place of the question, which would have stored the row.
    g_nLetterSel = 1;
    FillDraft();
    Answer(71361, 71362);
    const std::vector<Bytes> got = Records(3906, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], DeleteOne(1, 255)) << "the row index, not the letter id";
    EXPECT_EQ(g_nLetterSel, 0);
    EXPECT_EQ(Names(received), (std::vector<std::u16string>{u"Ann", u"Cid"}));
    EXPECT_FALSE(received->GetItem(0)->bSelected || received->GetItem(1)->bSelected);
    EXPECT_TRUE(DraftEmpty());
}

TEST_F(LetterActions, RecordsPastTheFortyKeptCountAsUnprotected) {
    // With all forty records protected, a false result for 40 or -1 can only come from the range
    // check.
    for (int i = 0; i < 40; ++i) Protect(i);
    EXPECT_TRUE(IsProtectedLetter(0));
    EXPECT_TRUE(IsProtectedLetter(39));
    EXPECT_FALSE(IsProtectedLetter(40));
    EXPECT_FALSE(IsProtectedLetter(-1));
}

TEST_F(LetterActions, TheAnswerPageOpensForTheSenderOfTheReceivedList) {
    AddRow(received, {u"Ann"});
    AddRow(received, {u"Bob"});
    received->SetVisible(false);
    sent->SetVisible(true);
    AddRow(sent, {u"Zed"});
    // Only the sent list gets a selection, so a handler that read the visible list would open the
    // page for Zed.
    sent->m_nSelected = 0;
    CGUIButton* answer = ButtonOf(window, 71354, 300, 346);
    ClickOn(answer);
    EXPECT_EQ(window->m_nUserValue, 0) << "the sent list's selection is not read";

    received->m_nSelected = 1;
    FillDraft();
    CGUIRadioButton* write = nullptr;
    // Added after the first click because only the opening that succeeds is expected to check it.
    ASSERT_TRUE(window->AddRadioButton(71341, 3, 10, 10, nullptr, 0, true, false, &write));
    AnswerSelectedLetter();
    EXPECT_EQ(window->m_nUserValue, 2);
    EXPECT_TRUE(write->GetChecked());
    EXPECT_FALSE(received->GetVisible());
    EXPECT_FALSE(sent->GetVisible());
    EXPECT_FALSE(answer->GetVisible());
    CGUIIMEEditBox* to = window->GetIMEEditBox(71345);
    CGUIIMEEditBox* body = window->GetIMEEditBox(71346);
    ASSERT_NE(to, nullptr);
    ASSERT_NE(body, nullptr);
    char16_t name[16] = {};
    to->GetText(name);
    EXPECT_EQ(std::u16string(name), u"Bob");
    // The recipient's box takes 13 bytes and the text box 180; these are byte limits, not
    // character counts.
    EXPECT_EQ(to->m_nByteLimit, 13);
    EXPECT_EQ(body->m_nByteLimit, 180);
    EXPECT_TRUE(body->m_bMultiLine);
    EXPECT_EQ(to->m_dwTextColor, 0xFF32FF32u);
    const CGUIControl* send = window->FindControl(71343);
    const CGUIControl* cancel = window->FindControl(71344);
    ASSERT_NE(send, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(send->m_x, 163);
    EXPECT_EQ(send->m_y, 346);
    EXPECT_EQ(cancel->m_x, 236);
    EXPECT_TRUE(DraftEmpty());

    // The recipient's name is drawn inside its box, and nothing of it outside the box's band.
    RenderFrame();
    const uint16_t white = 0xFFFF;
    // Counts the pure white pixels across the box's width from top up to, but not including,
    // bottom, so the two bands checked below share no row.
    auto ink = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = to->m_rcBoundingBox.left; x < to->m_rcBoundingBox.right; ++x) n += Px(x, y) == white;
        return n;
    };
    EXPECT_GT(ink(to->m_rcBoundingBox.top, to->m_rcBoundingBox.top + 20), 0);
    EXPECT_EQ(ink(to->m_rcBoundingBox.top - 20, to->m_rcBoundingBox.top), 0);
}

}  // namespace
