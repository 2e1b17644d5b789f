// The IME support: input language and indicator, composition, attributes and results arriving
// through the message queue from the input-method service, the per-field rules, the game
// masters' clipboard keys and history, and the candidate list read from the input method's
// layout with every offset checked.
#include <cstring>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "gui/CGUITextBuffer.h"
#include "gui/CIMEInput.h"
#include "gui/CIMM.h"
#include "gui/MessageBox.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "tables/StringTbl.h"

namespace {

using plat::win::Wnd;
namespace ime = plat::ime;

// Forwards each message to the global input object and throws its answer away. Tests that post
// through the queue can therefore check only state; those that need the consumed flag call
// MsgProc, OnChar or OnKeyDown directly.
intptr_t ImeProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    g_IMEInput.MsgProc(wnd, msg, wp, lp);
    return 0;
}

// Gives each test a focused window whose procedure feeds g_IMEInput, with m_buf as the target.
// Injected input is only queued, so a test has to call Drain before it checks the outcome.
// g_IMEInput and the guard, grade and whisper variables are globals that outlive a test, which is
// why both SetUp and TearDown reset them.
class IMEInputTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        ime::ResetForTest();
        // Turns UTF-8 input into bytes of code page 949 by way of wide text, so a Korean syllable
        // arrives as two bytes.
        plat::win::SetInputTextConverter([](std::string_view utf8) {
            return plat::text::ToMbString(949, plat::text::ToWideString(plat::text::kCpUtf8, utf8));
        });
        ASSERT_TRUE(plat::win::RegisterClass("VdImeTest", ImeProc, 0));
        m_ime = plat::win::CreateWindow("VdImeTest", "ime", 0x10000000u, 0, 0, 100, 100, 0, 949);
        ASSERT_NE(m_ime, 0u);
        plat::win::SetFocus(m_ime);
        // Must come before the target is assigned below, because ResetIme sets m_pTarget to null.
        ResetIme();
        m_buf.m_nOwnerID = 1;
        // Wide enough for the short texts used here; the paste test lowers it to reach the limit.
        m_buf.m_nWidthLimit = 1000;
        g_IMEInput.m_pTarget = &m_buf;
        // Korean is the starting language the tests rely on: code page 949 for the clause byte
        // ranges and a horizontal candidate list.
        g_IMEInput.OnInputLangChange(m_ime, 0, ime::kLayoutKorean);
        SetGameMaster(false);
        g_bInsertGuard = false;
        g_nInsertGuardLimit = 0;
        g_strWhisperReply.clear();
        fixture::ResetMessageBox();
        // Empties the queue last, so that nothing left over from creating and focusing the window
        // is handled in the middle of a test.
        Drain();
    }
    void TearDown() override {
        // The global holds a pointer to m_buf, which dies with the fixture, so the target has to
        // be dropped here.
        ResetIme();
        SetGameMaster(false);
        g_bInsertGuard = false;
        g_nInsertGuardLimit = 0;
        g_strWhisperReply.clear();
        plat::win::SetInputTextConverter(nullptr);
        ime::ResetForTest();
        GuiHarness::TearDown();
    }
    // Clears the text, candidates, history, clause, window and target. The language fields are not
    // touched; SetUp sets them afterwards through OnInputLangChange.
    static void ResetIme() {
        CIMEInput& i = g_IMEInput;
        i.m_pTarget = nullptr;
        i.m_strComposition.clear();
        i.m_strReading.clear();
        i.m_CandidateList.clear();
        i.m_History.clear();
        // -1 means that no entry has been recalled yet; the first HistoryOlder moves to index 0,
        // the newest.
        i.m_nHistoryCursor = -1;
        i.m_bHistoryAtEnd = false;
        i.m_nClauseStart = i.m_nClauseEnd = 0;
        i.m_hWnd = 0;
    }
    static void SetGameMaster(bool gm) {
        g_nAccountGrade = gm ? 1 : 0;
    }
    // 1 when the box shows this notice (kind 31102) since the last reset, else 0.
    static int NoticesOf(const std::u16string& text) {
        return fixture::MessageBoxShows(31102) && fixture::MessageBoxText() == text ? 1 : 0;
    }
    void Drain() {
        // Runs until the queue is empty, so messages that a handler posts during dispatch are
        // handled in the same call.
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
    }
    // Takes the full route through the queue, ImeProc and MsgProc. The parameter is a single byte,
    // so wide text has to come through the Inject functions instead.
    void Char(uint8_t c) {
        plat::win::Post(m_ime, plat::WM_CHAR, c, 1);
        Drain();
    }
    // SetText advances the caret from where it stands, so the buffer is cleared first. Tests count
    // on the caret being at the end afterwards: Fill "abc" and then a backspace leaves "ab".
    void Fill(const std::u16string& s) {
        m_buf.Clear();
        m_buf.SetText(s.data(), static_cast<int>(s.size()));
    }
    std::u16string Text() const { return m_buf.m_text; }

    Wnd m_ime = 0;
    CGUITextBuffer m_buf;
};

