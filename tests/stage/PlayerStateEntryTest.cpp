// Message 545's entries: the 156-byte layout, the entries a message holds, and what an entry
// re-applies to a player already in sight (never creating one, never renaming it).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/fatewar/CFateWar.h"
#include "objects/jObject.h"
#include "EffectStageFixture.h"
#include "core/TextUtil.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/PlayerStateWriter.h"

namespace {

using fixture::DefaultPlayerStateEntry;
using fixture::PlayerStateMessage;
using fixture::SkillStateMessage;

// Fixture for the tests that apply entries to a live stage. A test puts players in sight under
// chosen server ids, builds entries from the writer's defaults and passes them in singly through
// ApplyPlayerState or as message bytes through Record and ApplyPlayerStateList. The war objects
// and the local player pointers are globals that outlive a test, so they are reset on both sides
// of it.
class StateEntry : public efffix::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        // The balloon text is bytes in an entry and UTF-16 in the player. A fixed single-byte code
        // page makes one byte one character, whatever code page was set before.
        g_nCodePage = 1252;
        // The replayed handlers act on the client's stage once it has its local player.
        g_MyStage.m_pMyPlayer = &me;
        g_FateWar.m_pPunishObj = nullptr;
        g_FateWar.ClearPunishTargets();
        g_ChaosWar.m_pPunishObj = nullptr;
        g_ChaosWar.ClearPunished();
    }
    // Undoes what a test left on the globals and players before the base teardown runs, the
    // reverse of SetUp, where the base goes first.
    void TearDown() override {
        g_MyStage.m_pMyPlayer = nullptr;
        me.ClearAttachedEffects();
        for (jObject_Player& q : project->m_Players) q.ClearAttachedEffects();
        g_FateWar.m_pPunishObj = nullptr;
        g_FateWar.ClearPunishTargets();
        // A second pointer to the local player, separate from the stage's own. SetUp leaves it
        // alone; the test that sets it relies on this reset.
        g_pMyPlayer = nullptr;
        g_ChaosWar.m_pPunishObj = nullptr;
        g_ChaosWar.ClearPunished();
        EffectStage::TearDown();
    }
    // Spawns a player and then gives it the server id that entries are matched against. A failed
    // spawn comes back as null, so callers assert on the result before using it.
    jObject_Player* InSight(int32_t id, double x = 500.0) {
        jObject_Player* p = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, x, 400.0, 1);
        if (p) p->m_nServerId = id;
        return p;
    }
    // The kinds of the auras the replayed state handlers attach, in the order the list got them.
    static std::vector<int> AuraEffects(const jObject_Player& p) {
        std::vector<int> kinds;
        // Walks the list by index, so the result keeps attach order and shows duplicates. Null
        // slots and other kinds are skipped: an empty result means only that none of these three
        // kinds is attached.
        for (int i = 0; i < p.GetAttachedEffectCount(); ++i)
            if (const jObject_Effect* e = p.GetAttachedEffect(i))
                if (e->m_nKind == 2677 || e->m_nKind == 2664 || e->m_nKind == 2626) kinds.push_back(e->m_nKind);
        return kinds;
    }
    // The message as the dispatcher copies it over the record (its defaults behind the bytes).
    static PKT_SC_545 Record(const std::vector<uint8_t>& bytes) {
        PKT_SC_545 r;
        // The record is full size however short the message was, so ApplyPlayerStateList must be
        // given the real byte count beside it.
        r.Read(bytes.data(), bytes.size());
        return r;
    }
};

TEST(StateEntryLayout, TheRecordDefaultsOfEveryEntryMatchTheWriter) {
    PKT_SC_545 r;
    r.Init();
    // The first and the last entry. Entry 199 starts at 16 + 199 * 156 = 31060 and ends at 31216,
    // the size checked below, so a wrong stride or header size would show here.
    for (int i : {0, 199}) {
        PlayerStateEntry e;
        std::memcpy(&e, r.Data() + 16 + i * 156, sizeof e);
        const PlayerStateEntry want = DefaultPlayerStateEntry(-1);
        // A byte compare also covers the gaps between the named fields, so the writer has to fill
        // those the same way as the record's Init.
        EXPECT_EQ(std::memcmp(&e, &want, sizeof e), 0) << "entry " << i;
    }
    EXPECT_EQ(PKT_SC_545::kSize, 31216u);
}

