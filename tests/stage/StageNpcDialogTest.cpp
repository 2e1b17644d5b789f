// Opening an NPC dialogue through the real script state: the two refusals, the NPC's talk
// script with its id, and what the dialog shows of what the script said or added.
#include <algorithm>
#include <iterator>
#include <string>

#include "game/MyInfoState.h"
#include "game/QuestRewards.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_EquipNPC.h"
#include "support/NpcTalkScripts.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxTree.h"

namespace {

// A test chooses who is talked to by storing one of these kinds in m_nNearNpcKind. kGate also
// serves as a kind for which no NPC was added.
constexpr int kMarta = 4210031, kGate = 4210032, kMute = 4210033;

// Each test adds NPCs with small talk scripts, sets the kind that is near and calls
// OpenNpcDialog(1). It then reads the global dialog, the stage's talk flags and the NPC's own
// m_strSay to see how far the call got.
class NpcDialogOpen : public fixture::NpcTalkStage {
protected:
    // Both refusal texts need a table entry here, because the test compares the message line with
    // what GetStringText gives for the same id.
    fixture::ScopedTextTables texts{{{1061059, "Not on this map."}, {1022017, "You cannot talk now."}}, {}};
};

TEST_F(NpcDialogOpen, TheRefusalsComeFirstAndOpenNothing) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello."));
    // The third row meets both refusal conditions, mode 2 and a counter of 3, and expects 1061059.
    // That fixes the order: the special mode is tested before the refusal counter.
    struct Case {
        int specialMode, refusals, text;
    } cases[] = {{2, 0, 1061059}, {0, 1, 1022017}, {2, 3, 1061059}};
    for (const Case& c : cases) {
        // A fresh message log for each case, so the line read below can only come from this call
        // and not from the row before.
        g_SystemMsg = CSystemMsg();
        g_nSpecialMode = c.specialMode;
        stage->m_NpcKeyPlayer.nRefusalCounter = c.refusals;
        stage->m_nNearNpcKind = kMarta;
        EXPECT_FALSE(stage->OpenNpcDialog(1)) << c.text;
        EXPECT_FALSE(g_NpcDialog.IsVisible());
        EXPECT_TRUE(npcs[0]->m_strSay.empty()) << "the script did not run";
        EXPECT_EQ(Line(0), GetStringText(c.text));
        EXPECT_EQ(g_SystemMsg.m_anRed[Slot(0)], 255);
        EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(0)], 0);
        EXPECT_EQ(g_SystemMsg.m_anBlue[Slot(0)], 0);
        EXPECT_EQ(g_SystemMsg.m_anLife[Slot(0)], 1000);
    }
    // The special map refuses with nobody near too.
    g_SystemMsg = CSystemMsg();
    g_nSpecialMode = 2;
    stage->m_NpcKeyPlayer.nRefusalCounter = 0;
    // With the counter at 0 and no NPC kind to find, only the mode can produce this text, so it
    // must be tested before the NPC is looked up.
    stage->m_nNearNpcKind = -1;
    EXPECT_FALSE(stage->OpenNpcDialog(1));
    EXPECT_EQ(Line(0), GetStringText(1061059));
}

TEST_F(NpcDialogOpen, ASpeakingNpcShowsItsNameAndAtMost511Characters) {
    // 600 characters go in and 511 are shown, while the NPC's own string stays at 600. The cut is
    // therefore made on the way to the dialog and not when the script speaks.
    const std::string longSpeech(600, 'a');
    jObject_NPC& marta = AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions(longSpeech, true));
    stage->m_nNearNpcKind = kMarta;
    // Moves the clock off its start value, so the stamp checked at the end (kStartMs + 250) shows
    // the time of the opening and not the time of the set-up.
    Advance(250);
    ASSERT_TRUE(stage->OpenNpcDialog(1));
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(g_NpcDialog.m_bFocus);
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), std::u16string(511, u'a'));
    EXPECT_EQ(marta.m_strSay.size(), 600u) << "the NPC keeps all it said";
    CGUIStatic* name = g_NpcDialog.GetStatic(49185);
    // Must stop the test here, since the next line reads through the pointer.
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name->GetText()), u"Marta");
    EXPECT_EQ(g_NpcDialog.GetLastControl()->m_nID, 49011) << "the store button the script added";
    EXPECT_EQ(stage->m_nNpcDialogTime, kStartMs + 250);
}

