// The local messenger server's master page with the client: a proposal typed in the page's name
// entry and taken names the new disciple in its box and puts the disciple on the master list the
// page's next opening shows; a disciple let go leaves it. A proposal to a character who says no,
// to nobody online or to a disciple already taken is refused with its own box; a fee is taken and
// shown or refused with its box; a release of a name that is no disciple is refused with its box.
#include "MessengerActionsSession.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/CGUIRadioButton.h"
#include "protocol/MessengerCommunity.h"
#include "support/SampleMentor.h"
#include "ui/handlers/messenger/DiscipleActions.h"
#include "ui/handlers/messenger/MasterPanel.h"
#include "ui/handlers/messenger/MessengerPopups.h"

namespace {

class SampleMentor : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        masters = ListOf(window, 71560, 4, false);
        CGUIRadioButton* tab = nullptr;
        ASSERT_TRUE(window->AddRadioButton(71559, 5, 10, 10, nullptr, 0, true, true, &tab));
        tab->SetVisible(true);
        fee = StaticOf(window, 71558, u"");
        entry = Box(Window(71569, 300, 300, 200, 100), 71570, u"");
    }
    static std::vector<std::pair<int32_t, std::string>> Texts() {
        return Join(fixture::NumberedTexts({1050978, 1050980, 1050957, 1050966, 1050964}), {{1050961, "%s taken"}});
    }
    // The name typed in the page's entry and confirmed.
    void Propose(const std::u16string& name) {
        entry->SetText(name.c_str());
        ConfirmMessengerNamePopup(nullptr);
    }
    // The master list once the page's opening has been answered (the opening itself refills the
    // list from the kept answer, emptied first; the sample's list always holds a disciple).
    std::vector<std::u16string> ListedDisciples(fixture::SampleMentorServer& server) {
        std::memset(g_MessengerServer.Community().m_InfoRecord, 0, sizeof g_MessengerServer.Community().m_InfoRecord);
        OnMasterListTab();
        std::vector<std::u16string> names;
        EXPECT_TRUE(ServeUntil(server, [&] {
            return masters->GetSize() > 0;
        })) << "the master list is not answered";
        for (int i = 0; i < masters->GetSize(); ++i) names.push_back(masters->GetItem(i)->vecText.at(1));
        return names;
    }
    static fixture::Bytes ValueAt2(uint16_t opcode, int32_t value) {
        fixture::Bytes b = Record(opcode, 6);
        std::memcpy(b.data() + 2, &value, 4);
        return b;
    }
    CGUIListControl* masters = nullptr;
    CGUIStatic* fee = nullptr;
    CGUIIMEEditBox* entry = nullptr;
    fixture::ScopedTextTables m_texts{Texts(), {}};
};

TEST_F(SampleMentor, AProposalTakenNamesTheDiscipleWhoJoinsTheListAndADiscipleLetGoLeavesIt) {
    fixture::SampleMentorServer server(messenger, "Alder");
    ASSERT_EQ(ListedDisciples(server), std::vector<std::u16string>{u"Wren"});

    g_MessageBoxDialog.SetVisible(false);
    Propose(u"Brisk");
    ASSERT_TRUE(ServeUntil(server, [] { return fixture::MessageBoxShows(31102); })) << "the proposal is not answered";
    EXPECT_EQ(fixture::MessageBoxText(), u"Brisk taken");
    EXPECT_EQ(ListedDisciples(server), (std::vector<std::u16string>{u"Wren", u"Brisk"}));

    masters->SelectItem(1);
    ExpelDisciple();
    ASSERT_TRUE(ServeUntil(server, [&] { return Logged("release of Brisk done"); }));
    EXPECT_EQ(ListedDisciples(server), std::vector<std::u16string>{u"Wren"});
}

TEST_F(SampleMentor, ProposalsFeesAndReleasesTheServerCannotTakeAreRefusedWithTheirBoxes) {
    fixture::SampleMentorServer server(messenger, "Alder");
    struct Refusal {
        const char* what;
        std::function<void()> act;
        int text;
    };
    const Refusal refusals[] = {
        {"a character who says no", [&] { Propose(u"Corvin"); }, 1050978},
        {"a character who is away", [&] { Propose(u"Dalia"); }, 1050980},
        {"a name nobody has", [&] { Propose(u"Rook"); }, 1050980},
        {"a disciple already taken", [&] { Propose(u"Wren"); }, 1050957},
        {"a graduate", [&] { Propose(u"Mira"); }, 1050957},
        {"a fee above 5 %",
         [] {
             const fixture::Bytes b = ValueAt2(3925, 7);
             g_MessengerServer.SendRecord(b.data(), 6);
         },
         1050966},
        {"a release of a name that is no disciple",
         [] {
             fixture::Bytes b = NameRecord(3930, "Rook", 26);
             b[22] = 1;
             g_MessengerServer.SendRecord(b.data(), 26);
         },
         1050964},
    };
    for (const Refusal& r : refusals) EXPECT_TRUE(Answered(server, r.act, r.text)) << r.what;
    EXPECT_EQ(ListedDisciples(server), std::vector<std::u16string>{u"Wren"}) << "a refusal changed the list";
}

TEST_F(SampleMentor, AFeeTakenIsShownAndKeptForTheNextList) {
    fixture::SampleMentorServer server(messenger, "Alder");
    const fixture::Bytes asked = ValueAt2(3925, 5);
    g_MessengerServer.SendRecord(asked.data(), static_cast<int>(asked.size()));
    ASSERT_TRUE(ServeUntil(server, [&] { return Logged("fee 5 taken"); }));
    ASSERT_TRUE(ServeUntil(server, [&] { return fee->GetText() == std::u16string(u"5"); }));
    fee->SetText(u"");
    ListedDisciples(server);
    EXPECT_EQ(g_MessengerServer.Community().m_PageValue, 5);
}

}  // namespace
