// The edit box's key-down handler: the trim to the limits, the caret keys and their scroll,
// closing the chat input, and Enter in the send boxes, with every record checked byte for byte
// where it reaches the field and messenger connections.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "EditBoxFixture.h"
#include "media/misc/CSystemMsg.h"
#include "support/GuiGameSetUp.h"
#include "support/ChatWindowHolder.h"
#include "support/ScopedTextTables.h"
#include "core/WordFilter.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIListBox.h"
#include "gui/ChatFlood.h"
#include "net/CUserData.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"
#include "protocol/COmokGame.h"
#include "ui/EditBoxEnterRules.h"

using EditBoxHarness = fixture::GameEditBoxHarness;

namespace {

using Bytes = std::vector<uint8_t>;

// A record image built from its fields: little-endian words at offsets, text bytes, zero elsewhere.
struct Image {
    // The size given here is the whole record, so comparing with a sent record also fails when its
    // length is wrong. The setters do no bounds check: an offset plus its field must fit in this
    // size.
    explicit Image(size_t size) : bytes(size, 0) {}
    Image& U16(size_t at, uint16_t v) {
        bytes[at] = static_cast<uint8_t>(v);
        bytes[at + 1] = static_cast<uint8_t>(v >> 8);
        return *this;
    }
    Image& U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    Image& Raw(size_t at, const Bytes& b) {
        std::memcpy(bytes.data() + at, b.data(), b.size());
        return *this;
    }
    // Writes the twelve bytes in front of the payload. The word at 6 is the sum of the three words
    // before it, cut to 16 bits: for id 23 and length 240 it is 261 + 23 + 240 = 524, or 0x020C.
    Image& Header(uint16_t id, uint16_t length, uint32_t seq) {
        return U16(0, 0x0105).U16(2, id).U16(4, length).U16(6, static_cast<uint16_t>(0x0105 + id + length)).U32(8, seq);
    }
    Bytes bytes;
};

// Leaves out the terminating zero. Inside an Image the zero fill after the text stands in for it.
Bytes Ascii(const char* s) { return Bytes(s, s + std::strlen(s)); }

// Gives the tests one known player and sequence number, so the expected records can be written out
// in full. All of it is global state, which is why both SetUp and TearDown write it.
class EditBoxKeys : public EditBoxHarness {
protected:
    void SetUp() override {
        EditBoxHarness::SetUp();
        // The flood state is global, so lines counted in one messenger test would otherwise count
        // towards the mute in the next.
        g_MessengerFlood = ChatFloodState{};
        // This index picks the name in g_UserData and is also the number expected at offset 12 of
        // records 23 and 396.
        g_nMyPlayerIndex = 7;
        std::memset(g_UserData[7].m_wszName, 0, sizeof g_UserData[7].m_wszName);
        // Twelve bytes are the six UTF-16 units of the name without a terminator. The memset
        // before it supplies the zero that ends the name.
        std::memcpy(g_UserData[7].m_wszName, u"Tester", 12);
        // Four different bytes, so a sequence number written in the wrong byte order cannot match.
        // Cases that send several records in one test expect this same value in each of them.
        g_PacketSeq = 0x11223344u;
        g_nChatPartnerSlot = -1;
        g_nSelectedPlayerId = 0;
    }
    void TearDown() override {
        g_PacketSeq = 1;
        std::memset(g_UserData[7].m_wszName, 0, sizeof g_UserData[7].m_wszName);
        g_nChatPartnerSlot = -1;
        g_nSelectedPlayerId = -1;
        ClearFilterWords();
        EditBoxHarness::TearDown();
    }
    // Builds a dialog with a single edit box and gives it the focus, which makes its buffer the
    // IME target. byteLimit and widthLimit (in pixels) bound the text, while width is the size of
    // the box itself, from which the Right key works out its scroll.
    CGUIIMEEditBox* FocusedBox(int dialogId, int boxId, const char16_t* text, int byteLimit = 100,
                               int widthLimit = 360, int width = 380) {
        CGUIDialog* d = MakeDialog(dialogId, 0, 500, 400, 200);
        CGUIIMEEditBox* box = AddBox(d, boxId, text, byteLimit, widthLimit, 10, 120, width);
        Focus(box);
        return box;
    }
    // Calls the handler once and hands back its result, for tests that check whether a key is
    // taken. KeyDown, used elsewhere, sends the key by the ordinary route, where the handler is
    // reached twice.
    static bool Down(CGUIIMEEditBox* box, int key) { return box->OnKeyDown(plat::WM_KEYDOWN, key, 0); }
};

// Letters are 6 pixels wide, so 61 of them exceed the limit of 360 by one letter. After the first
// key 60 letters measure exactly 360, which is not over the limit, so the second key removes
// nothing.
TEST_F(EditBoxKeys, AChatLineWiderThanItsLimitLosesItsLastCharacterAtTheNextKey) {
    CGUIIMEEditBox* line = FocusedBox(20000, 20001, std::u16string(61, u'a').c_str());  // 366 pixels
    g_IMEInput.m_strComposition = u"x";
    Down(line, 65);
    EXPECT_EQ(Text(line), std::u16string(60, u'a'));
    // The trim also drops the open composition, which was set above to a single letter.
    EXPECT_EQ(g_IMEInput.GetCompositionLength(), 0);
    // The handler leaves the width limit of the focused box in the insert guard.
    EXPECT_EQ(g_nInsertGuardLimit, 360);
    Down(line, 65);
    EXPECT_EQ(Text(line), std::u16string(60, u'a'));
}

// Key 37 is Left and changes neither the text nor the guard. Key 65 is a letter: it clears the
// guard and takes off one digit, from 42 pixels to 36, which just meets the limit.
TEST_F(EditBoxKeys, TheNumberBox15106TrimsOnlyForTypingKeysAndClearsTheGuardFirst) {
    CGUIIMEEditBox* box = FocusedBox(15100, 15106, u"1234567", 12, 36);  // 42 pixels over 36
    g_bInsertGuard = true;
    Down(box, 37);
    EXPECT_EQ(Text(box), u"1234567");
    EXPECT_TRUE(g_bInsertGuard);
    Down(box, 65);
    EXPECT_EQ(Text(box), u"123456");
    EXPECT_FALSE(g_bInsertGuard);
}

// The width limit of 1000 keeps the pixel rule out of play: six letters are only 36 pixels. What
// trims here is the limit of 5, and a text of exactly 5 stays whole.
TEST_F(EditBoxKeys, CharacterCountedBoxesTrimPastTheirByteLimit) {
    CGUIIMEEditBox* box = FocusedBox(24300, 24304, u"abcdef", 5, 1000);
    Down(box, 65);
    EXPECT_EQ(Text(box), u"abcde");
    Down(box, 65);
    EXPECT_EQ(Text(box), u"abcde");
}

// The keys are 35 for End, 36 for Home, 9 for Tab, 8 for Backspace and 65 for a letter. The result
// of Down tells whether the handler took the key.
TEST_F(EditBoxKeys, HomeResetsTheScrollEndKeepsItTabIsTakenOtherKeysAreNot) {
    CGUIIMEEditBox* box = FocusedBox(40000, 40001, u"abcdefgh");
    box->m_Buffer.SetCaret(4);
    // Set by hand to a value that does not follow from the caret, so that End leaving it at 3 and
    // Home setting it to 0 can be told apart.
    box->m_nFirstVisible = 3;
    EXPECT_TRUE(Down(box, 35));
    EXPECT_EQ(box->m_Buffer.GetCaret(), 8);
    EXPECT_EQ(box->m_nFirstVisible, 3);
    EXPECT_TRUE(Down(box, 36));
    EXPECT_EQ(box->m_Buffer.GetCaret(), 0);
    EXPECT_EQ(box->m_nFirstVisible, 0);
    EXPECT_TRUE(Down(box, 9));
    EXPECT_FALSE(Down(box, 65));
    // Backspace steps the scroll back while there is one.
    EXPECT_FALSE(Down(box, 8));
    // With no scroll the Backspace above was not taken. With a scroll of 2 the same key is taken
    // and lowers it by one.
    box->m_nFirstVisible = 2;
    EXPECT_TRUE(Down(box, 8));
    EXPECT_EQ(box->m_nFirstVisible, 1);
}

// Closing the input undoes everything that opening it set: the IME target, the active flag, the
// dialog's focus and the box's focus. Grade 0 is the ordinary player and grade 1 the game master.
TEST_F(EditBoxKeys, LeftInAnEmptyLineClosesTheChatInputForPlayersAndOnlyScrollsForGameMasters) {
    CGUIIMEEditBox* line = FocusedBox(20000, 20001, nullptr);
    CGUIDialog* chat = line->m_pDialog;
    ASSERT_EQ(g_nChatInputActive, 1);
    EXPECT_TRUE(Down(line, 37));
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
    EXPECT_EQ(g_nChatInputActive, 0);
    EXPECT_FALSE(chat->m_bFocus);
    EXPECT_FALSE(line->m_bHasFocus);
    EXPECT_FALSE(Down(line, 37));  // no target left

    SetGrade(1);
    // The first half closed the input, so the control focus is emptied by hand and the box is
    // focused anew. The second half then starts with the line open again.
    g_pControlFocus = nullptr;
    Focus(line);
    EXPECT_TRUE(Down(line, 37));
    EXPECT_EQ(g_IMEInput.m_pTarget, &line->m_Buffer);
    EXPECT_EQ(g_nChatInputActive, 1);

    // A composition keeps an ordinary player's empty line open.
    SetGrade(0);
    // The grade is back at 0, where the same key closed the line above. Only the composition
    // differs, so it is what keeps the input open.
    g_IMEInput.m_strComposition = u"x";
    EXPECT_TRUE(Down(line, 37));
    EXPECT_EQ(g_nChatInputActive, 1);
}

// One key gives at most one step. With first 3 and caret 2, 60 > 42 + 12 - 6 = 48, so the scroll
// goes to 2. With caret 4 the right side is 42 + 24 - 6 = 60, which is not exceeded, and it stays
// at 3.
TEST_F(EditBoxKeys, LeftScrollsBackWhileTheTextBeforeTheCaretIsOutOfSight) {
    CGUIIMEEditBox* box = FocusedBox(40000, 40001, u"abcdefghij");
    // A = 60, V = 60 - 6 * first, B = 6 * caret, D = 6: scroll while A > V + B - D.
    struct Case {
        int first, caret, after;
    };
    // In the last case the comparison holds, 60 > 60 + 0 - 6, but the scroll is already 0 and must
    // not become negative.
    for (const Case& c : {Case{3, 2, 2}, Case{3, 3, 2}, Case{3, 4, 3}, Case{0, 0, 0}}) {
        box->m_nFirstVisible = c.first;
        box->m_Buffer.SetCaret(c.caret);
        EXPECT_TRUE(Down(box, 37));
        EXPECT_EQ(box->m_nFirstVisible, c.after) << c.first << " " << c.caret;
    }
}

// The box is 380 wide, so the bound is 340. The result of Down matches the scroll: true when it
// moved on by one, false when it stayed.
TEST_F(EditBoxKeys, RightScrollsOnWhileTheTextBeforeTheCaretIsWiderThanTheBoxLessForty) {
    CGUIIMEEditBox* box = FocusedBox(40000, 40001, std::u16string(70, u'a').c_str(), 100, 1000, 380);
    struct Case {
        int caret;
        bool grew;
    };
    // 57 letters are 342 pixels, past 340; 56 are 336.
    for (const Case& c : {Case{57, true}, Case{56, false}, Case{70, false}}) {
        box->m_nFirstVisible = 0;
        box->m_Buffer.SetCaret(c.caret);
        EXPECT_EQ(Down(box, 39), c.grew) << c.caret;
        EXPECT_EQ(box->m_nFirstVisible, c.grew ? 1 : 0) << c.caret;
    }
    box->m_Buffer.Clear();
    g_IMEInput.m_strComposition = u"x";
    EXPECT_FALSE(Down(box, 39));  // an empty box with a composition
}

// The chat window has its own input line but the focus is in a different box. Key 38 is Up, and it
// acts on the chat window even though that window does not hold the IME target.
TEST_F(EditBoxKeys, UpOutsideTheChatLineTakesTheFocusFromTheChatWindow) {
    CGUIDialog* chat = MakeDialog(20000, 0, 600, 400, 150);
    CGUIIMEEditBox* line = AddBox(chat, 20001, nullptr, 100, 360);
    CGUIIMEEditBox* box = FocusedBox(40000, 40001, u"abc");
    // Set after FocusedBox, because giving the other box the focus can change both values.
    chat->m_bFocus = true;
    g_nChatInputActive = 1;
    EXPECT_TRUE(Down(box, 38));
    EXPECT_FALSE(chat->m_bFocus);
    EXPECT_EQ(g_nChatInputActive, 0);
    (void)line;
}

// Boxes without an Enter rule of their own keep their text and report the key as not taken.
// Checking both connections shows that no record leaves by either.
TEST_F(EditBoxKeys, EnterInAnOrdinaryBoxOnlyClearsTheComposition) {
    CGUIIMEEditBox* box = FocusedBox(71340, 71346, u"abc");
    g_IMEInput.m_strComposition = u"x";
    EXPECT_FALSE(Down(box, 13));
    EXPECT_EQ(g_IMEInput.GetCompositionLength(), 0);
    EXPECT_EQ(Text(box), u"abc");
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(fixture::MessengerRecords().empty());
}

// After Enter the line is empty as well as closed, so the sent text does not come back when the
// input is opened again.
TEST_F(EditBoxKeys, EnterInTheChatLineClosesTheChatInput) {
    CGUIIMEEditBox* line = FocusedBox(20000, 20001, u"hello");
    KeyDown(13);
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
    EXPECT_EQ(Text(line), u"");
    EXPECT_EQ(g_nChatInputActive, 0);
}

TEST_F(EditBoxKeys, EnterInTheMessageBoxInputClicksItsButtonOnce) {
    CGUIIMEEditBox* box = FocusedBox(31000, 37065, u"12");
    ASSERT_TRUE(box->m_pDialog->AddButton(37066, 10, 150, nullptr, 0, false));
    // Empties the event list after the dialog is built, so the counts below include only what
    // Enter caused.
    fixture::ForgetDispatchedGuiEvents();
    KeyDown(13);  // the key-down reaches the key handler twice; Enter acts once
    ASSERT_EQ(fixture::DispatchedGuiEvents().size(), 1u);
    EXPECT_EQ(fixture::DispatchedGuiEvents()[0].controlId, 37066);
    EXPECT_EQ(fixture::DispatchedGuiEvents()[0].event, EVENT_BUTTON_CLICKED);
    // A second key-down clicks again, bringing the total to two. The guard against acting twice
    // therefore works per key-down and does not block later ones.
    KeyDown(13);
    EXPECT_EQ(fixture::DispatchedGuiEvents().size(), 2u);
}

// Box 25011 needs a partner slot: with -1 nothing is sent and the text stays. Box 29282 sends
// without a partner. The mode at offset 16 tells the two apart, 4 for the first and 5 for the
// second.
TEST_F(EditBoxKeys, PrivateChatSendsRecord23WithModeNameAndUtf8Text) {
    struct Case {
        int box;
        int partner;
        bool sends;
        uint32_t mode;
    };
    for (const Case& c : {Case{25011, -1, false, 4}, Case{25011, 2, true, 4}, Case{29282, -1, true, 5}}) {
        // Each case looks at the first record, so the list must be empty before its key.
        g_FieldServer.m_Sent.clear();
        g_nChatPartnerSlot = c.partner;
        CGUIIMEEditBox* box = FocusedBox(c.box - 1, c.box, u"hi \uAC00");
        KeyDown(13);
        if (!c.sends) {
            EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << c.box;
            EXPECT_EQ(Text(box), u"hi \uAC00");
            continue;
        }
        // The player index is at 12, the mode at 16, the name at 20 and the text at 40. The text
        // is UTF-8, so U+AC00 takes the three bytes EA B0 80. The rest of the 240 bytes must be
        // zero.
        const Bytes expected = Image(240)
                                   .Header(23, 240, 0x11223344u)
                                   .U32(12, 7)
                                   .U32(16, c.mode)
                                   .Raw(20, Ascii("Tester"))
                                   .Raw(40, {0x68, 0x69, 0x20, 0xEA, 0xB0, 0x80})
                                   .bytes;
        ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u) << c.box;
        EXPECT_EQ(g_FieldServer.m_Sent[0], expected) << c.box;
        EXPECT_EQ(Text(box), u"");
        EXPECT_EQ(box->m_nFirstVisible, 0);
    }
    // A composition still open sends nothing.
    g_FieldServer.m_Sent.clear();
    // This box sends with no partner, as the last case showed, so the open composition alone holds
    // the text back.
    CGUIIMEEditBox* box = FocusedBox(29281, 29282, u"wait");
    g_IMEInput.m_strComposition = u"x";
    Down(box, 13);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(Text(box), u"wait");
}

