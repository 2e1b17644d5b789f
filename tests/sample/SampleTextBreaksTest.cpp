// The client breaks a long text into lines character by character: the first character that
// no longer fits the width starts the next line, word or not. So the sample's texts and the
// widths they are drawn at must be such that every break falls between words, and a text with
// room for one line only (the revival menu's rows, 14 pixels apart) must fit on one. Each row is
// a text of the sample world as the road draws it, at the width, font and scale of its place,
// broken by the client's own line breaking in the sample font.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "support/FixtureDir.h"
#include "support/SampleEventNpc.h"
#include "support/SampleFonts.h"
#include "support/SampleLocalRun.h"
#include "support/SampleSecondPlayer.h"
#include "support/SampleTables.h"
#include "support/SampleWorld.h"
#include "support/ScopedCodePage.h"
#include "support/TestDisplay.h"

namespace {

// The sample character's name, which the NPC scripts' PLAYERNAME and the second player's trade
// question are filled with.
constexpr char kMeSampleTextBreaks[] = "Alder";
constexpr char kOtherSampleTextBreaks[] = "Brisk";

struct TextBreakCase {
    const char* place;
    int textId;           // a text of the sample string table, or 0 for `text`
    std::string text;     // a text the sample's writers send (balloons, NPC speech)
    const char* font;     // the font file of the place's slot
    float width;          // the wrap width the place hands the line breaking
    int lines;            // the most lines the place has room for (0: as many as needed)
};

void PrintTo(const TextBreakCase& c, std::ostream* os) { *os << c.place; }

std::string FilledSampleTextBreaks(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"PLAYERNAME", kMeSampleTextBreaks}, {"%s", kOtherSampleTextBreaks}})
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

const std::vector<TextBreakCase>& TextBreakCases() {
    static const std::vector<TextBreakCase> cases = {
        // The revival menu: three columns 116 pixels wide, a row every 14 pixels (font slot 0).
        {"revival town, first row", 1015129, "", "vlfont1.fnt", 116, 1},
        {"revival town, loss with the first-line flag", 1015130, "", "vlfont1.fnt", 116, 1},
        {"revival town, loss", 1015131, "", "vlfont1.fnt", 116, 1},
        {"revival town, price", 1015132, "", "vlfont1.fnt", 116, 1},
        {"revival item and cash, first row", 1015133, "", "vlfont1.fnt", 116, 1},
        {"revival item and cash, loss", 1015134, "", "vlfont1.fnt", 116, 1},
        {"revival cash, price", 1015135, "", "vlfont1.fnt", 116, 1},
        {"revival cash, warning", 1015136, "", "vlfont1.fnt", 116, 1},
        {"revival companion, second row", 1015149, "", "vlfont1.fnt", 116, 1},
        // The message box's text, 140 pixels wide (font slot 0): the boxes of the road.
        {"box of a service not there", 1010002, "", "vlfont1.fnt", 140, 0},
        {"box of the own shop's refusal", 1040036, "", "vlfont1.fnt", 140, 0},
        {"box of the trade question", 1042001, "", "vlfont1.fnt", 140, 0},
        {"box of the key settings' question", 160400, "", "vlfont1.fnt", 140, 0},
        {"box of the quit question", 100031, "", "vlfont1.fnt", 140, 0},
        {"box of the town's revival question", 1062002, "", "vlfont1.fnt", 140, 0},
        {"box of the elder's paid trip", 1100119, "", "vlfont1.fnt", 140, 0},
        {"box of the practice table's question", 810002, "", "vlfont1.fnt", 140, 0},
        // The second player's balloons: its chat line in the speech balloon (the text's width,
        // at most 92 pixels) and its balloon item's caption (a box 100 pixels wide).
        {"second player's chat balloon", 0, fixture::kSampleSecondPlayerChat, "vlfont2.fnt", 92, 0},
        {"second player's balloon item", 0, fixture::kSampleSecondPlayerBalloon, "vlfont2.fnt", 100, 0},
        // The elder's speech in the NPC dialog's text static, the dialog's width less 170.
        {"elder's speech", 0, fixture::kSampleNpcLine, "vlfont1.fnt", 480 - 170, 0},
        {"festival host's speech", 0, fixture::kSampleEventNpcLine, "vlfont1.fnt", 480 - 170, 0},
    };
    return cases;
}

