// The party pet game against the loopback field server: the controls, the members leaving and
// the results, the ranks and the result request byte for byte, the scoring by the pet's master,
// the countdown off the game's maps, and the clock and countdown digits in the back buffer.
#include <gtest/gtest.h>

#include "HallGameBytes.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/QuitFlag.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "features/minigame/CMiniGame.h"
#include "game/MyInfoState.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "net/GameHeader.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "protocol/PartyTable.h"
#include "support/AvatarPacks.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MapWorld.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CGUIListControl.h"
#include "ui/GameDialogs.h"
#include "world/jProject.h"

namespace {

// The ids differ from the members' places in the party, so an entry index taken for an id, or the
// reverse, shows up as a failure.
constexpr int32_t kPetMe = 7, kPetSecond = 30, kPetThird = 31;

// Copies four bytes with memcpy because a body field need not be aligned. It checks no bounds, so
// callers assert the message's size first.
int32_t PetIntAt(const std::vector<uint8_t>& b, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// Each digit of a set in its own colour, so a pixel tells which digit was drawn.
uint32_t BigDigitRgb(int n) { return static_cast<uint32_t>(n * 20 + 20) << 16 | 0x0000C0u; }
// Red stays at 0x30 here while the big digits keep blue at 0xC0, so the two sets share no colour.
// Neighbouring digits are 20 levels apart, more than the 8 that a five-bit channel merges, so they
// stay distinct in a 16-bit back buffer.
uint32_t ClockDigitRgb(int n) { return static_cast<uint32_t>(n * 20 + 20) << 8 | 0x300000u; }

// The game, the party table, the result dialog and the map numbers are globals, so SetUp gives
// each test the same start: a fresh game, this client as first of three members, and an empty,
// hidden result list. The tests then set mode, phase and countdown directly or deliver server
// messages.
class PartyPetGame : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        g_MiniGame = CMiniGame();
        Start();
        g_nMyPlayerIndex = kPetMe;
        // Current and next map both name the game's own map. Update looks at the next one while
        // counting down, and any other map there ends the game, as the countdown test shows.
        g_nTheme = g_nNextTheme = 100;
        g_nStage = g_nNextStage = 12;
        g_PartyTable.Reset();
        SetPartyRecord({kPetMe, kPetSecond, kPetThird});
        g_Dialog50005.RemoveAllControls();
        // The list's address is written to results, through which the tests read the rows. The
        // dialog starts hidden, so its becoming visible can serve as the sign that a result
        // message was handled.
        ASSERT_TRUE(g_Dialog50005.AddListControl(50007, 10, 10, 300, 200, 4, nullptr, 0, 0, &results));
        g_Dialog50005.SetVisible(false);
    }
    // What a test changes outlives it, so the globals are put back before the session itself is
    // taken down. The countdown test ends with a quit requested, which must not reach the next
    // test.
    void TearDown() override {
        g_MiniGame = CMiniGame();
        g_Dialog50005.RemoveAllControls();
        g_Dialog50005.SetVisible(false);
        g_PartyTable.Reset();
        g_nTheme = g_nStage = 0;
        g_nNextTheme = g_nNextStage = -1;
        g_bGameExit = false;
        FieldSessionTest::TearDown();
    }
    // The last party list record: the members' ids in order, named "M<id>".
    static void SetPartyRecord(const std::vector<int32_t>& ids) {
        // Clearing the list first keeps entries of a longer, earlier record from surviving. Each
        // entry holds the id in its first four bytes and the name from byte 6, in a 22-byte field
        // that is zeroed so a short name ends in zeros.
        g_PartyTable.ResetList();
        for (size_t k = 0; k < ids.size(); ++k) {
            uint8_t* e = g_PartyTable.m_List.Data() + kPartyListEntryOffset + k * kPartyListEntryBytes;
            std::memcpy(e, &ids[k], 4);
            const std::string name = "M" + std::to_string(ids[k]);
            std::memset(e + 6, 0, 22);
            std::memcpy(e + 6, name.data(), name.size());
        }
    }
    // Three members in party order with their ticks.
    static void Members(std::initializer_list<uint32_t> ticks) {
        // The ids follow this fixed order whatever SetPartyRecord was given, so a test can make
        // the party's first member differ from entry 0. At most three ticks may be passed, as
        // there are three ids; names and ranks are left alone.
        const int32_t ids[] = {kPetMe, kPetSecond, kPetThird};
        int k = 0;
        for (uint32_t t : ticks) {
            g_MiniGame.m_aEntries[k].nId = ids[k];
            g_MiniGame.m_aEntries[k].nTicks = t;
            ++k;
        }
    }
    // True means that the message was sent and that done came true while messages were pumped. A
    // done that is true from the start proves only the sending, so such calls are followed by a
    // message whose effect can be seen.
    bool Deliver(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        return peer.SendMessage(fixture::GamePacket(id, body)) && fixture::PumpMessagesUntil(done, 3000);
    }
    // The message id stands in bytes 2 and 3, low byte first: 0x47 0x01 is 327. Shorter messages
    // are passed over instead of being read past their end.
    static bool Has(const std::vector<std::vector<uint8_t>>& sent, uint16_t id) {
        for (const auto& p : sent)
            if (p.size() >= 4 && (p[2] | p[3] << 8) == id) return true;
        return false;
    }
    void LoadDigits() {
        std::vector<fixture::SolidFrame> big, clock;
        for (int n = 0; n < 10; ++n) {
            big.push_back({12, 16, BigDigitRgb(n)});
            clock.push_back({12, 16, ClockDigitRgb(n)});
        }
        // release() gives up the unique ownership, so from here the sprites are held only by the
        // raw pointers in m_apSprites.
        g_MiniGame.m_apSprites[CMiniGame::DigitsBig] = fixture::MakeSolidSprite(big).release();
        g_MiniGame.m_apSprites[CMiniGame::DigitsClock] = fixture::MakeSolidSprite(clock).release();
        g_MiniGame.m_apSprites[CMiniGame::ClockColon] = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}}).release();
        g_MiniGame.m_apSprites[CMiniGame::ClockComma] = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}}).release();
    }
    // The digit of a set at (x, y) in the back buffer, -1 for none.
    int DigitAt(int x, int y, uint32_t (*rgb)(int)) {
        // The comparison is made in 16-bit colour, as the back buffer stores it. No digit is
        // black, so a cleared pixel, or a failed read that leaves p at 0, gives -1.
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, y, &p));
        for (int n = 0; n < 10; ++n)
            if (p == fixture::Rgb565(rgb(n))) return n;
        return -1;
    }
    std::vector<int> ClockDigits(int value) {
        // Without the clear, digits of an earlier draw could still be read where the new one drew
        // nothing.
        display.Device().Clear(0xFF000000u, 1.0f);
        g_MiniGame.DrawClock(200, 40, value, 255, 1);
        std::vector<int> out;
        // The five points are the two minute digits, the two second digits and the tens of the
        // hundredths. A clock of 0:59:97 therefore reads 0, 0, 5, 9, 9; the last hundredths digit
        // is not sampled.
        for (int dx : {-50, -20, 20, 50, 90}) out.push_back(DigitAt(200 + dx, 40, ClockDigitRgb));
        return out;
    }

    // Built with the fixture, before SetUp runs, which is why SetUp can ask at once whether it is
    // ready.
    fixture::TestDisplay display{GetScreenWidth(), GetScreenHeight()};
    CGUIListControl* results = nullptr;
};

