// The local messenger server's member search with the client: the search view's opening asks
// for all places and the table that comes back replaces the results; every search of an area is
// answered with the registrations of that area, each with its player's level and job; an
// application to a listed player is taken and the line says so, one to a player away or unknown
// is refused with its own line; a request of another size, or an application without a name,
// gets no answer and a log line.
#include "MessengerActionsSession.h"

#include <string>
#include <vector>

#include "gui/CGUIRadioButton.h"
#include "ui/events/GuiEventDispatch.h"
#include "support/PumpMessages.h"
#include "support/SampleMemberSearch.h"
#include "support/SampleMessengerActions.h"

namespace {

using fixture::Bytes;

// The searched players: Brisk as the character list gives him.
std::vector<fixture::PeerCharacter> SearchCharacters() {
    fixture::PeerCharacter brisk;
    brisk.name = "Brisk";
    brisk.job = 2;
    return {brisk};
}

class SampleMemberSearch : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        results = ListOf(window, 71455, 3, true, 200, 160, 250, 100);
    }
    static Bytes SearchOf(int32_t area, size_t size = 8) {
        Bytes b = Record(3802, size);
        if (size >= 8) Put32(b, 4, area);
        return b;
    }
    // The names and lines of a table, in its order, up to its first empty entry.
    static std::vector<std::pair<std::string, std::string>> Listed(const Bytes& table) {
        std::vector<std::pair<std::string, std::string>> out;
        for (size_t i = 0; i < fixture::kMemberSearchRoom; ++i) {
            const std::string name = fixture::RequestNameAt(table, fixture::kMemberSearchEntriesAt + fixture::kMemberSearchEntryBytes * i);
            if (name.empty()) break;
            const char* line = reinterpret_cast<const char*>(table.data() + fixture::kMemberSearchLinesAt +
                                                             fixture::kMemberSearchLineBytes * i);
            out.emplace_back(name, std::string(line, strnlen(line, fixture::kMemberSearchLineBytes)));
        }
        return out;
    }
    bool Served(fixture::SampleMemberSearchServer& server, const std::string& line) {
        return ServeUntil(server, [&] { return Logged(line); });
    }
    CGUIListControl* results = nullptr;
    fixture::ScopedTextTables m_texts{Join(fixture::NumberedTexts({1050918, 1050919}), {{1050901, "All"}}), {}};
};

TEST_F(SampleMemberSearch, TheSearchViewAsksForAllPlacesAndItsTableReplacesTheResults) {
    fixture::SampleMemberSearchServer server(messenger, SearchCharacters());
    CGUIComboBox* first = ComboIn(window, 71460, 190);
    CGUIComboBox* second = ComboIn(window, 71461, 220);
    ASSERT_TRUE(first && second);
    CGUIRadioButton* searchView = nullptr;
    ASSERT_TRUE(window->AddRadioButton(71447, 4, 400, 10, nullptr, 0, true, false, &searchView));
    searchView->SetCheckedInternal(true, true, false);
    CGUIControl* radio = searchView;
    OnGUIEvent(EVENT_BUTTON_CLICKED, 71447, radio);
    // The view has emptied the list and sent its search; only the table's coming empties it again.
    AddRow(results, {u"stale"});
    ASSERT_TRUE(Served(server, "member search in area 0 answered with 4 entries"));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return results->GetSize() == 0; }, 5000))
        << "the table did not reach the result list";
}