TEST_F(IMEInputTest, CodePageFollowsThePrimaryLanguage) {
    struct Case {
        uint16_t lang, cp;
    };
    // The low ten bits of a language identifier are the primary language and the bits above them
    // the sublanguage. Chinese needs both: 0x0404, 0x0804 and 0x0C04 share primary 0x04 but give
    // 950, 936 and 1252. English, 0x0409, gives 1252 as well.
    const Case cases[] = {{0x0401, 1256}, {0x0402, 1251}, {0x0419, 1251}, {0x0422, 1251}, {0x0423, 1251},
                          {0x0404, 950},  {0x0804, 936},  {0x0C04, 1252}, {0x0405, 1250}, {0x042F, 1250},
                          {0x0408, 1253}, {0x040D, 1255}, {0x0411, 932},  {0x0412, 949},  {0x041E, 874},
                          {0x041F, 1254}, {0x0425, 1257}, {0x0427, 1257}, {0x042A, 1258}, {0x0409, 1252}};
    for (const Case& c : cases) EXPECT_EQ(CodePageOfLanguage(c.lang), c.cp) << std::hex << c.lang;
}

TEST_F(IMEInputTest, InputLanguageSetsIndicatorCandidatesAndState) {
    struct Case {
        uint32_t hkl;
        bool open;
        std::u16string sign;
        bool vertical;
        int state;
        int codePage;
    };
    // The two Korean rows differ only in the open status, which alone moves the state from 1 to 0.
    // Thai, Vietnamese and French stay at 0 although the status is open.
    const Case cases[] = {
        {0x04120412u, true, u"\uAC00", false, 1, 949}, {0x04120412u, false, u"\uAC00", false, 0, 949},
        {0x08040804u, true, u"\u7B80", true, 1, 936},  {0x04040404u, true, u"\u7E41", true, 1, 950},
        {0x04110411u, true, u"\u3042", true, 1, 932},  {0x041E041Eu, true, u"Th", true, 0, 874},
        {0x042A042Au, true, u"Vi", true, 0, 1258},     {0x040C040Cu, true, u"Fr", true, 0, 1252},
    };
    for (const Case& c : cases) {
        // Set before the language change, because the state is worked out from it during that
        // call.
        ime::SetOpenStatusForTest(c.open);
        g_IMEInput.m_bVerticalCandidate = true;  // languages other than these leave it
        // A value the handler would not leave by chance; the check for 1 below proves that every
        // language change resets it.
        g_IMEInput.m_nNumberingBase = 7;
        g_IMEInput.OnInputLangChange(m_ime, 0, c.hkl);
        EXPECT_EQ(std::u16string(g_IMEInput.m_szIndicator), c.sign) << std::hex << c.hkl;
        EXPECT_EQ(g_IMEInput.m_bVerticalCandidate, c.vertical) << std::hex << c.hkl;
        EXPECT_EQ(g_IMEInput.m_nInputState, c.state) << std::hex << c.hkl;
        EXPECT_EQ(g_IMEInput.m_wCodePage, c.codePage) << std::hex << c.hkl;
        EXPECT_EQ(g_IMEInput.GetNumberingBase(), 1);
        EXPECT_EQ(g_IMEInput.m_dwIMEId, 0u);  // no Chinese input method is recognised here
    }
    // Chinese in alphanumeric mode.
    ime::SetConversionForTest(0);
    // The same layout gave state 1 in the table; with the native conversion bit cleared it gives
    // the alphanumeric state.
    g_IMEInput.OnInputLangChange(m_ime, 0, 0x08040804u);
    EXPECT_EQ(g_IMEInput.m_nInputState, CIMEInput::kStateAlphanumeric);
    // Without an input context nothing is on.
    g_IMEInput.OnInputLangChange(0, 0, 0x04120412u);
    EXPECT_EQ(g_IMEInput.m_nInputState, CIMEInput::kStateOff);
}

