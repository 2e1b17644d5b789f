// NPC speech: NPC_SAY, NPC_SAY_MERGE and the answer pages of NPC_QSAY in the NPC dialog, checked
// in its controls and in the pixels it draws.
#include <memory>
#include <string>

#include "NpcScriptFixture.h"
#include "game/NpcSpeech.h"
#include "objects/jObject_Seance.h"
#include "world/jProject.h"

namespace {

using npcfix::kNpc;
using npcfix::kSpeechY;

class NpcSpeech : public npcfix::NpcScript {
protected:
    // getNpcSay of quest 7 returns these lines.
    void Lines(const std::string& table) { ASSERT_EQ(Run("function getNpcSay(q) if q == 7 then return " + table + " end return {} end"), ""); }
    std::string QSay(int page) { return Run("NPC_QSAY(" + std::to_string(kNpc) + ", 0, 7, " + std::to_string(page) + ")"); }
};

TEST_F(NpcSpeech, PlayerNameIsReplacedOnceInTheSpeakerAndTheDialog) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Hi PLAYERNAME, PLAYERNAME!')"), "");
    EXPECT_EQ(Speech(), u"Hi Hero, PLAYERNAME!");
    EXPECT_EQ(npc.m_strSay, u"Hi Hero, PLAYERNAME!");
}

TEST_F(NpcSpeech, MergeAppendsDirectlyBehindTheDialogText) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Good day ') NPC_SAY_MERGE(4210002, 0, 'PLAYERNAME')"), "");
    EXPECT_EQ(Speech(), u"Good day Hero");
    EXPECT_EQ(npc.m_strSay, u"Good day Hero");
}

TEST_F(NpcSpeech, NobodyToSpeakLeavesTheDialogAsItWas) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Kept')"), "");
    // An unknown NPC, and a Seance id while the map holds no Seance.
    ASSERT_EQ(Run("NPC_SAY(4219999, 0, 'Lost') NPC_SAY_MERGE(4219999, 0, 'Lost') NPC_SAY(6800001, 0, 'Lost')"), "");
    EXPECT_EQ(Speech(), u"Kept");
    EXPECT_EQ(g_mapNpcByKind.count(4219999), 0u);  // the lookup adds nothing to the registry
}

TEST_F(NpcSpeech, SeanceIdsSpeakThroughTheMapsFirstSeance) {
    auto project = std::make_unique<jProject>();
    jProject* previous = g_pProject;
    g_pProject = project.get();
    jObject_Seance* seance = project->m_Seances.Get(0);
    seance->m_bActive = true;
    g_mapNpcByKind[6800000] = &npc;
    EXPECT_EQ(Run("NPC_SAY(6800001, 0, 'From the card')"), "");
    EXPECT_EQ(seance->m_strDialog, u"From the card");
    EXPECT_EQ(Run("NPC_SAY(6800000, 0, 'From the NPC')"), "");  // below the range: an NPC id
    EXPECT_EQ(npc.m_strSay, u"From the NPC");
    EXPECT_EQ(seance->m_strDialog, u"From the card");
    seance->m_bActive = false;
    g_pProject = previous;
}

TEST_F(NpcSpeech, SpeechIsCutAt1023AtEveryCopy) {
    // Longer than the speech, at a direct text, a merge and a name that lengthens the text.
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, string.rep('a', 1500))"), "");
    EXPECT_EQ(Speech().size(), 1023u);
    EXPECT_EQ(npc.m_strSay.size(), 1023u);
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, string.rep('b', 1000)) NPC_SAY_MERGE(4210002, 0, string.rep('c', 100))"), "");
    EXPECT_EQ(Speech(), std::u16string(1000, u'b') + std::u16string(23, u'c'));
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, string.rep('d', 1015) .. 'PLAYERNAME')"), "");
    EXPECT_EQ(npc.m_strSay, std::u16string(1015, u'd') + u"Hero");  // 1019 units
    // The name goes in before the cut, so a shorter name keeps more of the text.
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'PLAYERNAME' .. string.rep('f', 1020))"), "");
    EXPECT_EQ(Speech(), u"Hero" + std::u16string(1019, u'f'));
    std::u16string(u"Heroine Of Ages").copy(g_MyInfoState.m_szName, 15);
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, string.rep('g', 1010) .. 'PLAYERNAME')"), "");
    EXPECT_EQ(npc.m_strSay, std::u16string(1010, u'g') + u"Heroine Of Ag");
    EXPECT_EQ(Speech(), npc.m_strSay);
}

