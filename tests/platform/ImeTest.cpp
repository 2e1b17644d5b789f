// The input-method service: the translator from editing and committed text to the IME window
// messages (the same for SDL's events and for test injection), the composition and attribute
// store, candidate lists, notifications and the edition's keyboard layout.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

namespace {

using namespace plat;
using namespace plat::win;

// Ignores what it is sent, because the tests judge messages by what they take off the queue
// themselves and not by a window's reaction.
intptr_t QuietProc(Wnd, uint32_t, uintptr_t, intptr_t) { return 0; }

struct Seen {
    uint32_t msg;
    uintptr_t wp;
    intptr_t lp;
};

// Gives each test a headless window layer, a fresh input-method service, one window and an empty
// queue. The exact message counts asserted below depend on that start.
class ImeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window layer and the input-method service keep their state outside this object, so
        // both are reset here and again in TearDown.
        ResetForTest();
        UseHeadless();
        ime::ResetForTest();
        // Committed UTF-8 goes through wide text to code page 949, the same page the window below
        // is created with.
        SetInputTextConverter([](std::string_view utf8) {
            return text::ToMbString(949, text::ToWideString(text::kCpUtf8, utf8));
        });
        ASSERT_TRUE(RegisterClass("ImeTest", QuietProc, 0));
        m_wnd = CreateWindow("ImeTest", "ime", WS_VISIBLE, 0, 0, 640, 480, 0, 949);
        ASSERT_NE(m_wnd, 0u);
        // Messages left over from creating the window would otherwise be counted as the test's
        // own.
        Drain();
    }
    void TearDown() override {
        // The converter is set globally, so it must be removed or it would stay in force for tests
        // outside this fixture.
        SetInputTextConverter(nullptr);
        ime::ResetForTest();
        ResetForTest();
    }
    // Empties the queue and returns the messages in the order they came. Timer messages are
    // removed but not reported, since their arrival depends on the clock and would upset the
    // counts.
    std::vector<Seen> Drain() {
        std::vector<Seen> out;
        Msg m;
        while (PeekMessage(m, true))
            if (m.msg != WM_TIMER) out.push_back({m.msg, m.wp, m.lp});
        return out;
    }
    Wnd m_wnd = 0;
};

// The lParam expected of a composition message: text and attributes are announced together.
constexpr intptr_t kComp = ime::kGcsCompStr | ime::kGcsCompAttr;

// The first editing event posts a start and a composition message, later ones just the
// composition. The wParam carries the last UTF-16 unit of the text, here 0x3131 and then 0xAC00.
TEST_F(ImeTest, EditingStartsTheCompositionOnceAndCarriesTheLastUnit) {
    ime::OnTextEditing("\xE3\x84\xB1", 0, 0);  // ㄱ
    auto a = Drain();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].msg, WM_IME_STARTCOMPOSITION);
    EXPECT_EQ(a[1].msg, WM_IME_COMPOSITION);
    EXPECT_EQ(a[1].lp, kComp);
    EXPECT_EQ(a[1].wp, uintptr_t{0x3131});
    EXPECT_EQ(ime::Composition(), u"\u3131");

    ime::OnTextEditing("\xEA\xB0\x80", 0, 0);  // 가
    auto b = Drain();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].msg, WM_IME_COMPOSITION);
    EXPECT_EQ(b[0].wp, uintptr_t{0xAC00});
}

