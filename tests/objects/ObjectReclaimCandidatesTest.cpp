// What the world's objects hand the reclaim passes: the sprites they show.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "media/device/jSprite.h"
#include "objects/ObjectReclaimCandidates.h"
#include "objects/RegisterObjects.h"
#include "objects/StartupObjects.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "world/WorldFixture.h"

namespace {

// The fixture runs each test in a current project, with one local player that it owns and
// publishes through the global g_pMyPlayer. TearDown clears the global because m_me dies with the
// fixture, and a later test would otherwise see a dangling pointer.
class ObjectReclaimCandidates : public ::testing::Test {
protected:
    void SetUp() override {
        m_me = std::make_unique<jObject_MyPlayer>();
        g_pMyPlayer = m_me.get();
    }
    void TearDown() override { g_pMyPlayer = nullptr; }
    // Writes the item id and sprite straight into the layer. A null layer ends only this helper,
    // since ASSERT_NE returns from the function it stands in, and the test goes on.
    static void Wear(jMotionInstance* layer, jSprite* sprite, int32_t item = 1) {
        ASSERT_NE(layer, nullptr);
        layer->m_nItemId = item;
        layer->m_pSprite = sprite;
    }
    worldfix::CurrentProject m_project;
    std::unique_ptr<jObject_MyPlayer> m_me;
    jSprite m_sprites[6];
};

// The vector is compared in order, so the test fixes the sequence as well as the choice. Of five
// worn sprites, index 2 drops out because its player is active but not shown, and index 4 because
// its layer has item id 0, which leaves 0, 1 and 3.
TEST_F(ObjectReclaimCandidates, TheAvatarPassTakesTheLocalPlayerThenPlayersThenEquipmentNpcs) {
    Wear(m_me->GetAvatarLayerByPack(48), &m_sprites[0]);
    jObject_Player* shown = m_project->GetPlayer(3);
    shown->m_bActive = shown->m_bShow = true;
    Wear(shown->GetLayerByPack(48), &m_sprites[1]);
    jObject_Player* hidden = m_project->GetPlayer(4);
    hidden->m_bActive = true;
    Wear(hidden->GetLayerByPack(48), &m_sprites[2]);
    jObject_EquipNPC* npc = m_project->m_EquipNPCs.Get(2);
    npc->m_bActive = npc->m_bShow = true;
    Wear(npc->GetLayerByPack(48), &m_sprites[3]);
    jObject_Player* bare = m_project->GetPlayer(5);
    bare->m_bActive = bare->m_bShow = true;
    Wear(bare->GetLayerByPack(48), &m_sprites[4], 0);  // shows no item

    const ReclaimCandidates c = CollectReclaimCandidates(ReclaimPass::Avatar, 48);
    EXPECT_TRUE(c.bRun);
    EXPECT_EQ(c.vSprites, (std::vector<jSprite*>{&m_sprites[0], &m_sprites[1], &m_sprites[3]}));
}

TEST_F(ObjectReclaimCandidates, PassesStopWithoutALocalPlayerOrALayerForThePartCode) {
    EXPECT_FALSE(CollectReclaimCandidates(ReclaimPass::Avatar, 62).bRun);  // no layer for 62
    // Nothing is worn in this test, yet 49 runs: bRun says whether the pass may go on, not whether
    // it found sprites.
    EXPECT_TRUE(CollectReclaimCandidates(ReclaimPass::Avatar, 49).bRun);
    for (ReclaimPass pass : {ReclaimPass::VLMAvatar, ReclaimPass::VeskWeapon, ReclaimPass::PetDeco})
        EXPECT_FALSE(CollectReclaimCandidates(pass, 66).bRun);
    // Cleared last, because the checks above need a local player to show that the part code alone
    // decides them.
    g_pMyPlayer = nullptr;
    EXPECT_FALSE(CollectReclaimCandidates(ReclaimPass::Avatar, 48).bRun);
    EXPECT_FALSE(CollectReclaimCandidates(ReclaimPass::VeskDress, 73).bRun);
}

// The sprites come from SetSprite here, so no layer is dressed. A hidden player is skipped as in
// the avatar pass.
TEST_F(ObjectReclaimCandidates, TheVeskDressPassTakesTheBodySprites) {
    m_me->SetSprite(&m_sprites[0]);
    jObject_Player* shown = m_project->GetPlayer(9);
    shown->m_bActive = shown->m_bShow = true;
    shown->SetSprite(&m_sprites[1]);
    jObject_Player* hidden = m_project->GetPlayer(10);
    hidden->m_bActive = true;
    hidden->SetSprite(&m_sprites[2]);
    const ReclaimCandidates c = CollectReclaimCandidates(ReclaimPass::VeskDress, 73);
    EXPECT_TRUE(c.bRun);
    EXPECT_EQ(c.vSprites, (std::vector<jSprite*>{&m_sprites[0], &m_sprites[1]}));
}

TEST_F(ObjectReclaimCandidates, TheRegisteredProviderIsTheObjectsOne) {
    Wear(m_me->GetAvatarLayerByPack(48), &m_sprites[0]);
    RegisterObjectsRules();
    const ReclaimCandidates c = GetReclaimCandidates(ReclaimPass::Avatar, 48);
    // The provider is global, so it is removed before the test ends. The result in c was collected
    // before that and stays valid.
    SetReclaimCandidateProvider(nullptr);
    EXPECT_TRUE(c.bRun);
    EXPECT_EQ(c.vSprites, (std::vector<jSprite*>{&m_sprites[0]}));
    EXPECT_FALSE(GetReclaimCandidates(ReclaimPass::Avatar, 48).bRun) << "no provider: the passes stop";
}

TEST(StartupObjects, TheNineCharacterFiguresAreMadeOnceAndReset) {
    CreateCharacterFigures();
    EXPECT_EQ(CharacterFigureCount(), kCharacterFigures);
    jObject_Player* first = g_apCharacterFigures[0];
    // Leaves a trace on the first figure, so that the second call has something to reset while the
    // pointer must stay the same.
    first->m_bActive = true;
    CreateCharacterFigures();
    EXPECT_EQ(g_apCharacterFigures[0], first) << "a second start-up reuses the figures";
    EXPECT_FALSE(first->m_bActive) << "each figure is reset";
    EXPECT_EQ(CharacterFigureCount(), kCharacterFigures);
}

}  // namespace