TEST_F(IMEInputTest, InputLanguageChangeArrivesThroughTheQueueOnlyWithATarget) {
    plat::win::Post(m_ime, plat::WM_INPUTLANGCHANGE, 134, 0x08040804);
    Drain();
    EXPECT_EQ(g_IMEInput.m_wCodePage, 936);
    g_IMEInput.m_pTarget = nullptr;
    // Called directly because ImeProc would lose the return value. Korean would have set 949, so
    // the unchanged 936 shows that the message was ignored.
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_INPUTLANGCHANGE, 129, 0x04120412));
    EXPECT_EQ(g_IMEInput.m_wCodePage, 936);
}

// Composition text is kept in m_strComposition, each update replacing the one before, and the
// buffer stays empty. Only the result is inserted, and it clears the composition.
TEST_F(IMEInputTest, KoreanCompositionThenResultReachTheBuffer) {
    ime::InjectComposition(u"\u3131", {0});
    Drain();
    EXPECT_EQ(g_IMEInput.m_strComposition, u"\u3131");
    ime::InjectComposition(u"\uAC00", {0});
    Drain();
    EXPECT_EQ(g_IMEInput.m_strComposition, u"\uAC00");
    EXPECT_TRUE(Text().empty());
    ime::InjectResult(u"\uAC00");
    Drain();
    EXPECT_EQ(Text(), u"\uAC00");
    EXPECT_EQ(m_buf.m_nCaret, 1);
    EXPECT_TRUE(g_IMEInput.m_strComposition.empty());
}

// A result that finds no target is dropped, not saved up. Had it been kept, the box would end with
// two syllables instead of one.
TEST_F(IMEInputTest, AResultTypedWithoutATargetDoesNotReachTheNextBox) {
    g_IMEInput.m_pTarget = nullptr;
    ime::InjectResult(u"\uAC00");
    Drain();
    g_IMEInput.m_pTarget = &m_buf;
    ime::InjectResult(u"\uB098");
    Drain();
    EXPECT_EQ(Text(), u"\uB098");
}

// A result that is too long is refused whole; it is not cut down to its first ten characters.
TEST_F(IMEInputTest, ResultOfElevenCharactersIsRefusedTenInserted) {
    ime::InjectResult(u"abcdefghijk");
    Drain();
    EXPECT_TRUE(Text().empty());
    ime::InjectResult(u"abcdefghij");
    Drain();
    EXPECT_EQ(Text(), u"abcdefghij");
}

TEST_F(IMEInputTest, CompositionUpdateIsIgnoredOnceItHoldsNineCharacters) {
    // The check looks at the length already held, not at the length arriving. With eight held, an
    // update of nine is taken; with nine held, an update of ten is ignored and the old text stays.
    g_IMEInput.m_strComposition = u"12345678";
    ime::InjectComposition(u"123456789", {});
    Drain();
    EXPECT_EQ(g_IMEInput.m_strComposition, u"123456789");  // eight: taken
    ime::InjectComposition(u"1234567890", {});
    Drain();
    EXPECT_EQ(g_IMEInput.m_strComposition, u"123456789");  // nine: ignored
}

// The end is exclusive, and a run stops where the attribute value changes, even from 3 to 1: {3,
// 3, 1, 1} gives 0 to 2. With neither value present both ends are 0.
TEST_F(IMEInputTest, TargetClauseIsTheFirstRunOfAttributeOneOrThree) {
    struct Case {
        std::vector<uint8_t> attrs;
        int start, end, startBytes, endBytes;
    };
    // Four Korean syllables: two bytes each in 949.
    const Case cases[] = {
        {{0, 1, 1, 0}, 1, 3, 2, 6},
        {{3, 3, 1, 1}, 0, 2, 0, 4},
        {{0, 2, 2, 0}, 0, 0, 0, 0},
        {{2, 0, 0, 1}, 3, 4, 6, 8},
    };
    for (const Case& c : cases) {
        ime::InjectComposition(u"\uAC00\uB098\uB2E4\uB77C", c.attrs);
        Drain();
        EXPECT_EQ(g_IMEInput.m_nClauseStart, c.start);
        EXPECT_EQ(g_IMEInput.m_nClauseEnd, c.end);
        // Start at -1 so that an expected 0 proves the call wrote it.
        int s = -1, e = -1;
        g_IMEInput.GetClauseByteRange(s, e);
        EXPECT_EQ(s, c.startBytes);
        EXPECT_EQ(e, c.endBytes);
    }
}

