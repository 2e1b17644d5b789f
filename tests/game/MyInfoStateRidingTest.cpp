// Riding the local pet: the checks in their order, with the refusal each shows, and the switch
// with the pet-state report it always sends; message 315 from the loopback field server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "protocol/PetMessages.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/BuffBarHolder.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "world/jProject.h"

namespace {

// A local player on foot beside a level-6 ground pet that may be ridden, on an open map.
struct RideWorld {
    // Clears the shared state first and then sets the conditions a ride needs, so that each test
    // case has to break just one of them. The global pointers refer to objects this struct owns,
    // so only one RideWorld can be in use at a time.
    RideWorld() {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_nHP = 100;
        g_MyInfoState.m_nGuildWarState = 0;
        project = std::make_unique<jProject>();
        g_pProject = project.get();
        me = std::make_unique<jObject_MyPlayer>();
        g_pMyPlayer = me.get();
        // The pet belongs to the project; this pointer is borrowed and must not be deleted.
        pet = project->GetPet(0);
        pet->m_bActive = true;
        pet->m_cLevel.Set(6);
        pet->m_cMoveClass = 1;
        g_MyStage.m_bLoaded = true;
        g_nTheme = 1, g_nStage = 1;
        // Shown reads both the system lines and the message box, so text left by an earlier case
        // would be taken for this one's.
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    ~RideWorld() {
        // The body of a destructor runs before the members are destroyed, so the globals let go of
        // the player and the project while both still exist.
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        g_MyStage.m_bLoaded = false;
        g_nTheme = g_nStage = 0;
        g_FateWar.m_nState = 0;
        g_MyCharSelect.m_nChannelIndex = -1;
        fixture::ResetMyInfoState();
    }
    std::unique_ptr<jProject> project;
    std::unique_ptr<jObject_MyPlayer> me;
    jObject_PET* pet = nullptr;
    fixture::BuffBarHolder buffBar;
};

// The server's local pet condition message: the pet's life.
void PetLife(int32_t value) {
    PKT_PET_262 r;
    r.Init();
    // The life value follows the 12-byte head of the message.
    r.Set<int32_t>(12, value);
    OnPetCondition(r);
}

// What the check shows: the box's text, or the newest system line, or nothing.
std::u16string Shown() {
    // The box is looked at first, so a refusal that showed both would be reported as the box. The
    // prefixes let a test tell the two apart.
    if (fixture::MessageBoxShown()) return u"box " + fixture::MessageBoxText();
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i]) return u"line " + std::u16string(g_SystemMsg.m_aszText[i]);
    return u"";
}

class RideCheck : public ::testing::Test {
protected:
    // Gives each message number a short text of its own, so an expected string shows which rule
    // refused.
    fixture::ScopedTextTables texts{{{1113042, "flying"}, {1113028, "too young"}, {1100061, "not here"},
                                     {1061058, "at war"}, {1060054, "castle"}, {1065056, "blocked"},
                                     {1113136, "cooling"}, {1113104, "unwell"}, {1020048, "special 1"},
                                     {1020037, "special 3"}, {1090120, "theme 23"}, {1063023, "fate war"},
                                     {1113061, "theme 35"}, {1113041, "busy"}},
                                    {}};
};