// Start and length count characters, while the attributes count UTF-16 units. In the last case
// character 2 is "b", which sits at unit 3 because the character before it fills units 1 and 2. A
// range running past the end is cut: start 1, length 5 on "abc" marks units 1 and 2.
TEST_F(ImeTest, SelectedRangeBecomesAttributeOnePerUtf16Unit) {
    struct Case {
        const char* utf8;
        int start, length;
        std::vector<uint8_t> attrs;
    };
    const Case cases[] = {
        {"abc", 1, 1, {0, 1, 0}},
        {"abc", 0, 0, {0, 0, 0}},
        {"abc", 1, 5, {0, 1, 1}},
        // A character outside the basic plane is two units, both in the range.
        {"a\xF0\x9F\x98\x80" "b", 1, 1, {0, 1, 1, 0}},
        {"a\xF0\x9F\x98\x80" "b", 2, 1, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        ime::ResetForTest();
        ime::OnTextEditing(c.utf8, c.start, c.length);
        EXPECT_EQ(ime::CompositionAttr(), c.attrs) << c.utf8 << " " << c.start;
        Drain();
    }
}

// With no composition open, "ab" becomes one WM_CHAR per letter. Text that 949 cannot hold in
// single bytes, or that ends a composition, becomes a result message followed by an end. The Thai
// letter must come back as its own Unicode text, while a typed "?" stays a plain character.
TEST_F(ImeTest, CommittedTextIsACharacterOrAResult) {
    struct Case {
        bool composing;
        const char* utf8;
        std::vector<uint32_t> msgs;
    };
    const Case cases[] = {
        {false, "a", {WM_CHAR}},
        {false, "ab", {WM_CHAR, WM_CHAR}},
        {false, "\xEA\xB0\x80", {WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}},          // 가: two bytes in 949
        {false, "\xE0\xB8\x81", {WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}},          // Thai: not in 949
        {true, "a", {WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}},                      // ends a composition
        {false, "?", {WM_CHAR}},
    };
    for (const Case& c : cases) {
        ime::ResetForTest();
        if (c.composing) ime::OnTextEditing("x", 0, 0);
        // Removes the messages of the opening edit, so that what follows holds just what the
        // committed text posted.
        Drain();
        ime::OnTextInput(c.utf8);
        auto got = Drain();
        ASSERT_EQ(got.size(), c.msgs.size()) << c.utf8;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].msg, c.msgs[i]) << c.utf8 << " " << i;
        if (got[0].msg == WM_IME_COMPOSITION) {
            // The flag sits in the low 16 bits. The bits above tell one result from another, so
            // TakeResult is given the whole lParam.
            EXPECT_EQ(got[0].lp & 0xFFFF, static_cast<intptr_t>(ime::kGcsResultStr));
            EXPECT_EQ(ime::TakeResult(got[0].lp), text::ToWideString(text::kCpUtf8, c.utf8));
            EXPECT_TRUE(ime::Composition().empty());
        } else {
            EXPECT_EQ(got[0].wp, static_cast<uintptr_t>(static_cast<unsigned char>(c.utf8[0])));
        }
    }
}

// Several results can wait at once, and the lParam of each message picks out its text. Taking the
// second discards the first, which is older, but leaves the third.
TEST_F(ImeTest, EachResultMessageTakesItsOwnResult) {
    ime::OnTextInput("\xEA\xB0\x80");  // 가
    ime::OnTextInput("\xEB\x82\x98");  // 나
    ime::OnTextInput("\xEB\x8B\xA4");  // 다
    std::vector<intptr_t> lps;
    for (const Seen& m : Drain())
        if (m.msg == WM_IME_COMPOSITION) lps.push_back(m.lp);
    ASSERT_EQ(lps.size(), 3u);
    EXPECT_NE(lps[0], lps[1]);
    EXPECT_EQ(ime::Result(), u"\uB2E4");
    EXPECT_EQ(ime::TakeResult(lps[1]), u"\uB098");
    // The one before was passed over: it is gone, and nothing is taken twice.
    EXPECT_EQ(ime::TakeResult(lps[0]), u"");
    EXPECT_EQ(ime::TakeResult(lps[1]), u"");
    // A message without a number takes the newest.
    EXPECT_EQ(ime::TakeResult(ime::kGcsResultStr), u"\uB2E4");
    // The take without a number did not use the result up, so the message it belongs to still
    // finds it.
    EXPECT_EQ(ime::TakeResult(lps[2]), u"\uB2E4");
}

