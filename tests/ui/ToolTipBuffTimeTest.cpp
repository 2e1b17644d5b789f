// Which countdown of the local player each buff item reads: the edges of the shared ranges, the
// five cells of the one-cell-per-id group, ids between groups, the plain counter and the
// property inventory's timers.
#include <gtest/gtest.h>

#include <memory>

#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "support/MyInfoStateReset.h"
#include "ui/CToolTip.h"

namespace {

// GetBuffTime reads the global player state and, for a few ids, the property inventory. Both are
// put back around each test.
class BuffTime : public ::testing::Test {
protected:
    void SetUp() override { fixture::ResetMyInfoState(); }
    void TearDown() override {
        // The fixture owns the inventory and the global merely points to it. The pointer is
        // dropped here, before m_property is destroyed, and left alone if it refers to another
        // object.
        if (g_pItemProperty == m_property.get()) g_pItemProperty = nullptr;
        fixture::ResetMyInfoState();
    }
    std::unique_ptr<CItemProperty> m_property;
};

TEST_F(BuffTime, EachIdReadsItsGroupsCountdown) {
    MyInfoState& s = g_MyInfoState;
    // Every countdown gets its own number, so an id that reads the wrong one is caught by its
    // value.
    s.m_nTimer620Time = 101;
    s.m_nTimer619Time = 102;
    s.m_nTimer83Time = 103;
    s.m_nTimer82Time = 104;
    s.m_nTimer87Time = 105;
    s.m_nTimer88Time = 106;
    s.m_nTimer89Time = 107;
    s.m_nTimer507Time = 108;
    s.m_nTimer508Time = 109;
    s.m_nTimer750Time = 110;
    s.m_nField99 = 111;
    s.m_nTimer843Time = 112;
    s.m_nTimer1828Time = 113;
    s.m_nTimer1841Time = 114;
    // This group has one cell per id, counted from 8871725: 8871727 is two further on, reads cell
    // 2 and returns 152.
    for (int k = 0; k < 5; ++k) s.m_anTimer1842Time[k] = 150 + k;
    s.m_nField103 = 116;
    s.m_nTimer711Time = 117;
    s.m_nTimer712Time = 118;
    s.m_nTimer713Time = 119;
    s.m_nTimer711Time2 = 120;
    s.m_nTimer712Time2 = 121;
    s.m_nTorchTime = 122;
    s.m_nSpotTime1 = 123;
    s.m_nSpotTime2 = 124;
    s.m_nSpotTime3 = 125;
    s.m_nSpotTime5 = 126;
    s.m_nSpotTime4 = 127;
    s.m_nTimer777Time = 128;
    s.m_nTimer645Time = 129;
    s.m_nTimer647Time = 130;
    s.m_nSideSpotTime100 = 131;
    s.m_nSideSpotTime101 = 132;
    s.m_nSideSpotTime110 = 133;
    s.m_nSideSpotTime111 = 134;
    s.m_nTimer920Time = 135;
    // 8871471 returns this counter as it stands, with no conversion to minutes or other units.
    s.m_nLongBuffTime = 24000;
    struct Case {
        int32_t id, steps;
    };
    // The pairs probe the ends of each range and the ids beside them. 7810511 and 7810525 share a
    // timer while 7810510 and 7810526 return 0, and 8843254 is a gap between two ids that share
    // theirs. Ids without a countdown, including 0, -1 and the largest int32_t, give 0. 8872011
    // gives 0 here because this test sets up no property inventory.
    const Case cases[] = {
        {8843251, 101}, {8843253, 101}, {8843254, 0},   {8843255, 101}, {8890545, 101}, {8843241, 102},
        {8843244, 102}, {8890594, 102}, {8871522, 103}, {8871524, 103}, {8871523, 104}, {8890264, 104},
        {8843211, 105}, {8891006, 105}, {8855005, 106}, {8855006, 0},   {8890596, 106}, {8890323, 107},
        {8890319, 0},   {8871513, 108}, {8871514, 109}, {8871709, 110}, {8849032, 111}, {8890438, 111},
        {8871401, 112}, {8890636, 112}, {8890267, 112}, {8890275, 112}, {8991016, 113}, {8871742, 113},
        {8871730, 114}, {8871733, 114}, {8871725, 150}, {8871727, 152}, {8871729, 154}, {8871741, 116},
        {8890568, 117}, {8871716, 118}, {8871703, 119}, {8890641, 120}, {8871739, 121}, {8890021, 122},
        {8840112, 122}, {8871413, 123}, {8871421, 124}, {8871431, 125}, {8871451, 126}, {8871441, 127},
        {8871502, 128}, {7810510, 0},   {7810511, 129}, {7810525, 129}, {7810526, 0},   {8871671, 130},
        {8871465, 131}, {8871466, 132}, {8871467, 133}, {8871468, 134}, {8899134, 135}, {8899164, 135},
        {8899165, 0},   {8871471, 24000}, {8872041, 0}, {8872011, 0},   {0, 0},         {-1, 0},
        {2147483647, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(g_ToolTip.GetBuffTime(c.id), c.steps) << c.id;
}

TEST_F(BuffTime, ThePropertyInventorysFourTimersServeTheirItems) {
    m_property = std::make_unique<CItemProperty>();
    // The global gets a plain pointer, and ownership stays with m_property.
    g_pItemProperty = m_property.get();
    for (int k = 0; k < CItemProperty::kBuffTimers; ++k) m_property->m_anBuffTimer[k] = 900 + k;
    EXPECT_EQ(g_ToolTip.GetBuffTime(8872011), 900);
    EXPECT_EQ(g_ToolTip.GetBuffTime(8872021), 901);
    EXPECT_EQ(g_ToolTip.GetBuffTime(8872031), 902);
    // The ids go up by ten, but 8872041 has no timer, and 8872051 takes the fourth cell. The cell
    // therefore cannot be worked out as (id - 8872011) / 10, which would give 4 for the last id,
    // past the end.
    EXPECT_EQ(g_ToolTip.GetBuffTime(8872041), 0) << "no timer of its own";
    EXPECT_EQ(g_ToolTip.GetBuffTime(8872051), 903);
}

}  // namespace