TEST_F(SampleMemberSearch, EachSearchIsAnsweredWithTheRegistrationsOfItsArea) {
    fixture::SampleMemberSearchServer server(messenger, SearchCharacters());
    const std::vector<fixture::SampleSearchEntry> entries = fixture::SampleSearchEntries(SearchCharacters());
    using Listing = std::vector<std::pair<std::string, std::string>>;
    const Listing everyone = {{"Brisk", "Level 7 Assassin, party wanted"},
                              {"Corvin", "Level 23 Barbarian, party wanted"},
                              {"Wren", "Level 7, party wanted"},
                              {"Mira", "Level 18, party wanted"}};
    const struct {
        int32_t area;
        Listing listed;
    } searches[] = {{-1, everyone},
                    {0, everyone},
                    {1, {everyone[0], everyone[2]}},
                    {2, {everyone[1]}},
                    {3, {everyone[3]}},
                    {4, {}},
                    {12, {}},
                    {-10010, {}}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.area);
        const Bytes table = fixture::SampleMemberSearchTable(entries, s.area);
        ASSERT_EQ(table.size(), fixture::kMemberSearchTableBytes);
        EXPECT_EQ(Listed(table), s.listed);
        g_MessengerServer.SendRecord(SearchOf(s.area).data(), 8);
        EXPECT_TRUE(Served(server, "member search in area " + std::to_string(s.area) + " answered with " +
                                       std::to_string(s.listed.size()) + " entries"));
    }
    // Each listed registration stands under its area with one member, the registered player.
    const Bytes all = fixture::SampleMemberSearchTable(entries, 0);
    const int32_t areas[] = {1, 2, 1, 3};
    for (size_t i = 0; i < 4; ++i) {
        int32_t area = 0, members = 0;
        std::memcpy(&area, all.data() + fixture::kMemberSearchAreasAt + 4 * i, 4);
        std::memcpy(&members, all.data() + fixture::kMemberSearchCountsAt + 4 * i, 4);
        EXPECT_EQ(area, areas[i]) << everyone[i].first;
        EXPECT_EQ(members, 1) << everyone[i].first;
    }
}

TEST_F(SampleMemberSearch, AListedPlayerTakesTheApplicationAndOneAwayOrUnknownRefusesIt) {
    fixture::SampleMemberSearchServer server(messenger, SearchCharacters());
    const struct {
        const char* name;
        int result, line;
    } applications[] = {{"Brisk", 0, 1050919}, {"Mira", 0, 1050919}, {"Dalia", 1, 1050918}, {"Nobody", 1, 1050918}};
    for (const auto& a : applications) {
        SCOPED_TRACE(a.name);
        g_SystemMsg = CSystemMsg{};
        g_CommunityValues.bPageFlagB = false;
        g_MessengerServer.SendRecord(NameRecord(3804, a.name).data(), 22);
        ASSERT_TRUE(Served(server, std::string("application to ") + a.name + " answered with " + std::to_string(a.result)));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return NoticeShown(a.line); }, 5000));
        EXPECT_EQ(g_CommunityValues.bPageFlagB, a.result == 0) << "the applied flag follows the result";
    }
}

TEST_F(SampleMemberSearch, ARequestOfAnotherSizeOrWithoutANameGetsNoAnswer) {
    fixture::SampleMemberSearchServer server(messenger, SearchCharacters());
    AddRow(results, {u"kept"});
    const struct {
        Bytes record;
        std::string logged;
    } refused[] = {{SearchOf(0, 6), "member search refused: 6 bytes"},
                   {SearchOf(0, 12), "member search refused: 12 bytes"},
                   {NameRecord(3804, "Brisk", 24), "application refused: no name in 24 bytes"},
                   {NameRecord(3804, "", 22), "application refused: no name in 22 bytes"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.logged);
        g_MessengerServer.SendRecord(r.record.data(), static_cast<int>(r.record.size()));
        EXPECT_TRUE(Served(server, r.logged));
    }
    // A request answered after them shows that nothing came back for the refused ones: the
    // application's line is the only one, and the result list kept its row.
    g_MessengerServer.SendRecord(NameRecord(3804, "Nobody").data(), 22);
    ASSERT_TRUE(Served(server, "application to Nobody answered with 1"));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return NoticeShown(1050918); }, 5000));
    EXPECT_FALSE(NoticeShown(1050919));
    EXPECT_FALSE(g_CommunityValues.bPageFlagB);
    EXPECT_EQ(results->GetSize(), 1);
}

}  // namespace