TEST_F(PartyPetGame, TheFirstMemberSendsTheRanksAndTicksOnce) {
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 3;
    Members({500, 500, 100});
    // 280 is the step of the end phase in which the first member sends its request. The same
    // Update still counts down, to 279, so the next step no longer meets the condition.
    g_MiniGame.m_nCountdown = 280;
    g_MiniGame.Update();
    const auto sent = Received(327);
    ASSERT_EQ(sent.size(), 1u);
    // Bytes 2 and 3 are the id 327, and 0x40 is the whole length: a 12-byte header and 13 integers
    // of 4 bytes make 64.
    std::vector<uint8_t> expected = {0x05, 0x01, 0x47, 0x01, 0x40, 0x00, 0x8C, 0x02, 0, 0, 0, 0};
    // The body is the member count, six ranks and six tick counts, with -1 for the three empty
    // entries. The first two members tie at 500 ticks and still get ranks 1 and 2.
    for (uint8_t b : hallgames::Ints({3, 1, 2, 3, -1, -1, -1, 500, 500, 100, -1, -1, -1})) expected.push_back(b);
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(g_MiniGame.m_nCountdown, 279);
    // The results arriving on the first member count no ranks again.
    ASSERT_TRUE(Deliver(328, hallgames::Ints({10, 20, 30, 0, 0, 0}), [] { return g_Dialog50005.IsVisible(); }));
    EXPECT_EQ(g_MiniGame.m_aEntries[0].nRank, 1);
    EXPECT_EQ(g_MiniGame.m_aEntries[1].nRank, 2);
    EXPECT_EQ(g_MiniGame.m_aEntries[2].nRank, 3);

    // Another member's client sends nothing at 280.
    RequestsSinceLast();
    g_MiniGame = CMiniGame();
    // Only the party record changes: entry 0 is still this client's. That no request goes out
    // shows that the record, not the entry order, decides who is first.
    SetPartyRecord({kPetSecond, kPetMe, kPetThird});
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 3;
    Members({500, 500, 100});
    g_MiniGame.m_nCountdown = 280;
    g_MiniGame.Update();
    EXPECT_FALSE(Has(RequestsSinceLast(), 327));
}