// The list and the record get different forms of the line: the list shows it with the name in
// front and wrapped, while the record carries the plain text in one piece.
TEST_F(EditBoxKeys, RoomChatWrapsTheLineAt180PixelsIntoItsListAndSendsRecord396) {
    CGUIDialog* room = MakeDialog(29228, 0, 300, 400, 300);
    ASSERT_TRUE(room->AddListBox(29229, 10, 10, 200, 200, nullptr, 0));
    CGUIIMEEditBox* box = AddBox(room, 29230, nullptr, 200, 1800, 10, 250);
    Focus(box);
    // This id is expected at offset 16 of the record.
    g_nSelectedPlayerId = 3;
    // "Tester : " is 48 pixels; 22 more letters make 180, the 23rd goes to the next line.
    box->SetText((std::u16string(40, u'b') + u"\uAC00").c_str());
    KeyDown(13);

    auto* list = static_cast<CGUIListBox*>(room->GetControl(29229, GUI_CONTROL_LISTBOX));
    // The name prefix counts towards the first line only: 48 + 22 * 6 = 180. The remaining 18
    // letters and the wide character fit on the second line, which has no prefix.
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_EQ(std::u16string(list->GetItem(0)->strText), u"Tester : " + std::u16string(22, u'b'));
    EXPECT_EQ(std::u16string(list->GetItem(1)->strText), std::u16string(18, u'b') + u"\uAC00");
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFFFFFFu);

    Bytes text(40, 'b');
    text.push_back(0xB0);  // U+AC00 in the IME code page 949
    text.push_back(0xA1);
    // Unlike the private chat, this record has 0 as its sequence number although g_PacketSeq is
    // set, and its text is in code page 949 rather than UTF-8. Bytes 36 to 55 stay zero.
    const Bytes expected = Image(256)
                               .Header(396, 256, 0)
                               .U32(12, 7)
                               .U32(16, 3)
                               .U32(20, 6)
                               .U32(24, 0xFFFFFFFFu)
                               .U32(28, 0xFFFFFFFFu)
                               .U32(32, 0xFFFFFFFFu)
                               .Raw(56, text)
                               .bytes;
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    EXPECT_EQ(g_FieldServer.m_Sent[0], expected);
    EXPECT_EQ(Text(box), u"");
}