TEST_F(NpcSpeech, TheDialogTextNeverKeepsHalfASurrogatePair) {
    const std::u16string pair = u"\U0001F600";
    struct Case {
        std::u16string text, kept;
    } cases[] = {
        {std::u16string(1022, u'a') + pair, std::u16string(1022, u'a')},  // the cut would split it
        {std::u16string(1021, u'a') + pair, std::u16string(1021, u'a') + pair},  // it fits whole
    };
    for (const Case& c : cases) {
        g_NpcDialog.SetSpeechText(c.text.c_str());
        EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), c.kept);
    }
}

TEST_F(NpcSpeech, WrongOrMissingArgumentsAreScriptErrors) {
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Kept')"), "");
    EXPECT_NE(Run("NPC_SAY('x', 0, 'Lost')"), "");
    EXPECT_NE(Run("NPC_SAY(4210002, 0, {})"), "");
    EXPECT_NE(Run("NPC_SAY(4210002, 'Lost')"), "");  // the NPC id is the third argument from the end
    EXPECT_NE(Run("NPC_QSAY(4210002, 7, 1)"), "");
    EXPECT_NE(Run("SET_MEETNPC(1, 2)"), "");
    EXPECT_EQ(Speech(), u"Kept");
}

TEST_F(NpcSpeech, PageOneShowsItsTextAndTheAnswerButtonsWithTheQuestsId) {
    Lines("{'Come closer.', 'ANSWER_YES:I will', 'ANSWER_NO:Not now', 'Then go.'}");
    ASSERT_EQ(QSay(1), "");
    EXPECT_EQ(Speech(), u"Come closer.");
    EXPECT_EQ(npc.m_strSay, u"Come closer.");
    EXPECT_EQ(npc.m_nSayPage, 0);
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 2u);
    // One line of speech: 45 + 15 + 20, then 20 a button.
    const struct {
        int answer;
        const char16_t* caption;
        int y;
    } want[] = {{49004, u"I will", kSpeechY + 35}, {49007, u"Not now", kSpeechY + 55}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(b[i]->m_nID, 40007) << i;
        EXPECT_EQ(b[i]->m_nKeptValue, want[i].answer) << i;
        EXPECT_EQ(std::u16string(b[i]->m_szText), want[i].caption) << i;
        EXPECT_EQ(b[i]->m_x, 140) << i;
        EXPECT_EQ(b[i]->m_y, want[i].y) << i;
        EXPECT_EQ(b[i]->m_height, 15) << i;
        EXPECT_FALSE(b[i]->m_bKeep) << i;
    }
    EXPECT_EQ(b[0]->m_width, 33);  // "I will": five letters of 6 pixels and a space of 3
    // In the back buffer: the speech on its line at 140, each caption on its own row, nothing between.
    Draw();
    EXPECT_EQ(InkColumns(kSpeechY, kSpeechY + 15).first, 140);
    EXPECT_LE(InkColumns(kSpeechY, kSpeechY + 15).second, 140 + 12 * 6);
    EXPECT_GT(Lit(140, kSpeechY + 35, 140 + 33, kSpeechY + 50), 0);
    EXPECT_GT(Lit(140, kSpeechY + 55, 140 + 42, kSpeechY + 70), 0);
    EXPECT_EQ(Lit(0, kSpeechY + 15, 640, kSpeechY + 35), 0);
    EXPECT_EQ(Lit(0, kSpeechY + 75, 640, 480), 0);
}

