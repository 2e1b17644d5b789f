// The local messenger server's answers to the guild window's actions, with the client: the
// master of a guild with members is refused the leave, hands the guild over and then leaves it;
// a master who expelled everyone else is asked to disband instead and the server disbands the
// guild; the alliance's war is declared once on the guild its war page names. Requests of the
// wrong size or naming nobody get no answer and one log line.
#include "SampleGuildSession.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include "core/NarrowText.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "protocol/MessengerRecords.h"
#include "support/SampleGuildActions.h"
#include "support/SampleGuildTexts.h"
#include "support/SampleMessenger.h"
#include "support/ScopedTextTables.h"

namespace {

class SampleGuildActions : public fixture::SampleGuildSession {
protected:
    void SetUp() override {
        SampleGuildSession::SetUp();
        BuildMinimapDialogs();
        ASSERT_TRUE(m_texts.Loaded());
        ResetGuild();
        m_nWarBefore = g_MyInfoState.m_nGuildWarState;
        g_MyInfoState.m_nGuildWarState = 0;
        std::memcpy(g_MyInfoState.m_szName, u"Alder", sizeof u"Alder");
        // Records go out only on a map.
        g_nTheme = 2, g_nStage = 1;
        m_guild = std::make_unique<fixture::SampleGuildServer>(messenger, "Alder");
    }
    void TearDown() override {
        m_guild.reset();
        g_MyInfoState.m_nGuildWarState = m_nWarBefore;
        std::memset(g_MyInfoState.m_szName, 0, sizeof g_MyInfoState.m_szName);
        g_nTheme = g_nStage = 0;
        ResetGuild();
        SampleGuildSession::TearDown();
    }
    bool ServeUntil(const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (const std::string& line : m_guild->Serve()) m_lines.push_back(line);
                return done();
            },
            3000);
    }
    bool Logged(const std::string& line) const { return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end(); }
    // The box of the answer to what `act` sent, once it has come; then put away (every box is).
    bool Answered(const std::function<void()>& act, int text) {
        act();
        const bool shown = ServeUntil([&] { return g_MessageBoxDialog.IsVisible() && fixture::MessageBoxText() == Txt(text); });
        if (!shown)
            ADD_FAILURE() << "the box shows \"" << NarrowText(fixture::MessageBoxText()) << "\" after: "
                          << (m_lines.empty() ? std::string("no line") : m_lines.back());
        fixture::ResetMessageBox();
        return shown;
    }
    static CGUIListControl* Members14099() {
        return dynamic_cast<CGUIListControl*>(g_Dialog14714.GetControl(14099, GUI_CONTROL_LISTCONTROL));
    }
    // Opens the member page and waits for its rows.
    CGUIListControl* MemberPage(int rows) {
        ClickOn(Place(g_Dialog14714, 14430, 100, 350));
        CGUIListControl* list = Members14099();
        EXPECT_NE(list, nullptr);
        if (list) EXPECT_TRUE(ServeUntil([&] { return list->GetSize() == rows; })) << list->GetSize() << " rows";
        return list;
    }
    // Chooses the row of a name on the member list.
    static void Choose(CGUIListControl* list, const std::u16string& name) {
        list->m_nSelected = -1;
        for (int i = 0; i < list->GetSize(); ++i)
            if (list->GetItem(i)->vecText.at(2) == name) list->m_nSelected = i;
        ASSERT_GE(list->m_nSelected, 0) << "no row of that name";
    }
    static std::vector<std::u16string> Column(CGUIListControl* list, size_t column) {
        std::vector<std::u16string> out;
        for (int i = 0; i < list->GetSize(); ++i) out.push_back(list->GetItem(i)->vecText.at(column));
        return out;
    }
    // A button of the guild window (or of a question it asked) as the dispatcher hears its click.
    void Fire(int id) {
        Place(g_Dialog14714, id, 320, 346);
        PressAdded(g_Dialog14714, id);
    }
    // The leave question's OK.
    void Leave() { Fire(14426); }

    std::unique_ptr<fixture::SampleGuildServer> m_guild;
    std::vector<std::string> m_lines;
    int32_t m_nWarBefore = 0;
    fixture::ScopedTextTables m_texts{fixture::SampleGuildTexts(), {}};
};

TEST_F(SampleGuildActions, AMasterWithMembersIsRefusedTheLeaveHandsTheGuildOverAndThenLeaves) {
    ASSERT_TRUE(LogIn());
    CGUIListControl* list = MemberPage(4);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(Answered([&] { Leave(); }, 1051103)) << "the master's leave is not refused";
    EXPECT_EQ(g_GuildValues.nGuildId, fixture::kSampleGuildId) << "a refused leave left the guild";

    // The hand-over's OK names the chosen member and asks for the list again.
    Choose(list, u"Brisk");
    ASSERT_TRUE(Answered([&] { Fire(37555); }, 1051035)) << "the hand-over is not answered";
    EXPECT_EQ(g_GuildValues.nGrade, fixture::kSampleSteppedDownGrade);
    EXPECT_EQ(g_nMemberGrade, fixture::kSampleSteppedDownGrade) << "the window's buttons still read the master's grade";
    ASSERT_TRUE(ServeUntil([&] { return list->GetSize() == 4 && list->GetItem(1)->vecText.at(0) == Txt(1051032); }))
        << "the list does not show Brisk as master";
    EXPECT_EQ(Column(list, 0)[0], Txt(1051077)) << "the player is an officer now";
    // A second hand-over is no longer the player's to make.
    Choose(list, u"Corvin");
    EXPECT_TRUE(Answered([&] { Fire(37555); }, 1051045));

    ASSERT_TRUE(Answered([&] { Leave(); }, 1051101)) << "the officer's leave is not taken";
    EXPECT_EQ(g_GuildValues.nGuildId, -1);
    EXPECT_EQ(list->GetSize(), 0);
    // Out of the guild, the server's list is empty and a leave is refused (the list's answer
    // comes before the leave's).
    g_MessengerServer.SendReq3102();
    EXPECT_TRUE(Answered([] { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3138}); }, 1051103));
    EXPECT_EQ(list->GetSize(), 0);
}