// Each row names an offset, a width and a reader. The reader is a lambda without captures, which
// converts to a plain function pointer and widens the field to 64 bits, so one loop can check
// every type.
TEST(StateEntryLayout, FieldsSitAtTheirOffsets) {
    struct Case {
        size_t offset;
        int width;
        int64_t (*read)(const PlayerStateEntry&);
    } const cases[] = {
        {0, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nPlayerId; }},
        {36, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nBalloonItem; }},
        {40, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byExtraDecoration; }},
        {41, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byLayerFlag; }},
        {44, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nSeanceItem; }},
        {48, 1, [](const PlayerStateEntry& e) -> int64_t { return e.bySeanceByte; }},
        {52, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nFateWarValue; }},
        {56, 1, [](const PlayerStateEntry& e) -> int64_t { return e.bVlm; }},
        {60, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nVlmLevel; }},
        {64, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nVlmAvatarItem; }},
        {68, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nSoulItem; }},
        {72, 2, [](const PlayerStateEntry& e) -> int64_t { return e.sVlmEffectLevel; }},
        {74, 1, [](const PlayerStateEntry& e) -> int64_t { return e.bPetFused; }},
        {75, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byWeddingRole; }},
        {76, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nNamePlateItem; }},
        {80, 1, [](const PlayerStateEntry& e) -> int64_t { return e.chCharge; }},
        {84, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nChargeValue; }},
        {88, 1, [](const PlayerStateEntry& e) -> int64_t { return e.chLevel; }},
        {90, 1, [](const PlayerStateEntry& e) -> int64_t { return e.chToggleH; }},
        {91, 1, [](const PlayerStateEntry& e) -> int64_t { return e.chAura; }},
        {92, 1, [](const PlayerStateEntry& e) -> int64_t { return e.chGuardAura; }},
        {96, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nEffectItem; }},
        {100, 2, [](const PlayerStateEntry& e) -> int64_t { return e.sStateEffectKind; }},
        {104, 2, [](const PlayerStateEntry& e) -> int64_t { return e.sStateEffectValue; }},
        {108, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nWeaponAccessory; }},
        {112, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byFateWarMark; }},
        {113, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byVadedEzoMark; }},
        {114, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byJob; }},
        {115, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byAttribute69; }},
        {116, 1, [](const PlayerStateEntry& e) -> int64_t { return e.bShowWeaponAccessory; }},
        {117, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byAttribute71; }},
        {118, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byAttribute72; }},
        {124, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nValueP; }},
        {128, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nValueQ; }},
        {136, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nValueS; }},
        {148, 1, [](const PlayerStateEntry& e) -> int64_t { return e.byValueT; }},
        {152, 4, [](const PlayerStateEntry& e) -> int64_t { return e.nTitleId; }},
    };
    for (const Case& c : cases) {
        uint8_t bytes[156] = {};
        // The bytes of a pattern differ from each other, so a shifted or swapped read gives
        // another number. The top bit is clear in each, so signed and unsigned fields read back
        // the same value.
        const int64_t v = c.width == 1 ? 0x5A : c.width == 2 ? 0x1234 : 0x01020304;
        // Writes the value lowest byte first: 0x01020304 at offset 36 becomes 04 03 02 01 in bytes
        // 36 to 39. The rest of the entry stays zero.
        for (int i = 0; i < c.width; ++i) bytes[c.offset + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
        PlayerStateEntry e;
        std::memcpy(&e, bytes, sizeof e);
        EXPECT_EQ(c.read(e), v) << "offset " << c.offset;
    }
}

