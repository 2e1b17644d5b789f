// The edit boxes' text buffer: the insertion guard, deletion, caret motions, word steps,
// extraction and the clipboard.
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "gui/CGUITextBuffer.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "platform/Clipboard.h"
#include "platform/WinCodes.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

// Drives a CGUITextBuffer directly, with no edit box around it, and checks text, caret, selection
// start and insert counter after the calls. The insertion guard's flag and limit and the account
// grade are globals, so SetUp and TearDown both set them back to off and zero, and a test sets
// what it needs before the call it checks. The counter belongs to the buffer and starts at 0 with
// each new one. The selection is the span between selection start and caret, in either order; it
// is empty when the two are equal.
class TextBufferTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        g_bInsertGuard = false;
        g_nInsertGuardLimit = 0;
        g_nAccountGrade = 0;
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        g_bInsertGuard = false;
        g_nInsertGuardLimit = 0;
        g_nAccountGrade = 0;
        GuiHarness::TearDown();
    }
    // Clearing first makes the caret land at the end of the new text, as SetText on a filled
    // buffer works from the old caret. Selection start ends up there too, so a test that wants a
    // bare caret elsewhere has to set both; moving one alone makes a selection.
    static void Fill(CGUITextBuffer& b, const std::u16string& s) {
        b.Clear();
        b.SetText(s.data(), static_cast<int>(s.size()));
    }
    // The motions take no Shift argument, so the key's state has to be changed through the harness
    // before they are called, and it stays that way until the matching call with false.
    void Shift(bool down) {
        Key(plat::VK_SHIFT, down);
        Pump();
    }
};

TEST_F(TextBufferTest, ConstructedEmptyWithoutOwner) {
    CGUITextBuffer b;
    EXPECT_EQ(b.m_nOwnerID, -1);
    EXPECT_EQ(b.GetLength(), 0);
    EXPECT_EQ(b.GetCaret(), 0);
    EXPECT_EQ(b.GetSelStart(), 0);
    EXPECT_EQ(b.m_nInsertCount, 0);
    EXPECT_EQ(b.m_nByteLimit, 0);
    EXPECT_EQ(b.GetTextData()[0], u'\0');
}

TEST_F(TextBufferTest, SetTextAfterClearPutsCaretAtEnd) {
    CGUITextBuffer b;
    EXPECT_EQ(b.SetText(u"hello", 5), 5);
    EXPECT_EQ(b.GetCaret(), 5);
    EXPECT_EQ(b.GetSelStart(), 5);
    EXPECT_EQ(std::u16string(b.GetTextData()), u"hello");
}

TEST_F(TextBufferTest, SetTextWithoutClearKeepsCaretInsideText) {
    CGUITextBuffer b;
    b.SetText(u"abcdefgh", 8);
    // Caret 8 + 3 would pass the three new characters' end.
    EXPECT_EQ(b.SetText(u"xyz", 3), 3);
    EXPECT_EQ(b.GetCaret(), 3);
    EXPECT_EQ(b.GetSelStart(), 3);
}

TEST_F(TextBufferTest, GuardAtLimitRefusesAndCountsThenBackspaceDeletes) {
    CGUITextBuffer b;
    Fill(b, u"abcdefghijkl");  // caret 12
    g_bInsertGuard = true;
    g_nInsertGuardLimit = 12;
    // One below the limit: the insert raises the count from 11 to 12, which meets the limit, so
    // the character is refused while the counter keeps the 12.
    b.m_nInsertCount = 11;
    EXPECT_EQ(b.InsertChar(u'x'), 12);
    EXPECT_EQ(b.m_nInsertCount, 12);
    EXPECT_EQ(b.GetLength(), 12);
    b.Backspace();
    // Backspace removes the "l" but gives nothing back to the counter, which counts insertions and
    // not the characters present.
    EXPECT_EQ(b.m_nInsertCount, 12);
    EXPECT_EQ(std::u16string(b.GetTextData()), u"abcdefghijk");
    EXPECT_EQ(b.GetCaret(), 11);
}

TEST_F(TextBufferTest, GuardOffInsertsWithoutCounting) {
    CGUITextBuffer b;
    // With the guard on, a limit of 1 would refuse this first character; with it off, the limit
    // has no effect.
    g_nInsertGuardLimit = 1;
    EXPECT_EQ(b.InsertChar(u'a'), 1);
    EXPECT_EQ(b.m_nInsertCount, 0);
}

