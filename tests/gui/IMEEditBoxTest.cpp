// The edit box's creation, focus and keyboard gate: what reaches the IME support at the byte
// and width limits, the login and drop-count dialogs, the history recall and the horizontal
// scroll.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/EditBoxFixture.h"
#include "media/misc/CSystemMsg.h"
#include "data/CEmoticonWordTable.h"
#include "support/ScrambledFileWriter.h"
#include "gui/CGUIButton.h"
#include "tables/StringTbl.h"

using fixture::EditBoxHarness;

namespace {

class EditBox : public EditBoxHarness {};

TEST_F(EditBox, AddSetsLimitsOwnerAndTextAndSetTextKeepsTheCaretInsideTheText) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, u"hello", 12, 108, 5, 6, 120, 16);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(d->GetIMEEditBox(40001), box);
    EXPECT_EQ(d->GetControl(40001, GUI_CONTROL_BUTTON), nullptr);
    EXPECT_EQ(box->m_nType, GUI_CONTROL_EDITBOX);
    EXPECT_EQ(box->m_nByteLimit, 12);
    EXPECT_EQ(box->m_nWidthLimit, 108);
    EXPECT_EQ(box->m_Buffer.m_nOwnerID, 40001);
    EXPECT_EQ(box->m_Buffer.m_nByteLimit, 12);
    EXPECT_EQ(box->m_Buffer.m_nWidthLimit, 108);
    EXPECT_EQ(Text(box), u"hello");
    EXPECT_EQ(box->m_Buffer.GetCaret(), 5);
    EXPECT_TRUE(box->m_bVisible);
    EXPECT_EQ(box->m_dwTextColor, 0xFFFFFFFFu);
    EXPECT_EQ(box->m_dwReadingColor, 0x80010180u);
    EXPECT_EQ(box->m_dwCandidateColor, 0x80808080u);
    EXPECT_EQ(box->m_dwHighlightColor, 0x80010101u);
    EXPECT_EQ(box->m_dwCompColor, 0xFF010101u);

    // A second SetText moves the caret on from 5 by 2: past the new end, so it is held there.
    box->SetText(u"ab");
    EXPECT_EQ(box->m_Buffer.GetCaret(), 2);
    EXPECT_EQ(box->m_Buffer.GetSelStart(), 2);
}

// Callers read a box into a fixed array: the text fills it only with room left for the end mark.
TEST_F(EditBox, TextIntoAnArrayKeepsItsLastUnitForTheTerminator) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, u"abcd", 12, 108, 5, 6, 120, 16);
    ASSERT_NE(box, nullptr);
    struct Guarded {
        char16_t text[4];
        char16_t guard;
    } exact{};
    std::memset(&exact, 0x55, sizeof exact);
    EXPECT_EQ(box->GetText(exact.text), 0);
    EXPECT_EQ(exact.text[0], 0x5555);
    EXPECT_EQ(exact.guard, 0x5555);
    char16_t roomy[5];
    EXPECT_EQ(box->GetText(roomy), 4);
    EXPECT_EQ(std::u16string(roomy), u"abcd");
}

TEST_F(EditBox, FocusMakesTheBufferTheImeTargetAndLosingItReleasesIt) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* a = AddBox(d, 40001, nullptr, 12, 108);
    CGUIIMEEditBox* b = AddBox(d, 40002, nullptr, 12, 108, 10, 40);
    Click(100 + 12, 100 + 12);
    EXPECT_EQ(g_pControlFocus, a);
    EXPECT_TRUE(a->m_bHasFocus);
    EXPECT_TRUE(g_bEditFocus);
    EXPECT_EQ(g_IMEInput.m_pTarget, &a->m_Buffer);
    Click(100 + 12, 100 + 42);
    EXPECT_FALSE(a->m_bHasFocus);
    EXPECT_EQ(g_IMEInput.m_pTarget, &b->m_Buffer);
    d->OnFocusOut();
    EXPECT_FALSE(g_bEditFocus);
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
}

