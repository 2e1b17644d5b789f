// The client breaks a long text into lines character by character: the first character that
// no longer fits the width starts the next line, word or not. So the sample's texts and the
// widths they are drawn at must be such that every break falls between words, and a text with
// room for one line only (the revival menu's rows, 14 pixels apart) must fit on one. Each row is
// a text of the sample world as the road draws it, at the width, font and scale of its place,
// broken by the client's own line breaking in the sample font; so is every text of the sample that
// a message box shows, and each other one drawn at a fixed width.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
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
    std::string place;
    int textId;           // a text of the sample string table, or 0 for `text`
    std::string text;     // a text the sample's writers send (balloons, NPC speech)
    const char* font;     // the font file of the place's slot
    float width;          // the wrap width the place hands the line breaking
    int lines;            // the most lines the place has room for (0: as many as needed)
};

void PrintTo(const TextBreakCase& c, std::ostream* os) { *os << c.place; }

// A number field is filled with a one-digit number, as a count or a step shows it.
std::string FilledSampleTextBreaks(std::string text) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"PLAYERNAME", kMeSampleTextBreaks},
                                   {"%s", kOtherSampleTextBreaks}, {"%d", "2"}})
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
        // at most 92 pixels) and its balloon item's caption (a box 100 pixels wide), both in the
        // world's normal font, the first font file.
        {"second player's chat balloon", 0, fixture::kSampleSecondPlayerChat, "vlfont1.fnt", 92, 0},
        {"second player's balloon item", 0, fixture::kSampleSecondPlayerBalloon, "vlfont1.fnt", 100, 0},
        // The elder's speech in the NPC dialog's text static, the dialog's width less 170.
        {"elder's speech", 0, fixture::kSampleNpcLine, "vlfont1.fnt", 480 - 170, 0},
        {"festival host's speech", 0, fixture::kSampleEventNpcLine, "vlfont1.fnt", 480 - 170, 0},
    };
    return cases;
}

// Texts of the sample string table drawn at one fixed width.
struct TextPlace {
    const char* place;
    const char* font;
    float width;
    std::vector<int32_t> textIds;
};

// Every text of the sample that the message box shows, by the callers that show it. Whatever the
// kind, the box's text static is 140 pixels wide in font slot 0 (the kinds with a wider static
// show none of the sample's texts); a tall text makes the box taller, so any number of lines fits.
const std::vector<TextPlace>& MessageBoxPlaces() {
    static const std::vector<TextPlace> places = {
        {"login refusal", "vlfont1.fnt", 140,
         {1150045, 1150118, 1150119, 1150027, 1150008, 1150049, 1043035, 1150057, 1043057, 1150002, 1150117, 1150030,
          1151001, 10000103, 10000104, 10000105, 10000106, 10000107, 1010086}},
        {"second password", "vlfont1.fnt", 140, {100301, 100302, 100303, 100304, 100305}},
        {"connection", "vlfont1.fnt", 140,
         {1150047, 1150052, 100032, 1160133, 1150064, 1150063, 1150066, 1150068, 1150070, 1150010}},
        {"server and channel list", "vlfont1.fnt", 140, {1150114, 1150044, 1150073, 1150113, 1150085, 1150099}},
        {"character list", "vlfont1.fnt", 140,
         {1150075, 1150053, 100211, 1150076, 1150121, 1150122, 109016, 109017, 109018, 1022044, 1022046, 1022068,
          1051053, 1075010}},
        {"character creation", "vlfont1.fnt", 140,
         {1022032, 1022052, 1022042, 1022021, 1022022, 100020, 1022053, 1022043, 1022041, 1150087, 1150100, 100213,
          1022005}},
        {"way into the world", "vlfont1.fnt", 140, {1150014, 1150079, 1150015, 1150029, 1150032}},
        {"cash shop", "vlfont1.fnt", 140,
         {100011, 1016082, 1130018, 1130019, 1130020, 1130078, 1130046, 1010084, 1130069, 1139013, 1130071, 1130075,
          940013, 940015, 940023, 940000, 1074164, 1130106, 1113064, 1074045, 1113048, 1130113, 1130114, 1130010,
          1132012, 1042033, 1042034, 1042035, 1073050, 1074138, 1130059, 1130115, 1130070}},
        {"album", "vlfont1.fnt", 140,
         {1034001, 1034002, 1034013, 1034014, 1034015, 1034016, 1034019, 1034021, 1034023, 1034024, 1034025, 1034028,
          1034029, 1034044}},
        {"store and auction", "vlfont1.fnt", 140,
         {1040036, 1040038, 1046026, 1046027, 1046028, 1046031, 1046035, 1074210, 1074581, 1074585, 1074590, 1130042,
          1074431, 1071016}},
        {"trade", "vlfont1.fnt", 140, {1042001, 1042019, 1042041, 1010179}},
        {"guild, party and chat", "vlfont1.fnt", 140, {1051068, 1051097, 1043020, 1043034, 1043030, 1010085, 1051067, 1051075, 1051154}},
        {"warp and travel", "vlfont1.fnt", 140,
         {1010199, 1010181, 1010144, 1100031, 1100118, 1100119, 1073123, 1100005, 100035, 1064011, 1073114, 1073115,
          1074285, 1065197, 1100156, 1010002}},
        {"war, event and game", "vlfont1.fnt", 140,
         {1065192, 1065193, 1065195, 1065199, 1065207, 810000, 810002, 1010048, 1010049, 1140006, 1140117, 1032253,
          1146307, 1120122, 1120123, 1010141, 1060035}},
        {"item, key and settings", "vlfont1.fnt", 140,
         {1010057, 1010062, 1020007, 1020037, 1020040, 1020054, 1074093, 1074145, 1074412, 1074608, 1074617, 1074618,
          1080110, 1090064, 1090073, 110021, 1120019, 1120052, 160300, 160400, 100031, 1062002, 1060013, 1060055}},
        {"warehouse", "vlfont1.fnt", 140, {1017002, 1017005, 1016034}},
        {"messenger and the second player", "vlfont1.fnt", 140,
         {1050953, 1051087, 1051103, 1044031, 1043009, 1042046, 1065002, 1110003, 1051075}},
        {"answers to the servers' messages", "vlfont1.fnt", 140,
         {1074121, 1113035, 1061045, 1065120, 1065045, 1065131, 1040019, 1071024, 1040021, 1010212, 1016101, 1010213,
          1010204, 1046030, 1041067, 1016085, 1033003, 1065241}},
    };
    return places;
}

