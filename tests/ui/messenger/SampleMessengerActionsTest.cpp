// The local messenger server's answers to the messenger window's actions with the client: the
// received box lists the three sample letters and keeps what a deletion leaves, the sent box its
// one letter, the master tab lists the sample disciple, and a region room made on the region page is
// registered by the server.
#include "MessengerActionsSession.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "gui/CGUIRadioButton.h"
#include "support/SampleMessengerActions.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/handlers/messenger/MasterPanel.h"
#include "ui/handlers/messenger/RegionPage.h"

namespace {

class SampleMessengerActions : public fixture::MessengerActionsSession {
protected:
    // The box's list (made hidden the first time) once the box shown has been answered with
    // `letters` rows; null when it is not.
    CGUIListControl* AnsweredBox(fixture::SampleMessengerActions& server, LetterBox box, int letters) {
        const int id = box == kReceivedLetters ? 71349 : 71355;
        auto* list = static_cast<CGUIListControl*>(window->GetControl(id, GUI_CONTROL_LISTCONTROL));
        if (!list) list = ListOf(window, id, 3, false);
        ShowLetterBox(box);
        return ServeUntil(server, [&] { return list->GetSize() == letters; }) ? list : nullptr;
    }
    static std::u16string Wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
};

TEST_F(SampleMessengerActions, TheReceivedBoxListsTheSampleLettersAndKeepsWhatADeletionLeaves) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    CGUIListControl* received = AnsweredBox(server, kReceivedLetters, 3);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->GetItem(2)->vecText.at(1), Wide(fixture::kSampleLongestSender))
        << "a sender of all 20 bytes is shown whole";
    // The middle letter chosen and deleted, then the box shown again after the sent box: the
    // server lists the two letters left, each at its own place (a row the reply would not empty
    // tells the old list from the new one).
    received->m_nSelected = 1;
    DeleteSelectedLetter();
    ASSERT_TRUE(ServeUntil(server, [&] { return Logged("letter deleted"); }));
    EXPECT_EQ(received->GetSize(), 2);
    ASSERT_NE(AnsweredBox(server, kSentLetters, 1), nullptr);
    received->AddItem(u"kept", 0xFFFFFFFFu, 99, 0);
    ASSERT_EQ(AnsweredBox(server, kReceivedLetters, 2), received);
    const struct {
        const char* sender;
        int32_t place;
    } left[] = {{"Brisk", 0}, {fixture::kSampleLongestSender, 2}};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(received->GetItem(row)->vecText.at(1), Wide(left[row].sender)) << row;
        EXPECT_EQ(received->GetItem(row)->nKey, left[row].place) << row;
    }
    // The last of them deleted by its place: the place it was given still names it.
    received->m_nSelected = 1;
    DeleteSelectedLetter();
    ASSERT_TRUE(ServeUntil(server, [&] { return messenger.RequestsOf(3906).size() == 2; }));
    ASSERT_NE(AnsweredBox(server, kSentLetters, 1), nullptr);
    received->AddItem(u"kept", 0xFFFFFFFFu, 99, 0);
    ASSERT_EQ(AnsweredBox(server, kReceivedLetters, 1), received);
    EXPECT_EQ(received->GetItem(0)->vecText.at(1), Wide("Brisk"));
}

// Every letter deleted: the box shown again is empty.
TEST_F(SampleMessengerActions, AnEmptiedReceivedBoxStaysEmpty) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    CGUIListControl* received = AnsweredBox(server, kReceivedLetters, 3);
    ASSERT_NE(received, nullptr);
    DeleteAllLetters();
    ASSERT_TRUE(ServeUntil(server, [&] { return Logged("letter box emptied"); }));
    EXPECT_EQ(received->GetSize(), 0);
    ASSERT_NE(AnsweredBox(server, kSentLetters, 1), nullptr) << "the sent box keeps its letter";
    received->AddItem(u"kept", 0xFFFFFFFFu, 99, 0);
    ASSERT_EQ(AnsweredBox(server, kReceivedLetters, 0), received);
}

// The sent box is asked for by its own box byte and answered with the sent box's letters.
TEST_F(SampleMessengerActions, TheSentBoxListsTheLetterThePlayerWrote) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    CGUIListControl* sent = AnsweredBox(server, kSentLetters, 1);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->GetItem(0)->vecText.at(1), Wide(fixture::kSampleSentTo));
}

TEST_F(SampleMessengerActions, TheMasterTabListsTheSampleDisciple) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    CGUIListControl* masters = ListOf(window, 71560, 4, false);
    CGUIRadioButton* tab = nullptr;
    ASSERT_TRUE(window->AddRadioButton(71559, 5, 10, 10, nullptr, 0, true, true, &tab));
    tab->SetVisible(true);
    OnMasterListTab();
    ASSERT_TRUE(ServeUntil(server, [&] { return masters->GetSize() == 1; }));
    EXPECT_EQ(masters->GetItem(0)->vecText.at(1), u"Wren");
}

// The master page's two lists are answered by their kind, as the page's graduate tab asks; a
// request of another kind or size is logged and has no answer.
TEST_F(SampleMessengerActions, TheMasterPageListsAreAnsweredByTheirKindAndAnOddRequestIsNot) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    CGUIListControl* graduates = ListOf(window, 71567, 1, false);
    CGUIRadioButton* tab = nullptr;
    ASSERT_TRUE(window->AddRadioButton(71566, 5, 10, 10, nullptr, 0, true, false, &tab));
    struct Asked {
        std::vector<uint8_t> record;
        const char* logged;
    };
    const Asked asked[] = {
        {{0x53, 0x0F, 7, 0, 0, 0}, "master list request refused: 6 bytes, kind 7"},
        {{0x53, 0x0F, 1, 0, 0, 0, 0, 0}, "master list request refused: 8 bytes, kind 0"},
        {{0x53, 0x0F, 2, 0, 0, 0}, "graduates asked for"},
    };
    for (const Asked& a : asked) {
        g_MessengerServer.SendRecord(a.record.data(), static_cast<int>(a.record.size()));
        ASSERT_TRUE(ServeUntil(server, [&] { return Logged(a.logged); })) << a.logged;
    }
    ASSERT_TRUE(ServeUntil(server, [&] { return graduates->GetSize() == 1; }));
    EXPECT_EQ(graduates->GetItem(0)->vecText.at(0), u"Mira");
    std::memset(g_MessengerServer.Community().m_NameList0, 0, sizeof g_MessengerServer.Community().m_NameList0);
}

TEST_F(SampleMessengerActions, ARegionRoomMadeOnTheRegionPageIsRegistered) {
    fixture::SampleMessengerActions server(messenger, "Alder");
    Box(window, 71463, u"Evening walk", 200, 100);
    ButtonOf(window, 71449, 10, 346);
    ButtonOf(window, 71475, 60, 346);
    CreateRegionRoom();
    ASSERT_TRUE(ServeUntil(server, [] { return g_CommunityValues.bPageFlagA; }));
    EXPECT_TRUE(Logged("region room made in region 0"));
    EXPECT_FALSE(window->FindControl(71449)->GetVisible());
    EXPECT_TRUE(window->FindControl(71475)->GetVisible());
    // The renewal the registration shows goes to the messenger, which answers it.
    ClickOn(window->GetButton(71475));
    ASSERT_TRUE(ServeUntil(server, [] { return !g_CommunityValues.bPageFlagA; }));
    EXPECT_TRUE(Logged("region room finished"));
}

}  // namespace