TEST_F(EditBox, AnOpenAuctionWindowKeepsOtherBoxesFromTheFocusUnlessTheDropCountDialogIsOpen) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, nullptr, 12, 108);
    CGUIDialog* auction = MakeDialog(70692, 600, 500, 100, 100);
    box->HandleMouse(plat::WM_LBUTTONDOWN, 0, 0, 0, 0);
    EXPECT_FALSE(box->m_bHasFocus);
    CGUIDialog* drop = MakeDialog(33000, 600, 300, 100, 100);
    box->HandleMouse(plat::WM_LBUTTONDOWN, 0, 0, 0, 0);
    EXPECT_TRUE(box->m_bHasFocus);
    (void)auction;
    (void)drop;
}

TEST_F(EditBox, AFullBoxRefusesCharactersAndClearsTheCompositionWhileBackspaceAndCaretKeysPass) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, u"abcdefghijkl", 12, 108, 10, 10, 200);
    Focus(box);

    g_IMEInput.m_strComposition = u"x";
    Char(u'a');
    EXPECT_EQ(Text(box), u"abcdefghijkl");
    EXPECT_EQ(g_IMEInput.GetCompositionLength(), 0);

    // Character 37 ('%') is a character, not the Left key: refused like 'a'.
    Char(37);
    EXPECT_EQ(Text(box), u"abcdefghijkl");

    KeyDown(37);  // Left
    EXPECT_EQ(box->m_Buffer.GetCaret(), 11);

    Char(8);  // Backspace deletes before the caret
    EXPECT_EQ(Text(box), u"abcdefghijl");
    Char(u'z');
    EXPECT_EQ(Text(box), u"abcdefghijzl");
}

TEST_F(EditBox, ATextOneLetterShortOfTheWidthLimitTakesOnlyCaretKeysAndBackspace) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    // Five letters are 30 pixels; with "D" they reach the 36-pixel limit.
    CGUIIMEEditBox* box = AddBox(d, 40001, u"abcd", 100, 36, 10, 10, 200);
    Focus(box);
    Char(u'e');
    EXPECT_EQ(Text(box), u"abcde");
    Char(u'f');
    EXPECT_EQ(Text(box), u"abcde");
    Char(8);
    EXPECT_EQ(Text(box), u"abcd");
}

TEST_F(EditBox, LoginTabAlternatesTheFieldsEnterReportsAndThePasswordGoesAlphanumeric) {
    CGUIDialog* login = MakeDialog(30000, 100, 100, 300, 200);
    CGUIIMEEditBox* name = AddBox(login, 30004, nullptr, 12, 108, 10, 10);
    CGUIIMEEditBox* pass = AddBox(login, 30005, nullptr, 12, 108, 10, 40);
    Focus(name);
    Type("ab");
    EXPECT_EQ(Text(name), u"ab");

    Char(9);
    EXPECT_EQ(g_pControlFocus, pass);
    plat::ime::SetConversionForTest(plat::ime::kConversionNative);
    Char(u'x');
    EXPECT_EQ(Text(pass), u"x");
    EXPECT_EQ(plat::ime::Conversion() & plat::ime::kConversionNative, 0u);
    Char(9);
    EXPECT_EQ(g_pControlFocus, name);
    Char(9);
    EXPECT_EQ(g_pControlFocus, pass);

    fixture::ClearHarnessEvents();
    Char(13);
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    EXPECT_EQ(fixture::HarnessEvents()[0].event, EVENT_EDITBOX_STRING);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 30005);

    // The clipboard keys are swallowed in the login fields, even for a game master.
    SetGrade(1);
    for (char16_t c : {u'\x03', u'\x16', u'\x18'}) Char(c);
    EXPECT_EQ(Text(pass), u"x");
}