class SampleTextBreaks : public ::testing::TestWithParam<TextBreakCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteSampleFonts(m_dir.Path()));
        ASSERT_TRUE(m_display.Ready());
        for (const auto& [id, text] : fixture::SampleTexts()) m_texts[id] = text;
    }

    // The text of the case, in the client code page, as the place is handed it.
    std::string Text(const TextBreakCase& c) {
        std::string text = c.text;
        if (c.textId) {
            auto it = m_texts.find(c.textId);
            if (it == m_texts.end()) {
                ADD_FAILURE() << "the sample string table lacks " << c.textId;
                return {};
            }
            text = it->second;
        }
        return plat::text::ToMbString(949, plat::text::ToWideString(plat::text::kCpUtf8, FilledSampleTextBreaks(text)));
    }

    fixture::ScopedCodePage m_codePage{949};
    fixture::FixtureDir m_dir{"sampletextbreaks"};
    fixture::TestDisplay m_display{64, 64};
    std::map<int32_t, std::string> m_texts;
};

TEST_P(SampleTextBreaks, BreakOnlyBetweenWords) {
    const TextBreakCase& c = GetParam();
    jFontManager fonts(&m_display.Device());
    ASSERT_TRUE(fonts.SelectFont((m_dir.Path() / "Image" / "Font" / c.font).string().c_str()));
    const std::string text = Text(c);
    ASSERT_FALSE(text.empty());
    // The lines as the multi-line drawing takes them: each line's length until the last.
    std::vector<std::string> lines;
    size_t s = 0;
    for (;;) {
        const int r = fonts.GetLineEndA(text.c_str() + s, static_cast<int>(c.width), 1.0f, false);
        if (r <= 0) {
            lines.push_back(text.substr(s));
            break;
        }
        lines.push_back(text.substr(s, static_cast<size_t>(r)));
        const size_t at = s + static_cast<size_t>(r);
        const char before = text[at - 1], after = at < text.size() ? text[at] : ' ';
        EXPECT_TRUE(before == ' ' || before == '\n' || after == ' ')
            << "\"" << text << "\" breaks inside a word: \"" << lines.back() << "\" / \"" << text.substr(at) << "\" at "
            << c.width << " pixels (the first line measures " << fonts.GetTextWidthA(lines.front().c_str()) << ")";
        s = at;
    }
    if (c.lines > 0)
        EXPECT_LE(static_cast<int>(lines.size()), c.lines)
            << "\"" << text << "\" is " << fonts.GetTextWidthA(text.c_str()) << " pixels wide, more than its " << c.width
            << " pixels hold";
}

INSTANTIATE_TEST_SUITE_P(Places, SampleTextBreaks, ::testing::ValuesIn(TextBreakCases()),
                         [](const ::testing::TestParamInfo<TextBreakCase>& i) {
                             std::string n;
                             for (const char* p = i.param.place; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                             return n;
                         });

}  // namespace

namespace {

// The runs' check of the drawn texts: a sample text counts as broken inside a word when its
// first line and the start of its rest are both drawn and the cut lies between two characters
// of a word; a break at a space, or the text drawn whole, is not.
struct BrokenWordsCase {
    const char* name;
    std::vector<std::string> drawn;
    size_t broken;
};

void PrintTo(const BrokenWordsCase& c, std::ostream* os) { *os << c.name; }

class SampleBrokenWords : public ::testing::TestWithParam<BrokenWordsCase> {};

TEST_P(SampleBrokenWords, AreFoundInTheDrawnTexts) {
    const BrokenWordsCase& c = GetParam();
    const std::vector<std::string> whole = {"Well met, traveller!", "This is not available yet.",
                                            "Travel to the first town for 1,000 gold?", "Quests", "200 cash",
                                            "Revive where you fell, at no cost at all"};
    EXPECT_EQ(fixture::WordsBrokenAcrossLines(c.drawn, whole).size(), c.broken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleBrokenWords,
    ::testing::Values(BrokenWordsCase{"InsideAWord", {"Alder", "Well met, travell", "er!"}, 1},
                      BrokenWordsCase{"BeforeTheFullStop", {"This is not available yet", "."}, 1},
                      BrokenWordsCase{"AtASpace", {"Travel to the first town", " for 1,000 gold?"}, 0},
                      BrokenWordsCase{"Whole", {"Well met, traveller!", "Well met, travell"}, 0},
                      BrokenWordsCase{"APrefixWithoutItsRest", {"Quest", "Go to the helper"}, 0},
                      BrokenWordsCase{"NumbersDrawnElsewhere", {"20", "0", "200 cash and more"}, 0},
                      BrokenWordsCase{"AMiddleLine", {"Revive where you f", "ell, at no", "cost at all"}, 1},
                      BrokenWordsCase{"TwoBrokenTexts", {"Well met, travell", "er!", "This is not available yet", "."}, 2}),
    [](const ::testing::TestParamInfo<BrokenWordsCase>& i) { return std::string(i.param.name); });

}  // namespace