// An empty speech is no reason to refuse: one button added by the script is enough for the call to
// return true and show the dialog.
TEST_F(NpcDialogOpen, ScriptButtonsAloneOpenTheDialogAndLatchTheTalk) {
    AddNpc(kGate, u"Gatekeeper", fixture::NpcTalkButtonFunctions());
    stage->m_nNearNpcKind = kGate;
    Advance(40);
    ASSERT_TRUE(stage->OpenNpcDialog(1));
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"");
    EXPECT_EQ(g_NpcDialog.GetLastControl()->m_nID, 49011);
    EXPECT_EQ(stage->m_bNpcTalkShown, 1);
    // While m_bNearNpcTalk is 1 the talk key starts no new talk, so an opened dialog has to leave
    // it set.
    EXPECT_EQ(stage->m_bNearNpcTalk, 1);
    EXPECT_EQ(stage->m_nNpcDialogTime, kStartMs + 40);
}

TEST_F(NpcDialogOpen, AScriptThatNeitherSpeaksNorAddsButtonsClosesTheDialog) {
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello.", true));
    AddNpc(kMute, u"Mute", fixture::NpcTalkSilentFunctions());
    // The first talk leaves a visible dialog with a script button and a time stamp. Without it the
    // checks after the silent NPC would pass on a dialog that had never been used.
    stage->m_nNearNpcKind = kMarta;
    ASSERT_TRUE(stage->OpenNpcDialog(1));
    // Set by hand, so the zeros expected below must come from the second call.
    stage->m_bNpcTalkShown = stage->m_bNearNpcTalk = 1;
    stage->m_nNearNpcKind = kMute;
    EXPECT_FALSE(stage->OpenNpcDialog(1));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_EQ(g_NpcDialog.GetControlCount(), fixture::kNpcDialogFixedControls) << "the last NPC's buttons are gone";
    EXPECT_EQ(stage->m_bNpcTalkShown, 0);
    EXPECT_EQ(stage->m_bNearNpcTalk, 0);
    // The time goes back to 0 as well, so a failed opening does not keep the stamp of the talk
    // before it.
    EXPECT_EQ(stage->m_nNpcDialogTime, 0u);
}

TEST_F(NpcDialogOpen, AnEquipmentNpcTalksAsAPlainOneDoes) {
    constexpr int kSmith = 4210034;
    const std::string file = "Script/npc_" + std::to_string(kSmith) + ".luc";
    // The script has to be on disk before the talk. It is written below the fixture's working
    // directory, and m_strScript names the same file relative to it, as ./Script/npc_4210034.luc.
    cwd.Dir().Write(file, fixture::ScriptChunk(fixture::NpcTalkSpeakingFunctions("Steel or silver?")));
    jObject_EquipNPC smith;
    smith.m_nKind = kSmith;
    smith.m_strName = u"Smith";
    smith.m_strScript = "./" + file;
    // This NPC is built by hand instead of through AddNpc, so the test registers it itself. The
    // map holds a plain pointer to a local object.
    g_mapNpcByKind[kSmith] = &smith;
    stage->m_nNearNpcKind = kSmith;
    ASSERT_TRUE(stage->OpenNpcDialog(1));
    EXPECT_TRUE(g_NpcDialog.IsVisible());
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"Steel or silver?");
    EXPECT_EQ(std::u16string(g_NpcDialog.GetStatic(49185)->GetText()), u"Smith");
    // Without a script the equipment NPC opens nothing either.
    g_NpcDialog.SetVisible(false);
    // The dialog was hidden by hand just before, so finding it hidden below means that this call
    // did not open it.
    smith.m_strScript.clear();
    EXPECT_FALSE(stage->OpenNpcDialog(1));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    // Taken out while smith still exists; the entry would otherwise point at a destroyed object
    // once the test returns.
    g_mapNpcByKind.erase(kSmith);
}