TEST_F(EditBox, LoginFieldsStopAtElevenBytesOfTheImeCodePage) {
    CGUIDialog* login = MakeDialog(30000, 100, 100, 300, 200);
    CGUIIMEEditBox* name = AddBox(login, 30004, nullptr, 12, 200, 10, 10);
    Focus(name);
    Type("abcdefghijklmn");
    EXPECT_EQ(Text(name), u"abcdefghijkl");  // 11 bytes pass the check, the 12th character still goes in
    g_IMEInput.m_strComposition = u"x";
    Char(u'z');
    EXPECT_EQ(Text(name), u"abcdefghijkl");
    EXPECT_EQ(g_IMEInput.GetCompositionLength(), 0);
    Char(8);
    EXPECT_EQ(Text(name), u"abcdefghijk");
}

TEST_F(EditBox, DropCountTakesDigitsUpToItsWidthAndEnterClicksItsButton) {
    CGUIDialog* drop = MakeDialog(33000, 100, 100, 300, 200);
    CGUIIMEEditBox* box = AddBox(drop, 33002, nullptr, 12, 36, 10, 10);
    ASSERT_TRUE(drop->AddButton(33003, 10, 60, nullptr, 0, true));
    Focus(box);
    Type("12a345");
    EXPECT_EQ(Text(box), u"12345");  // 30 pixels
    Char(u'6');
    EXPECT_EQ(Text(box), u"123456");  // 30 + 6 reaches the limit exactly: still taken
    Char(u'7');
    EXPECT_EQ(Text(box), u"123456");

    g_bEditKeyBlock = true;
    Char(8);
    EXPECT_EQ(Text(box), u"123456");
    g_bEditKeyBlock = false;
    Char(8);
    Char(8);
    EXPECT_EQ(Text(box), u"1234");
    g_bEditKeyBlock = true;
    Char(u'9');
    EXPECT_EQ(Text(box), u"1234");
    g_bEditKeyBlock = false;

    g_nChatInputActive = 1;
    fixture::ClearHarnessEvents();
    box->HandleKeyboard(plat::WM_KEYDOWN, 13, 0);
    ASSERT_EQ(fixture::HarnessEvents().size(), 1u);
    EXPECT_EQ(fixture::HarnessEvents()[0].event, EVENT_BUTTON_CLICKED);
    EXPECT_EQ(fixture::HarnessEvents()[0].controlId, 33003);
    EXPECT_EQ(g_nChatInputActive, 0);
}

TEST_F(EditBox, UpAndDownRecallAGameMastersHistoryNewestFirst) {
    CGUIDialog* chat = MakeDialog(20000, 0, 600, 400, 150);
    CGUIIMEEditBox* line = AddBox(chat, 20001, nullptr, 100, 360, 10, 120, 380);
    Focus(line);
    g_IMEInput.AddHistory(u"first");
    g_IMEInput.AddHistory(u"second");
    Type("typed");

    KeyDown(38);  // an ordinary player: the chat input closes instead
    EXPECT_EQ(g_nChatInputActive, 0);
    EXPECT_FALSE(chat->m_bFocus);

    SetGrade(2);
    g_pControlFocus = nullptr;
    Focus(line);
    KeyDown(38);
    EXPECT_EQ(Text(line), u"second");
    EXPECT_EQ(line->m_Buffer.GetCaret(), 6);
    EXPECT_EQ(line->m_nFirstVisible, 0);
    KeyDown(38);
    EXPECT_EQ(Text(line), u"first");
    KeyDown(40);
    EXPECT_EQ(Text(line), u"second");
}

