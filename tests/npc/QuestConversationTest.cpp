// The quest talk of the NPC dialog through the real script state: which quest a button runs,
// the refusals, the speech pages and their answers, the offer with its accept, refuse and
// back buttons, and the give-up and complete requests at the loopback field server.
#include "NpcButtonsFixture.h"

#include "game/QuestRewards.h"
#include "ui/events/npc/QuestConversation.h"

namespace {

class QuestTalk : public fixture::NpcButtons {
protected:
    void SetUp() override {
        NpcButtons::SetUp();
        g_nQuestContentsPage = 0;
        g_nTalkNpcId = 0;
    }
    fixture::ScopedTextTables texts{{{1022011, "Too low."},
                                     {1032017, "Too many quests."},
                                     {1012028, "Next"},
                                     {1012076, "Previous"},
                                     {1112036, "Back"}},
                                    {}};
    // A quest button as the script adds it (code 0) and its click.
    void Open(int q) { ClickNew(40000 + q, 0); }
};

TEST_F(QuestTalk, TheIdOfAButtonNamesItsQuestAndOtherIdsRunNone) {
    struct Case {
        int id, quest;  // 0: no quest asked
    } cases[] = {{45123, 5123}, {49015, 9015}, {40001, 1}, {49500, 0}, {49600, 0}, {49252, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Lua("asked = {}");
        ClickNew(c.id, 0);
        EXPECT_EQ(LuaInt("asked[1] or 0"), c.quest);
    }
}

TEST_F(QuestTalk, TheRefusalsStopBeforeAnyPage) {
    Lua("levels[7] = 60 says[7] = {'one', 'two'}");
    SetQuest(7, 1);
    Open(7);
    EXPECT_EQ(Speech(), u"Too low.");
    EXPECT_TRUE(Buttons().empty());

    // Fourteen quests in progress: a notice and nothing else.
    Lua("levels[7] = 1");
    for (int q = 100; q < 114; ++q) SetQuest(q, 1);
    SetQuest(7, 0);
    g_NpcDialog.SetSpeechText(u"kept");
    Open(7);
    EXPECT_EQ(Line(0), u"Too many quests.");
    EXPECT_EQ(g_SystemMsg.m_anRed[Slot(0)], 255);
    EXPECT_EQ(g_SystemMsg.m_anGreen[Slot(0)], 0);
    EXPECT_EQ(g_SystemMsg.m_anLife[Slot(0)], 1000);
    EXPECT_EQ(Speech(), u"kept");
    ASSERT_EQ(Buttons().size(), 1u) << "the clicked button stays";

    // A quest in progress only counts those up to itself.
    SetQuest(7, 1);
    Open(7);
    EXPECT_EQ(Speech(), u"one");

    // A quest the player does not have does nothing.
    g_NpcDialog.SetSpeechText(u"kept");
    g_MyInfoState.m_QuestData.clear();
    Open(7);
    EXPECT_EQ(Speech(), u"kept");
    EXPECT_TRUE(Flush().empty());
}

TEST_F(QuestTalk, TheSpeechSkipsAnswerPagesAndOffersItsButtons) {
    Lua("says[5] = {'PLAYERNAME, hi PLAYERNAME', 'ANSWER_YES:Sure', 'ANSWER_NO:Never', 'after', 'last', "
        "'ANSWER_END:Bye', 'ANSWER_NO:No'}");
    SetQuest(5, 1);
    Open(5);
    EXPECT_EQ(Speech(), u"Hero, hi PLAYERNAME") << "the speech names the player once";
    EXPECT_EQ(Codes(), (std::vector<int>{49004, 49007}));
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Sure", u"Never"}));

    // Next moves on and skips the answer pages; after an answer page there is no previous.
    ClickButton(40005, 49004);
    EXPECT_EQ(Speech(), u"after");
    EXPECT_EQ(Codes(), (std::vector<int>{49004}));
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Next"}));

    // The last normal page shows the trailing answers together.
    ClickButton(40005, 49004);
    EXPECT_EQ(Speech(), u"last");
    EXPECT_EQ(Codes(), (std::vector<int>{49005, 49006, 49016}));
    EXPECT_EQ(Captions(), (std::vector<std::u16string>{u"Previous", u"Bye", u"No"}));
    if (Buttons().size() == 3) EXPECT_EQ(Buttons()[1]->GetY() - Buttons()[0]->GetY(), 20);
    EXPECT_EQ(npcs[0]->m_nSayPage, 4);

    ClickButton(40005, 49005);
    EXPECT_EQ(Speech(), u"after");

    ClickButton(40005, 49004);
    ClickButton(40005, 49006);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(Flush().empty());
}

TEST_F(QuestTalk, ANoAnswerGivesUpAndShowsItsIfNoPageWithinFour) {
    struct Case {
        const char* pages;
        bool found;
    } cases[] = {{"{'ask', 'ANSWER_YES:y', 'ANSWER_NO:n', 'x', 'ANSWER_IF_NO:Shame'}", true},
                 {"{'ask', 'ANSWER_YES:y', 'ANSWER_NO:n', 'x', 'y', 'ANSWER_IF_NO:Far'}", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        g_NpcDialog.SetVisible(true);
        Lua(std::string("says[6] = ") + c.pages);
        SetQuest(6, 1);
        Open(6);
        ClickButton(40006, 49007);
        const auto sent = FlushOf(123);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].size(), 16u);
        EXPECT_EQ(Short(sent[0], 12), 6);
        EXPECT_EQ(Short(sent[0], 14), 0);
        if (c.found) {
            EXPECT_EQ(Speech(), u"Shame");
            EXPECT_TRUE(Buttons().empty());
            EXPECT_TRUE(g_NpcDialog.IsVisible());
        } else {
            EXPECT_FALSE(g_NpcDialog.IsVisible());
            EXPECT_EQ(Speech(), u"ask") << "the hidden dialog holds page 0 again";
        }
    }
}

TEST_F(QuestTalk, TheOfferEndsOnAcceptRefuseAndForQuests900ToTheBackButton) {
    Lua("contents[950] = {'Help PLAYERNAME, PLAYERNAME!', 'more'} answers[950] = {'Yes PLAYERNAME', 'No'}");
    SetQuest(950, 0);
    Open(950);
    EXPECT_EQ(Speech(), u"Help Hero, Hero!") << "the offer names the player everywhere";
    EXPECT_EQ(g_nRewardQuestId, 950);
    EXPECT_EQ(g_nTalkNpcId, kNpc);
    ASSERT_EQ(Buttons(49399).size(), 1u) << "a next page comes with the back button on its row";
    EXPECT_EQ(Buttons(49399)[0]->GetX(), 340);
    EXPECT_EQ(Buttons(49399)[0]->GetY(), Buttons(40950)[0]->GetY());

    ClickButton(40950, 49001);
    EXPECT_EQ(Speech(), u"more");
    EXPECT_EQ(g_nQuestContentsPage, 1);
    ASSERT_EQ(Buttons(49012).size(), 1u);
    EXPECT_EQ(Buttons(49012)[0]->m_nKeptValue, 950);
    EXPECT_EQ(Buttons(49012)[0]->m_szText, std::u16string(u"Yes Hero"));
    ASSERT_EQ(Buttons(40950).size(), 2u) << "previous and refuse";
    CGUIButton* refuse = Buttons(40950)[1];
    EXPECT_EQ(refuse->m_nKeptValue, 49003);
    ASSERT_EQ(Buttons(49399).size(), 1u);
    EXPECT_EQ(Buttons(49399)[0]->GetX(), 340);
    EXPECT_EQ(Buttons(49399)[0]->GetY(), refuse->GetY() - 40);

    // An offer of another quest has no back button.
    Lua("contents[12] = {'only'} answers[12] = {'a', 'b'}");
    SetQuest(12, 0);
    Open(12);
    EXPECT_TRUE(Buttons(49399).empty());
    EXPECT_EQ(Buttons().size(), 2u);
}

// The mouse finds each button of the talk where it stands, as large as it is: on the offer's
// pages (next and back, then previous, accept and refuse) and on the speech's (next, then
// previous and its answers).
TEST_F(QuestTalk, EachButtonOfTheTalkIsUnderTheMouseWhereItStands) {
    Lua("contents[950] = {'first', 'second'} answers[950] = {'Take it', 'Leave it'} "
        "says[12] = {'one', 'two', 'ANSWER_YES:On', 'ANSWER_NO:Off'}");
    const auto hitWhereDrawn = [](const char* page) {
        const std::vector<CGUIButton*> buttons = Buttons();
        ASSERT_FALSE(buttons.empty()) << page;
        for (CGUIButton* b : buttons) {
            const int left = g_NpcDialog.m_x + b->GetX(), top = g_NpcDialog.m_y + b->GetY();
            const RECT& box = b->m_rcBoundingBox;
            EXPECT_EQ((std::vector<int>{box.left, box.top, box.right, box.bottom}),
                      (std::vector<int>{left, top, left + b->m_width, top + b->m_height}))
                << page << ": button " << b->m_nID;
            EXPECT_EQ(b->m_height, 15) << page << ": button " << b->m_nID;
        }
    };
    SetQuest(950, 0);
    Open(950);
    hitWhereDrawn("offer, first page");
    ClickButton(40950, 49001);
    hitWhereDrawn("offer, last page");
    SetQuest(12, 1);
    Open(12);
    hitWhereDrawn("speech, first page");
    ClickButton(40012, 49004);
    hitWhereDrawn("speech, second page");
}

TEST_F(QuestTalk, QuestAnswersCompleteOrGiveUp) {
    Lua("contents[15] = {'offer', 'ANSWER_QUEST_YES:Thanks', 'ANSWER_QUEST_NO:Pity'}");
    SetQuest(15, 1);
    ClickNew(40015, 49015);
    EXPECT_EQ(Speech(), u"Thanks");
    auto sent = FlushOf(124);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 24u);
    EXPECT_EQ(Short(sent[0], 12), 15);
    EXPECT_EQ(Int(sent[0], 16), 0);
    EXPECT_EQ(Int(sent[0], 20), 0);

