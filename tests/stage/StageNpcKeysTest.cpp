// The NPC dialogue and the message box from the keyboard: Space and Enter with their time
// guards (the clock is the virtual one the test moves), the talk key with the quest NPCs'
// step requests at the loopback field server, the arrows over the answers and the choice grid.
#include <algorithm>
#include <iterator>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "gui/CGUIButton.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "game/QuestRewards.h"
#include "net/GameHeader.h"
#include "support/NpcTalkScripts.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kMarta = 4210031, kQuiet = 4210034;

int g_nNpcClicks = 0, g_nLastNpcClick = 0, g_nBoxClicks = 0, g_nLastBoxClick = 0;
void CountNpcClick(int event, int id, CGUIControl*) {
    if (event == 257) ++g_nNpcClicks, g_nLastNpcClick = id;
}
void CountBoxClick(int event, int id, CGUIControl*) {
    if (event == 257) ++g_nBoxClicks, g_nLastBoxClick = id;
}

class NpcKeys : public fixture::NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        g_nNpcClicks = g_nLastNpcClick = g_nBoxClicks = g_nLastBoxClick = 0;
        g_NpcDialog.SetCallback(CountNpcClick);
    }
    // The player stands at the NPC, its talk prompt up.
    void StandAt(int kind) {
        stage->m_nNearNpcKind = kind;
        stage->m_bNearNpcTalk = 0;
    }
    // The keys pressed in a new poll, then one run of the section.
    bool Tap(const std::vector<int>& keys) {
        Press(keys);
        return stage->ProcessNpcDialogKeys(&me);
    }
    // The keys held for one more poll and one more run.
    bool Keep(const std::vector<int>& keys) {
        Hold(keys);
        return stage->ProcessNpcDialogKeys(&me);
    }
    // Talks to the NPC with Space; the dialogue is up afterwards.
    void Talk(int kind) {
        StandAt(kind);
        ASSERT_TRUE(Tap({kSpace}));
        ASSERT_TRUE(g_NpcDialog.IsVisible());
    }
    void ShowBox(int kind) {
        ShowMessageBox(u"A question", kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        g_MessageBoxDialog.SetCallback(CountBoxClick);
    }
    // Answer buttons below the dialogue's own controls at these rows, in order.
    void AddAnswers(const std::vector<std::pair<int, int>>& idAndY) {
        for (auto [id, y] : idAndY) ASSERT_NE(AddNpcAnswerButton(id, 140, y, u"answer", 0), nullptr);
    }
    int FirstAnswer() const { return MyStage::NpcFirstAnswerIndex(); }

    fixture::ScopedTextTables texts{{{1016087, "Make room on the third page first."}}, {}};
};

TEST_F(NpcKeys, TwoConfirmsOnTheBoxWithin500MsClickOnce) {
    ShowBox(31102);
    EXPECT_FALSE(Tap({kSpace}));
    EXPECT_EQ(g_nBoxClicks, 1);
    EXPECT_EQ(g_nLastBoxClick, 31002);
    EXPECT_EQ(stage->m_bNearNpcTalk, 1) << "the latch keeps Space from starting a talk";
    EXPECT_EQ(stage->m_bNpcTalkShown, 1);
    Advance(300);
    Tap({kSpace});
    EXPECT_EQ(g_nBoxClicks, 1);
    EXPECT_EQ(g_bConfirmReady, 0);
    Advance(200);  // 500 ms after the first: still too soon
    Tap({kEnter});
    EXPECT_EQ(g_nBoxClicks, 1);
    Advance(1);
    Tap({kEnter});
    EXPECT_EQ(g_nBoxClicks, 2);
    // A held key is one press.
    Advance(1000);
    Keep({kEnter});
    EXPECT_EQ(g_nBoxClicks, 2);
}

TEST_F(NpcKeys, ABoxWithoutItsOkButtonTakesItsSecondLastControlAtMostEvery500Ms) {
    ShowBox(31102);
    g_MessageBoxDialog.RemoveControl(31002);
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(31090, 10, 10, u"yes", false));
    ASSERT_TRUE(g_MessageBoxDialog.AddTextButton(31091, 60, 10, u"no", false));
    g_nBoxClickTime = kStartMs - 400;  // a click 400 ms ago
    Tap({kSpace});
    EXPECT_EQ(g_nBoxClicks, 0);
    Advance(600);
    Tap({kSpace});
    EXPECT_EQ(g_nBoxClicks, 1);
    EXPECT_EQ(g_nLastBoxClick, 31090);
    EXPECT_EQ(g_nBoxClickTime, kStartMs + 600);
}

