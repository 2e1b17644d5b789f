// The NPC's update step: its five states, the chat line and its timer, the chat call of the
// scripts, and the quest marks with their own life.
#include <gtest/gtest.h>

#include "objects/NpcFixture.h"
#include "objects/ObjectFixture.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"

namespace {

// An NPC with five actions of two 2-step frames in a world without a map, so only its states,
// chat and marks act.
class NpcState : public ::testing::Test {
protected:
    void SetUp() override {
        g_pProject = project.get();
        npc.m_pMotion = motion.get();
        npc.m_bActive = true;
        npc.ChangeAction(0);
        plat::Srand(7);
        g_bEventOn1 = g_bEventOn2 = 0;
        g_nEventGauge = 0;
        g_nTheme = g_nStage = 0;
    }
    void TearDown() override {
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_bEventOn1 = g_bEventOn2 = 0;
        g_nEventGauge = 0;
    }
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"idle", {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)}},
                                                          {"idle2", {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)}},
                                                          {"walk", {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)}},
                                                          {"rise", {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)}},
                                                          {"fall", {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)}}});
    std::unique_ptr<jProject> project = std::make_unique<jProject>();
    jObject_NPC npc;
};

TEST_F(NpcState, WithoutAFrameNothingOfTheStepRuns) {
    jObject_NPC bare;
    bare.SetChatLine(u"hi");
    EXPECT_FALSE(bare.Update());
    EXPECT_EQ(bare.m_nChatTime, 250);
}

TEST_F(NpcState, MoveTypeZeroLoopsItsIdleForEver) {
    npc.m_nState = 0;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(npc.Update());
        ASSERT_EQ(npc.m_nAction, 0) << i;
        ASSERT_TRUE(npc.m_bLoop);
    }
}

TEST_F(NpcState, MoveTypeOnePlaysItsSecondIdleNowAndThenAndComesBack) {
    npc.m_nState = 1;
    int idles2 = 0, backs = 0, prev = 0;
    for (int i = 0; i < 4000; ++i) {
        npc.Update();
        if (prev == 0 && npc.m_nAction == 1) ++idles2;
        if (prev == 1 && npc.m_nAction == 0) ++backs;
        prev = npc.m_nAction;
    }
    // One idle lasts 4-5 steps; about one in five ends in the second idle.
    EXPECT_GT(idles2, 40);
    EXPECT_LT(idles2, 400);
    EXPECT_GE(backs, idles2 - 1);
}

TEST_F(NpcState, AGaugeKindFollowsTheGaugeInItsSecondIdle) {
    npc.m_nKind = 4300149;
    npc.ChangeAction(1);
    g_nEventGauge = 1000;
    for (int i = 0; i < 20; ++i) npc.Update();
    EXPECT_EQ(npc.m_nAction, 1);
    EXPECT_TRUE(npc.m_bLoop);
    g_nEventGauge = 999;
    for (int i = 0; i < 20; ++i) npc.Update();
    EXPECT_EQ(npc.m_nAction, 1);  // never back to the idle on its own
    EXPECT_FALSE(npc.m_bLoop);
    EXPECT_EQ(npc.m_nFrame, 1);  // held on the last frame
}

TEST_F(NpcState, EventKindsFollowTheirFlags) {
    npc.m_nKind = 4300125;
    g_bEventOn1 = 1;
    for (int i = 0; i < 6 && npc.m_nAction == 0; ++i) npc.Update();
    EXPECT_EQ(npc.m_nAction, 1);
    // The shared motion's first frame of action 1 now lasts 10 steps.
    EXPECT_EQ(motion->GetAction(1)->GetFrame(0)->sDuration, 10);
    npc.Update();
    EXPECT_EQ(npc.m_nAction, 1);
    g_bEventOn1 = 0;
    npc.Update();
    EXPECT_EQ(npc.m_nAction, 0);

    jObject_NPC walker;
    walker.m_pMotion = motion.get();
    walker.m_nKind = 4300116;
    walker.Update();
    EXPECT_EQ(walker.m_nAction, 2);  // unless the event is on at the idle's end
}