TEST_F(StateEntry, TheListTakesTheEntriesTheBytesHold) {
    std::vector<jObject_Player*> players;
    std::vector<PlayerStateEntry> entries;
    for (int i = 0; i < 4; ++i) {
        players.push_back(InSight(100 + i, 100.0 + 50 * i));
        ASSERT_NE(players.back(), nullptr);
        PlayerStateEntry e = DefaultPlayerStateEntry(100 + i);
        // A different value for each entry, so a player shows whether its own entry reached it.
        e.nValueQ = 1000 + i;
        entries.push_back(e);
    }
    // The number applied is the smaller of the count and the whole entries in the bytes, and never
    // below zero. With 16 + 3 * 156 + 100 bytes the fourth entry is cut short and dropped, leaving
    // 3; with 16 + 155 even the first lacks one byte. A count of 300, more than the 200 entries a
    // record has room for, still yields the 4 that are present.
    struct Case {
        int32_t count;
        size_t bytes;
        int applied;
    } const cases[] = {
        {4, 16 + 4 * 156, 4}, {300, 16 + 4 * 156, 4}, {2, 16 + 4 * 156, 2}, {4, 16 + 3 * 156 + 100, 3},
        {4, 16 + 155, 0},     {0, 16 + 4 * 156, 0},   {-5, 16 + 4 * 156, 0},
    };
    for (const Case& c : cases) {
        // The players are shared by all the cases, so the values of the previous case must go
        // before the next one is judged.
        for (jObject_Player* p : players) p->m_nValueQ = 0;
        const std::vector<uint8_t> msg = PlayerStateMessage(c.count, entries, c.bytes);
        EXPECT_EQ(stage->ApplyPlayerStateList(Record(msg), static_cast<int>(msg.size())), c.applied)
            << c.count << " in " << c.bytes;
        // Also looks at the players past the applied count, which must still hold the 0 set above.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(players[static_cast<size_t>(i)]->m_nValueQ, i < c.applied ? 1000 + i : 0)
                << "entry " << i << " of " << c.count << " in " << c.bytes;
    }
}

TEST_F(StateEntry, EntriesWithANegativeIdOrAPlayerNotInSightChangeNothing) {
    jObject_Player* p = InSight(5);
    ASSERT_NE(p, nullptr);
    PlayerStateEntry gone = DefaultPlayerStateEntry(-1);
    gone.nValueQ = 9;
    gone.chCharge = 1;
    gone.nChargeValue = 9;
    // Id 6 is a valid id, but the only player given an id here is 5, so the lookup finds nobody.
    PlayerStateEntry away = DefaultPlayerStateEntry(6);
    away.nValueQ = 9;
    away.chCharge = 1;
    away.nChargeValue = 9;
    // Counts the active slots before the message is applied; the same count afterwards shows
    // whether a slot was taken for id 6.
    const int playersBefore = [&] {
        int n = 0;
        for (jObject_Player& q : project->m_Players) n += q.m_bActive ? 1 : 0;
        return n;
    }();
    const std::vector<uint8_t> msg = PlayerStateMessage(2, {gone, away});
    // One of the two entries is counted although neither changes a player, so the result is not
    // the number of players updated.
    EXPECT_EQ(stage->ApplyPlayerStateList(Record(msg), static_cast<int>(msg.size())), 1);
    EXPECT_EQ(p->m_nValueQ, 0);
    int players = 0;
    for (jObject_Player& q : project->m_Players) players += q.m_bActive ? 1 : 0;
    EXPECT_EQ(players, playersBefore) << "an entry never creates a player";
    // Charge kind 1 would set this flag, so a nonzero value in any slot means an entry landed on
    // the wrong player.
    for (jObject_Player& q : project->m_Players) EXPECT_EQ(q.m_Server.byStateFlag1, 0) << "no player took a charge";
    EXPECT_EQ(me.m_Server.byStateFlag1, 0);
}