TEST_F(NpcKeys, SpaceTalksThenConfirmsTheHighlightedAnswerOnlyAfter700Ms) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Welcome.", true));
    me.m_fSpeed = 4.0f;
    Talk(kMarta);
    EXPECT_EQ(me.m_fSpeed, 0.0f) << "the player stops while the dialogue is up";
    EXPECT_EQ(stage->m_bNpcTalk, 1);
    EXPECT_EQ(stage->m_nHighlight, FirstAnswer()) << "the store button";
    Advance(600);
    EXPECT_TRUE(Tap({kSpace}));
    EXPECT_EQ(g_nNpcClicks, 0);
    EXPECT_EQ(g_bConfirmReady, 0);
    Advance(600);
    EXPECT_TRUE(Tap({kSpace}));
    EXPECT_EQ(g_nNpcClicks, 1);
    EXPECT_EQ(g_nLastNpcClick, 49011);
}

TEST_F(NpcKeys, ADialogueWhoseTopControlIsTheSpeechCannotBeConfirmed) {
    AddNpc(kQuiet, u"Quiet", fixture::NpcTalkSpeakingFunctions("Only words."));
    Talk(kQuiet);
    ASSERT_EQ(g_NpcDialog.GetLastControl()->m_nID, 49500);
    Advance(1000);
    EXPECT_TRUE(Tap({kSpace}));
    EXPECT_TRUE(Tap({kEnter}));
    EXPECT_EQ(g_nNpcClicks, 0);
}

TEST_F(NpcKeys, TheShownRewardButtonIsWhatConfirmClicks) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Welcome.", true));
    Talk(kMarta);
    g_NpcDialog.FindControl(16014)->m_bVisible = true;
    Advance(800);
    Tap({kEnter});
    EXPECT_EQ(g_nNpcClicks, 1);
    EXPECT_EQ(g_nLastNpcClick, 16014);
}

TEST_F(NpcKeys, TheAlbumCardAnswersGoToTheAlbumInsteadOfAClick) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Welcome.", true));
    Talk(kMarta);
    AddAnswers({{49215, 200}, {49216, 200}});
    for (int card : {49215, 49216}) {
        g_SeanceAlbum.m_nChangeKind = 0;
        g_SeanceAlbum.m_ChangeDialog.SetVisible(false);
        stage->m_nHighlight = card == 49215 ? g_NpcDialog.GetControlCount() - 2 : g_NpcDialog.GetControlCount() - 1;
        Advance(800);
        EXPECT_TRUE(Tap({kSpace}));
        // The answer opens the card change window with its change kind.
        EXPECT_EQ(g_SeanceAlbum.m_nChangeKind, card - 49214) << card;
        EXPECT_TRUE(g_SeanceAlbum.m_ChangeDialog.IsVisible()) << card;
        EXPECT_EQ(g_nNpcClicks, 0);
    }
    g_SeanceAlbum.m_nChangeKind = 0;
    g_SeanceAlbum.m_ChangeDialog.SetVisible(false);
}

TEST_F(NpcKeys, TheQuestNpcsAskForTheirStepOnChannelZero) {
    Start();
    struct Case {
        int npc;
        int16_t step;
    } cases[] = {{4318001, 1}, {4300012, 2}, {4300011, 3}, {4300010, 4}};
    for (const Case& c : cases) AddNpc(c.npc, u"Guide", fixture::NpcTalkSpeakingFunctions("Go on."));
    for (const Case& c : cases) {
        stage->m_nQuestNpcStep = c.step;
        Talk(c.npc);
        g_NpcDialog.SetVisible(false);
        Advance(1000);
    }
    // A step that is not the NPC's, and another channel, ask nothing.
    stage->m_nQuestNpcStep = 1;
    Talk(4300012);
    g_NpcDialog.SetVisible(false);
    g_MyCharSelect.SetChannelIndex(1);
    Talk(4318001);
    ASSERT_TRUE(peer.WaitRequests(4, 3000));
    std::vector<Bytes> sent;
    for (const fixture::ClientRequest& r : peer.Requests())
        if (r.packet.size() >= 4 && (r.packet[2] | (r.packet[3] << 8)) == 1012) sent.push_back(r.packet);
    ASSERT_EQ(sent.size(), 4u);
    for (size_t i = 0; i < sent.size(); ++i) {
        const uint16_t check = GameCheckWord(kGameMagic, 1012, 16);
        const Bytes want = {0x05, 0x01, 0xF4, 0x03, 16, 0, static_cast<uint8_t>(check), static_cast<uint8_t>(check >> 8),
                            0, 0, 0, 0, static_cast<uint8_t>(cases[i].step), 0, 0, 0};
        EXPECT_EQ(sent[i], want) << i;
    }
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(NpcKeys, AFullThirdPageGivesTheQuestionAndTheDialogueStillOpens) {
    AddNpc(4300011, u"Guide", fixture::NpcTalkSpeakingFunctions("Go on."));
    for (_ITEM_INFO& item : g_MyInfoState.m_aInven[2]) item.nItemID = 8000001;
    stage->m_nQuestNpcStep = 3;
    Talk(4300011);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), GetStringText(1016087));
    EXPECT_EQ(stage->m_bNpcTalk, 1);
}