TEST_F(IMEInputTest, DigitsOnlyBoxesRefuseOtherCharacters) {
    const std::u16string notice = GetStringText(CIMEInput::kDigitsOnlyMessage);
    struct Case {
        int owner;
        bool composition;  // the composition path refuses too
    };
    const Case cases[] = {{15106, true}, {70695, true}, {70698, true}, {70722, true},  {70775, true},
                          {70778, true}, {71166, false}, {71686, false}};
    // Each box refuses a typed letter with the notice and accepts a digit. A composed result takes
    // another path: the last two boxes let the syllable in after the 7, without a notice.
    for (const Case& c : cases) {
        Fill(u"");
        m_buf.m_nOwnerID = c.owner;
        fixture::ResetMessageBox();
        Char('a');
        EXPECT_TRUE(Text().empty()) << c.owner;
        EXPECT_EQ(NoticesOf(notice), 1) << c.owner;
        Char('7');
        EXPECT_EQ(Text(), u"7") << c.owner;
        fixture::ResetMessageBox();
        ime::InjectResult(u"\uAC00");
        Drain();
        EXPECT_EQ(Text(), c.composition ? u"7" : u"7\uAC00") << c.owner;
        EXPECT_EQ(NoticesOf(notice), c.composition ? 1 : 0) << c.owner;
    }
    // Next to them: not a digits-only box, and the two that pass non-digits on unconsumed.
    Fill(u"");
    m_buf.m_nOwnerID = 70699;
    fixture::ResetMessageBox();
    Char('a');
    EXPECT_EQ(Text(), u"a");
    EXPECT_EQ(NoticesOf(notice), 0);
    for (int owner : {24011, 33002}) {
        Fill(u"");
        m_buf.m_nOwnerID = owner;
        // False hands the letter back to the caller, with no notice and nothing inserted; a digit
        // is inserted and consumed as usual. OnChar is called directly to see that difference.
        EXPECT_FALSE(g_IMEInput.OnChar(m_ime, 'a', 1));
        EXPECT_TRUE(g_IMEInput.OnChar(m_ime, '3', 1));
        EXPECT_EQ(Text(), u"3");
    }
    EXPECT_EQ(NoticesOf(notice), 0);
}

TEST_F(IMEInputTest, AmountBoxesDropSignsAndStopAtTheGuardLimit) {
    m_buf.m_nOwnerID = 15106;
    // After three digits the caret stands at 3, equal to this limit, so the next character finds
    // the guard condition met.
    g_nInsertGuardLimit = 3;
    Char('1');
    Char('2');
    Char('3');
    EXPECT_EQ(Text(), u"123");
    // The caret at the limit sets the guard, and the counter refuses the fourth character.
    m_buf.m_nInsertCount = 2;
    Char('4');
    EXPECT_TRUE(g_bInsertGuard);
    EXPECT_EQ(Text(), u"123");
}

// The values 3, 24 and 22 are Ctrl+C, Ctrl+X and Ctrl+V. OnChar returns true for ordinary players
// too, so the keys are swallowed without touching text or clipboard.
TEST_F(IMEInputTest, ClipboardKeysActForGameMastersAndAreConsumedForAll) {
    plat::sys::ClipboardSetText(u"clip");
    for (bool gm : {false, true}) {
        SetGameMaster(gm);
        Fill(u"hello world");
        m_buf.m_nSelStart = 0;
        m_buf.m_nCaret = 5;
        EXPECT_TRUE(g_IMEInput.OnChar(m_ime, 3, 1));
        EXPECT_EQ(plat::sys::ClipboardGetText(), gm ? u"hello" : u"clip");
        EXPECT_TRUE(g_IMEInput.OnChar(m_ime, 24, 1));
        EXPECT_EQ(Text(), gm ? u" world" : u"hello world");
        // The copy and cut may have changed the clipboard, so both rounds paste from this known
        // text.
        plat::sys::ClipboardSetText(u"XY");
        Fill(u"ab");
        EXPECT_TRUE(g_IMEInput.OnChar(m_ime, 22, 1));
        EXPECT_EQ(Text(), gm ? u"abXY" : u"ab");
        plat::sys::ClipboardSetText(u"clip");
    }
}