TEST_F(RideCheck, EachRuleRefusesWithItsMessageInOrder) {
    struct Case {
        const char* what;
        // The cases are plain function pointers, which lambdas without captures convert to. They
        // get the world as an argument because it is built anew for each case.
        void (*set)(RideWorld&);
        bool ok;
        // Empty both for a ride that is allowed and for one refused in silence; ok tells the two
        // apart.
        const char16_t* shown;
    } cases[] = {
        {"an open map", [](RideWorld&) {}, true, u""},
        {"a flying pet", [](RideWorld& w) { w.pet->m_cMoveClass = 2; }, false, u"box flying"},
        {"a level-5 pet on an open map", [](RideWorld& w) { w.pet->m_cLevel.Set(5); }, false, u"box too young"},
        {"level 5 before the map", [](RideWorld& w) { w.pet->m_cLevel.Set(5), g_nTheme = 110, g_nStage = 63; }, false,
         u"box too young"},
        {"theme 110 stage 68", [](RideWorld&) { g_nTheme = 110, g_nStage = 68; }, false, u"box not here"},
        {"the guild war", [](RideWorld&) { g_MyInfoState.m_nGuildWarState = 2; }, false, u"box at war"},
        {"the castle war without its flag", [](RideWorld&) { g_MyInfoState.m_Rec3502.nValue = 2; }, false, u"box castle"},
        {"the castle war with its flag",
         [](RideWorld& w) { g_MyInfoState.m_Rec3502.nValue = 2, w.me->m_byCastleWarFlag = 1; }, true, u""},
        {"a blocking flag", [](RideWorld& w) { w.me->m_bRideBlocked = 1; }, false, u"box blocked"},
        {"the cooldown", [](RideWorld&) { g_MyInfoState.m_nRideCooldown = 1; }, false, u"line cooling"},
        {"the pet's condition", [](RideWorld& w) { w.pet->m_nRideCondition = 2; }, false, u"line unwell"},
        {"a pet whose life the server set", [](RideWorld&) { PetLife(250); }, true, u""},
        {"special state 1", [](RideWorld& w) { w.me->m_bySpecialState = 1; }, false, u"box special 1"},
        {"special state 3", [](RideWorld& w) { w.me->m_bySpecialState = 3; }, false, u"box special 3"},
        {"theme 23 stage 17", [](RideWorld&) { g_nTheme = 23, g_nStage = 17; }, false, u"line theme 23"},
        {"the buff of 11208, in silence", [](RideWorld& w) { w.buffBar.Show({11208}); }, false, u""},
        {"war state 1, channel 5, theme 10 stage 25",
         [](RideWorld&) { g_FateWar.m_nState = 1, g_MyCharSelect.m_nChannelIndex = 5, g_nTheme = 10, g_nStage = 25; },
         false, u""},  // a team match map: refused in silence before the FateWar's line
        {"the same on stage 20",
         [](RideWorld&) { g_FateWar.m_nState = 1, g_MyCharSelect.m_nChannelIndex = 5, g_nTheme = 10, g_nStage = 20; },
         true, u""},
        {"the same on channel 4, off the match maps",
         [](RideWorld&) { g_FateWar.m_nState = 1, g_MyCharSelect.m_nChannelIndex = 4, g_nTheme = 10, g_nStage = 20; },
         true, u""},
        {"theme 15 stage 25 on any channel", [](RideWorld&) { g_nTheme = 15, g_nStage = 25; }, false, u""},
        {"theme 35 stage 3", [](RideWorld&) { g_nTheme = 35, g_nStage = 3; }, false, u"line theme 35"},
        {"action 3", [](RideWorld& w) { w.me->m_nAction = 3; }, false, u"line busy"},
        {"action 3 with a ride-anywhere pet", [](RideWorld& w) { w.me->m_nAction = 3, w.pet->m_bRideAllowed = true; },
         true, u""},
        {"action 14", [](RideWorld& w) { w.me->m_nAction = 14; }, true, u""},
    };
    // Most rows break a single condition. The row with level 5 at theme 110 stage 63 expects the
    // answer about age, which puts the level check before the map. Rows that expect true keep a
    // rule from growing too wide, such as action 14 beside action 3, or stage 20 beside stage 25.
    for (const Case& c : cases) {
        // Built before the case changes anything and destroyed at the end of the pass, so no row
        // sees the settings of another.
        RideWorld w;
        c.set(w);
        EXPECT_EQ(g_MyInfoState.CanRidePet(), c.ok) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
    RideWorld w;
    // Has to come after the world is built, because its constructor sets the pointer. Without a
    // player the ride is refused and nothing is shown.
    g_pMyPlayer = nullptr;
    EXPECT_FALSE(g_MyInfoState.CanRidePet());
    EXPECT_EQ(Shown(), u"");
}

// The requests the switch sent since the last clear.
std::vector<std::vector<uint8_t>> Sent() { return g_FieldServer.m_Sent; }
bool IsRideReport(const std::vector<uint8_t>& r) {
    // The message number is stored low byte first: 0x3A and 0x01 make 0x013A, which is 314. Or-ing
    // the four value bytes gives 0 only when each of them is 0.
    return r.size() == 16 && (r[2] | r[3] << 8) == 314 && (r[12] | r[13] | r[14] | r[15]) == 0;
}

TEST_F(RideCheck, TheSwitchMountsAndDismountsAndAlwaysReportsWithZero) {
    RideWorld w;
    g_FieldServer.m_Sent.clear();
    // The result is false even though the player gets on, so success has to be read from the pet
    // and the player.
    EXPECT_FALSE(g_MyInfoState.ToggleRidePet(false));
    EXPECT_TRUE(w.pet->m_bCarry.Get());
    EXPECT_TRUE(w.pet->GetRide());
    EXPECT_TRUE(w.me->m_bRiding);
    EXPECT_EQ(w.me->m_bRideToggle, 1);
    // Getting on changes none of the get-off values.
    EXPECT_EQ(g_MyInfoState.m_nRideCooldown, 0);
    EXPECT_EQ(w.me->m_nLandingState, 0);
    EXPECT_EQ(g_MyStage.m_nLastPetState, 8);

    // While the ride-change flag is set nothing happens, not even the report.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(IsRideReport(Sent()[0]));
    // The flag set by getting on is still 1, so this request to get off is dropped.
    EXPECT_FALSE(g_MyInfoState.ToggleRidePet(true));
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_TRUE(w.me->m_bRiding);

    w.me->m_bRideToggle = 0;  // the player's own update clears it
    // With true the switch only takes a player off; with false it can also put one on.
    EXPECT_FALSE(g_MyInfoState.ToggleRidePet(true));
    EXPECT_FALSE(w.pet->m_bCarry.Get());
    EXPECT_FALSE(w.me->m_bRiding);
    EXPECT_FLOAT_EQ(w.me->m_fMaxSpeed, -10.0f);
    EXPECT_EQ(w.me->m_nLandingState, 3);
    // Getting off starts the cooldown, which CanRidePet then refuses with a system line.
    EXPECT_EQ(g_MyInfoState.m_nRideCooldown, 200);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_TRUE(IsRideReport(Sent()[1]));

    // Off-only on foot changes nothing but still reports.
    w.me->m_bRideToggle = 0;
    // The cooldown left from getting off is cleared too, so it cannot be the reason why nothing
    // changes here or in the last step.
    g_MyInfoState.m_nRideCooldown = 0;
    EXPECT_FALSE(g_MyInfoState.ToggleRidePet(true));
    EXPECT_FALSE(w.me->m_bRiding);
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_TRUE(IsRideReport(Sent()[2]));

    // A player who cannot be hit is not switched, but the report goes out.
    g_MyInfoState.m_nHP = 0;
    // The ride flag and the cooldown are both 0 and false asks for a real switch, so the player
    // stays on foot because of the missing HP alone.
    EXPECT_FALSE(g_MyInfoState.ToggleRidePet(false));
    EXPECT_FALSE(w.me->m_bRiding);
    EXPECT_EQ(Sent().size(), 4u);
}

// Runs against a loopback server, so message 315 arrives through the message pump and the reports
// are read from what the server received.
class RideMessages : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        Start();
    }
};