// A talk starts with the reward record empty, whatever was left in it (the quest item's loader
// stores quest 0 when no quest item is carried, an earlier quest talk its quest and rewards):
// the dialog's reward line shows a quest 0 or above, so a talk of no quest must leave -1. A
// quest the talk's own script sets is kept, since the record is emptied before the script runs.
TEST_F(NpcDialogOpen, ATalkStartsWithNoRewardButItsOwnQuests) {
    // The cases overwrite the global quest id, reward entries and selections, so this comes before
    // any of them.
    const fixture::SavedQuestReward saved;
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello."));
    // The gatekeeper's script sets quest 5 while it runs. Emptying the record after the script
    // would lose it, and the third case would read -1 instead of 5.
    AddNpc(kGate, u"Gatekeeper",
           {{"npcsay", "function npcsay(npc)\n  NPC_SAY(npc, 0, \"Done it?\")\n  SET_QUEST_STATE(5, 0)\nend\n"}});
    const struct Case {
        const char* left;    // what the record held before the talk
        bool earlierQuest;   // an earlier quest talk's quest and rewards, else the loader's quest 0
        int npc, quest;      // the NPC talked to, and the record's quest after
    } cases[] = {
        {"the quest item's loader, carrying none", false, kMarta, -1},
        {"an earlier quest talk", true, kMarta, -1},
        {"the quest item's loader, then a quest talk", false, kGate, 5},
    };
    for (const Case& c : cases) {
        if (c.earlierQuest) {
            // Fills the id, an entry and the selections with values other than -1, so a talk that
            // reset only the quest id would fail on the entries below.
            g_nRewardQuestId = 7;
            g_QuestReward[0] = {8100001, 0, 2};
            g_anRewardSelection[0] = 1, g_anRewardSelection[1] = 0;
        } else {
            // Checks the starting state too: unless the loader really leaves quest 0, finding -1
            // afterwards would prove nothing.
            ASSERT_EQ(g_MyInfoState.LoadQuestItemRewards(), 0);
            ASSERT_EQ(g_nRewardQuestId, 0) << c.left;
        }
        stage->m_nNearNpcKind = c.npc;
        ASSERT_TRUE(stage->OpenNpcDialog(1)) << c.left;
        EXPECT_EQ(g_nRewardQuestId, c.quest) << c.left;
        // When the talk sets its own quest only the id is checked, because the entries then belong
        // to that quest.
        if (c.quest >= 0) continue;
        for (const QuestRewardEntry& e : g_QuestReward) {
            EXPECT_EQ(e.nId, -1) << c.left;
            EXPECT_EQ(e.nValue, -1) << c.left;
            EXPECT_EQ(e.nCount, -1) << c.left;
        }
        EXPECT_EQ(g_anRewardSelection[0], -1) << c.left;
        EXPECT_EQ(g_anRewardSelection[1], -1) << c.left;
    }
}

TEST_F(NpcDialogOpen, NoNpcOfTheKindOrNoScriptOpensNothing) {
    jObject_NPC& marta = AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello."));
    marta.m_strScript.clear();
    // Three different reasons to open nothing: kMarta exists but has lost its script, kGate was
    // not added in this test, and 0 stands for no NPC.
    for (int kind : {kMarta, kGate, 0}) {
        stage->m_nNearNpcKind = kind;
        EXPECT_FALSE(stage->OpenNpcDialog(1)) << kind;
        EXPECT_FALSE(g_NpcDialog.IsVisible());
    }
    // Under the mouse there is no NPC: the kind is 0, whatever was hovered last.
    marta.m_strScript = "./Script/npc_" + std::to_string(kMarta) + ".luc";
    // Marta has her script back, so a talk with her could succeed. The refusal has to come from
    // the picked kind being 0 although the hovered kind names her.
    stage->m_nHoverNpcKind = kMarta;
    EXPECT_EQ(stage->PickNpcKind(0), 0);
    EXPECT_FALSE(stage->OpenNpcDialog(0));
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(marta.m_strSay.empty());
    EXPECT_EQ(stage->PickNpcKind(2), 0);
}

TEST_F(NpcDialogOpen, ReachingTheGuidedNpcOnItsMapClearsTheGuide) {
    fixture::ScopedNpcNames names({{kMarta, "Marta"}});
    ASSERT_TRUE(names.Loaded());
    AddNpc(kMarta, u"Marta", fixture::NpcTalkSpeakingFunctions("Hello."));
    g_nTheme = 3, g_nStage = 7;
    // The guide is cleared only if theme, stage and whole name all match. Case is ignored, as
    // "mARTA" shows; "Marth" differs in the last letter and "Mart" is only a prefix, so both keep
    // the guide.
    struct Case {
        const char16_t* name;
        int theme, stage;
        bool cleared;
    } cases[] = {{u"mARTA", 3, 7, true}, {u"Marta", 3, 8, false}, {u"Marth", 3, 7, false}, {u"Mart", 3, 7, false}};
    for (const Case& c : cases) {
        // Every case starts from a reset route and then fills it, since an earlier case may have
        // cleared it. The 7 in m_byRouteValue differs from the 255 expected after clearing.
        stage->ResetRoute();
        stage->m_bRouteGuide = true;
        stage->m_nRouteTheme = c.theme, stage->m_nRouteStage = c.stage;
        stage->m_byRouteValue = 7;
        stage->SetRouteNpc(c.name);
        stage->m_nNearNpcKind = kMarta;
        // The talk opens in every case; the guide's state has no say in that.
        ASSERT_TRUE(stage->OpenNpcDialog(1));
        // Five units are read for every name. "Mart" has four letters, and its fifth unit is the
        // terminating zero, so the range stays inside the literal.
        EXPECT_EQ(stage->m_bRouteGuide, !c.cleared) << std::string(c.name, c.name + 5);
        if (c.cleared) {
            EXPECT_EQ(stage->m_nRouteTheme, -1);
            EXPECT_EQ(stage->m_byRouteValue, 255);
            EXPECT_EQ(stage->m_szRouteNpc[0], 0);
        }
    }
}

}  // namespace