// The lParam of result 101 must still lead to its own text after 100 results that nobody took.
TEST_F(ImeTest, UnhandledResultsLeaveNothingForLaterMessages) {
    // Typed with no edit box to take them: only the newest few are kept.
    for (int i = 0; i < 100; ++i) ime::OnTextInput("\xEA\xB0\x80");
    // Drops the messages without calling TakeResult, which is what leaves the results untaken.
    Drain();
    ime::OnTextInput("\xEB\x82\x98");
    auto got = Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(ime::TakeResult(got[0].lp), u"\uB098");
}

// Empty editing text closes an open composition with a single end message. With none open it posts
// nothing, so a window never gets an end without a start.
TEST_F(ImeTest, EmptyEditingEndsOnlyAnOpenComposition) {
    ime::OnTextEditing("", 0, 0);
    EXPECT_TRUE(Drain().empty());
    ime::OnTextEditing("x", 0, 0);
    Drain();
    ime::OnTextEditing("", 0, 0);
    auto got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].msg, WM_IME_ENDCOMPOSITION);
    EXPECT_TRUE(ime::Composition().empty());
    // The next editing starts a new composition.
    ime::OnTextEditing("y", 0, 0);
    EXPECT_EQ(Drain()[0].msg, WM_IME_STARTCOMPOSITION);
}

TEST_F(ImeTest, EndReceivedKeepsACompositionBegunAfterItWasPosted) {
    ime::OnTextInput("\xEA\xB0\x80");          // result, end posted
    ime::OnTextEditing("\xE3\x84\xB4", 0, 0);  // ㄴ begins before the end is received
    // True tells the caller that a newer composition is open and must not be cancelled on account
    // of the older end.
    EXPECT_TRUE(ime::EndCompositionReceived());
    EXPECT_EQ(ime::Composition(), u"\u3134");
    // With nothing begun since, the end's cancel goes ahead.
    ime::OnTextInput("a");  // during the composition: a result and an end
    // False covers two cases: an end with nothing begun after it, and no end waiting at all.
    EXPECT_FALSE(ime::EndCompositionReceived());
    EXPECT_FALSE(ime::EndCompositionReceived());  // no end waits
}

// Each injection arrives as one WM_IME_NOTIFY, in call order, with its kind in wParam. Closing
// also empties the stored list, so the second half has to supply the list again as bytes.
TEST_F(ImeTest, InjectedCandidatesAndNotificationsArriveAsImeNotify) {
    ime::Candidates list;
    list.selection = 1;
    list.pageStart = 0;
    list.pageSize = 9;
    list.items = {u"\u4E00", u"\u4E8C\u4E09", u""};
    ime::InjectCandidates(list);
    ime::InjectNotify(ime::kImnPrivate, 16);
    ime::InjectCloseCandidates();
    auto got = Drain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msg, WM_IME_NOTIFY);
    EXPECT_EQ(got[0].wp, uintptr_t{ime::kImnOpenCandidate});
    EXPECT_EQ(got[1].wp, uintptr_t{ime::kImnPrivate});
    EXPECT_EQ(got[1].lp, 16);
    EXPECT_EQ(got[2].wp, uintptr_t{ime::kImnCloseCandidate});
    EXPECT_TRUE(ime::CandidateList().empty());

    const std::vector<uint8_t> bytes = ime::BuildCandidateList(list);
    // 24 bytes of header, a 4-byte offset for each of 3 items, then 2 bytes per unit with a
    // terminator after each text: 2 + 3 + 1 units, 48 bytes in all. The empty item still needs its
    // terminator.
    ASSERT_EQ(bytes.size(), 24u + 3 * 4 + 2 * (2 + 3 + 1));
    ime::InjectCandidateBytes(bytes);
    ime::Candidates back;
    ASSERT_TRUE(ime::GetCandidates(back));
    EXPECT_EQ(back.items, list.items);
    EXPECT_EQ(back.selection, 1u);
    EXPECT_EQ(back.pageSize, 9u);
    Drain();
}