// The entries hold 100, 500 and 500 ticks, so the ranks are 3, 1 and 2: the tie goes to the lower
// entry. Forty ticks make a second, so 500 ticks read 0:12:50 and 100 read 0:02:50. The message's
// values belong to ranks, not entries: Bo in entry 1 gets the 11, and the last three values go
// unused with three members.
TEST_F(PartyPetGame, TheResultsListTheMembersByRankOnceAndTiesGoToTheEarlier) {
    SetPartyRecord({kPetSecond, kPetMe, kPetThird});
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 3, g_MiniGame.m_nCountdown = 200;
    Members({100, 500, 500});
    // The sizes are in bytes and include the terminator: three letters and a zero at two bytes
    // each make 8.
    std::memcpy(g_MiniGame.m_aEntries[0].szName, u"Ann", 8);
    std::memcpy(g_MiniGame.m_aEntries[1].szName, u"Bo", 6);
    std::memcpy(g_MiniGame.m_aEntries[2].szName, u"Cy", 6);
    ASSERT_TRUE(Deliver(328, hallgames::Ints({11, 22, 33, 44, 55, 66}), [] { return g_Dialog50005.IsVisible(); }));
    EXPECT_TRUE(results->m_bVisible);
    EXPECT_TRUE(g_Dialog50005.m_bFocus);
    const std::vector<std::vector<std::u16string>> rows = {
        {u"Bo", u"1", u"0:12:50", u"11"}, {u"Cy", u"2", u"0:12:50", u"22"}, {u"Ann", u"3", u"0:02:50", u"33"}};
    ASSERT_EQ(results->GetSize(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(results->GetItem(r)->vecText, rows[r]) << r;
    // A second result message changes nothing: no new rows, the ranks counted once (the end
    // message after it shows it was handled).
    g_MiniGame.m_nPhase = 7;
    // This result carries other values, so rows built from it would show. Phase 7 was set
    // beforehand so that the change to 3 can come only from the end message, which is sent after
    // this one.
    ASSERT_TRUE(Deliver(328, hallgames::Ints({9, 9, 9, 9, 9, 9}), [] { return true; }));
    ASSERT_TRUE(Deliver(324, {}, [] { return g_MiniGame.m_nPhase == 3; }));
    EXPECT_EQ(results->GetSize(), 3);
    EXPECT_EQ(g_MiniGame.m_aEntries[1].nRank, 1);
    EXPECT_EQ(g_MiniGame.m_aEntries[0].nRank, 3);
}

TEST_F(PartyPetGame, TheControlsAndTheLeavingMembers) {
    // A start takes the members from the party record and sends the own pet to its cell.
    g_MyInfoState.m_aEquip[10].nItemID = 9210005;
    g_MyInfoState.m_nWornPetCell = 17;
    // Control kind 1 starts the game in phase 1. The time limit of 7200 steps is three minutes at
    // 40 steps a second, and the entries past the three party members stay at -1.
    ASSERT_TRUE(Deliver(320, hallgames::Ints({1, 0}), [] { return g_MiniGame.m_nMode == 1; }));
    EXPECT_EQ(g_MiniGame.m_nPhase, 1);
    EXPECT_EQ(g_MiniGame.m_nTimeLimit, 7200);
    EXPECT_EQ(g_MiniGame.m_nRefereePetItem, 9210031);
    EXPECT_EQ(std::u16string(g_MiniGame.m_aEntries[1].szName), u"M30");
    EXPECT_EQ(g_MiniGame.m_aEntries[2].nId, kPetThird);
    EXPECT_EQ(g_MiniGame.m_aEntries[3].nId, -1);
    const auto move = Received(108);
    ASSERT_EQ(move.size(), 1u);
    ASSERT_EQ(move[0].size(), 20u);
    // After the 12-byte header, the 10 is the equipment index the pet was worn at and the 17 is
    // the cell set in m_nWornPetCell above.
    EXPECT_EQ(std::vector<uint8_t>(move[0].begin() + 12, move[0].begin() + 16), (std::vector<uint8_t>{0, 10, 5, 17}));
    EXPECT_EQ(PetIntAt(move[0], 16), 1);
    // The equipment and the pet's cell are not reset in TearDown, so they are put back here.
    g_MyInfoState.m_aEquip[10].nItemID = 0;
    g_MyInfoState.m_nWornPetCell = -1;

    // The phase is already 1 when kind -1 arrives, so that wait rests on the countdown reaching
    // 300. Kinds 2 and 5 then set their own phase and leave the countdown alone, which is why both
    // values are part of the condition.
    struct Case {
        int32_t kind, value;
        int phase, countdown;
    } const cases[] = {{-1, 100, 1, 300}, {2, 0, 2, 300}, {5, 0, 5, 300}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Deliver(320, hallgames::Ints({c.kind, c.value}), [&] {
            return g_MiniGame.m_nPhase == c.phase && g_MiniGame.m_nCountdown == c.countdown;
        })) << c.kind;
    }
    // Phase 5 on a member who does not lead is idle, but the game still counts as running.
    EXPECT_TRUE(g_MiniGame.IsPlaying());
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nCountdown, 300);

    // A member leaving empties its entry; an index above 5 is dropped; member 0 leaving resets.
    ASSERT_TRUE(Deliver(326, hallgames::Ints({2}), [] { return g_MiniGame.m_aEntries[2].nId == -1; }));
    EXPECT_EQ(g_MiniGame.m_aEntries[2].nRank, -1);
    // Dropping index 9 has no effect to wait for. The end message sent next moves the phase to 3,
    // and once that is seen the entries can be checked.
    ASSERT_TRUE(Deliver(326, hallgames::Ints({9}), [] { return true; }));
    ASSERT_TRUE(Deliver(324, {}, [] { return g_MiniGame.m_nPhase == 3; }));
    EXPECT_EQ(g_MiniGame.m_aEntries[1].nId, kPetSecond);
    ASSERT_TRUE(Deliver(326, hallgames::Ints({0}), [] { return g_MiniGame.m_nMode == -1; }));
    EXPECT_EQ(g_MiniGame.m_aEntries[1].nId, -1);
    EXPECT_EQ(g_MiniGame.m_nPhase, -1);
}