TEST_F(NpcState, WalkRiseAndFallFollowTheSpeeds) {
    const struct {
        int from;
        int moveType;
        float hSpeed, vSpeed;
        int hopping;
        int to;
    } cases[] = {
        {0, 2, 2.0f, 0.0f, 0, 2},   // a walk the roaming started
        {2, 2, 0.0f, 0.0f, 0, 0},   // stopped
        {2, 2, 2.0f, 0.0f, 0, 2},   // walking on
        {2, 3, 2.0f, 0.0f, 1, 3},   // a hop of move type 3
        {2, 2, 2.0f, 0.0f, 1, 2},   // move type 2 does not rise
        {3, 3, 0.0f, -2.0f, 1, 3},  // still rising
        {3, 3, 0.0f, 0.0f, 1, 4},   // the top
        {4, 3, 0.0f, 0.0f, 0, 0},   // landed
        {4, 3, 0.0f, 3.0f, 0, 4},   // still falling
    };
    for (const auto& c : cases) {
        npc.ChangeAction(c.from);
        npc.m_nState = c.moveType;
        npc.m_fSpeed = c.hSpeed;
        npc.m_fMaxSpeed = c.vSpeed;
        npc.m_bHopping = c.hopping;
        switch (c.from) {
        case 0: npc.StateIdle(); break;
        case 2: npc.StateWalk(); break;
        case 3: npc.StateRise(); break;
        default: npc.StateFall(); break;
        }
        EXPECT_EQ(npc.m_nAction, c.to) << c.from << " " << c.hSpeed << " " << c.vSpeed;
        if (c.from != 0) {  // a walker's idle does not loop
            EXPECT_TRUE(npc.m_bLoop) << c.from << " " << c.to;
        }
    }
}

TEST_F(NpcState, AChatLineFadesInAndIsEmptiedAfterItsTime) {
    npc.SetChatLine(u"Hello");
    EXPECT_EQ(npc.m_fChatAlpha, 0.0f);
    for (int i = 1; i <= 10; ++i) {
        npc.Update();
        EXPECT_NEAR(npc.m_fChatAlpha, 0.1f * i, 1e-5f) << i;
    }
    EXPECT_EQ(npc.m_fChatAlpha, 1.0f);
    for (int i = 11; i <= 251; ++i) npc.Update();
    EXPECT_EQ(npc.m_nChatTime, -1);
    EXPECT_EQ(std::u16string(npc.m_szChat), u"Hello");
    npc.Update();
    EXPECT_EQ(npc.m_nChatTime, 0);
    EXPECT_EQ(npc.m_szChat[0], 0);
}

TEST_F(NpcState, OnThemeOneStageNinetyALineStays) {
    g_nTheme = 1;
    g_nStage = 90;
    npc.SetChatLine(u"Stay");
    for (int i = 0; i < 600; ++i) npc.Update();
    EXPECT_EQ(npc.m_nChatTime, 250);
    EXPECT_EQ(std::u16string(npc.m_szChat), u"Stay");
}

TEST_F(NpcState, ChatLinesAreCutToTheirBuffer) {
    std::u16string longLine(300, u'x');
    npc.SetChatLine(longLine.c_str());
    EXPECT_EQ(std::u16string(npc.m_szChat).size(), 255u);
    // A pair at the cut is left out whole.
    std::u16string paired(254, u'x');
    paired += u"\xD83D\xDE00";
    npc.SetChatLine(paired.c_str());
    EXPECT_EQ(std::u16string(npc.m_szChat).size(), 254u);
}

class NpcChatCall : public ::testing::Test, public npcfix::NpcWorld {};