TEST_F(RideMessages, Message315TogglesOrOnlyTakesThePlayerOff) {
    RideWorld w;
    // Set beforehand so the test can see that the message clears it.
    g_MyInfoState.m_bPetRequestPending = 1;
    const auto deliver = [&](int32_t value) {
        // The report arrives some time after the send, so the helper counts the requests first and
        // pumps messages until there is one more, for at most 3000 ms.
        const size_t before = peer.Requests().size();
        std::vector<uint8_t> body(4, 0);
        std::memcpy(body.data(), &value, 4);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(315, body), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
        const auto all = peer.Requests();
        ASSERT_GT(all.size(), before);
        EXPECT_TRUE(IsRideReport(all.back().packet));
    };
    // Value 2 only takes the player off: on foot nothing changes.
    deliver(2);
    // The report has already gone out by now and the flag is still 0, so a report with value 0
    // does not wait for an answer.
    EXPECT_EQ(g_MyInfoState.m_bPetRequestPending, 0);
    EXPECT_FALSE(w.me->m_bRiding);
    deliver(1);
    EXPECT_TRUE(w.me->m_bRiding);
    // Stands in for the player's own update. With the flag still set the switch would send no
    // report, and deliver would fail at its time limit.
    w.me->m_bRideToggle = 0;
    deliver(2);
    EXPECT_FALSE(w.me->m_bRiding);
    EXPECT_EQ(g_MyInfoState.m_nRideCooldown, 200);
}

