// The full player information of another player: facing, object kind, the values it keeps,
// the name label, the kept pet record, and a repeated record for a player already in sight.
#include <array>

#include "data/DataLookups.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "PlayerRecordsFixture.h"

using recordsfix::PlayerRecords;

namespace {

// Finds the pool slot that is both active and holds the server id. The active check matters
// because a player who leaves sight in these tests keeps its id in the slot, so the id alone would
// also match a stale entry. A null result means the record put no such player into play.
jObject_Player* Spawned(jProject& project, int id) {
    for (jObject_Player& p : project.m_Players)
        if (p.m_bActive && p.m_nServerId == id) return &p;
    return nullptr;
}

}  // namespace

// The border is exclusive: x 299 gives 1, x 300 already gives -1, and a negative x counts as left.
TEST_F(PlayerRecords, AnotherPlayerFacesRightLeftOfX300) {
    struct Case {
        int16_t x;
        int8_t facing;
    };
    const Case cases[] = {{299, 1}, {300, -1}, {-5, 1}, {1200, -1}};
    // Each row takes a fresh id. A record for an id still in play only clears its counters, so
    // reusing one id would test the first row again and again.
    int id = 100;
    for (const Case& c : cases) {
        PKT_PLAYER_INFO r = Info(Other(++id, c.x));
        stage->ApplyPlayerInfo(r);
        jObject_Player* p = Spawned(*project, id);
        ASSERT_NE(p, nullptr) << c.x;
        EXPECT_EQ(p->GetDirection(), c.facing) << c.x;
        EXPECT_EQ(p->GetX(), c.x);
    }
}

TEST_F(PlayerRecords, GenderOneIsAManEveryOtherValueAWoman) {
    struct Case {
        uint8_t gender;
        int kind;
    };
    // The kind is chosen by the comparison with 1 alone, while the raw byte is kept: 255 gives
    // kind 1002 and m_byGender stays 255.
    const Case cases[] = {{1, 1001}, {0, 1002}, {2, 1002}, {255, 1002}};
    int id = 200;
    for (const Case& c : cases) {
        fixture::PlayerInfoWriter w = Other(++id);
        w.Gender(c.gender);
        PKT_PLAYER_INFO r = Info(w);
        stage->ApplyPlayerInfo(r);
        jObject_Player* p = Spawned(*project, id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKind, c.kind) << int(c.gender);
        EXPECT_EQ(p->m_byGender, c.gender);
    }
}

// Covers the first record of an id, where the values are taken over from the packet. What a second
// one does is tested separately below.
TEST_F(PlayerRecords, AnotherPlayerKeepsItsRecordsValues) {
    fixture::PlayerInfoWriter w = Other(31);
    w.Name("Brannoc").Guild("Lanterns").Level(42).Hide(1).Title(77);
    PKT_PLAYER_INFO r = Info(w);
    stage->ApplyPlayerInfo(r);
    jObject_Player* p = Spawned(*project, 31);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Brannoc");
    EXPECT_EQ(std::u16string(p->m_szGuildName.c_str()), u"Lanterns");
    EXPECT_EQ(p->m_nLevel, 42);
    EXPECT_EQ(p->m_byHidden, 1);
    EXPECT_EQ(p->m_nTitleIndex, 77);
    // These values are kept by the stage and looked up by the player's object, not read from the
    // player itself.
    const PlayerRecordValues& v = *stage->RecordValuesOf(p);
    // The repeated-record test builds on this 3: it sets the value to 0 and would see 3 again if
    // the record were applied anew.
    EXPECT_FLOAT_EQ(v.afParams[0], 3.0f);
    EXPECT_FLOAT_EQ(v.afParams[1], 20.0f);
    // The record's defaults: Seance values -1, -1 and 255, player value P -1.
    EXPECT_EQ(p->m_nSeanceValueA, -1);
    EXPECT_EQ(p->m_nSeanceValueB, -1);
    EXPECT_EQ(p->m_bySeanceValueC, 255);
    EXPECT_EQ(p->m_nValueP, -1);
    // SetUp left this at 0, so the 1 comes from this one application.
    EXPECT_EQ(g_bNewPlayerSeen, 1);
}