// The other sample texts drawn at a fixed width: the exchange windows' notes (their rows' own
// wrap widths, font slot 0), the donation window's two wrapped lines (220 pixels), the soul
// panel's tips (230) and a confused character's balloon (92, in the world's font slot 1, the
// first font file).
const std::vector<TextPlace>& FixedWidthPlaces() {
    static const std::vector<TextPlace> places = {
        {"exchange note", "vlfont1.fnt", 168, {1111026, 1032014, 1140104, 1140069, 1010104}},
        {"exchange shortage", "vlfont1.fnt", 148, {1032019, 1140200, 1074178}},
        {"token shop note", "vlfont1.fnt", 210, {1074180, 1074176, 1074179}},
        {"donation note", "vlfont1.fnt", 220, {1140064, 1140043}},
        {"soul panel tip", "vlfont1.fnt", 230, {1020082, 1020083, 1020084, 1020085, 1020086, 1020087, 160600, 1020089}},
        {"mood balloon", "vlfont1.fnt", 92, {1111041, 1111042}},
    };
    return places;
}

// The road's own rows, then one row for each text of the places above that the road's rows
// do not check already.
std::vector<TextBreakCase> AllTextBreakCases() {
    std::vector<TextBreakCase> all = TextBreakCases();
    std::set<std::pair<int32_t, float>> checked;
    for (const TextBreakCase& c : all)
        if (c.textId) checked.emplace(c.textId, c.width);
    for (const auto* places : {&MessageBoxPlaces(), &FixedWidthPlaces()})
        for (const TextPlace& p : *places)
            for (int32_t id : p.textIds)
                if (checked.emplace(id, p.width).second)
                    all.push_back({std::string(p.place) + " " + std::to_string(id), id, "", p.font, p.width, 0});
    return all;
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

INSTANTIATE_TEST_SUITE_P(Places, SampleTextBreaks, ::testing::ValuesIn(AllTextBreakCases()),
                         [](const ::testing::TestParamInfo<TextBreakCase>& i) {
                             std::string n;
                             for (char p : i.param.place)
                                 if (std::isalnum(static_cast<unsigned char>(p))) n += p;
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