TEST_F(NpcSpeech, APageWithoutAFollowingTextLineGetsNoButtons) {
    Lines("{'Come closer.', 'ANSWER_YES:I will', 'ANSWER_NO:Not now', 'Then go.'}");
    ASSERT_EQ(QSay(4), "");
    EXPECT_EQ(Speech(), u"Then go.");
    EXPECT_EQ(npc.m_nSayPage, 3);
    EXPECT_TRUE(Buttons().empty());  // the line before is an answer: no previous-page button either
    // Only answer lines after the page: no buttons.
    Lines("{'Choose.', 'ANSWER_YES:One', 'ANSWER_END:Two'}");
    ASSERT_EQ(QSay(1), "");
    EXPECT_EQ(Speech(), u"Choose.");
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(NpcSpeech, PagesOutsideTheListLeaveTheDialogButKeepThePageIndex) {
    Lines("{'Only page.'}");
    ASSERT_EQ(Run("NPC_SAY(4210002, 0, 'Before')"), "");
    ASSERT_EQ(QSay(5), "");
    EXPECT_EQ(Speech(), u"Before");
    EXPECT_EQ(npc.m_nSayPage, 4);
    npc.m_nSayPage = 9;
    ASSERT_EQ(QSay(0), "");
    EXPECT_EQ(npc.m_nSayPage, 9);  // a page below 1 stops before anything
    EXPECT_EQ(Speech(), u"Before");
}

TEST_F(NpcSpeech, TextPagesGetNextAndPreviousPageButtons) {
    Lines("{'First.', 'Second.', 'Third.'}");
    ASSERT_EQ(QSay(2), "");
    EXPECT_EQ(Speech(), u"Second.");
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0]->m_nKeptValue, 49005);
    EXPECT_EQ(std::u16string(b[0]->m_szText), u"Back");
    EXPECT_EQ(b[0]->m_y, kSpeechY + 35);
    EXPECT_EQ(b[0]->m_width, 24);
    EXPECT_EQ(b[1]->m_nKeptValue, 49004);
    EXPECT_EQ(std::u16string(b[1]->m_szText), u"More");
    EXPECT_EQ(b[1]->m_y, kSpeechY + 55);
    EXPECT_EQ(b[1]->m_nID, 40007);
}

TEST_F(NpcSpeech, APageStartingOnAnswerLinesShowsTheNextTextLine) {
    Lines("{'Start.', 'ANSWER_YES:Go', 'Hello PLAYERNAME.', 'End.'}");
    ASSERT_EQ(QSay(2), "");
    EXPECT_EQ(Speech(), u"Hello Hero.");
    EXPECT_EQ(npc.m_strSay, u"ANSWER_YES:Go");  // the speaker keeps the page's own line
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 1u);  // no previous page after an answer line; the next page follows
    EXPECT_EQ(b[0]->m_nKeptValue, 49004);
    EXPECT_EQ(std::u16string(b[0]->m_szText), u"More");
}

TEST_F(NpcSpeech, AtMostFourAnswersAndUnmarkedAnswerLinesUseATurn) {
    struct Case {
        const char* lines;
        std::vector<int> answers;
    } cases[] = {
        {"{'Q', 'ANSWER_YES:a', 'ANSWER_NO:b', 'ANSWER_END:c', 'ANSWER_NO:d', 'ANSWER_YES:e', 'ANSWER_NO:f', 'T'}",
         {49004, 49007, 49006, 49007}},
        {"{'Q', 'ANSWER_END:a', 'ANSWER_IF_NO:b', 'ANSWER_YES:c', 'ANSWER_NO:d', 'ANSWER_NO:e', 'T'}",
         {49006, 49004, 49007}},
        {"{'Q', 'ANSWER_YES:a', 'T', 'ANSWER_NO:b', 'U'}", {49004}},
        // A first answer line that is neither "yes" nor "end" gives the next-page button.
        {"{'Q', 'ANSWER_NO:a', 'T'}", {49004}},
    };
    for (const Case& c : cases) {
        g_NpcDialog.RemoveTempControls();
        Lines(c.lines);
        ASSERT_EQ(QSay(1), "");
        std::vector<int> got;
        for (CGUIButton* b : Buttons()) got.push_back(b->m_nKeptValue);
        EXPECT_EQ(got, c.answers) << c.lines;
    }
    // The next-page button of the last case has the text "More".
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(std::u16string(Buttons()[0]->m_szText), u"More");
}

TEST_F(NpcSpeech, AnAnswerWiderThanTheDialogLess40WrapsInto15PixelLines) {
    // The 450-pixel dialog less 40 leaves 410; a caption of 140 characters is 840 pixels, two full widths.
    Lines("{'Q', 'ANSWER_YES:" + std::string(140, 'w') + "', 'ANSWER_NO:n', 'T'}");
    ASSERT_EQ(QSay(1), "");
    const auto b = Buttons();
    ASSERT_EQ(b.size(), 2u);
    const int limit = g_NpcDialog.m_width - 40;
    const int m = 840 / limit;
    EXPECT_EQ(b[0]->m_width, limit);
    EXPECT_EQ(b[0]->m_height, 15 * m + 15);
    EXPECT_EQ(b[1]->m_y, b[0]->m_y + 15 * m + 20);
}

TEST_F(NpcSpeech, AWrappedSpeechMovesTheButtonsDown) {
    // 275 pixels a line: 60 characters make two lines.
    Lines("{'" + std::string(60, 'x') + "', 'ANSWER_YES:y', 'T'}");
    ASSERT_EQ(QSay(1), "");
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0]->m_y, kSpeechY + 30 + 20);
}

}  // namespace
