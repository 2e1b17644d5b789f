// The local messenger server's friend profiles with the client: the friend menu's profile entry
// for a listed friend is answered with the profile the client's handler lays out as the record
// says (the body, the worn pieces in their equipment slots and the job), and the window's
// figure takes the friend's name and listed level; a request of another size, for a name the
// server does not know or for no name is refused with a log line and no answer.
#include "MessengerActionsSession.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "objects/jObject_Player.h"
#include "protocol/MessengerProfile.h"
#include "support/PumpMessages.h"
#include "support/SampleFriendProfile.h"
#include "ui/StaticRenderPlayerState.h"

namespace {

class SampleFriendProfile : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        friends = ListOf(window, 71312, 2, true, 10, 40, 300, 100);
        g_pCharPreviewC = &figure;
        g_pViewedPlayer = nullptr;
        g_ViewedEquip2.Reset();
    }
    void TearDown() override {
        g_pCharPreviewC = nullptr;
        g_pViewedPlayer = nullptr;
        g_ViewedEquip2.Reset();
        MessengerActionsSession::TearDown();
    }
    // The friend on the list's first row, on a channel, with the level the list shows.
    void ListFriend(const std::string& name, int32_t level) {
        friends->RemoveAllItems();
        AddRow(friends, {std::u16string(u"7"), std::u16string(name.begin(), name.end())}, true);
        FriendEntry& e = g_CommunityValues.aFriends[0];
        std::memset(&e, 0, sizeof e);
        std::strncpy(e.szName, name.c_str(), sizeof e.szName - 1);
        e.nLevel = level;
        g_CommunityValues.nFriendCount = 1;
        g_CommunityValues.anFriendChannel[0] = 0;
        g_MyStage.m_sMarkedRow = 0;
    }
    bool ServeUntil(fixture::SampleFriendProfileServer& server, const std::function<bool()>& done) {
        return fixture::PumpMessagesUntil(
            [&] {
                for (const std::string& line : server.Serve()) lines.push_back(line);
                return done();
            },
            3000);
    }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    static int32_t RecordInt(int at) {
        int32_t v;
        std::memcpy(&v, g_CommunityValues.abProfile + at, sizeof v);
        return v;
    }
    // The profile that came back is the look the server gives the name, where the record puts it.
    static void ExpectLook(const fixture::FriendProfileLook& look) {
        EXPECT_EQ(g_CommunityValues.abProfile[fixture::kFriendProfileJobAt], look.job);
        EXPECT_EQ(RecordInt(fixture::kFriendProfileBodyAt), look.body);
        EXPECT_EQ(RecordInt(fixture::kFriendProfileGuildAt), -1);
        const std::pair<int, int32_t> worn[] = {{fixture::kFriendProfileWeaponSlot, look.weapon},
                                                {fixture::kFriendProfileDressSlot, look.dress},
                                                {fixture::kFriendProfileHairSlot, look.hair},
                                                {fixture::kFriendProfileEyeSlot, look.eye}};
        for (const auto& [slot, item] : worn) {
            EXPECT_GT(item, 0) << "slot " << slot;
            EXPECT_EQ(g_ViewedEquip2.aSlot[slot].nItemId, item) << "slot " << slot;
        }
    }
    static fixture::FriendProfileLook LookOf(const std::string& name) {
        for (const fixture::FriendProfileLook& look : fixture::SampleFriendLooks(Characters()))
            if (look.name == name) return look;
        return {};
    }
    static std::vector<fixture::PeerCharacter> Characters() {
        fixture::PeerCharacter brisk;
        brisk.name = "Brisk";
        brisk.job = 2;
        brisk.weapon = 8030012;
        brisk.items[0] = 8120011, brisk.items[1] = 9050321, brisk.items[2] = 9150949;
        return {brisk};
    }

    CGUIListControl* friends = nullptr;
    jObject_Player figure;
    std::vector<std::string> lines;
};

TEST_F(SampleFriendProfile, TheFriendMenusProfileEntryBringsTheFriendsLookAsTheRecordLaysItOut) {
    fixture::SampleFriendProfileServer server(messenger, Characters());
    for (const auto& [name, level] : {std::pair<std::string, int32_t>{"Brisk", 7}, {"Corvin", 23}}) {
        ListFriend(name, level);
        g_pViewedPlayer = nullptr;
        RequestFriendEquipInfo();
        ASSERT_TRUE(ServeUntil(server, [] { return g_pViewedPlayer != nullptr; })) << name << "'s profile did not come";
        EXPECT_TRUE(Logged("profile of " + name + " sent"));
        ExpectLook(LookOf(name));
        EXPECT_EQ(std::u16string(figure.m_szName.c_str()), std::u16string(name.begin(), name.end()));
        EXPECT_EQ(figure.m_byLevel, level);
        // The profile's job is the figure's base job, with no advance taken.
        const std::array<int8_t, 4> steps = {static_cast<int8_t>(LookOf(name).job), 0, 0, 0};
        EXPECT_EQ(figure.JobSteps(), steps) << name;
    }
}

TEST_F(SampleFriendProfile, ARequestOfAnotherSizeOrForNoKnownFriendIsRefused) {
    fixture::SampleFriendProfileServer server(messenger, Characters());
    struct Refused {
        std::vector<uint8_t> record;
        std::string line;
    };
    const Refused refused[] = {
        {NameRecord(3010, "Brisk", 24), "profile request refused: 24 bytes"},
        {NameRecord(3010, "Rook"), "profile request refused: no friend named \"Rook\""},
        {NameRecord(3010, ""), "profile request refused: no friend named \"\""},
    };
    for (const Refused& r : refused) {
        g_MessengerServer.SendRecord(r.record.data(), static_cast<int>(r.record.size()));
        EXPECT_TRUE(ServeUntil(server, [&] { return Logged(r.line); })) << r.line;
    }
    // Answers come in the order asked: a profile asked after the refusals is the first to come.
    ListFriend("Dalia", 15);
    RequestFriendEquipInfo();
    ASSERT_TRUE(ServeUntil(server, [] { return g_pViewedPlayer != nullptr; }));
    EXPECT_EQ(std::u16string(figure.m_szName.c_str()), u"Dalia");
    ExpectLook(LookOf("Dalia"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" sent") != std::string::npos; }), 1);
}

}  // namespace
