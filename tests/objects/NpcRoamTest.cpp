// The roaming movement on a tile map: a placed NPC that walks about its home, gravity and
// landing, the turns at the range, a drop and the map's sides, and the map bounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "objects/NpcFixture.h"
#include "platform/Crt.h"
#include "world/WorldFixture.h"

using fixture::GridCellSpec;

namespace {

constexpr int kFloorRow = 5, kFloorHeight = 16;
constexpr double kStandY = kFloorRow * 32 + kFloorHeight - 1;  // 175: the feet on the surface

// A map of 20 x 10 cells (640 x 320 pixels) with a floor in row 5 of layer 1; `lower` cells
// of that row lie `drop` pixels deeper.
std::vector<GridCellSpec> Floor(const std::vector<int>& lower = {}, int drop = 0) {
    std::vector<GridCellSpec> cells = fixture::FloorRow(20, kFloorRow, kFloorHeight);
    for (int c : lower) cells[c].height += drop;
    return cells;
}

class NpcRoam : public ::testing::Test, public npcfix::NpcWorld {
protected:
    void Show(worldfix::GridMap& m) { project->m_pMap = &m.map; }
    jObject_NPC* Walker(int32_t id, double x, double y, int moveType, int range, float speed = 2.0f) {
        NPCDefinitionRecord def = Npc(id, -1);
        def.byValue = 1;
        def.sValue1 = static_cast<int16_t>(moveType);
        def.sValue2 = static_cast<int16_t>(range);
        def.nValue2 = npcfix::FloatBits(speed);
        PlacementRecord placement = At(&def, int(x), int(y));
        return project->PlaceNPC(&placement, 1);
    }
};

TEST_F(NpcRoam, APlacedNpcWalksToAndFroAboutItsHome) {
    worldfix::GridMap m(20, 10, Floor());
    Show(m);
    plat::Srand(11);
    jObject_NPC* npc = Walker(4000001, 320, kStandY, 2, 60);
    ASSERT_NE(npc, nullptr);
    double lo = 320, hi = 320;
    int walking = 0, turns = 0;
    int8_t dir = npc->m_nDirection;
    for (int i = 0; i < 6000; ++i) {
        ASSERT_TRUE(npc->Update());
        lo = std::min(lo, npc->GetX());
        hi = std::max(hi, npc->GetX());
        if (npc->m_nAction == 2) ++walking;
        if (npc->m_nDirection != dir) ++turns, dir = npc->m_nDirection;
        ASSERT_DOUBLE_EQ(npc->GetY(), kStandY) << i;  // on the flat floor
        ASSERT_FALSE(npc->m_bFlag5) << i;
    }
    EXPECT_GT(walking, 500);
    EXPECT_GT(turns, 2);
    EXPECT_LT(lo, 300);
    EXPECT_GT(hi, 340);
    // It turns once past its range: never more than one step beyond it.
    EXPECT_GE(lo, 320 - 60 - 2.5);
    EXPECT_LE(hi, 320 + 60 + 2.5);
}

TEST_F(NpcRoam, AnNpcInTheAirFallsUnderGravityAndLands) {
    worldfix::GridMap m(20, 10, Floor());
    Show(m);
    jObject_NPC* npc = Walker(4000001, 320, 60, 0, 0);
    ASSERT_NE(npc, nullptr);
    npc->Update();
    EXPECT_TRUE(npc->m_bFlag5);
    EXPECT_EQ(npc->m_fMaxSpeed, 1.4f);
    npc->Update();
    EXPECT_EQ(npc->m_fMaxSpeed, 1.4f + 1.4f);
    for (int i = 0; i < 100 && npc->m_bFlag5; ++i) npc->Update();
    EXPECT_FALSE(npc->m_bFlag5);
    // It rests where the surface line is under its feet, fractions of the fall kept.
    EXPECT_GE(npc->GetY(), kStandY);
    EXPECT_LT(npc->GetY(), kStandY + 1);
    EXPECT_EQ(m.map.IsOnGround(1, npc->GetX(), npc->GetY() + 1), 1);
    EXPECT_EQ(npc->m_fMaxSpeed, 0.0f);
    EXPECT_DOUBLE_EQ(npc->GetX(), 320.0);
}

TEST_F(NpcRoam, WithNoRangeAnNpcAtHomeFacesRight) {
    worldfix::GridMap m(20, 10, Floor());
    Show(m);
    jObject_NPC* npc = Walker(4000001, 320, kStandY, 2, 0);
    ASSERT_NE(npc, nullptr);
    npc->SetDirection(-1);
    npcroam::RoamStep(*npc, npc->m_nExtra, npc->m_bHopping);
    EXPECT_EQ(npc->m_nDirection, 1);
}

TEST_F(NpcRoam, TheMapSidesTurnAndHoldTheNpc) {
    worldfix::GridMap m(20, 10, Floor());
    Show(m);
    const struct {
        double x;
        int8_t from, direction;
        double toX;
    } cases[] = {{5, -1, 1, 15}, {14.9, -1, 1, 15}, {15, -1, -1, 15}, {636, 1, -1, 625}, {625.1, 1, -1, 625}};
    for (const auto& c : cases) {
        jObject_NPC* npc = Walker(4000001, 320, kStandY, 2, 10000);
        ASSERT_NE(npc, nullptr);
        npc->SetPos(c.x, kStandY);
        npc->SetDirection(c.from);
        npcroam::RoamStep(*npc, npc->m_nExtra, npc->m_bHopping);
        EXPECT_EQ(npc->m_nDirection, c.direction) << c.x;
        EXPECT_DOUBLE_EQ(npc->GetX(), c.toX) << c.x;
        npc->Reset();
    }
}

TEST_F(NpcRoam, OutOfTheBottomComesBackAtTheTop) {
    worldfix::GridMap m(20, 10, {});
    Show(m);
    jObject_NPC* npc = Walker(4000001, 320, 311, 0, 0);
    ASSERT_NE(npc, nullptr);
    npcroam::RoamStep(*npc, 0, npc->m_bHopping);
    EXPECT_DOUBLE_EQ(npc->GetY(), 0.0);
    EXPECT_DOUBLE_EQ(npc->GetX(), 320.0);
    // Above the top, the sides keep 31 pixels.
    npc->SetPos(20, -5);
    npcroam::RoamStep(*npc, 0, npc->m_bHopping);
    EXPECT_DOUBLE_EQ(npc->GetX(), 31.0);
}

TEST_F(NpcRoam, ADropAheadTurnsAnNpcUnlessItsKindMayStepDown) {
    // Cell 11 lies 3 pixels deeper than cell 10; the NPC stands near cell 10's right edge.
    worldfix::GridMap m(20, 10, Floor({11}, 3));
    Show(m);
    const struct {
        int32_t kind;
        int drop;
        int8_t after;
    } cases[] = {{4000001, 3, -1}, {4900001, 3, 1}, {4915011, 3, 1}, {4000001, 2, 1}};
    for (const auto& c : cases) {
        worldfix::GridMap map(20, 10, Floor({11}, c.drop));
        Show(map);
        jObject_NPC* npc = Walker(c.kind, 350, kStandY, 2, 10000);
        ASSERT_NE(npc, nullptr);
        npc->SetDirection(1);
        plat::Srand(5);
        npcroam::RoamStep(*npc, npc->m_nExtra, npc->m_bHopping);
        EXPECT_EQ(npc->m_nDirection, c.after) << c.kind << " drop " << c.drop;
        npc->Reset();
    }
}

TEST_F(NpcRoam, AHoppingNpcLeavesTheGroundAtMinusTwo) {
    worldfix::GridMap m(20, 10, Floor());
    Show(m);
    plat::Srand(2);
    jObject_NPC* npc = Walker(4000001, 320, kStandY, 3, 200);
    ASSERT_NE(npc, nullptr);
    int hops = 0, rises = 0;
    for (int i = 0; i < 6000; ++i) {
        npc->Update();
        if (npc->m_fMaxSpeed == -2.0f) ++hops;
        if (npc->m_nAction == 3) ++rises;
    }
    EXPECT_GT(hops, 3);
    EXPECT_GT(rises, 0);
}

TEST_F(NpcRoam, WithoutAMapNothingMoves) {
    jObject_NPC* npc = Walker(4000001, 320, 100, 2, 50);
    ASSERT_NE(npc, nullptr);
    npc->m_fSpeed = 2.0f;
    npc->ChangeAction(2);
    for (int i = 0; i < 100; ++i) npc->Update();
    EXPECT_DOUBLE_EQ(npc->GetX(), 320.0);
    EXPECT_DOUBLE_EQ(npc->GetY(), 100.0);
}

}  // namespace