TEST_F(TextBufferTest, GuardRefusesRangeAtLimit) {
    CGUITextBuffer b;
    g_bInsertGuard = true;
    g_nInsertGuardLimit = 3;
    // From 2 with a limit of 3 the range is refused as a whole, not cut to the part that might
    // fit. From 0 both characters go in.
    b.m_nInsertCount = 2;
    const char16_t s[] = u"xy";
    b.InsertRange(s, s + 2);
    EXPECT_EQ(b.GetLength(), 0);
    b.m_nInsertCount = 0;
    b.InsertRange(s, s + 2);
    EXPECT_EQ(std::u16string(b.GetTextData()), u"xy");
    EXPECT_EQ(b.GetCaret(), 2);
}

TEST_F(TextBufferTest, BackspaceAtFullLimitWithGuardClearRearmsInsteadOfDeleting) {
    CGUITextBuffer b;
    Fill(b, u"abcd");
    g_nInsertGuardLimit = 4;
    // The text is as long as the limit and the guard is off, so this call turns the guard on and
    // sets the counter to 4 - 1 = 3. The next insert would then reach 4 and be refused. All four
    // characters stay.
    b.Backspace();
    EXPECT_TRUE(g_bInsertGuard);
    EXPECT_EQ(b.m_nInsertCount, 3);
    EXPECT_EQ(b.GetLength(), 4);
}

TEST_F(TextBufferTest, BackspaceAtZeroChangesNothing) {
    CGUITextBuffer b;
    Fill(b, u"abc");
    b.SetCaret(0);
    // Needed as well as the caret: Fill left the selection start at 3, and with the caret alone at
    // 0 the whole text would be selected and deleted.
    b.SetSelStart(0);
    b.Backspace();
    EXPECT_EQ(std::u16string(b.GetTextData()), u"abc");
}

TEST_F(TextBufferTest, InsertKeepsSelectedCharacters) {
    CGUITextBuffer b;
    Fill(b, u"abcdef");
    b.SetSelStart(1);
    b.SetCaret(4);  // "bcd" selected
    // Typing does not replace the selection. The character goes in at the caret, between "abcd"
    // and "ef", and the selection start then joins the caret at 5.
    b.InsertChar(u'x');
    EXPECT_EQ(std::u16string(b.GetTextData()), u"abcdxef");
    EXPECT_EQ(b.GetCaret(), 5);
    EXPECT_EQ(b.GetSelStart(), 5);
}

TEST_F(TextBufferTest, BackspaceAndDeleteRemoveTheSelectionEitherWay) {
    for (bool backspace : {true, false}) {
        CGUITextBuffer b;
        Fill(b, u"abcdef");
        // The caret lies before the selection start here. Both keys remove characters 1 to 3,
        // "bcd", and both positions end at the lower edge, 1.
        b.SetCaret(1);
        b.SetSelStart(4);
        if (backspace) b.Backspace(); else b.DeleteChar();
        EXPECT_EQ(std::u16string(b.GetTextData()), u"aef") << backspace;
        EXPECT_EQ(b.GetCaret(), 1);
        EXPECT_EQ(b.GetSelStart(), 1);
    }
}

TEST_F(TextBufferTest, DeleteCharAtCaretAndAtEnd) {
    CGUITextBuffer b;
    Fill(b, u"abc");
    // The caret is behind the last character, so there is nothing to delete. From 1, the later
    // call removes "b" and the caret does not move.
    b.DeleteChar();
    EXPECT_EQ(b.GetLength(), 3);
    b.SetCaret(1);
    b.SetSelStart(1);
    b.DeleteChar();
    EXPECT_EQ(std::u16string(b.GetTextData()), u"ac");
    EXPECT_EQ(b.GetCaret(), 1);
}