// Starting at 41, two steps on the game's map bring the countdown to 39 with nothing sent. Then
// only the next map is changed, while the current one still names the game's map, so the decision
// rests on the next map alone.
TEST_F(PartyPetGame, TheCountdownOffTheGameMapsLeavesThePartyAndQuits) {
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 1, g_MiniGame.m_nCountdown = 41;
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nCountdown, 40);
    // On the maps the countdown goes on.
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nCountdown, 39);
    EXPECT_FALSE(IsQuitRequested());
    EXPECT_FALSE(Has(RequestsSinceLast(), 325));
    // The server sent the player elsewhere: the party is left, the game reset, the client quits.
    g_nNextTheme = 1, g_nNextStage = 1;
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nMode, -1);
    EXPECT_TRUE(IsQuitRequested());
    const auto sent = RequestsSinceLast();
    // Both messages are a bare 12-byte header, and their order is part of the check: 325 goes
    // before 159.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(sent[0][2] | sent[0][3] << 8, 325);
    EXPECT_EQ(sent[1].size(), 12u);
    EXPECT_EQ(sent[1][2] | sent[1][3] << 8, 159);
}

// Each Update should give one tick to the entry whose id matches the server id of the pet's owner,
// and mark that entry alone as holding. The players sit in slots 3, 1 and 5, which match no entry
// order, so a lookup by slot would credit the wrong member.
TEST_F(PartyPetGame, TheRunningStepsScoreThePetsMaster) {
    fixture::MapWorld world(20, 10, {});
    jProject& p = *world.project;
    jObject_Player* second = p.GetPlayer(3);
    jObject_Player* referee = p.GetPlayer(1);
    jObject_Player* third = p.GetPlayer(5);
    for (auto [player, id] : {std::pair{second, kPetSecond}, {referee, CMiniGame::kRefereeId}, {third, kPetThird}}) {
        player->m_bActive = true;
        player->m_nServerId = id;
    }
    // This client's player is a local object outside the project's player slots. It is credited
    // all the same, because the pet points to its owner directly.
    jObject_Player mine;
    mine.m_nServerId = kPetMe;
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    // Starting past step 0 skips the work of the first running step, which brings the referee and
    // asks for the pet.
    g_MiniGame.m_nTimeLimit = 7200, g_MiniGame.m_nElapsed = 100;
    Members({0, 0, 0});
    struct Case {
        jObject* master;
        int credited;  // entry, -1 none
    } const cases[] = {{referee, -1}, {third, 2}, {&mine, 0}, {second, 1}, {nullptr, -1}};
    jObject_PET* pet = p.GetPet(4);
    jObject_PET* refereePet = p.GetPet(9);
    // The referee's own pet stays active through all cases, so a second pet with an owner who is
    // no member must neither score nor hide the tested one.
    refereePet->m_bActive = true;
    refereePet->m_pOwner = referee;
    for (const Case& c : cases) {
        const uint32_t before[] = {g_MiniGame.m_aEntries[0].nTicks, g_MiniGame.m_aEntries[1].nTicks,
                                   g_MiniGame.m_aEntries[2].nTicks};
        // The case without a master switches the pet off, so no entry gains a tick and the holder
        // of the case before must lose its mark.
        pet->m_bActive = c.master != nullptr;
        pet->m_pOwner = c.master;
        g_MiniGame.Update();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(g_MiniGame.m_aEntries[k].nTicks, before[k] + (k == c.credited)) << k;
            EXPECT_EQ(g_MiniGame.m_aEntries[k].bHolding, k == c.credited) << k;
        }
    }
    // Five cases ran one Update each, so 100 became 105; time passes even when nobody is credited.
    EXPECT_EQ(g_MiniGame.m_nElapsed, 105);
    // The time up resets the game.
    g_MiniGame.m_nElapsed = 7201;
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nMode, -1);
    pet->m_bActive = refereePet->m_bActive = false;
}