// Refusal leaves no trace: no record, no line in the list, no change to the text. The player can
// still edit what was typed.
TEST_F(EditBoxKeys, RoomChatRefusesAFilterWordSilently) {
    CGUIDialog* room = MakeDialog(29228, 0, 300, 400, 300);
    ASSERT_TRUE(room->AddListBox(29229, 10, 10, 200, 200, nullptr, 0));
    CGUIIMEEditBox* box = AddBox(room, 29230, u"you badword", 200, 1800, 10, 250);
    Focus(box);
    SetChatFilterWord(0, "badword");
    // The list is built from the words set before it, so this call comes after SetChatFilterWord.
    // TearDown clears the words for the next test.
    BuildChatFilterList();
    KeyDown(13);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(static_cast<CGUIListBox*>(room->GetControl(29229, GUI_CONTROL_LISTBOX))->GetSize(), 0);
    EXPECT_EQ(Text(box), u"you badword");
}

// The record is 268 bytes with the text from offset 12, which leaves 256 bytes: 255 for text and
// one for the terminator. A 128th two-byte character would fill all 256, so it is dropped whole
// rather than split.
TEST_F(EditBoxKeys, TheQuizAnswerGoesOutAsRecord829CutTo255BytesOnACharacterBoundary) {
    struct Case {
        std::u16string text;
        Bytes sent;
    };
    const Case cases[] = {
        {u"answer", Ascii("answer")},
        {std::u16string(300, u'a'), Bytes(255, 'a')},
        // 200 two-byte characters: 127 of them (254 bytes) fit before the terminator.
        {std::u16string(200, u'\uAC00'), [] {
             Bytes b;
             for (int i = 0; i < 127; ++i) b.insert(b.end(), {0xB0, 0xA1});
             return b;
         }()},
    };
    for (const Case& c : cases) {
        g_FieldServer.m_Sent.clear();
        // The limits are set far above the longest text, so the edit box trims nothing and the cut
        // comes from building the record.
        CGUIIMEEditBox* box = FocusedBox(71119, 71120, c.text.c_str(), 800, 100000);
        CGUIDialog* quiz = box->m_pDialog;
        KeyDown(13);
        ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
        EXPECT_EQ(g_FieldServer.m_Sent[0], Image(268).Header(829, 268, 0x11223344u).Raw(12, c.sent).bytes);
        EXPECT_EQ(Text(box), u"");
        EXPECT_FALSE(quiz->m_bVisible);
        EXPECT_FALSE(quiz->m_bFocus);
        EXPECT_FALSE(fixture::MessageBoxShown());
    }
}