TEST_F(TextBufferTest, MotionsWithAndWithoutShift) {
    CGUITextBuffer b;
    Fill(b, u"abcde");
    b.SetCaret(3);
    b.SetSelStart(3);
    // While Shift is down the selection start stays at 3 as the anchor and the caret alone moves:
    // to 0, 1 and then 5.
    Shift(true);
    b.MoveHome();
    EXPECT_EQ(b.GetCaret(), 0);
    EXPECT_EQ(b.GetSelStart(), 3);
    b.MoveRight();
    EXPECT_EQ(b.GetCaret(), 1);
    EXPECT_EQ(b.GetSelStart(), 3);
    b.MoveEnd();
    EXPECT_EQ(b.GetCaret(), 5);
    EXPECT_EQ(b.GetSelStart(), 3);
    Shift(false);
    // Without Shift the selection start follows the caret. The step counts from the caret, 5 to 4,
    // and does not jump to the edge of the selection from 3 to 5.
    b.MoveLeft();
    EXPECT_EQ(b.GetCaret(), 4);
    EXPECT_EQ(b.GetSelStart(), 4);
    b.MoveEnd();
    b.MoveRight();
    EXPECT_EQ(b.GetCaret(), 5);
    EXPECT_EQ(b.GetSelStart(), 5);
    b.MoveHome();
    b.MoveLeft();
    EXPECT_EQ(b.GetCaret(), 0);
    EXPECT_EQ(b.GetSelStart(), 0);
}

TEST_F(TextBufferTest, WordDistances) {
    CGUITextBuffer b;
    Fill(b, u"ab cd ef");  // spaces at 2 and 5
    // The results are distances, not positions. From 4, the word's start is 1 to the left, at 3,
    // and the next word 2 to the right, at 6. From 6, already a word's start, the space just
    // before it is skipped and the distance is 3, back to 3.
    struct Case { int pos, left, right; } cases[] = {
        {0, 0, 3}, {2, 0, 1}, {3, 0, 3}, {6, 3, 2}, {7, 1, 1}, {8, 2, 0}, {4, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b.GetWordLeftDistance(c.pos), c.left) << c.pos;
        EXPECT_EQ(b.GetWordRightDistance(c.pos), c.right) << c.pos;
    }
    Fill(b, u"abcdef");
    EXPECT_EQ(b.GetWordLeftDistance(5), 0);  // no space: the caller goes to 0
    EXPECT_EQ(b.GetWordRightDistance(2), 4);  // the last word: to the end
}

TEST_F(TextBufferTest, GetTextNeedsRoomForTheWholeText) {
    CGUITextBuffer b;
    Fill(b, u"0123456789");
    char16_t out[12];
    std::memset(out, 0x55, sizeof out);
    // The room passed does not count the terminator: 10 admits ten characters and an eleventh unit
    // is written for the zero, so the array must be one longer than the number given.
    EXPECT_EQ(b.GetText(out, 10, 0, false), 10);
    EXPECT_EQ(std::u16string(out), u"0123456789");
    EXPECT_EQ(out[11], 0x5555);  // 11 units written, no more
    std::memset(out, 0x55, sizeof out);
    // One too few gives 0 and leaves the array as it was, without even a terminator, so it must
    // not be read as a string after a 0.
    EXPECT_EQ(b.GetText(out, 9, 0, false), 0);
    EXPECT_EQ(out[0], 0x5555);
}

TEST_F(TextBufferTest, GetTextOfSelection) {
    CGUITextBuffer b;
    Fill(b, u"abcdef");
    char16_t out[8] = {};
    EXPECT_EQ(b.GetText(out, 7, 0, true), 0);  // empty selection
    b.SetSelStart(2);
    b.SetCaret(5);
    // The selection holds 5 - 2 = 3 characters; room for 2 gives 0, not "cd". An empty selection
    // gives 0 too, so the result alone does not tell the two apart.
    EXPECT_EQ(b.GetText(out, 2, 0, true), 0);
    EXPECT_EQ(b.GetText(out, 3, 0, true), 3);
    EXPECT_EQ(std::u16string(out), u"cde");
}

TEST_F(TextBufferTest, GetTextMultiByteZeroFillsAndRefusesTooSmall) {
    CGUITextBuffer b;
    Fill(b, u"abc");
    char out[6];
    // A null destination asks for the number of bytes, terminator not counted.
    EXPECT_EQ(b.GetTextMultiByte(nullptr, 0, 65001, false), 3);
    std::memset(out, 'z', sizeof out);
    EXPECT_EQ(b.GetTextMultiByte(out, 6, 65001, false), 3);
    EXPECT_STREQ(out, "abc");
    std::memset(out, 'z', sizeof out);
    // Unlike GetText, a refusal here still zeroes the room it was given: two bytes, and not the
    // third.
    EXPECT_EQ(b.GetTextMultiByte(out, 2, 65001, false), 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 'z');
    Fill(b, u"\u00e9x");  // two UTF-8 bytes, then one
    EXPECT_EQ(b.GetByteLength(65001), 3);
}