TEST_F(SampleGuildActions, AMasterLeftAloneIsAskedToDisbandAndTheServerDisbandsOnlyAnEmptyGuild) {
    ASSERT_TRUE(LogIn());
    CGUIListControl* list = MemberPage(4);
    ASSERT_NE(list, nullptr);
    g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3112});
    ASSERT_TRUE(ServeUntil([] { return g_GuildInfo.szMaster[0] != 0; })) << "no guild record";
    EXPECT_TRUE(Answered([] { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3142}); }, 1051105))
        << "a guild with members is disbanded";

    for (const char16_t* name : {u"Brisk", u"Corvin", u"Dalia"}) {
        Choose(list, name);
        Fire(14433);
    }
    ASSERT_TRUE(ServeUntil([&] { return Logged("guild member Dalia expelled"); }));
    EXPECT_TRUE(Logged("guild member Brisk expelled") && Logged("guild member Corvin expelled"));
    g_MessengerServer.SendReq3102();
    ASSERT_TRUE(ServeUntil([&] { return list->GetSize() == 1; })) << "the expelled stay on the list";
    EXPECT_EQ(g_GuildInfo.nMembers, 1);

    // Alone, the master's leave asks whether to disband; its OK disbands the guild.
    fixture::ResetMessageBox();
    Leave();
    ASSERT_TRUE(fixture::MessageBoxShows(37550));
    EXPECT_EQ(fixture::MessageBoxText(), Txt(1051054));
    EXPECT_TRUE(messenger.RequestsOf(3138).empty()) << "the lone master's leave went out";
    ASSERT_TRUE(Answered([&] { ClickOn(BoxButton(37057)); }, 1051122)) << "the disband is not answered";
    EXPECT_EQ(g_GuildValues.nGuildId, -1);
    EXPECT_EQ(g_nMemberGrade, -1) << "the window's buttons still read the master's grade";
    EXPECT_TRUE(Answered([] { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3142}); }, 1051110))
        << "a guild disbanded twice";
}

TEST_F(SampleGuildActions, TheAllianceWarIsDeclaredOnceOnTheGuildOfTheWarPage) {
    ASSERT_TRUE(LogIn());
    ClickOn(Place(g_Dialog14714, 14930, 100, 350));
    ASSERT_TRUE(ServeUntil([] {
        CGUIStatic* s = g_Dialog14714.GetStatic(14934);
        return s && std::u16string(s->GetText()) == u"Ravens";
    })) << "the war page names no guild";
    // The box beside the Ravens ticked, as its own click ticks it before the window hears of it.
    auto* box = dynamic_cast<CGUICheckBox*>(g_Dialog14714.GetControl(14936, GUI_CONTROL_CHECKBOX));
    ASSERT_NE(box, nullptr);
    box->SetChecked(true);
    PressAdded(g_Dialog14714, 14936);
    ASSERT_TRUE(box->GetChecked());
    const auto declare = [&] {
        PressAdded(g_Dialog14714, 14940);
        ASSERT_TRUE(fixture::MessageBoxShows(37656));
        ClickOn(BoxButton(37657));
    };
    ASSERT_TRUE(Answered(declare, 1051074)) << "the declaration is not answered";
    EXPECT_TRUE(Answered(declare, 1051072)) << "a second declaration on the same guild";
    const auto named = [](const char* name) {
        return [name] {
            fixture::PeerBytes r = fixture::MessengerRecord(3314, 22);
            fixture::PutTextAt(r, 2, 20, name);
            g_MessengerServer.SendRecord(r.data(), static_cast<int>(r.size()));
        };
    };
    EXPECT_TRUE(Answered(named("Lanterns"), 1051072)) << "a war on the player's own guild";
    EXPECT_TRUE(Logged("alliance war on Ravens answered with 0"));
}

TEST_F(SampleGuildActions, ARequestOfAnotherSizeOrNamingNobodyGetsNoAnswerAndOneLine) {
    ASSERT_TRUE(LogIn());
    struct Case {
        uint16_t opcode;
        size_t size;
        const char* line;
    };
    const Case cases[] = {
        {3138, 8, "guild leave request refused: 8 bytes"},
        {3142, 4, "guild disband request refused: 4 bytes"},
        {3156, 22, "guild hand-over request refused: no name in 22 bytes"},
        {3156, 28, "guild hand-over request refused: no name in 28 bytes"},
        {3314, 22, "alliance war request refused: no name in 22 bytes"},
    };
    for (const Case& c : cases) {
        fixture::PeerBytes r = fixture::MessengerRecord(c.opcode, c.size);
        if (c.size == 28) fixture::PutTextAt(r, 2, 20, "Brisk");
        g_MessengerServer.SendRecord(r.data(), static_cast<int>(r.size()));
        EXPECT_TRUE(ServeUntil([&] { return Logged(c.line); })) << c.line;
    }
    // A request the server answers after them shows that none of them was answered.
    EXPECT_TRUE(Answered([] { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{3138}); }, 1051103));
    EXPECT_EQ(std::count_if(m_lines.begin(), m_lines.end(), [](const std::string& l) { return l.find("answered") != std::string::npos; }), 1);
}

}  // namespace
