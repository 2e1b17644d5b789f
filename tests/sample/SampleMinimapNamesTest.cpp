// The minimap's top line holds the map's name with its region word, centred left of x 89 of
// the panel, and from x 150 the server's name with the channel in a place 47 pixels wide. The
// name and word stand centred around x 89 and, for a name of 110 pixels or less, end at
// 91 + (name + word) / 2; so the sample's names must be short enough that the word ends before
// the server's place, and the server's name with any of the eight channels fits its place.
// Measured in the sample font of the panel's slot (the first), as the panel draws them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "support/FixtureDir.h"
#include "support/SampleAreaLinks.h"
#include "support/SampleFonts.h"
#include "support/SampleTables.h"
#include "support/ScopedCodePage.h"
#include "support/TestDisplay.h"

namespace {

// The panel's places: the name's centre, the server's place and its width.
constexpr int kNameCentreMinimapNames = 89, kServerXMinimapNames = 150, kServerWMinimapNames = 47;
// Each text has a one-pixel outline; the word's and the server's outlines keep a pixel between them.
constexpr int kOutlinesMinimapNames = 3;
// The sample writes no theme table, so every theme's region is the first kind, whose word is
// this text.
constexpr int kFieldWordMinimapNames = 1015147;

class SampleMinimapNames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fixture::WriteSampleFonts(m_dir.Path()));
        ASSERT_TRUE(m_display.Ready());
        for (const auto& [id, text] : fixture::SampleTexts()) m_texts[id] = text;
        ASSERT_TRUE(m_fonts.SelectFont((m_dir.Path() / "Image" / "Font" / "vlfont1.fnt").string().c_str()));
    }
    int Width(const std::string& text) {
        const std::string mb = plat::text::ToMbString(949, plat::text::ToWideString(plat::text::kCpUtf8, text));
        return m_fonts.GetTextWidthA(mb.c_str());
    }

    fixture::ScopedCodePage m_codePage{949};
    fixture::FixtureDir m_dir{"sampleminimapnames"};
    fixture::TestDisplay m_display{64, 64};
    jFontManager m_fonts{&m_display.Device()};
    std::map<int32_t, std::string> m_texts;
};

TEST_F(SampleMinimapNames, EachMapsNameAndWordEndBeforeTheServersPlace) {
    ASSERT_TRUE(m_texts.count(kFieldWordMinimapNames));
    const int r = Width(m_texts[kFieldWordMinimapNames]);
    for (const fixture::MapNameRow& m : fixture::SampleMapNames()) {
        const int n = Width(m.name);
        const int shift = n > 110 ? 110 - n : 0;
        const int nameLeft = kNameCentreMinimapNames - (r / 2 + 2) + shift - n / 2;
        const int wordRight = kNameCentreMinimapNames + n / 2 + 2 + shift + r - r / 2;
        EXPECT_GE(nameLeft, 0) << m.name << " starts left of the panel";
        EXPECT_LE(wordRight + kOutlinesMinimapNames, kServerXMinimapNames)
            << m.name << " (" << n << " pixels) with its word (" << r << ") ends at " << wordRight
            << ", in the server's place from " << kServerXMinimapNames;
    }
}

TEST_F(SampleMinimapNames, EachServersNameWithItsChannelFitsItsPlace) {
    for (int id = 101201; id <= 101204; ++id) {
        ASSERT_TRUE(m_texts.count(id)) << id;
        for (int channel = 1; channel <= 8; ++channel) {
            const std::string text = m_texts[id] + " " + std::to_string(channel);
            EXPECT_LE(Width(text), kServerWMinimapNames) << "\"" << text << "\"";
        }
    }
}

}  // namespace