TEST_F(IMEInputTest, TooWidePasteKeepsTheLongestPrefixThatFits) {
    SetGameMaster(true);
    // The pasted text has fourteen characters and "ab" already takes two of the ten places, so c
    // to j go in and k to p are dropped. The caret ends behind the last one kept, with the
    // selection collapsed.
    m_buf.m_nWidthLimit = 10 * kCharWidth;  // ten characters of the test font
    Fill(u"ab");
    plat::sys::ClipboardSetText(u"cdefghijklmnop");
    Char(22);
    EXPECT_EQ(Text(), u"abcdefghij");
    EXPECT_EQ(m_buf.m_nCaret, 10);
    EXPECT_EQ(m_buf.m_nSelStart, 10);
    // Exactly the limit stays whole.
    Fill(u"");
    plat::sys::ClipboardSetText(u"0123456789");
    Char(22);
    EXPECT_EQ(Text(), u"0123456789");
}

TEST_F(IMEInputTest, ControlCharactersAndEditingKeys) {
    Fill(u"abc");
    Char(1);  // Ctrl+A
    EXPECT_EQ(m_buf.m_nSelStart, 0);
    EXPECT_EQ(m_buf.m_nCaret, 3);
    // Filling again also drops the selection left by Ctrl+A, so that the backspace below deletes
    // one character and not the whole text.
    Fill(u"abc");
    // Tab, Escape, Enter and two other control codes must neither insert a character nor alter the
    // text.
    for (uint8_t c : {9, 27, 13, 2, 31}) Char(c);
    EXPECT_EQ(Text(), u"abc");
    Char(8);
    EXPECT_EQ(Text(), u"ab");
    Char('z');
    EXPECT_EQ(Text(), u"abz");
}

TEST_F(IMEInputTest, WordStepsWithControlAndPlainStepsClearTheComposition) {
    Fill(u"one two three");
    // OnKeyDown receives only the pressed key, so Control has to be held down through the harness
    // before the calls.
    Key(plat::VK_CONTROL, true);
    Drain();
    // The words start at 0, 4 and 8 and the text is 13 long. From the end, word steps to the left
    // stop at 8, 4 and 0, and one step to the right returns to 4.
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_LEFT));
    EXPECT_EQ(m_buf.m_nCaret, 8);
    EXPECT_EQ(m_buf.m_nSelStart, 8);
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_LEFT));
    EXPECT_EQ(m_buf.m_nCaret, 4);
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_LEFT));
    EXPECT_EQ(m_buf.m_nCaret, 0);
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_RIGHT));
    EXPECT_EQ(m_buf.m_nCaret, 4);
    Key(plat::VK_CONTROL, false);
    Drain();
    // Planted to show that a caret step clears the composition while it moves the caret from 4 to
    // 5.
    g_IMEInput.m_strComposition = u"x";
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_RIGHT));
    EXPECT_EQ(m_buf.m_nCaret, 5);
    EXPECT_TRUE(g_IMEInput.m_strComposition.empty());
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_END));
    EXPECT_EQ(m_buf.m_nCaret, 13);
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_HOME));
    EXPECT_EQ(m_buf.m_nCaret, 0);
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_DELETE));
    EXPECT_EQ(Text(), u"ne two three");
    EXPECT_TRUE(g_IMEInput.OnKeyDown(m_ime, plat::VK_RETURN));
    // Up is left unconsumed, so the edit box can use that key for recalling the history.
    EXPECT_FALSE(g_IMEInput.OnKeyDown(m_ime, plat::VK_UP));
}