TEST_F(ImeTest, CancelDropsCompositionAndList) {
    ime::OnTextEditing("x", 0, 0);
    ime::InjectCandidates({0, 0, 1, {u"a"}});
    ime::Cancel();
    EXPECT_TRUE(ime::Composition().empty());
    EXPECT_TRUE(ime::CandidateList().empty());
    EXPECT_EQ(ime::CancelCount(), 1);
    // Clears earlier messages so that index 0 below belongs to the new editing.
    Drain();
    // A cancelled composition is closed: new editing starts again.
    ime::OnTextEditing("y", 0, 0);
    EXPECT_EQ(Drain()[0].msg, WM_IME_STARTCOMPOSITION);
}

// The layout set for the edition is what KeyboardLayout then reports. Charset 0 gets the same
// layout as 129, and the layouts of 222 and 163 do not count as input-method layouts.
TEST_F(ImeTest, KeyboardLayoutFollowsTheEdition) {
    struct Case {
        int charset;
        uint32_t hkl;
        bool ime;
    };
    const Case cases[] = {{129, 0x04120412u, true},  {134, 0x08040804u, true},  {136, 0x04040404u, true},
                          {222, 0x041E041Eu, false}, {163, 0x042A042Au, false}, {0, 0x04120412u, true}};
    for (const Case& c : cases) {
        ime::SetEditionLayout(ime::LayoutOfCharset(c.charset));
        EXPECT_EQ(KeyboardLayout(), c.hkl) << c.charset;
        EXPECT_EQ(ime::IsImeLayout(c.hkl), c.ime) << c.charset;
    }
}

// A context lasts as long as its window, and handle 0 has none. TearDown does not use m_wnd, so
// the test may destroy it.
TEST_F(ImeTest, ContextExistsWhileTheWindowDoes) {
    EXPECT_TRUE(ime::HasContext(m_wnd));
    EXPECT_FALSE(ime::HasContext(0));
    DestroyWindow(m_wnd);
    EXPECT_FALSE(ime::HasContext(m_wnd));
}

// Stands outside the fixture because that one selects the headless layer, so it does its own reset
// and cleanup.
TEST(ImeSdl, SdlEditingAndTextEventsGoThroughTheTranslator) {
    // Must come before UseSdl, since SDL reads the driver name when its video starts. The dummy
    // driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ResetForTest();
    ime::ResetForTest();
    if (!UseSdl()) GTEST_SKIP() << "no SDL video driver";
    SetInputTextConverter([](std::string_view utf8) {
        return text::ToMbString(949, text::ToWideString(text::kCpUtf8, utf8));
    });
    ASSERT_TRUE(RegisterClass("ImeSdl", QuietProc, 0));
    Wnd w = CreateWindow("ImeSdl", "ime", WS_VISIBLE | WS_CAPTION, 0, 0, 320, 240, 0, 949);
    ASSERT_NE(w, 0u);
    Msg m;
    while (PeekMessage(m, true)) {
    }
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "\xEA\xB0\x80");
    e.edit.start = 0;
    e.edit.length = 1;
    SDL_PushEvent(&e);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "\xEA\xB0\x80");
    SDL_PushEvent(&t);
    SDL_Event c{};
    c.type = SDL_TEXTINPUT;
    std::snprintf(c.text.text, sizeof c.text.text, "%s", "z");
    SDL_PushEvent(&c);
    std::vector<uint32_t> msgs;
    // The four expected codes lie between these two bounds, so other window messages fall out of
    // the comparison.
    while (PeekMessage(m, true))
        if (m.msg >= WM_CHAR && m.msg <= WM_IME_COMPOSITION) msgs.push_back(m.msg);
    // The edit gives the first two, the commit gives a result and an end, and "z", with nothing
    // open any more, is a plain character.
    const std::vector<uint32_t> want = {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION,
                                        WM_IME_ENDCOMPOSITION, WM_CHAR};
    EXPECT_EQ(msgs, want);
    // Nobody took the result, and "z" did not replace it because it never became one.
    EXPECT_EQ(ime::Result(), u"\uAC00");
    ime::SetCandidateAnchor({10, 20, 12, 36});
    EXPECT_EQ(ime::CandidateAnchor().top, 20);
    ime::Cancel();  // reaches SDL's input method without harm
    SetInputTextConverter(nullptr);
    ime::ResetForTest();
    ResetForTest();
}

}  // namespace
