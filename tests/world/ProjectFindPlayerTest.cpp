// The map project's finder of the Seance a character owns.
#include <gtest/gtest.h>

#include "core/PlayerIndex.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "world/WorldFixture.h"

namespace {

class ProjectFindPlayer : public ::testing::Test {
protected:
    // The global index decides which id counts as the own one: 77 is the player here and 12
    // somebody else. It is shared by the whole test program, so the old value is kept for TearDown
    // to put back.
    void SetUp() override {
        m_nSavedIndex = g_nMyPlayerIndex;
        g_nMyPlayerIndex = 77;
        m_me.m_nServerId = 77;
        m_other.m_nServerId = 12;
    }
    void TearDown() override { g_nMyPlayerIndex = m_nSavedIndex; }
    jObject_Seance* Summon(int slot, jObject* owner) {
        jObject_Seance* s = m_project->m_Seances.Get(slot);
        s->m_bActive = true;
        s->SetOwner(owner);
        return s;
    }
    // The owners outlive the project whose Seances point at them.
    jObject_Player m_me, m_other;
    // Members are destroyed in reverse order, so the project, which is given a pointer to this
    // grid's map, goes before the grid does.
    worldfix::GridMap m_grid{4, 4, {}};
    worldfix::CurrentProject m_project{&m_grid.map};
    int m_nSavedIndex = 0;
};

TEST_F(ProjectFindPlayer, TheOwnIdAsksOnlyTheFirstSlot) {
    EXPECT_EQ(m_project->FindPlayer(77), nullptr);
    Summon(5, &m_me);
    EXPECT_EQ(m_project->FindPlayer(77), nullptr) << "the own Seance lives in slot 0";
    jObject_Seance* mine = Summon(0, &m_me);
    EXPECT_EQ(m_project->FindPlayer(77), mine);
    // Ownership alone is not enough: the Seance keeps its owner and is still passed over once
    // inactive.
    mine->m_bActive = false;
    EXPECT_EQ(m_project->FindPlayer(77), nullptr);
}

TEST_F(ProjectFindPlayer, AnotherIdAsksSlotsOneOnAndNeedsAMap) {
    Summon(0, &m_other);
    EXPECT_EQ(m_project->FindPlayer(12), nullptr) << "slot 0 is the own one";
    jObject_Seance* theirs = Summon(9, &m_other);
    // Slots 9 and 11 both match id 12, and the lower slot wins.
    Summon(11, &m_other);
    EXPECT_EQ(m_project->FindPlayer(12), theirs);
    EXPECT_EQ(m_project->FindPlayer(13), nullptr);
    // Slot 9 still matches, so the null map alone causes the refusal.
    m_project->m_pMap = nullptr;
    EXPECT_EQ(m_project->FindPlayer(12), nullptr) << "no map loaded";
}

}  // namespace