// Bytes 66 to 69 are the four job steps, base job first: what the profile's job line and the
// duel's check of the other player's job read.
TEST_F(PlayerRecords, AnotherPlayersJobStepsAreItsBytes66To69) {
    struct Case {
        std::array<int8_t, 4> steps;
        int first, second, third;  // the key of the job's name
    };
    // A step not taken may come as 0 or as -1, and the signed bytes must survive the copy. Both
    // {3, 0, 0, 0} and {2, -1, -1, -1} give first 1 and second 0, with the base job as third.
    const Case cases[] = {
        {{3, 0, 0, 0}, 1, 0, 3},
        {{3, 4, 0, 0}, 3, 2, 2},
        {{2, -1, -1, -1}, 1, 0, 2},
        {{1, 2, 12, -1}, 5, 3, 7},  // the second advance of an upper line
        {{0, 0, 0, 0}, 0, 0, 0},
    };
    int id = 250;
    for (const Case& c : cases) {
        fixture::PlayerInfoWriter w = Other(++id);
        w.Jobs(c.steps[0], c.steps[1], c.steps[2], c.steps[3]);
        PKT_PLAYER_INFO r = Info(w);
        stage->ApplyPlayerInfo(r);
        jObject_Player* p = Spawned(*project, id);
        ASSERT_NE(p, nullptr);
        // The steps are checked before the key, so a failure tells a wrongly placed byte from a
        // wrong name lookup.
        const std::array<int8_t, 4> steps = p->JobSteps();
        EXPECT_EQ(steps, c.steps) << id;
        const JobNameKey key = GetJobNameKey(steps[0], steps[1], steps[2], steps[3]);
        EXPECT_EQ(key.first, c.first) << id;
        EXPECT_EQ(key.second, c.second) << id;
        EXPECT_EQ(key.third, c.third) << id;
    }
}

TEST_F(PlayerRecords, NameLabelColourFollowsTheNameColour) {
    struct Case {
        int8_t colour;
        uint32_t argb;
    };
    // 0 and 1 have colours of their own; 2 and -1 share the third, so a negative value must not be
    // used as a table index.
    const Case cases[] = {{0, 0xFF96FA96u}, {1, 0xFFFA9696u}, {2, 0xFFFAFA96u}, {-1, 0xFFFAFA96u}};
    int id = 300;
    for (const Case& c : cases) {
        fixture::PlayerInfoWriter w = Other(++id);
        w.NameColour(c.colour);
        PKT_PLAYER_INFO r = Info(w);
        stage->ApplyPlayerInfo(r);
        jObject_Player* p = Spawned(*project, id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_dwTagColour, c.argb) << int(c.colour);
    }
}

// Every value the second record changes differs from the first, so whatever is taken over by
// mistake shows up: x 900 against 400, "Renamed" against "Other", and gender 0, which would turn
// kind 1001 into 1002.
TEST_F(PlayerRecords, ARepeatedRecordOnlyClearsTheActionCounters) {
    PKT_PLAYER_INFO first = Info(Other(40));
    stage->ApplyPlayerInfo(first);
    jObject_Player* p = Spawned(*project, 40);
    ASSERT_NE(p, nullptr);
    // Both counters start above 0, otherwise their clearing could not be seen.
    p->m_nActionHold = 12;
    p->m_nRushHold = 20;
    stage->RecordValuesOf(p)->afParams[0] = 0.0f;
    fixture::PlayerInfoWriter w = Other(40, 900, 100);
    w.Name("Renamed").Level(9).Gender(0);
    PKT_PLAYER_INFO again = Info(w);
    stage->ApplyPlayerInfo(again);
    // The second record must find the player by its id instead of taking another slot.
    EXPECT_EQ(PlayersInUse(), 1);
    EXPECT_EQ(p->m_nActionHold, 0);
    EXPECT_EQ(p->m_nRushHold, 0);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Other");
    EXPECT_EQ(p->m_nKind, 1001);
    EXPECT_EQ(p->GetX(), 400);
    EXPECT_FLOAT_EQ(stage->RecordValuesOf(p)->afParams[0], 0.0f);
}

// Fifteen bytes leave room for a terminator in the 20-byte field, so nothing is cut. Checking the
// first and the last of the five values catches a shift in the bytes that follow the name.
TEST_F(PlayerRecords, APetNameOfFifteenCharactersIsKeptWhole) {
    fixture::PlayerInfoWriter w = Other(50);
    w.Pet(9210051, "Fifteen-Letters", 3, {11, 12, 13, 14, 15});
    PKT_PLAYER_INFO r = Info(w);
    stage->ApplyPlayerInfo(r);
    jObject_Player* p = Spawned(*project, 50);
    ASSERT_NE(p, nullptr);
    const PlayerRecordFields::PetRecord& pet = p->m_PetRecord;
    EXPECT_EQ(pet.nItem, 9210051);
    EXPECT_EQ(std::u16string(pet.szName), u"Fifteen-Letters");
    EXPECT_EQ(pet.byLevel, 3);
    EXPECT_EQ(pet.anValue[0], 11);
    EXPECT_EQ(pet.anValue[4], 15);
}