TEST_F(RideMessages, ARideRequestWaitsForItsAnswerAndTheAnswerLetsTheNextGo) {
    RideWorld w;
    // Any value other than 0 will do, so that these requests can be told from the pet-state
    // reports, which use the same message number.
    constexpr int32_t kItem = 7830011;
    // The ride requests with this value sent so far; a request 228 sent behind them shows that
    // everything before it has arrived.
    const auto ridesWith = [&](int32_t value) {
        const size_t before = peer.Requests().size();
        g_FieldServer.SendReq228(0);
        EXPECT_TRUE(fixture::PumpMessagesUntil([&] {
            const auto all = peer.Requests();
            return all.size() > before && all.back().packet.size() >= 4 &&
                   (all.back().packet[2] | all.back().packet[3] << 8) == 228;
        }, 3000));
        // Counts over the whole session and not since the last call, which is why the final check
        // expects 2.
        int n = 0;
        for (const auto& r : peer.Requests()) {
            const auto& p = r.packet;
            if (p.size() != 16 || (p[2] | p[3] << 8) != 314) continue;
            int32_t v = 0;
            std::memcpy(&v, p.data() + 12, 4);
            n += v == value;
        }
        return n;
    };
    g_FieldServer.SendRideReq(kItem);
    EXPECT_EQ(ridesWith(kItem), 1);
    // Sending a request with an item marks it as waiting and starts the wait at 60.
    EXPECT_EQ(g_MyInfoState.GetPetRequestPending(), 1);
    EXPECT_EQ(g_MyInfoState.m_nPetRequestWait, 60);
    g_FieldServer.SendRideReq(kItem);
    // A request with value 0 is held back as well while the flag is set.
    g_FieldServer.SendRideReq(0);
    EXPECT_EQ(ridesWith(kItem), 1) << "no second request while the first waits";
    EXPECT_EQ(ridesWith(0), 0);

    // The answer clears the flag before it switches: on foot, value 2 reports the pet state.
    std::vector<uint8_t> body(4, 0);
    // The value is a little-endian int, so setting the first byte alone makes it 2.
    body[0] = 2;
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(315, body), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return g_MyInfoState.GetPetRequestPending() == 0; }, 3000));
    // This one is the report of the switch. It uses the same message number as the requests held
    // back above, so it depends on the flag being cleared first.
    EXPECT_EQ(ridesWith(0), 1);
    g_FieldServer.SendRideReq(kItem);
    // The second request with this item goes out, which shows that the answer ended the wait.
    EXPECT_EQ(ridesWith(kItem), 2);
    EXPECT_EQ(g_MyInfoState.GetPetRequestPending(), 1);
}

}  // namespace
