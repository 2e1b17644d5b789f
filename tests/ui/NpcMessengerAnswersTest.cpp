// The NPC and guild questions whose answers go to the messenger server: the invitation's two
// answers, and the alliance war declaration that names the checked guild or sends nothing.
#include "AnswerSession.h"

#include "gui/CGUICheckBox.h"
#include "gui/CGUIStatic.h"
#include "protocol/MessengerGuild.h"
#include "ui/events/LeavingSequences.h"

namespace {

class NpcMessengerAnswers : public fixture::AnswerSession {
protected:
    // Puts the grade, guild ids and role back, since the war declaration test gives the player a
    // guild and a leader's role in globals that outlive it.
    void TearDown() override {
        g_nMemberGrade = 0;
        g_GuildValues.nGuildId = g_GuildValues.nAllianceId = -1;
        g_GuildValues.nRole = 0;
        AnswerSession::TearDown();
    }
};

TEST_F(NpcMessengerAnswers, TheInvitationAnswersYesOrNo) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    for (int32_t answer : {0, 1}) {
        SCOPED_TRACE(answer);
        // Set by hand so that the later check for -1 shows that the answer reset the kind.
        g_nMessageBoxKind = 37653;
        Answer(37653, answer == 0 ? 37654 : 37655);
        const auto sent = MessengerSent(3302, static_cast<size_t>(answer) + 1);
        ASSERT_EQ(sent.size(), static_cast<size_t>(answer) + 1);
        // The answer sits at offset 4 here, and bytes 2 and 3 stay zero.
        fixture::Bytes expected(8, 0);
        Put16(expected, 0, 3302);
        Put32(expected, 4, answer);
        EXPECT_EQ(sent.back(), expected);
        EXPECT_EQ(g_nMessageBoxKind, -1);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    }
}

TEST_F(NpcMessengerAnswers, TheWarDeclarationNamesTheCheckedGuildOnly) {
    StartField();
    ASSERT_TRUE(StartMessenger());
    g_nMemberGrade = 10;
    g_GuildValues.nGuildId = 4;
    g_GuildValues.nAllianceId = 2;
    g_GuildValues.nRole = 1;
    CGUIDialog* guild = MakeDialog(14714, 600, 300, 200, 200);
    CGUICheckBox* boxes[3] = {};
    CGUIStatic* names[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Boxes and names are paired by a stride of three: box 14933 goes with name 14931, 14936
        // with 14934, and 14939 with 14937.
        guild->AddCheckBox(14933 + 3 * i, 10, 10 + 20 * i, nullptr, 0, true, false, &boxes[i]);
        guild->AddStatic(14931 + 3 * i, 40, 10 + 20 * i, nullptr, 0, true, &names[i]);
        ASSERT_NE(boxes[i], nullptr);
        ASSERT_NE(names[i], nullptr);
    }
    names[1]->SetText(u"Ravens");
    // No box is checked yet: the question closes without a notice, and the single message counted
    // further down proves that this answer sent nothing.
    Answer(37656, 37657);
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    boxes[1]->SetChecked(true);
    Answer(37656, 37657);
    const auto sent = MessengerSent(3314, 1);
    ASSERT_EQ(sent.size(), 1u) << "nothing went out while no box was checked";
    fixture::Bytes expected(22, 0);
    Put16(expected, 0, 3314);
    std::memcpy(expected.data() + 2, "Ravens", 6);
    EXPECT_EQ(sent[0], expected);
    // Not the alliance's leader: refused.
    g_GuildValues.nRole = 0;
    Answer(37656, 37657);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
}

}  // namespace
