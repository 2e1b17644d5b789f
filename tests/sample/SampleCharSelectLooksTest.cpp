// The character-select pictures must say what a newcomer needs to read off them: the mark
// over each character names its faction in words (a bare number there reads as the level),
// each job's description says what that job does, and each creation button names the weapon
// it chooses or wears the very colour the figure then gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/FixtureDir.h"
#include "support/SampleFigures.h"
#include "support/SamplePainter.h"
#include "support/SamplePanels.h"
#include "support/SampleSelectLooks.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kLooksW = 240, kLooksH = 160;

// A pixel of a word's stroke: white or nearly (a glyph's edge blends it with what is under it),
// brighter than the pictures' light edges (0xE0E0E0) and any fill.
bool StrokePixel(uint16_t v) { return (v >> 11) >= 29 && ((v >> 5) & 0x3F) >= 58 && (v & 0x1F) >= 29; }

// The sample's select pictures, written once for the whole suite.
class SampleCharSelectLooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = new fixture::FixtureDir("samplecharselectlooks");
        s_written = fixture::WriteSamplePanels(s_dir->Path());
        plat::fs::InvalidateCache();
    }
    static void TearDownTestSuite() {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_written);
        ASSERT_TRUE(m_display.Ready());
    }

    // Frame `frame` of a picture of the select folder drawn from near the top-left corner of a
    // black screen (the largest, 220 x 90, fits whole).
    bool DrawSelectPicture(const std::string& name, int frame) {
        jSprite sprite;
        if (!sprite.Load((s_dir->Path() / "Ui" / "Select" / name).u16string())) return false;
        m_display.Device().Clear(0xFF000000u, 1.0f);
        sprite.Draw(frame, 8, 8);
        return true;
    }
    bool DrawSprite(const std::vector<uint8_t>& bytes) {
        const auto path = s_dir->Path() / "piece.spr";
        fixture::WriteAll(path, bytes);
        plat::fs::InvalidateCache();
        jSprite sprite;
        if (!sprite.Load(path.u16string())) return false;
        m_display.Device().Clear(0xFF000000u, 1.0f);
        sprite.Draw(0, kLooksW / 2, kLooksH / 2);
        return true;
    }
    // Columns from the first to the last stroke pixel of the screen (the pictures' words are
    // written in white): the width the word drawn there takes, 0 for none.
    int WhiteWordWidth() {
        int left = kLooksW, right = -1;
        for (int y = 0; y < kLooksH; ++y)
            for (int x = 0; x < kLooksW; ++x) {
                uint16_t v = 0;
                if (m_display.Pixel(x, y, &v) && StrokePixel(v)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right < left ? 0 : right - left + 1;
    }
    // The colour most pixels of the screen other than black show.
    uint16_t MainColour() {
        std::map<uint16_t, int> seen;
        for (int y = 0; y < kLooksH; ++y)
            for (int x = 0; x < kLooksW; ++x) {
                uint16_t v = 0;
                if (m_display.Pixel(x, y, &v) && v != 0) ++seen[v];
            }
        uint16_t best = 0;
        int most = 0;
        for (const auto& [v, n] : seen)
            if (n > most) best = v, most = n;
        return best;
    }

    static fixture::FixtureDir* s_dir;
    static bool s_written;
    fixture::TestDisplay m_display{kLooksW, kLooksH};
};

fixture::FixtureDir* SampleCharSelectLooks::s_dir = nullptr;
bool SampleCharSelectLooks::s_written = false;

// Two 16-bit colours a channel step or two apart (the pictures are stored in fewer bits).
bool Near565(uint16_t a, uint16_t b) {
    auto close = [](int x, int y, int d) { return x - y <= d && y - x <= d; };
    return close(a >> 11, b >> 11, 2) && close((a >> 5) & 0x3F, (b >> 5) & 0x3F, 4) && close(a & 0x1F, b & 0x1F, 2);
}

bool HasLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}
bool HasDigits(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A word drawn with the painter shows white from its first glyph's first lit column to its last
// glyph's last one; the advances of its first and last glyphs add up to three clear columns on
// each side of that.
void ExpectWordShown(int shown, const std::string& word, const std::string& where) {
    const int width = fixture::TextWidth(word);
    EXPECT_LE(shown, width) << where << " shows a word wider than \"" << word << "\"";
    EXPECT_GE(shown, width - 6) << where << " does not show \"" << word << "\"";
}

TEST_F(SampleCharSelectLooks, TheListsMarkNamesTheCharactersFactionInWords) {
    // Frame 1 stands over the first faction's characters, frame 0 over the second's.
    const struct {
        int frame, faction;
    } cases[] = {{1, 0}, {0, 1}};
    std::set<std::string> names;
    for (const auto& c : cases) {
        const std::string name = fixture::SampleFactionName(c.faction);
        EXPECT_TRUE(HasLetters(name) && !HasDigits(name)) << "faction " << c.faction << ": \"" << name << "\"";
        names.insert(name);
        ASSERT_TRUE(DrawSelectPicture("ImgList_Emblem.spr", c.frame));
        ExpectWordShown(WhiteWordWidth(), name, "emblem frame " + std::to_string(c.frame));
    }
    EXPECT_EQ(names.size(), 2u) << "both factions go by the same name";
}

TEST_F(SampleCharSelectLooks, EachJobIsDescribedByWhatItDoes) {
    std::set<std::string> seen;
    for (int job = 0; job < kJobCount; ++job) {
        const std::string text = fixture::SampleJobDescription(job);
        EXPECT_TRUE(HasLetters(text)) << "job " << job;
        EXPECT_FALSE(HasDigits(text)) << "job " << job << " is described by a number: \"" << text << "\"";
        EXPECT_TRUE(seen.insert(text).second) << "job " << job << " shares its description \"" << text << "\"";
        // Inside the 220-pixel description panel, within its edges.
        EXPECT_LE(fixture::TextWidth(text), 216) << "job " << job << ": \"" << text << "\"";
        // Under the job's name (in its title colour), the description in white.
        ASSERT_TRUE(DrawSelectPicture("ImgList_Job_Descript.spr", job + 1)) << "job " << job;
        ExpectWordShown(WhiteWordWidth(), text, "the description of job " + std::to_string(job));
    }
    for (int faction = 0; faction < 2; ++faction)
        EXPECT_LE(fixture::TextWidth(fixture::SampleFactionMotto(faction)), 156) << "faction " << faction;
}

TEST_F(SampleCharSelectLooks, EachWeaponButtonNamesItsWeapon) {
    for (int job = 0; job < kJobCount; ++job) {
        const WeaponButtons& wb = GetWeaponButtons(job);
        for (int i = 0; i < wb.count; ++i) {
            const std::string name = fixture::SampleWeaponName(job, i);
            const std::string where = std::string(wb.sprite[i]) + " of job " + std::to_string(job);
            EXPECT_TRUE(HasLetters(name) && !HasDigits(name)) << where << ": \"" << name << "\"";
            EXPECT_LE(fixture::TextWidth(name), fixture::kSampleLookButtonW - 4) << where;
            ASSERT_TRUE(DrawSelectPicture(wb.sprite[i], 0)) << where;
            ExpectWordShown(WhiteWordWidth(), name, where);
        }
        if (wb.count == 2)
            EXPECT_NE(fixture::SampleWeaponName(job, 0), fixture::SampleWeaponName(job, 1)) << "job " << job;
    }
}

// The list writes four lines over the selected character's box (drawn centred on (W/2 + 6, 275),
// so its top is at y 200): the name at y 222, the guild at 255, the level at 286 and the job at
// 317. Each has a label beside it at the box's left.
TEST_F(SampleCharSelectLooks, EveryLineOfTheSelectedCharactersBoxIsLabelled) {
    ASSERT_TRUE(DrawSelectPicture("Img_Dlg_ShowCharInfo.spr", 0));
    const uint16_t label = fixture::Rgb565(fixture::kSampleCharInfoLabelRgb);
    for (int lineY : {222, 255, 286, 317}) {
        const int row = 8 + lineY - 200;
        bool labelled = false;
        for (int y = row - 6; y <= row + 6 && !labelled; ++y)
            for (int x = 8 + 4; x < 8 + 80 && !labelled; ++x) {  // inside the box's light edge
                uint16_t v = 0;
                labelled = m_display.Pixel(x, y, &v) && Near565(v, label);
            }
        EXPECT_TRUE(labelled) << "the line at y " << lineY << " has no label";
    }
}

// A hair or eye button shows the colour the figure wears once it is chosen, and names it.
TEST_F(SampleCharSelectLooks, HairAndEyeButtonsWearTheFiguresColours) {
    const auto hairs = fixture::FigureSpriteEntries(55), eyes = fixture::FigureSpriteEntries(59);
    struct Look {
        const char* what;
        int count, firstKind;
        const char* (*sprite)(int kind);
        int (*item)(int body, int index);
        const std::vector<fixture::PackEntryRecord>* pieces;
        fixture::SampleLookColour (*colour)(int index);
    };
    const Look looks[] = {
        {"hair", kHairPerBody, kFirstHairKind, HairButtonSprite, HairItem, &hairs, fixture::SampleHairColour},
        {"eyes", kEyesPerBody, kFirstEyeKind, EyeButtonSprite, EyeItem, &eyes, fixture::SampleEyeColour},
    };
    for (const Look& l : looks)
        for (int body : {1, 2})
            for (int i = 0; i < l.count; ++i) {
                const int kind = l.firstKind + (body == 2 ? l.count : 0) + i;
                const std::string where = std::string(l.what) + " button " + std::to_string(kind);
                const int item = l.item(body, i);
                auto piece = std::find_if(l.pieces->begin(), l.pieces->end(), [item](const fixture::PackEntryRecord& e) {
                    return std::find(e.ids.begin(), e.ids.end(), item) != e.ids.end();
                });
                ASSERT_NE(piece, l.pieces->end()) << where << ": no figure piece for item " << item;
                ASSERT_TRUE(DrawSprite(piece->body)) << where;
                const uint16_t worn = MainColour();
                ASSERT_TRUE(DrawSelectPicture(l.sprite(kind), 0)) << where;
                EXPECT_EQ(MainColour(), worn) << where << " shows another colour than the figure wears";
                ExpectWordShown(WhiteWordWidth(), l.colour(i).name, where);
            }
}

}  // namespace