// With m_nElapsed at 0, one Update places the referee among the players, sets the countdown to 400
// and sends request 321. The step count then stands at 1, so the next Update does not ask again.
TEST_F(PartyPetGame, TheFirstRunningStepBringsTheRefereeAndAsksForThePet) {
    fixture::ScopedTextTables names{{{1160140, "Referee"}, {1012100, "Pet keeper"}}, {}};
    ASSERT_TRUE(names.Loaded());
    // The referee's body (item 9000006) as an avatar pack of ours.
    fixture::ScopedAvatarPacks packs{{{9000006, 65, 0xFC00}}};
    ASSERT_TRUE(packs.Ready());
    fixture::MapWorld world(20, 10, {});
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    g_MiniGame.m_nTimeLimit = 7200, g_MiniGame.m_nElapsed = 0;
    g_MiniGame.m_nRefereePetItem = CMiniGame::kRefereePetItem;
    Members({0, 0, 0});
    g_MiniGame.Update();
    EXPECT_EQ(g_MiniGame.m_nCountdown, 400);
    EXPECT_EQ(g_MiniGame.m_nElapsed, 1);
    const auto asked = Received(321);
    ASSERT_EQ(asked.size(), 1u);
    // A 12-byte header and one integer, the referee's id.
    ASSERT_EQ(asked[0].size(), 16u);
    EXPECT_EQ(PetIntAt(asked[0], 12), CMiniGame::kRefereeId);
    const jObject_Player* referee = nullptr;
    // The test does not fix which slot the referee takes, so it is looked up by its server id
    // among the active players.
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (const jObject_Player* p = world.project->GetPlayer(i); p->m_bActive && p->m_nServerId == CMiniGame::kRefereeId)
            referee = p;
    ASSERT_NE(referee, nullptr);
    EXPECT_EQ(std::u16string(referee->m_szName.c_str()), u"Referee");
    // The next step asks nothing more.
    RequestsSinceLast();
    g_MiniGame.Update();
    EXPECT_FALSE(Has(RequestsSinceLast(), 321));
    // Reset while the map world still exists: world is a local of this test and is gone by the
    // time TearDown runs.
    g_MiniGame = CMiniGame();
}

