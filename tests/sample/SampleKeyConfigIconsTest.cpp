// The key settings window's action icons must tell a player what each action does: a word or
// two that fit inside the 32-pixel icon, above the key's own label in its lower right corner,
// and no two actions that do different things under the same words.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "support/SampleKeyConfigArt.h"
#include "support/SamplePainter.h"

namespace {

// The window's palettes hold actions 0-66.
constexpr size_t kActionsKeyConfigIcons = 67;
// Actions the stage's key handler gives the same effect (both click the messenger's button).
const std::set<std::pair<int, int>> kSameEffectKeyConfigIcons = {{5, 45}};

TEST(SampleKeyConfigIcons, EveryActionHasWordsThatFitItsIcon) {
    const auto& looks = fixture::SampleActionIconLooks();
    ASSERT_EQ(looks.size(), kActionsKeyConfigIcons);
    const int lineH = fixture::TextHeight() - 2;
    for (size_t a = 0; a < looks.size(); ++a) {
        const auto& l = looks[a];
        bool hasLetter = false;
        for (char c : l.lines[0]) hasLetter |= std::isalpha(static_cast<unsigned char>(c)) != 0;
        EXPECT_TRUE(hasLetter) << "action " << a << " is not named in words";
        for (const std::string& line : l.lines)
            // A text's width counts each glyph's advance, whose last column is spacing: one
            // column may lie on the icon's frame.
            EXPECT_LE(fixture::TextWidth(line), fixture::kSampleActionIconSide - 1)
                << "action " << a << ": \"" << line << "\" runs over the icon's edge";
        const int lines = l.lines[1].empty() ? 1 : 2;
        EXPECT_LE(1 + lines * lineH + 2, fixture::kSampleActionIconSide) << "action " << a;
    }
}

TEST(SampleKeyConfigIcons, ActionsThatDoDifferentThingsLookDifferent) {
    std::map<std::string, int> seen;
    for (size_t a = 0; a < fixture::SampleActionIconLooks().size(); ++a) {
        const auto& l = fixture::SampleActionIconLooks()[a];
        const std::string words = l.lines[0] + "/" + l.lines[1];
        auto [it, fresh] = seen.emplace(words, static_cast<int>(a));
        if (!fresh)
            EXPECT_TRUE(kSameEffectKeyConfigIcons.count({it->second, static_cast<int>(a)}))
                << "actions " << it->second << " and " << a << " both read " << words;
    }
}

}  // namespace