// Kind 2 sets the second flag without the effect that the full record's kind 102 attaches.
TEST_F(StateEntry, TheChargeKindIsTheByteWithoutAHundred) {
    jObject_Player* p = InSight(77);
    ASSERT_NE(p, nullptr);
    // A 9 or 33 in the expected columns means the field was left untouched. Kind 1 writes the
    // first flag and value, kind 2 the second pair; kind 3 clears the second flag yet still stores
    // the value.
    struct Case {
        int8_t charge;
        uint8_t flag1, flag2;
        float value1, value2;
    } const cases[] = {
        {1, 1, 9, 5000.0f, 33.0f},
        {2, 9, 1, 33.0f, 5000.0f},
        {3, 9, 0, 33.0f, 5000.0f},
        {4, 9, 9, 33.0f, 33.0f},  // nothing replayed
    };
    for (const Case& c : cases) {
        // Starts each case from values that no replay writes, so an untouched field can be told
        // from one set to 0 or 1.
        p->m_Server.byStateFlag1 = p->m_bAura2626 = 9;
        p->m_Server.fStateValue1 = p->m_Server.fStateValue2 = 33.0f;
        PlayerStateEntry e = DefaultPlayerStateEntry(77);
        e.chCharge = c.charge;
        e.nChargeValue = 5000;
        stage->ApplyPlayerState(e);
        EXPECT_EQ(p->m_Server.byStateFlag1, c.flag1) << int(c.charge);
        EXPECT_EQ(p->m_bAura2626, c.flag2) << int(c.charge);
        EXPECT_FLOAT_EQ(p->m_Server.fStateValue1, c.value1) << int(c.charge);
        EXPECT_FLOAT_EQ(p->m_Server.fStateValue2, c.value2) << int(c.charge);
        EXPECT_TRUE(AuraEffects(*p).empty()) << int(c.charge) << ": no effect 2626";
    }
}

TEST_F(StateEntry, ItsReplaysInOrder) {
    jObject_Player* p = InSight(77);
    ASSERT_NE(p, nullptr);
    PlayerStateEntry e = DefaultPlayerStateEntry(77);
    e.chCharge = 1;
    // A negative value checks that the sign survives the way from the entry's integer to the
    // player's float.
    e.nChargeValue = -2;
    e.chLevel = 22;
    e.chToggleH = 4;
    e.chGuardAura = 1;
    // The order of these assignments has no effect on the replay; the order of the auras comes
    // from ApplyPlayerState alone.
    e.chAura = 1;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(p->m_Server.byStateFlag1, 1) << "701 kind 1";
    EXPECT_FLOAT_EQ(p->m_Server.fStateValue1, -2.0f);
    EXPECT_EQ(p->m_Server.byGauge1, 2) << "702: level 22 is skill 14310 at 2";
    EXPECT_EQ(p->m_Server.nGaugeSkill, 14310);
    EXPECT_EQ(p->m_nMarkValue, 4) << "835 of skill 33506";
    EXPECT_EQ(p->m_Server.abAura[2], 1) << "959";
    EXPECT_EQ(p->m_Server.abAura[1], 1) << "842";
    // Comparing the whole list checks the order, rules out a second copy of either aura, and shows
    // that the charge of kind 1 attached no 2626.
    EXPECT_EQ(AuraEffects(*p), (std::vector<int>{2677, 2664})) << "959 before 842";
}

TEST_F(StateEntry, AHiddenWeaponAccessoryLeavesThePlayerAndItsStoredCopy) {
    jObject_Player* p = InSight(8);
    ASSERT_NE(p, nullptr);
    // Fills the slots with 11 to 22, all different, so an item that moved to a neighbouring slot
    // would show. Slot 10, the accessory's, starts at 21.
    for (int i = 0; i < 12; ++i) p->m_anWorn[i] = 11 + i;
    PlayerStateEntry e = DefaultPlayerStateEntry(8);
    e.nWeaponAccessory = 7410005;
    e.bShowWeaponAccessory = 1;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(p->m_anWorn[10], 7410005);
    // The entry still carries accessory 7410005, so the 0 that follows comes from the flag and not
    // from a missing item.
    e.bShowWeaponAccessory = 0;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(p->m_anWorn[10], 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p->m_anWorn[i], 11 + i) << "worn item " << i << " stays";
    EXPECT_EQ(p->m_anWorn[11], 22) << "the body stays";
}

