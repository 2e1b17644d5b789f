// The effects of a player's skill state end to end: the loopback field server sends messages
// 381 and 401 (plain and in the server wrapper), the client's table decodes them and the effects
// appear in the effect pool at the players they name.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "stage/EffectPacks.h"
#include "support/FieldDelivery.h"
#include "support/MotionWriter.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The character-effect pack: one picture and five actions of four frames for every kind.
void InstallCharEffectPack(packfix::ScopedPacks&) {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 5; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    const std::vector<int32_t> ids = packfix::Ids({{2001, 3000}});
    packfix::ReadInto(*g_pSpritePackList, 41, {{0, 0, ids, fixture::SimpleSprite(1)}},
                      {{0, 0, ids, fixture::WriteMotion(rec)}});
}

using Bytes = std::vector<uint8_t>;
constexpr int kMe = 7, kOther = 21;

// 381's body: the 16-bit index at 12, the skill at 20.
Bytes StateEffectBody(int16_t index, int32_t skill) {
    Bytes b(12, 0);
    std::memcpy(&b[0], &index, 2);
    std::memcpy(&b[8], &skill, 4);
    return b;
}
Bytes OneShotBody(int32_t index) {
    Bytes b(4, 0);
    std::memcpy(&b[0], &index, 4);
    return b;
}

class PlayerStateEffects : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
        InstallCharEffectPack(packs);
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        g_nMyPlayerIndex = kMe;
        me.m_bActive = true;
        me.m_nServerId = kMe;
        me.SetPos(300.0, 400.0);
        g_pMyPlayer = &me;
        g_MyStage.m_pMyPlayer = &me;
        // Two slots of one other player, one of a third.
        for (int slot : {2, 5}) {
            jObject_Player* p = project->GetPlayer(slot);
            p->m_bActive = true;
            p->m_nServerId = kOther;
            p->SetPos(600.0 + slot, 500.0);
        }
        jObject_Player* third = project->GetPlayer(8);
        third->m_bActive = true;
        third->m_nServerId = kOther + 1;
        third->SetPos(900.0, 500.0);
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        g_MyStage.m_pMyPlayer = nullptr;
        g_pMyPlayer = nullptr;
        g_nMyPlayerIndex = -1;
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_i64Money = 0;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        FieldSessionTest::TearDown();
    }
    // The in-use effects of the pool of that kind.
    std::vector<jObject_Effect*> EffectsOfKind(int kind) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = project->GetEffect(i);
            if (e && e->m_bActive && e->m_nKind == kind) out.push_back(e);
        }
        return out;
    }

    packfix::ScopedPacks packs;
    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
};

}  // namespace

TEST_F(PlayerStateEffects, TheSkillChoosesTheStateEffectShownAtOnceAboveThePlayer) {
    struct Case {
        int32_t skill;
        int kind;  // 0: no effect
        bool wrapped;
    } cases[] = {{32306, 2511, false}, {31306, 2509, true}, {12345, 0, false}, {0, 0, true}, {-32306, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        for (int i = 0; i < jProject::kEffects; ++i) project->GetEffect(i)->m_bActive = false;
        ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kMe, c.skill))}, c.wrapped));
        int made = 0;
        for (int kind : {2509, 2511}) {
            for (jObject_Effect* e : EffectsOfKind(kind)) {
                ++made;
                EXPECT_EQ(kind, c.kind);
                EXPECT_EQ(e->m_nServerId, kMe);
                EXPECT_EQ(e->m_bFade, 0);
                EXPECT_FLOAT_EQ(e->GetScale(), 2.0f);
                EXPECT_DOUBLE_EQ(e->GetX(), 300.0);
                EXPECT_DOUBLE_EQ(e->GetY(), 370.0);
                EXPECT_EQ(e->m_nValue, 100);
            }
        }
        EXPECT_EQ(made, c.kind ? 1 : 0);
    }
}

TEST_F(PlayerStateEffects, AStateEffectTheLocalPlayerAlreadyShowsIsNotMadeAgain) {
    me.m_sSkillEffectKind = 2511;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kMe, 32306)),
                                               fixture::GamePacket(381, StateEffectBody(kMe, 31306))}, false));
    EXPECT_TRUE(EffectsOfKind(2511).empty());
    EXPECT_EQ(EffectsOfKind(2509).size(), 1u);
}

TEST_F(PlayerStateEffects, EverySlotOfAnotherPlayerWhoseKindDiffersGetsTheEffect) {
    project->GetPlayer(5)->m_sSkillEffectKind = 2509;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(381, StateEffectBody(kOther, 31306))}, false));
    const auto made = EffectsOfKind(2509);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_DOUBLE_EQ(made[0]->GetX(), 602.0);
    EXPECT_DOUBLE_EQ(made[0]->GetY(), 470.0);
}

TEST_F(PlayerStateEffects, TheOneShotEffectAppearsAtEverySlotOfThePlayer) {
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kOther))}, true));
    const auto made = EffectsOfKind(2516);
    ASSERT_EQ(made.size(), 2u);
    for (jObject_Effect* e : made) {
        EXPECT_EQ(e->m_nServerId, kOther);
        EXPECT_EQ(e->GetAction(), 4);
    }
    // The local player and a player not on the map.
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kMe)), fixture::GamePacket(401, OneShotBody(99))}, false));
    EXPECT_EQ(EffectsOfKind(2516).size(), 3u);
}

TEST_F(PlayerStateEffects, WithoutAMapNothingIsMade) {
    project->m_pMap = nullptr;
    ASSERT_TRUE(fixture::DeliverInOrder(peer, {fixture::GamePacket(401, OneShotBody(kOther))}, false));
    project->m_pMap = &map;
    EXPECT_TRUE(EffectsOfKind(2516).empty());
}