TEST_F(PartyPetGame, TheClockAndTheCountdownDigits) {
    LoadDigits();
    g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = 2;
    // At 40 steps a second, 7200 is 180 seconds, or 3:00. 2399 is 59.975 seconds, cut to 59 and 97
    // hundredths, not rounded. One step is 0.025 seconds, so the hundredths are 2 while their
    // drawn tens digit is 0.
    struct Case {
        int value;
        std::vector<int> digits;
        int minutes, seconds, hundredths;
    } const cases[] = {{7200, {0, 3, 0, 0, 0}, 3, 0, 0}, {1, {0, 0, 0, 0, 0}, 0, 0, 2}, {2399, {0, 0, 5, 9, 9}, 0, 59, 97}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClockDigits(c.value), c.digits) << c.value;
        EXPECT_EQ(g_MiniGame.m_nClockMinutes, c.minutes) << c.value;
        EXPECT_EQ(g_MiniGame.m_nClockSeconds, c.seconds) << c.value;
        EXPECT_EQ(g_MiniGame.m_nClockHundredths, c.hundredths) << c.value;
    }
    // After the match every digit is 0.
    g_MiniGame.m_nPhase = 3;
    // In phase 2 the value 1234 would read 0:30:85, so zeros here can come only from the phase.
    EXPECT_EQ(ClockDigits(1234), (std::vector<int>{0, 0, 0, 0, 0}));
    // The countdown shows its second with the big digits; 400 (ten) shows none.
    g_MiniGame.m_nPhase = 1;
    // The second is the countdown divided by 40 without the remainder: 399 gives 9 and 41 gives 1,
    // while 400 gives 10, which is no single digit.
    for (auto [value, digit] : {std::pair{400, -1}, {399, 9}, {41, 1}}) {
        display.Device().Clear(0xFF000000u, 1.0f);
        g_MiniGame.DrawClock(200, 40, value, 255, 1);
        EXPECT_EQ(DigitAt(200, 40, BigDigitRgb), digit) << value;
    }
}