TEST_F(StateEntry, TheEntryRefreshesStateButNotNameOrLevel) {
    jObject_Player* p = InSight(9);
    ASSERT_NE(p, nullptr);
    // Set before the call so that an overwrite would show. The entry's chLevel is not this level:
    // in the replay test it ends up in the gauge.
    p->m_byLevel = 33;
    p->m_szName = u"Keeps";
    PlayerStateEntry e = DefaultPlayerStateEntry(9);
    std::memset(e.szBalloon, 'b', sizeof e.szBalloon);  // the whole field, no terminator
    e.nBalloonItem = 4321;
    e.byLayerFlag = 1;
    // The form is off here, yet the level and avatar item are expected on the player below: they
    // are stored whatever this flag says.
    e.bVlm = 0;
    e.nVlmLevel = 12;
    e.nVlmAvatarItem = 8700002;
    e.nSoulItem = 8843802;
    e.byJob = 4;
    e.byAttribute69 = 5;
    e.byAttribute71 = 6;
    e.byAttribute72 = 7;
    e.nValueP = 100;
    e.nValueQ = 200;
    e.nValueS = 300;
    e.byValueT = 8;
    e.nTitleId = 17;
    e.byFateWarMark = 1;
    e.byVadedEzoMark = 1;
    e.sStateEffectKind = 2;
    e.sStateEffectValue = 55;
    e.byWeddingRole = 2;
    // Static because the war globals keep these addresses until TearDown clears them, and TearDown
    // runs after the locals of the test body are gone.
    static jObject mark, fateMark;
    g_ChaosWar.m_pPunishObj = &mark;
    g_FateWar.m_pPunishObj = &fateMark;
    g_pMyPlayer = &me;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(std::u16string(p->m_szName.c_str()), u"Keeps");
    EXPECT_EQ(p->m_byLevel, 33);
    // The player keeps all 32 characters of the field. The overhead caption below is one shorter,
    // because it passes through a record that needs room for a terminator.
    EXPECT_EQ(std::u16string(p->m_szBalloon.c_str()), std::u16string(32, u'b')) << "bounded by its field";
    EXPECT_EQ(p->m_nBalloonItem, 4321);
    // The balloon record carries the text cut to 31 bytes.
    EXPECT_EQ(p->m_byOverheadFlag, 1);
    EXPECT_EQ(std::u16string(p->m_szOverheadCaption.c_str()), std::u16string(31, u'b'));
    EXPECT_TRUE(p->m_bLayerFlag);
    EXPECT_EQ(p->m_nVlmLevel, 12);
    EXPECT_EQ(p->m_nMusaLevel, 12);
    EXPECT_EQ(p->m_nVlmAvatarItem, 8700002);
    EXPECT_EQ(p->m_nSecondId, 9);
    EXPECT_EQ(p->m_nSoulItem, 8843802);
    // Stops the test on a null effect, since the next line reads through the pointer.
    ASSERT_NE(p->m_MusaAuraEffect, nullptr);
    EXPECT_EQ(p->m_MusaAuraEffect->m_nKind, 145);
    ASSERT_NE(p->m_pBackEffect, nullptr);
    EXPECT_EQ(p->m_pBackEffect->m_nKind, 2108);
    EXPECT_EQ(p->m_byStateEffectKind, 2);
    EXPECT_EQ(p->m_nStateEffectValue, 55);
    EXPECT_EQ(p->m_byJob, 4);
    EXPECT_EQ(p->m_byAttribute69, 5);
    EXPECT_EQ(p->m_byAttribute71, 6);
    EXPECT_EQ(p->m_byAttribute72, 7);
    EXPECT_EQ(p->m_nValueP, 100);
    EXPECT_EQ(p->m_nValueQ, 200);
    EXPECT_EQ(p->m_nValueS, 300);
    EXPECT_EQ(p->m_byValueT, 8);
    EXPECT_EQ(p->m_nTitleIndex, 17);
    EXPECT_EQ(p->m_nWeddingRole, 2);
    // The list was emptied in SetUp, so the first id added lands in slot 0.
    EXPECT_EQ(g_FateWar.m_PunishTargets[0], 9) << "the war's punished list";
    EXPECT_TRUE(fateMark.m_bShow);
    // The Vaded Ezo keeps the mark; the server war, without its mark object, keeps none.
    EXPECT_EQ(g_ChaosWar.m_anPunished[0], 9);
    EXPECT_EQ(g_ChaosServerWar.m_anPunished[0], -1);
    // Everything else in the entry stays the same, so the mark byte alone takes the player off the
    // list. The loop checks every slot, so the id cannot have merely moved.
    e.byFateWarMark = 0;
    stage->ApplyPlayerState(e);
    for (int32_t t : g_FateWar.m_PunishTargets) EXPECT_NE(t, 9);
}