    ClickNew(40015, 49016);
    EXPECT_EQ(Speech(), u"Pity");
    EXPECT_TRUE(Flush().empty()) << "a no with its page sends nothing";

    Lua("contents[15] = {'offer'}");
    ClickNew(40015, 49016);
    EXPECT_EQ(Speech(), u"");
    EXPECT_EQ(FlushOf(123).size(), 1u);
    ClickNew(40015, 49015);
    EXPECT_FALSE(g_NpcDialog.IsVisible());
    EXPECT_TRUE(FlushOf(124).empty());
}

TEST_F(QuestTalk, AStalePageIsKeptInsideTheList) {
    Lua("says[9] = {'a', 'b'} contents[9] = {'c'} answers[9] = {'y', 'n'}");
    SetQuest(9, 1);
    npcs[0]->m_nSayPage = 40;
    ClickNew(40009, 49004);
    EXPECT_EQ(Speech(), u"b");
    npcs[0]->m_nSayPage = -7;
    ClickNew(40009, 49005);
    EXPECT_EQ(Speech(), u"a");
    SetQuest(9, 0);
    g_nQuestContentsPage = 99;
    ClickNew(40009, 49001);
    EXPECT_EQ(Speech(), u"c");
    EXPECT_EQ(g_nQuestContentsPage, 0);
}

TEST_F(QuestTalk, TheBackButtonRunsTheNpcsTalkAgain) {
    Lua("contents[950] = {'offer'} answers[950] = {'y', 'n'}");
    SetQuest(950, 0);
    Open(950);
    ClickButton(49399);
    EXPECT_EQ(Speech(), u"Hello.");
    EXPECT_TRUE(Buttons(49012).empty());
    // Without the NPC on the map the dialog stays empty.
    Open(950);
    g_mapNpcByKind.clear();
    ClickButton(49399);
    EXPECT_EQ(Speech(), u"");
}

}  // namespace