TEST_F(TextBufferTest, GetTextRangeAndBeforeCaret) {
    CGUITextBuffer b;
    Fill(b, u"abcdef");
    char16_t out[8] = {};
    // The two bounds may come in either order: 4 and 1 cover characters 1 to 3.
    EXPECT_EQ(b.GetTextRange(nullptr, 0, 4, 1), 3);
    EXPECT_EQ(b.GetTextRange(out, 2, 4, 1), 0);
    EXPECT_EQ(b.GetTextRange(out, 3, 4, 1), 3);
    EXPECT_EQ(std::u16string(out), u"bcd");
    b.SetCaret(2);
    char16_t before[8];
    std::memset(before, 0x55, sizeof before);
    EXPECT_EQ(b.GetTextBeforeCaret(before), 2);
    EXPECT_EQ(before[0], u'a');
    EXPECT_EQ(before[1], u'b');
    EXPECT_EQ(before[2], 0x5555);  // no terminator
}

TEST_F(TextBufferTest, CopyPutsTheSelectionOnTheClipboard) {
    CGUITextBuffer b;
    Fill(b, u"abcdef");
    const int writes = plat::sys::ClipboardWrites();
    b.CopyToClipboard();  // empty selection: nothing
    EXPECT_EQ(plat::sys::ClipboardWrites(), writes);
    b.SetSelStart(4);
    b.SetCaret(1);
    b.CopyToClipboard();
    EXPECT_EQ(plat::sys::ClipboardGetText().value_or(u"?"), u"bcd");
}

TEST_F(TextBufferTest, PasteOfMaxLengthGoesInAndCaretToEnd) {
    CGUITextBuffer b;
    Fill(b, u"abcd");
    b.SetCaret(2);
    b.SetSelStart(2);
    // 256 characters is the longest paste taken; the next test shows 257 dropped whole. The limit
    // is on the pasted text, as the result here is 4 + 256 = 260. The caret goes behind "cd", not
    // to 258 where the paste ends.
    const std::u16string paste(256, u'p');
    ASSERT_TRUE(plat::sys::ClipboardSetText(paste));
    b.PasteFromClipboard();
    EXPECT_EQ(b.GetLength(), 260);
    EXPECT_EQ(std::u16string(b.GetTextData()), u"ab" + paste + u"cd");
    EXPECT_EQ(b.GetCaret(), 260);
    EXPECT_EQ(b.GetSelStart(), 260);
}

TEST_F(TextBufferTest, PasteIgnoresGuardAndTooLongText) {
    CGUITextBuffer b;
    g_bInsertGuard = true;
    g_nInsertGuardLimit = 1;
    ASSERT_TRUE(plat::sys::ClipboardSetText(u"xyz"));
    b.PasteFromClipboard();
    EXPECT_EQ(std::u16string(b.GetTextData()), u"xyz");
    ASSERT_TRUE(plat::sys::ClipboardSetText(std::u16string(257, u'q')));
    b.PasteFromClipboard();
    EXPECT_EQ(std::u16string(b.GetTextData()), u"xyz");
    EXPECT_EQ(b.GetCaret(), 3);
    EXPECT_EQ(g_nMessageBoxKind, -1);
}

TEST_F(TextBufferTest, BadCodesShownToGameMastersOnly) {
    // 0xE812 lies in Unicode's private use area. One such unit refuses the whole paste, the
    // ordinary letters around it included.
    const std::u16string bad[] = {u"", std::u16string(u"ab") + char16_t(0xE812) + u"c"};
    for (int grade : {0, 1, 2, 3}) {
        for (const auto& text : bad) {
            // Reset on each pass, or the box raised for grade 2 would still count as shown when
            // grade 3 is checked.
            fixture::ResetMessageBox();
            g_nAccountGrade = grade;
            CGUITextBuffer b;
            Fill(b, u"keep");
            ASSERT_TRUE(plat::sys::ClipboardSetText(text));
            b.PasteFromClipboard();
            EXPECT_EQ(std::u16string(b.GetTextData()), u"keep");
            // The grades are matched exactly, not by a threshold: 3 gets no box, just like 0.
            const bool gm = grade == 1 || grade == 2;
            ASSERT_EQ(fixture::MessageBoxShown(), gm) << grade;
            if (gm) {
                EXPECT_EQ(fixture::MessageBoxText(), u"Contains Bad Codes");
                EXPECT_EQ(g_nMessageBoxKind, 31102);
            }
        }
    }
}

}  // namespace