TEST_F(NpcKeys, TheLatchOrAShownWindowKeepsSpaceFromTalking) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Welcome."));
    StandAt(kMarta);
    stage->m_bNearNpcTalk = 1;
    EXPECT_FALSE(Tap({kSpace}));
    stage->m_bNearNpcTalk = 0;
    stage->m_bFadePanel = 1;
    EXPECT_FALSE(Tap({kSpace}));
    stage->m_bFadePanel = 0;
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(stage->m_bNpcTalk, 0);
    EXPECT_TRUE(Tap({kSpace}));
}

TEST_F(NpcKeys, HoldingAnArrowMovesTheHighlightOneAnswerPerPress) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkButtonFunctions());
    Talk(kMarta);
    const int first = FirstAnswer();
    AddAnswers({{49012, 200}, {49013, 220}, {49014, 220}});
    ASSERT_EQ(stage->m_nHighlight, first);
    for (int i = 0; i < 3; ++i) Keep({kDown});
    EXPECT_EQ(stage->m_nHighlight, first + 1) << "three steps held: one move";
    EXPECT_TRUE(g_NpcDialog.GetControlAt(first + 1)->m_bMouseOver);
    EXPECT_FALSE(g_NpcDialog.GetControlAt(first)->m_bMouseOver);
    // Down never leaves answer 49012.
    Keep({});
    Keep({kDown});
    EXPECT_EQ(stage->m_nHighlight, first + 1);
    // Right and left stay on a row.
    stage->m_nHighlight = first + 2;
    Keep({});
    Keep({kRight});
    EXPECT_EQ(stage->m_nHighlight, first + 3);
    Keep({});
    Keep({kLeft});
    EXPECT_EQ(stage->m_nHighlight, first + 2);
    // Up goes to the row above.
    Keep({});
    Keep({kUp});
    EXPECT_EQ(stage->m_nHighlight, first + 1);
}

// The grid is the dialogue's two-by-two reward slots over the reward record the talk's own
// script filled (three rewards, the fourth slot empty): the arrows move the slots' chosen entry,
// the one the reward button takes, and never onto the empty slot.
TEST_F(NpcKeys, TheGridPickMovesTheChosenRewardOverTheTalksRewardsOnly) {
    const fixture::SavedQuestReward saved;
    AddNpc(kMarta, u"Marta",
           {{"npcsay", "function npcsay(npc)\n  NPC_SAY(npc, 0, \"Done it?\")\n  SET_QUEST_STATE(5, 0)\nend\n"},
            {"getRewardSkill", "function getRewardSkill(q)\n  return 0\nend\n"},
            {"getRewardItemKind", "function getRewardItemKind(q)\n  return 3\nend\n"},
            {"getRewardItem", "function getRewardItem(q, i)\n  return 8100000 + i\nend\n"},
            {"getRewardItemCount", "function getRewardItemCount(q, i)\n  return i\nend\n"}});
    Talk(kMarta);
    ASSERT_TRUE(g_NpcDialog.FindControl(16014)->m_bVisible) << "the talk offers its quest's rewards";
    ASSERT_EQ(g_QuestReward[2].nId, 8100003);
    EXPECT_EQ(g_anRewardSelection[0], 0) << "the first reward is chosen as the talk opens";
    struct Move {
        int key, pick;
    } moves[] = {{kRight, 1}, {kDown, 1}, {kLeft, 0}, {kDown, 2}, {kRight, 2}, {kUp, 0}, {kLeft, 0}};
    for (const Move& m : moves) {
        Tap({m.key});
        EXPECT_EQ(g_anRewardSelection[0], m.pick) << m.key;
    }
}

TEST_F(NpcKeys, OnceTheDialogueClosesTheTalkEndsAndTheHighlightIsReset) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkButtonFunctions());
    Talk(kMarta);
    stage->m_nMoveState = 2;
    stage->m_bNavLock = 1;
    g_NpcDialog.SetVisible(false);
    me.m_fSpeed = 3.0f;
    EXPECT_FALSE(Keep({}));
    EXPECT_EQ(me.m_fSpeed, 3.0f);
    EXPECT_EQ(stage->m_bNpcTalk, 0);
    EXPECT_EQ(stage->m_bNpcTalkShown, 0);
    EXPECT_EQ(stage->m_nHighlight, FirstAnswer());
    EXPECT_EQ(stage->m_nMoveState, 1);
    EXPECT_EQ(stage->m_bNavLock, 0);
}

}  // namespace