// The grade decides both outcomes. An empty answer is refused silently at grade 0 and with message
// 31102 at grades 2 and 3. A filtered word goes out at grade 0, but at grades 1 and 3 it stays in
// the box and a system line appears.
TEST_F(EditBoxKeys, AnEmptyQuizAnswerIsRefusedAndAFilteredOneHeldBackForStaffOnly) {
    SetChatFilterWord(0, "badword");
    BuildChatFilterList();
    struct Case {
        int grade;
        const char16_t* text;
        bool box, line, sent;
    };
    const Case cases[] = {{0, u"", false, false, false},       {2, u"", true, false, false},
                          {3, u"", true, false, false},        {0, u"badword", false, false, true},
                          {1, u"badword", false, true, false}, {3, u"badword", false, true, false}};
    for (const Case& c : cases) {
        SetGrade(c.grade);
        g_FieldServer.m_Sent.clear();
        fixture::ResetMessageBox();
        // A fresh object clears the line an earlier case may have left, which the check on the
        // last line would otherwise take for this case's own.
        g_SystemMsg = CSystemMsg();
        CGUIIMEEditBox* box = FocusedBox(71119, 71120, c.text, 800, 100000);
        Down(box, 13);
        EXPECT_EQ(g_FieldServer.m_Sent.size(), c.sent ? 1u : 0u) << c.grade;
        EXPECT_EQ(fixture::MessageBoxShown(), c.box) << c.grade;
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(31102));
        }
        // A new system message is looked for in the last line. Only its first character is tested,
        // so the wording does not matter.
        EXPECT_EQ(g_SystemMsg.GetText(CSystemMsg::kLines - 1)[0] != 0, c.line) << c.grade;
        if (c.sent) continue;  // an answer that went out empties the box and closes its dialog
        EXPECT_EQ(Text(box), c.text);
        EXPECT_TRUE(box->m_pDialog->m_bVisible);
    }
}

