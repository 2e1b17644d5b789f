// Every button the sample NPCs' talks add carries a caption of the sample string table: the
// script functions their scripts call are read from the scripts themselves, and each one's
// caption id from the client's own button rows (or, for the buttons added on a condition, the
// id those functions show), so a button added to a script cannot come without its words.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "game/NpcDialogButtonRows.h"
#include "support/SampleEventNpc.h"
#include "support/SampleStoreNpc.h"
#include "support/SampleStringTable.h"
#include "support/SampleWorld.h"
#include "tables/StringTbl.h"

namespace {

std::set<std::string> CalledFunctions(const std::string& script) {
    static const std::regex call(R"(\b([A-Z][A-Z0-9_]+[A-Za-z0-9_]*)\s*\()");
    std::set<std::string> out;
    for (std::sregex_iterator it(script.begin(), script.end(), call), end; it != end; ++it) out.insert((*it)[1].str());
    return out;
}

TEST(SampleNpcCaptions, EveryButtonOfTheSampleTalksHasItsCaption) {
    // The buttons that are not rows of the table: the dungeon's, the store's (added while no
    // trade window is open) and the event exchange's.
    const std::map<std::string, int> ownCaptions = {
        {"INFINITY_DUNGEON_1P", 1032264}, {"ADD_NEW_SHOP_BTN", 1012188}, {"ADD_PROTECT_BTN", 1032207}};
    size_t count = 0;
    const NpcButtonRow* rows = NpcButtonRows(&count);
    fixture::SampleStringTable table;
    ASSERT_TRUE(table.Loaded());
    int checked = 0;
    for (const std::string& script :
         {fixture::SampleNpcScript(), fixture::SampleEventNpcScript(), fixture::SampleStoreNpcScript()}) {
        for (const std::string& fn : CalledFunctions(script)) {
            std::vector<int> ids;
            if (auto own = ownCaptions.find(fn); own != ownCaptions.end()) ids.push_back(own->second);
            for (size_t i = 0; i < count; ++i)
                if (fn == rows[i].name) ids.push_back(rows[i].caption);
            for (int id : ids) {
                ++checked;
                const std::u16string text = g_pStringTbl->String(id);
                EXPECT_NE(text, u"NonData") << fn << ": caption " << id;
                EXPECT_NE(text.rfind(u"Text ", 0), 0u) << fn << ": caption " << id << " is a numbered filler";
            }
        }
    }
    EXPECT_GT(checked, 10) << "the buttons of the elder, the pedlar and the event NPC";
}

}  // namespace