// The copy needs one unit for its own terminator, so of the 20 letters A to T the T is dropped.
// Reading must also stop at the field's edge instead of running on into the bytes after it.
TEST_F(PlayerRecords, APetNameFillingItsFieldIsCutTo19Characters) {
    fixture::PlayerInfoWriter w = Other(51);
    w.Pet(9210051, "ABCDEFGHIJKLMNOPQRST", 1, {1, 1, 0, 0, 0});  // 20 bytes, no terminator
    PKT_PLAYER_INFO r = Info(w);
    stage->ApplyPlayerInfo(r);
    jObject_Player* p = Spawned(*project, 51);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::u16string(p->m_PetRecord.szName), u"ABCDEFGHIJKLMNOPQRS");
}

TEST_F(PlayerRecords, NoMapOrNoBodyPictureAppliesNothing) {
    PKT_PLAYER_INFO r = Info(Other(60));
    project->m_pMap = nullptr;
    stage->ApplyPlayerInfo(r);
    // The map is put back before the second half, so that there the missing picture is the only
    // reason to refuse the record.
    project->m_pMap = &map;
    EXPECT_EQ(PlayersInUse(), 0);
    fixture::PlayerInfoWriter w = Other(61);
    w.Body(9000002);  // not in the packs
    PKT_PLAYER_INFO unknown = Info(w);
    stage->ApplyPlayerInfo(unknown);
    EXPECT_EQ(PlayersInUse(), 0);
    // The flag is checked once, after both refusals: neither of them may announce a new player.
    EXPECT_EQ(g_bNewPlayerSeen, 0);
}

TEST_F(PlayerRecords, WarMarksFollowTheRecord) {
    fixture::PlayerInfoWriter w = Other(70);
    w.Put<uint8_t>(376, 1).Put<uint8_t>(377, 1);
    PKT_PLAYER_INFO r = Info(w);
    // Static, because the globals keep pointing at these objects until TearDown clears the
    // pointers, and that runs after the test body's locals are gone.
    static jObject mark, fateMark;
    static jObject_MyPlayer local;
    g_ChaosWar.m_pPunishObj = &mark;
    g_FateWar.m_pPunishObj = &fateMark;
    g_pMyPlayer = &local;
    stage->ApplyPlayerInfo(r);
    // The war's punished list takes the id once, however often its record comes again.
    EXPECT_EQ(g_FateWar.m_PunishTargets[0], 70);
    EXPECT_TRUE(fateMark.m_bShow);
    // Out of sight and back: its record comes again.
    const auto leaveSight = [&](int32_t id) {
        // Only the active flag is cleared. That is enough for the next record to count as a first
        // one and be applied in full.
        for (jObject_Player& p : project->m_Players)
            if (p.m_nServerId == id) p.m_bActive = false;
    };
    leaveSight(70);
    PKT_PLAYER_INFO again = Info(w);
    stage->ApplyPlayerInfo(again);
    ASSERT_EQ(PlayersInUse(), 1) << "the record was applied again";
    EXPECT_EQ(g_FateWar.m_PunishTargets[1], -1);
    // The Vaded Ezo keeps the mark; the server war, without its mark object, keeps none.
    EXPECT_EQ(g_ChaosWar.m_anPunished[0], 70);
    EXPECT_EQ(g_ChaosServerWar.m_anPunished[0], -1);
    fixture::PlayerInfoWriter w2 = Other(71);
    w2.Put<uint8_t>(376, 2);
    // Player 71 is put on the list directly and lands behind 70 in slot 1. Without the check that
    // follows, the later -1 would prove nothing, since the slot was already -1 before.
    g_FateWar.OnPunishTargetMsg(1, 71);
    ASSERT_EQ(g_FateWar.m_PunishTargets[1], 71);
    PKT_PLAYER_INFO r2 = Info(w2);
    stage->ApplyPlayerInfo(r2);
    EXPECT_EQ(g_FateWar.m_PunishTargets[1], -1) << "any other mark takes the id off";
    // A mark of 0 on the first player's next record ends its punishment for good.
    leaveSight(70);
    fixture::PlayerInfoWriter w3 = Other(70);
    PKT_PLAYER_INFO r3 = Info(w3);
    stage->ApplyPlayerInfo(r3);
    // The whole list is searched, so the id may not survive in another slot either.
    for (int32_t t : g_FateWar.m_PunishTargets) EXPECT_NE(t, 70);
}