TEST_F(IMEInputTest, HistoryKeepsElevenNewestFirst) {
    EXPECT_FALSE(g_IMEInput.HasHistory());
    // With no history the call returns this fixed word, not an empty string, so callers should ask
    // HasHistory first.
    EXPECT_EQ(g_IMEInput.GetHistoryEntry(), u"Non");
    // Adds "a" to "l", twelve entries for eleven places.
    for (int i = 0; i < 12; ++i) g_IMEInput.AddHistory(std::u16string(1, static_cast<char16_t>(u'a' + i)).c_str());
    ASSERT_EQ(g_IMEInput.m_History.size(), 11u);
    EXPECT_EQ(g_IMEInput.m_History.front(), u"l");
    EXPECT_EQ(g_IMEInput.m_History.back(), u"b");  // "a" dropped
    EXPECT_EQ(g_IMEInput.GetHistoryEntry(), u"l");  // cursor -1 gives the newest
    std::u16string seen;
    for (int i = 0; i < 11; ++i) {
        // The first step goes from -1 to 0, which is the same entry, so eleven steps read indices
        // 0 to 10 without skipping the newest.
        g_IMEInput.HistoryOlder();
        seen += g_IMEInput.GetHistoryEntry();
    }
    EXPECT_EQ(seen, u"lkjihgfedcb");
    g_IMEInput.HistoryOlder();  // past the oldest
    EXPECT_TRUE(g_IMEInput.m_bHistoryAtEnd);
    EXPECT_EQ(g_IMEInput.GetHistoryEntry(), u"");
    g_IMEInput.HistoryOlder();  // stays
    EXPECT_EQ(g_IMEInput.m_nHistoryCursor, 11);
    // Steps back from 11, one past the last index, to 10, the oldest entry.
    g_IMEInput.HistoryNewer();
    EXPECT_EQ(g_IMEInput.GetHistoryEntry(), u"b");
    // Adding an entry ends any recall under way: the cursor returns to -1 and the next read gives
    // the new text.
    g_IMEInput.AddHistory(u"new");
    EXPECT_EQ(g_IMEInput.m_nHistoryCursor, -1);
    EXPECT_EQ(g_IMEInput.GetHistoryEntry(), u"new");
    g_IMEInput.HistoryNewer();  // already at -1: nothing
    EXPECT_EQ(g_IMEInput.m_nHistoryCursor, -1);
}

TEST_F(IMEInputTest, InjectedCandidatesAreReadHorizontallyForKorean) {
    // The list marks index 1 as selected. Korean reports 3 instead, the count itself, so no
    // candidate index matches it.
    ime::Candidates list{1, 0, 9, {u"\uAC00", u"\uAC01", u"\uAC02"}};
    ime::InjectCandidates(list);
    Drain();
    EXPECT_FALSE(g_IMEInput.m_bVerticalCandidate);
    EXPECT_EQ(g_IMEInput.GetCandidateCount(), 3);
    EXPECT_EQ(g_IMEInput.GetCandidateSelection(), 3);  // Korean highlights none
    EXPECT_EQ(g_IMEInput.GetCandidatePageStart(), 0);
    EXPECT_EQ(g_IMEInput.GetCandidatePageSize(), 9);
    char16_t buf[8];
    EXPECT_EQ(g_IMEInput.GetCandidate(1, buf, 8), 1);
    EXPECT_EQ(std::u16string(buf), u"\uAC01");
    EXPECT_EQ(g_IMEInput.GetCandidate(3, buf, 8), 0);
    EXPECT_EQ(g_IMEInput.GetCandidate(-1, buf, 8), 0);
    EXPECT_EQ(g_IMEInput.GetCandidate(0, buf, 1), 0);  // no room for the terminator
    // Another language shows the list's own selection only for a recognised input method.
    g_IMEInput.OnInputLangChange(m_ime, 0, 0x08040804u);
    EXPECT_EQ(g_IMEInput.GetCandidateSelection(), -1);
    ime::InjectCloseCandidates();
    Drain();
    EXPECT_EQ(g_IMEInput.GetCandidateCount(), 0);
    EXPECT_EQ(g_IMEInput.GetCandidateSelection(), 0);
    EXPECT_EQ(g_IMEInput.GetCandidatePageSize(), 0);
}