TEST_F(EditBox, ScrollsBySixCharactersOnlyWhenTheTextComesWithinFortyPixelsOfTheRightEdge) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    struct Case {
        int boxWidth;
        int key;
        int id;
        int firstVisible;
    };
    // Ten letters are 60 pixels.
    const Case cases[] = {
        {101, 65, 40001, 0},  // 41 pixels to spare
        {100, 65, 40001, 0},  // 40
        {99, 65, 40001, 6},   // 39
        {99, 37, 40001, 0},   {99, 39, 40001, 0}, {99, 8, 40001, 0}, {99, 46, 40001, 0},
        {99, 65, 15106, 0},   {99, 65, 71166, 0},
    };
    for (const Case& c : cases) {
        CGUIIMEEditBox* box = AddBox(d, c.id, u"abcdefghij", 100, 1000, 10, 10, c.boxWidth);
        box->UpdateScroll(c.key);
        EXPECT_EQ(box->m_nFirstVisible, c.firstVisible) << c.boxWidth << " " << c.key << " " << c.id;
        box->m_bMultiLine = true;
        box->m_nFirstVisible = 0;
        box->UpdateScroll(c.key);
        EXPECT_EQ(box->m_nFirstVisible, 0);
        d->RemoveControl(c.id);
    }
    // The composition counts with the text.
    CGUIIMEEditBox* box = AddBox(d, 40001, u"abcdefghi", 100, 1000, 10, 10, 99);
    box->UpdateScroll(65);
    EXPECT_EQ(box->m_nFirstVisible, 0);
    g_IMEInput.m_strComposition = u"k";
    box->UpdateScroll(65);
    EXPECT_EQ(box->m_nFirstVisible, 6);
}

TEST_F(EditBox, AltAndTheSystemRepeatOfAltAreNeverTaken) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, nullptr, 12, 108);
    Focus(box);
    EXPECT_FALSE(box->MsgProc(plat::WM_CHAR, 18, 0));
    EXPECT_FALSE(box->MsgProc(plat::WM_CHAR, 'a', 0x20380001));
    EXPECT_EQ(Text(box), u"");
    EXPECT_TRUE(box->MsgProc(plat::WM_CHAR, 'a', 0));
    EXPECT_EQ(Text(box), u"a");
    box->m_bVisible = false;
    EXPECT_FALSE(box->MsgProc(plat::WM_CHAR, 'b', 0));
    EXPECT_EQ(Text(box), u"a");
}

TEST_F(EditBox, DeletingAFocusedBoxLeavesNoImeTargetBehind) {
    CGUIDialog* d = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(d, 40001, nullptr, 12, 108);
    Focus(box);
    ASSERT_EQ(g_IMEInput.m_pTarget, &box->m_Buffer);
    d->RemoveAllControls();
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
    Char(u'a');  // nothing to write into, nothing breaks
}

}  // namespace

namespace {

// A window that opens over the form takes the focus from the topmost dialog (its focus-out):
// the form's box loses the keys but stays the focus control. A click on the box, once that
// window has gone, gives the keys back to it.
TEST_F(EditBox, AClickGivesTheKeysBackToTheBoxWhoseDialogLostTheFocus) {
    CGUIDialog* form = MakeDialog(40000, 100, 100, 300, 100);
    CGUIIMEEditBox* box = AddBox(form, 40001, u"", 12, 108, 10, 10, 120, 16);
    CGUIIMEEditBox* other = AddBox(form, 40002, u"", 12, 108, 10, 50, 120, 16);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(other, nullptr);
    MouseMove(130, 118);
    Click(130, 118);
    Type("1");
    ASSERT_EQ(Text(box), u"1");
    ASSERT_EQ(g_GUIManager.Topmost(), form);
    form->OnFocusOut();
    EXPECT_FALSE(box->m_bHasFocus);
    Click(130, 118);
    EXPECT_TRUE(box->m_bHasFocus);
    EXPECT_TRUE(form->m_bFocus);
    Type("23");
    EXPECT_EQ(Text(box), u"123") << "typed after the click";
    EXPECT_EQ(Text(other), u"");
    // Another box clicked and then this one again: the keys follow the clicks.
    MouseMove(130, 158);
    Click(130, 158);
    Type("x");
    Click(130, 118);
    Type("4");
    EXPECT_EQ(Text(box), u"1234");
    EXPECT_EQ(Text(other), u"x");
}

}  // namespace
