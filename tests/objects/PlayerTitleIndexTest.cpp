// A player's title id becomes the row of that title in the title window's list, read from the
// title table of our writer.
#include <gtest/gtest.h>

#include "objects/jObject_MyPlayer.h"
#include "support/TitleNicknameTable.h"

namespace {

TEST(PlayerTitleIndex, TheIdBecomesItsRowAmongTheListedNamedTitles) {
    fixture::ScopedTitleNicknameTable table({{501, 1, "First"},
                                            {502, 0, "Hidden"},
                                            {503, 1, ""},
                                            {504, 1, "Second"},
                                            {505, 1, "Third"}});
    ASSERT_TRUE(table.Loaded());
    jObject_MyPlayer me;
    struct Case {
        int32_t id, index;
    } const cases[] = {{501, 0}, {504, 1}, {505, 2}, {502, 502}, {503, 503}, {999, 999}, {-1, -1}};
    for (const Case& c : cases) {
        me.SetTitleIndex(c.id);
        EXPECT_EQ(me.m_nTitleIndex, c.index) << c.id;
    }
}

TEST(PlayerTitleIndex, AnEmptyTitleTableKeepsTheId) {
    fixture::ScopedTitleNicknameTable none({});
    jObject_MyPlayer me;
    me.SetTitleIndex(501);
    EXPECT_EQ(me.m_nTitleIndex, 501);
}

}  // namespace