// Adds a messenger dialog with its list and input box to the player set up by the base class. The
// tests move the virtual clock themselves, because the flood rule depends on the time between
// lines.
class MessengerChat : public EditBoxKeys {
protected:
    void SetUp() override {
        EditBoxKeys::SetUp();
        messenger = MakeDialog(71542, 0, 300, 400, 300);
        EXPECT_TRUE(messenger->AddListBox(71545, 10, 10, 300, 200, nullptr, 0));
        box = AddBox(messenger, 71548, nullptr, 200, 1800, 10, 250);
        Focus(box);
        plat::clock::AdvanceVirtual(5000);
    }
    // Clears the buffer first, since a refused line stays in the box and must not mix with the
    // next one. The text then goes through the full key route, so a line handled twice would show
    // up in the record count.
    void Say(const char16_t* text) {
        box->m_Buffer.Clear();
        box->SetText(text);
        KeyDown(13);
    }
    CGUIListBox* List() { return static_cast<CGUIListBox*>(messenger->GetControl(71545, GUI_CONTROL_LISTBOX)); }
    CGUIDialog* messenger = nullptr;
    CGUIIMEEditBox* box = nullptr;
};

// This record has no twelve-byte header. The id is at 0, the name at 2, the text length at 24 and
// the text from 28. The length counts UTF-8 bytes: three for "hi " and three for U+AC00, giving 34
// bytes in total.
TEST_F(MessengerChat, SendsRecord3212OfTwentyEightBytesAndTheMaskedUtf8Text) {
    SetChatFilterWord(0, "badword");
    BuildChatFilterList();
    Say(u"hi \uAC00");
    Bytes text = {0x68, 0x69, 0x20, 0xEA, 0xB0, 0x80};
    ASSERT_EQ(fixture::MessengerRecords().size(), 1u);
    EXPECT_EQ(fixture::MessengerRecords()[0],
              Image(34).U16(0, 3212).Raw(2, Ascii("Tester")).U32(24, 6).Raw(28, text).bytes);
    EXPECT_EQ(Text(box), u"");

    // A filter word goes out masked (the filter decides the masked form); the length is the text's.
    plat::clock::AdvanceVirtual(1000);
    Say(u"a badword b");
    ASSERT_EQ(fixture::MessengerRecords().size(), 2u);
    const Bytes& sent = fixture::MessengerRecords()[1];
    // The reads below start at offsets 24 and 28, so a shorter record must stop the test here.
    ASSERT_GE(sent.size(), 28u);
    const std::string masked(sent.begin() + 28, sent.end());
    uint32_t length = 0;
    std::memcpy(&length, sent.data() + 24, 4);
    EXPECT_EQ(length, masked.size());
    EXPECT_NE(masked.find("****"), std::string::npos) << masked;
    EXPECT_EQ(masked.find("badword"), std::string::npos) << masked;
}