TEST_F(NpcChatCall, TheChatScriptGivesTheLine) {
    WriteScript("chat.luc", "function npcchat(id) if id == 4000001 then return 'Hello ' .. id end return '' end\n");
    NPCDefinitionRecord def = Npc(4000001, -1);
    jObject_NPC* npc = project->AddNPC(&def, 10, 10, 1, 1, 1.0f);
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(NpcChat(L, npc));
    EXPECT_EQ(std::u16string(npc->m_szChat), u"Hello 4000001");
    EXPECT_EQ(npc->m_nChatTime, 250);
    EXPECT_EQ(npc->m_fChatAlpha, 0.0f);
    // While a line shows no other is asked for.
    npc->m_szChat[0] = u'Z';
    EXPECT_FALSE(NpcChat(L, npc));
    EXPECT_EQ(npc->m_szChat[0], u'Z');
    // An empty answer leaves the NPC without a line.
    npc->ClearChat();
    npc->m_nKind = 4000002;
    EXPECT_FALSE(NpcChat(L, npc));
    EXPECT_EQ(npc->m_szChat[0], 0);
    npc->m_strChatScript.clear();
    EXPECT_TRUE(NpcChat(L, npc));
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(NpcChatCall, AnNpcAsksForALineNowAndThenWhileItHasNone) {
    WriteScript("chat.luc", "asked = (asked or 0) + 1\nfunction npcchat(id) return '' end\n");
    NPCDefinitionRecord def = Npc(4000001, -1);
    jObject_NPC* npc = project->AddNPC(&def, 10, 10, 1, 1, 1.0f);
    ASSERT_NE(npc, nullptr);
    plat::Srand(3);
    for (int i = 0; i < 5000; ++i) npc->Update();
    const int asked = std::atoi(Global("asked").c_str());
    EXPECT_GT(asked, 2);  // about one step in 500
    EXPECT_LT(asked, 40);
}

TEST_F(NpcState, QuestMarksShowOneAtATime) {
    auto markMotion =
        objfix::MakeMotion({{"show", {objfix::LayerFrame(1, 0)}}, {"end", {objfix::LayerFrame(1, 0), objfix::LayerFrame(1, 0)}}});
    jSprite* sprites[3] = {reinterpret_cast<jSprite*>(0x10), reinterpret_cast<jSprite*>(0x20),
                           reinterpret_cast<jSprite*>(0x30)};
    for (int i = 0; i < 3; ++i) {
        g_MyStage.m_apQuestMarkSprite[i] = sprites[i];
        g_MyStage.m_apQuestMarkMotion[i] = markMotion.get();
    }
    npc.SetPos(100.0, 200.0);
    npc.SetQuestMark(0);
    ASSERT_NE(npc.m_pMarker, nullptr);
    jObject* first = npc.m_pMarker;
    EXPECT_EQ(first->GetSprite(), sprites[0]);
    EXPECT_EQ(first->m_nKind, 1);
    EXPECT_DOUBLE_EQ(first->GetY(), 110.0);
    EXPECT_DOUBLE_EQ(first->GetX(), 100.0);
    npc.SetQuestMark(2);  // a mark is shown: nothing changes
    EXPECT_EQ(npc.m_pMarker, first);
    npc.SetQuestMark(-1);
    EXPECT_EQ(npc.m_pMarker, nullptr);
    npc.SetQuestMark(2);
    ASSERT_NE(npc.m_pMarker, nullptr);
    EXPECT_EQ(npc.m_pMarker->GetSprite(), sprites[2]);
    // The mark does not follow the NPC; an ending mark goes once its last frame is over.
    npc.SetPos(300.0, 200.0);
    npc.Update();
    EXPECT_DOUBLE_EQ(npc.m_pMarker->GetX(), 100.0);
    EXPECT_TRUE(npc.m_pMarker->m_bLoop);
    npc.m_pMarker->ChangeAction(1);
    for (int i = 0; i < 6 && npc.m_pMarker; ++i) npc.Update();
    EXPECT_EQ(npc.m_pMarker, nullptr);
    npc.SetQuestMark(1);
    EXPECT_NE(npc.m_pMarker, nullptr);
    npc.Reset();
    EXPECT_EQ(npc.m_pMarker, nullptr);
    for (auto*& s : g_MyStage.m_apQuestMarkSprite) s = nullptr;
    for (auto*& m : g_MyStage.m_apQuestMarkMotion) m = nullptr;
}

}  // namespace
