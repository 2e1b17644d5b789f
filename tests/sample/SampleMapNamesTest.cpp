// The sample maps' names as the map panel shows them: the name, then the region word of its
// theme. The sample has no theme table, so every theme is of the first region kind, whose word
// (text 1015147) follows each name; no name may end in that word, or the panel says it twice.
#include <gtest/gtest.h>

#include <string>

#include "support/SampleAreaLinks.h"
#include "support/SampleStringTable.h"
#include "tables/StringTbl.h"

namespace {

TEST(SampleMapNames, NoNameEndsInTheRegionWordThePanelPutsAfterIt) {
    fixture::SampleStringTable table;
    ASSERT_TRUE(table.Loaded());
    const std::u16string word16 = g_pStringTbl->String(1015147);
    const std::string word(word16.begin(), word16.end());
    ASSERT_FALSE(word.empty());
    for (const fixture::MapNameRow& m : fixture::SampleMapNames()) {
        const size_t space = m.name.rfind(' ');
        const std::string last = space == std::string::npos ? m.name : m.name.substr(space + 1);
        EXPECT_NE(last, word) << m.theme << "/" << m.stage << " reads \"" << m.name << " " << word << "\"";
    }
}

}  // namespace