TEST_F(StateEntry, AFusedPetPutsItsHatIntoTheStoredWornItems) {
    jObject_Player* p = InSight(10);
    ASSERT_NE(p, nullptr);
    // The hat replaces worn item 5 only if the pet is fused, the cash shop is closed and the pet
    // has a hat. The first row meets all three; each later row breaks one and keeps 8610001.
    struct Case {
        int32_t pet;
        uint8_t fused, cashShop;
        int32_t hat;
    } const cases[] = {
        {9210051, 1, 0, 8610686},
        {9210051, 0, 0, 8610001},
        {9210051, 1, 1, 8610001},
        {9210200, 1, 0, 8610001},
    };
    for (const Case& c : cases) {
        // The first case overwrites this slot, so the plain hat is put back before each one.
        p->m_anWorn[5] = 8610001;
        // The entry says only whether the pet is fused; which pet it is comes from the record
        // stored on the player.
        p->m_PetRecord.nItem = c.pet;
        stage->m_bCashShopOpen = c.cashShop;
        PlayerStateEntry e = DefaultPlayerStateEntry(10);
        e.bPetFused = c.fused;
        stage->ApplyPlayerState(e);
        EXPECT_EQ(p->m_anWorn[5], c.hat) << c.pet << " fused " << int(c.fused) << " shop " << int(c.cashShop);
    }
    stage->m_bCashShopOpen = 0;
}

TEST_F(StateEntry, TheStoredSpecialFormIsAppliedAgain) {
    jObject_Player* p = InSight(11);
    ASSERT_NE(p, nullptr);
    // Mode and kind are already stored on the player before the entry arrives. The entry writes
    // level 30 first and the form then raises it to 65, so the final value also proves the order.
    p->m_byTransformMode = 6;
    p->m_byTransformKind = 2;
    PlayerStateEntry e = DefaultPlayerStateEntry(11);
    e.nVlmLevel = 30;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(p->m_nMusaLevel, 65) << "kind 2 of mode 6 sets VLM level 65 after the entry's own";
    EXPECT_EQ(p->m_bVlm, 1);
    EXPECT_EQ(p->m_bMusaForm, 1);
    p->m_byTransformMode = 3;
    // Clears the 65 left by the first call, so the 30 expected below must have been written by the
    // second one.
    p->m_nMusaLevel = 0;
    stage->ApplyPlayerState(e);
    EXPECT_EQ(p->m_nMusaLevel, 30) << "mode 3 is not re-applied by an entry";
}

TEST_F(StateEntry, TheBalloonRecordIsABoundedCopy) {
    char text[40];
    // No terminator anywhere in the source, so the copy has to be limited by the length passed in
    // and by the field.
    std::memset(text, 'x', sizeof text);
    const PKT_SC_544 r = MakeBalloonRecord(12, 345, text, sizeof text);
    std::vector<uint8_t> want = SkillStateMessage(544, 52, 857, {{44, 4, 12}, {48, 4, 345}});
    // The text field runs from byte 12 up to the integer at 44, which is 32 bytes. The 31 letters
    // fill bytes 12 to 42 and byte 43 is left as the terminator.
    std::memset(want.data() + 12, 'x', 31);
    EXPECT_EQ(std::vector<uint8_t>(r.Data(), r.Data() + 52), want) << "31 bytes and the terminator";
    const PKT_SC_544 shortText = MakeBalloonRecord(1, 2, "hi", 2);
    // Builds the string up to the first zero byte, so this also fails if the record puts no
    // terminator after a short text.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shortText.Data() + 12)), "hi");
    // A null text of length 0 is accepted and gives an empty string.
    const PKT_SC_544 none = MakeBalloonRecord(1, 2, nullptr, 0);
    EXPECT_EQ(none.Data()[12], 0);
}

}  // namespace