TEST_F(PartyPetGame, TheStartAndEndImagesGrowAndShrinkAtTheScreensMiddle) {
    LoadDigits();
    // Neither colour occurs in the digit sets, so an image cannot be mistaken for a digit.
    constexpr uint32_t kStart = 0xF08000, kEnd = 0x8000F0;
    g_MiniGame.m_apSprites[CMiniGame::StartImage] = fixture::MakeSolidSprite({{10, 10, kStart}}).release();
    g_MiniGame.m_apSprites[CMiniGame::EndImage] = fixture::MakeSolidSprite({{10, 10, kEnd}}).release();
    // Images and digits are centred across the screen but 100 pixels above its middle, so every
    // sample is taken from this height.
    const int W = GetScreenWidth(), H = GetScreenHeight(), y = H / 2 - 100;
    const auto at = [&](int x, int yy) {
        uint16_t p = 0;
        EXPECT_TRUE(display.Pixel(x, yy, &p));
        return p;
    };
    // The start image's scale fits (41 - countdown) / 10, so it grows as the countdown falls: 4.1
    // at 0 and 0.5 at 36, which is 5 pixels wide and still covers the middle. The end image fits
    // (countdown - 279) / 10 and shrinks from 12.1 at 400 to nothing at 279.
    struct Case {
        int phase, countdown;
        int dx;          // from the middle
        uint32_t rgb;    // expected there; 0 for nothing
    } const cases[] = {
        {1, 0, 15, kStart},   // 4.1 times: 41 pixels wide
        {1, 40, 15, 0},       // 0.1 times
        {1, 36, 0, kStart},   // still the image, not a digit
        {3, 400, 50, kEnd},   // 12.1 times: 121 pixels wide
        {3, 290, 50, 0},      // 1.1 times
        {3, 279, 0, 0},       // the fireworks' turn
    };
    for (const Case& c : cases) {
        g_MiniGame.m_nMode = 1, g_MiniGame.m_nPhase = c.phase, g_MiniGame.m_nCountdown = c.countdown;
        display.Device().Clear(0xFF000000u, 1.0f);
        g_MiniGame.Render();
        EXPECT_EQ(at(W / 2 + c.dx, y), fixture::Rgb565(c.rgb)) << c.phase << " " << c.countdown;
    }
    // A second's digit starts low for its first ten steps (at step 30 of the second, half a
    // screen below the middle) and stands at the middle after.
    g_MiniGame.m_nPhase = 1, g_MiniGame.m_nCountdown = 390;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_MiniGame.Render();
    // 390 is 9 times 40 plus 30, so second 9 is shown at the last of its ten low steps. The sample
    // lies 100 pixels above the bottom edge.
    EXPECT_EQ(DigitAt(W / 2, y + H / 2, BigDigitRgb), 9);
    // 380 is 9 times 40 plus 20: the same digit, now past its low steps and at the normal height.
    g_MiniGame.m_nCountdown = 380;
    display.Device().Clear(0xFF000000u, 1.0f);
    g_MiniGame.Render();
    EXPECT_EQ(DigitAt(W / 2, y, BigDigitRgb), 9);
}

}  // namespace
