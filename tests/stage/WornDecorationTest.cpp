// The worn decoration kind the skill upkeep reads: the first unexpired decoration item of page 4.
#include <gtest/gtest.h>

#include "game/MyInfoState.h"
#include "support/MyInfoStateReset.h"

namespace {

TEST(WornDecoration, TheFirstUnexpiredDecorationOfPageFourGivesTheKind) {
    struct Case {
        int32_t first, second;
        uint8_t firstExpired;
        int32_t kind;
    };
    const Case cases[] = {
        {0, 0, 0, 0},                // none carried
        {8950103, 0, 0, 3},          // 8950101-8950115 give 1-15
        {8950117, 0, 0, 5},          // 8950117 gives 5
        {9411001, 8950101, 0, 16},   // the first one counts
        {8950103, 8950110, 1, 10},   // an expired one is passed by
        {8950116, 8950101, 0, 1},    // 8950116 is no decoration
        {8950503, 0, 0, 0},          // a name plate is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        fixture::ResetMyInfoState();
        g_MyInfoState.m_aInven[3][2].nItemID = c.first;
        g_MyInfoState.m_aInven[3][2].byFlag = c.firstExpired;
        g_MyInfoState.m_aInven[3][5].nItemID = c.second;
        EXPECT_EQ(g_MyInfoState.GetWornDecorationKind(), c.kind);
    }
    fixture::ResetMyInfoState();
}

}  // namespace