// Each case damages one field of a valid list. The layout is a 24-byte header with the size at 0
// and the count at 8, then one 4-byte text offset per candidate from 24 on, then the texts.
TEST_F(IMEInputTest, MalformedCandidateListsGiveNothingOutsideTheirBytes) {
    // Overwrites four bytes in place; the caller must keep the position plus 4 within the vector.
    auto put = [](std::vector<uint8_t>& v, size_t at, uint32_t x) { std::memcpy(v.data() + at, &x, 4); };
    const std::vector<uint8_t> good = ime::BuildCandidateList({0, 0, 5, {u"ab", u"cd"}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int count;
        int readable;  // candidates that can be read
    };
    std::vector<Case> cases;
    cases.push_back({"short header", std::vector<uint8_t>(good.begin(), good.begin() + 20), 0, 0});
    {
        auto v = good;
        put(v, 8, 1000000);  // a count far past the offsets
        // The count is cut to the offsets that could fit in the bytes after the header. For a list
        // of 44 bytes that is 2 + 12 / 4 = 5. The extra entries are text bytes taken as offsets,
        // and they point outside the list, so only the two real ones can be read.
        cases.push_back({"count too big", v, 2 + static_cast<int>((v.size() - 24 - 8) / 4), 2});
    }
    {
        auto v = good;
        put(v, 24, static_cast<uint32_t>(v.size()));  // offset at the end
        put(v, 28, 0xFFFFFFF0u);                        // offset far outside
        cases.push_back({"offsets outside", v, 2, 0});
    }
    {
        auto v = good;
        v.resize(v.size() - 2);  // the last text loses its terminator
        // The stored size is brought into line with the shorter data, so that the case tests the
        // lost terminator and not a wrong size. "ab" stays readable.
        put(v, 0, static_cast<uint32_t>(v.size()));
        cases.push_back({"no terminator", v, 2, 1});
    }
    {
        auto v = good;
        // A stored size that cannot hold the header rejects the whole list, although enough bytes
        // are there.
        put(v, 0, 10);  // the list's own size below its header
        cases.push_back({"size below header", v, 0, 0});
    }
    {
        auto v = good;
        // Only the first candidate is lost; a bad offset does not spoil its neighbours.
        put(v, 24, 3);  // an offset into the header
        cases.push_back({"offset into header", v, 2, 1});
    }
    for (const Case& c : cases) {
        ime::InjectCandidateBytes(c.bytes);
        Drain();
        EXPECT_EQ(g_IMEInput.GetCandidateCount(), c.count) << c.what;
        int readable = 0;
        char16_t buf[16];
        // GetCandidate returns the number of units copied and 0 for an unreadable entry, so each
        // comparison adds 0 or 1.
        for (int i = 0; i < g_IMEInput.GetCandidateCount(); ++i) readable += g_IMEInput.GetCandidate(i, buf, 16) > 0;
        EXPECT_EQ(readable, c.readable) << c.what;
    }
}

TEST_F(IMEInputTest, CompositionAndReadingCopiesNeedRoomForTheTerminator) {
    g_IMEInput.m_strComposition = u"abc";
    char16_t buf[4] = {u'x', u'x', u'x', u'x'};
    // The size counts the terminator, so three letters need four units. Too small a buffer is left
    // untouched, with nothing cut to fit.
    EXPECT_EQ(g_IMEInput.GetComposition(buf, 3), 0);
    EXPECT_EQ(buf[0], u'x');
    EXPECT_EQ(g_IMEInput.GetComposition(buf, 4), 3);
    EXPECT_EQ(std::u16string(buf), u"abc");
    EXPECT_EQ(g_IMEInput.GetCompositionLength(), 3);
    // The reading is empty here, and the 0 differs from the one above: there is room, so the
    // terminator is written.
    EXPECT_EQ(g_IMEInput.GetReading(buf, 4), 0);
    EXPECT_EQ(buf[0], u'\0');
}

TEST_F(IMEInputTest, EndOfCompositionCancelsUnlessTheInputMethodBeganAnother) {
    ime::InjectComposition(u"\u3131", {0});
    Drain();
    const int before = ime::CancelCount();
    ime::InjectEndComposition();
    Drain();
    EXPECT_EQ(ime::CancelCount(), before + 1);
    EXPECT_TRUE(g_IMEInput.m_strComposition.empty());
    // Typing on: a result, then the next syllable's composition, before anything is dispatched.
    ime::InjectComposition(u"\uAC00", {0});
    ime::InjectResult(u"\uAC00");
    ime::InjectComposition(u"\u3134", {0});
    // All three steps are queued before anything is handled, so the input method already holds the
    // next syllable when the earlier messages arrive. Cancelling at that point would lose it,
    // hence the unchanged cancel count.
    Drain();
    EXPECT_EQ(Text(), u"\uAC00");
    EXPECT_EQ(g_IMEInput.m_strComposition, u"\u3134");
    EXPECT_EQ(ime::Composition(), u"\u3134");
    EXPECT_EQ(ime::CancelCount(), before + 1);
}

TEST_F(IMEInputTest, CancelCompositionNeedsTheWindowsContext) {
    g_IMEInput.m_strComposition = u"x";
    g_IMEInput.m_hWnd = 0;
    // With no window there is no input context to cancel, so the call returns early and keeps the
    // composition. The final count of 1 shows that only the second call reached the input method.
    g_IMEInput.CancelComposition();
    EXPECT_EQ(g_IMEInput.m_strComposition, u"x");
    g_IMEInput.m_hWnd = m_ime;
    g_IMEInput.m_CandidateList = ime::BuildCandidateList({0, 0, 1, {u"a"}});
    g_IMEInput.CancelComposition();
    EXPECT_TRUE(g_IMEInput.m_strComposition.empty());
    EXPECT_EQ(g_IMEInput.GetCandidateCount(), 0);
    EXPECT_EQ(ime::CancelCount(), 1);
}

// Start, end and notify messages are consumed even with no target, while characters, keys and
// composition updates are passed back unhandled.
TEST_F(IMEInputTest, ImeMessagesAreConsumedWithoutATargetOthersAreNot) {
    g_IMEInput.m_pTarget = nullptr;
    EXPECT_TRUE(g_IMEInput.MsgProc(m_ime, plat::WM_IME_STARTCOMPOSITION, 0, 0));
    EXPECT_TRUE(g_IMEInput.MsgProc(m_ime, plat::WM_IME_ENDCOMPOSITION, 0, 0));
    EXPECT_TRUE(g_IMEInput.MsgProc(m_ime, plat::WM_IME_NOTIFY, ime::kImnSetOpenStatus, 0));
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_CHAR, 'a', 1));
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_KEYDOWN, plat::VK_LEFT, 0));
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_IME_COMPOSITION, 'a', ime::kGcsResultStr));
    g_IMEInput.m_pTarget = &m_buf;
    Fill(u"abc");
    m_buf.m_nCaret = 1;
    m_buf.m_nSelStart = 3;
    // Shift moves the anchor from 3 to the caret at 1 but is still reported as unconsumed.
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_KEYDOWN, plat::VK_SHIFT, 0));
    EXPECT_EQ(m_buf.m_nSelStart, 1);  // Shift anchors the selection at the caret
    EXPECT_FALSE(g_IMEInput.MsgProc(m_ime, plat::WM_MOUSEMOVE, 0, 0));
}