TEST_F(MessengerChat, TheFifthFastLineMutesForAMinute) {
    Say(u"1");
    for (const char16_t* line : {u"2", u"3", u"4", u"5"}) {
        plat::clock::AdvanceVirtual(100);
        Say(line);
    }
    EXPECT_EQ(fixture::MessengerRecords().size(), 5u);
    ASSERT_EQ(List()->GetSize(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(List()->GetItem(i)->dwColor, 0xFFFFFF00u);

    plat::clock::AdvanceVirtual(100);
    Say(u"6");
    EXPECT_EQ(fixture::MessengerRecords().size(), 5u);
    EXPECT_EQ(Text(box), u"6");
    // The line that starts the mute adds two entries, one more yellow warning and then a red
    // notice. It is not sent and stays in the box.
    ASSERT_EQ(List()->GetSize(), 6);
    EXPECT_EQ(List()->GetItem(4)->dwColor, 0xFFFFFF00u);
    EXPECT_EQ(List()->GetItem(5)->dwColor, 0xFFFF0000u);

    plat::clock::AdvanceVirtual(59000);
    Say(u"7");
    EXPECT_EQ(fixture::MessengerRecords().size(), 5u);
    EXPECT_EQ(List()->GetSize(), 7);
    EXPECT_EQ(List()->GetItem(6)->dwColor, 0xFFFF0000u);

    plat::clock::AdvanceVirtual(1000);  // exactly 60,000 ms: still muted
    Say(u"8");
    EXPECT_EQ(fixture::MessengerRecords().size(), 5u);
    EXPECT_EQ(List()->GetSize(), 8);

    plat::clock::AdvanceVirtual(1);
    Say(u"9");
    EXPECT_EQ(fixture::MessengerRecords().size(), 6u);
    // A line that is sent normally puts nothing in the list here, so the count stays at 8.
    EXPECT_EQ(List()->GetSize(), 8);
}

TEST_F(MessengerChat, CommandsGoToThePlayerStateAndTheFarewellKeepsItsText) {
    // Supplies the command word, so the test does not depend on the wording of the real text
    // table.
    fixture::ScopedTextTables texts({{1015916, "/invite"}}, {});
    // The command runs as the player state's room command (an invitation here), not as a chat line.
    Say(u"/invite someone");
    ASSERT_EQ(fixture::MessengerRecords().size(), 1u);
    // The invitation holds only the id and the name from offset 2, with zeros up to 22 bytes. The
    // command word itself is not sent.
    EXPECT_EQ(fixture::MessengerRecords()[0], Image(22).U16(0, 3206).Raw(2, Ascii("someone")).bytes);
    EXPECT_EQ(Text(box), u"");
    // The farewell is a command of no room word: nothing goes out and its text stays.
    Say(u"/\uBE60\uC5FC");
    EXPECT_EQ(fixture::MessengerRecords().size(), 1u);
    EXPECT_EQ(Text(box), u"/\uBE60\uC5FC");
}

TEST_F(MessengerChat, TheHelpWordsShowTheirAnswerInTheChatWindow) {
    fixture::ChatWindowHolder window;
    // The chat window's dialogs came last: the messenger goes back on top, with the focus.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == messenger) g_GUIManager.m_Dialogs.Remove(i);
    // Added at the end of the list, which puts the messenger on top.
    g_GUIManager.m_Dialogs.Add(messenger);
    Focus(box);
    // The word and the expected answer both come from the text table, so the test holds for
    // whatever wording is loaded. Raising a to z to capitals shows that the comparison ignores
    // case.
    std::u16string word = GetStringText(1015919);
    for (char16_t& c : word)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    Say(word.c_str());
    // The global pointer is taken back as soon as the line is said. The checks below read the
    // lines through the holder.
    g_pChatWindow = nullptr;
    // Kind 7: filter 0 in green.
    ASSERT_EQ(window.Lines().size(), 1u);
    EXPECT_EQ(window.Lines()[0].filter, 0);
    EXPECT_EQ(window.Lines()[0].rgb, 0x00FF00u);
    EXPECT_EQ(window.Lines()[0].text, GetStringText(100310));
    EXPECT_TRUE(fixture::MessengerRecords().empty());
    EXPECT_EQ(Text(box), u"");
}

}  // namespace