TEST_F(IMEInputTest, PrivateNotifyIsUnhandledWithoutARecognisedInputMethod) {
    g_IMEInput.m_strReading = u"r";
    // False does not mean without effect: the reading text is cleared all the same.
    EXPECT_FALSE(g_IMEInput.OnNotify(m_ime, ime::kImnPrivate, 1));
    EXPECT_TRUE(g_IMEInput.m_strReading.empty());
    EXPECT_FALSE(g_IMEInput.OnNotify(m_ime, 99, 0));
    EXPECT_TRUE(g_IMEInput.IsHorizontalReading());
}

TEST_F(IMEInputTest, DoubleQuoteInAnEmptyLineStartsTheWhisperReply) {
    // The name runs up to the first space, so the line becomes the quote, "Bob" and one space; the
    // rest of the message is ignored. A second quote is an ordinary character, because the line is
    // no longer empty.
    g_strWhisperReply = "Bob hi there";
    Char('"');
    EXPECT_EQ(Text(), u"\"Bob ");
    Char('"');  // the line is no longer empty
    EXPECT_EQ(Text(), u"\"Bob \"");
    Fill(u"");
    g_strWhisperReply = "abcdefghijklmnopqrstuvwxyz";  // no space: twenty characters at most
    // Without a space, a to t are taken and no space is added behind them.
    Char('"');
    EXPECT_EQ(Text(), u"\"abcdefghijklmnopqrst");
}

TEST_F(IMEInputTest, ClearTargetEmptiesAndForgets) {
    Fill(u"abc");
    g_IMEInput.ClearTarget();
    EXPECT_TRUE(Text().empty());
    EXPECT_EQ(g_IMEInput.m_pTarget, nullptr);
    g_IMEInput.ClearTarget();  // twice is harmless
}

// The value 1 is a made-up handle that must never be used. With the library absent, locks return
// null and unlocks do nothing, so callers have to check what a lock returns.
TEST(IMMLoader, WithoutTheLibraryEveryLockIsNullAndNoCallFails) {
    CIMM imm;
    imm.Initialize();
    EXPECT_EQ(imm.m_hLibrary, nullptr);
    EXPECT_EQ(imm.LockIMC(1), nullptr);
    EXPECT_EQ(imm.LockIMCC(1), nullptr);
    imm.UnlockIMC(1);
    imm.UnlockIMCC(1);
    EXPECT_EQ(g_IMMLoader.m_pImmLockIMC, nullptr);
}

}  // namespace
