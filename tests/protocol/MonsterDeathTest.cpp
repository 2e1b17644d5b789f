// Death records (kinds 9 and 13) from the loopback field server: the kill lines of the local
// player's quests through the quest script's "getName" and "getkillMonsterCount", the event
// counter, the killing blow's number, the death action and the death sound.
#include <lauxlib.h>
#include <lua.h>

#include "MonsterActionFixture.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FakeQuestScripts.h"
#include "support/GroundMessages.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleMonsterFight.h"
#include "support/ScopedTextTables.h"
#include "support/ScriptWriter.h"

namespace {

using namespace monfix;

class MonsterDeaths : public MonsterActionSession {
protected:
    void SetUp() override {
        MonsterActionSession::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;  // the delivery's money message is taken only then
        scripts.Install(OpenScriptState());
    }
    void TearDown() override {
        CloseScriptState();
        fixture::ResetMyInfoState();
        MonsterActionSession::TearDown();
    }
    // The killing blow of slot 5 by an attacker, with its number at (500, 400).
    static PKT_MONSTER_ACTION Kill(int32_t attacker, int32_t damage, int kind = 9) {
        PKT_MONSTER_ACTION r = Record(kind, IdOf(5));
        r.Set<int32_t>(48, attacker);
        r.Set<int32_t>(52, damage);
        r.Set<int32_t>(64, 0);
        r.Set<float>(28, 7.0f);
        r.Set<uint16_t>(88, 500);
        r.Set<uint16_t>(90, 400);
        r.Set<int16_t>(32, 175);
        r.Set<int16_t>(34, static_cast<int16_t>(kFloorY));
        return r;
    }
    // A quest in progress that counts kills of the kinds given.
    void Quest(int id, const std::u16string& name, int need, std::map<int, int> kills, uint8_t state = 1) {
        scripts.texts[{"getName", id}] = name;
        scripts.SetInt("getkillMonsterCount", id, need);
        QUESTDATA& q = g_MyInfoState.m_QuestData[id];
        q.state = state;
        q.killMonster = std::move(kills);
    }
    fixture::ScopedTextTables texts{{{1010135, "done"}, {1032205, "%d to go"}}, {}};
    fixture::FakeQuestScripts scripts;
};

TEST_F(MonsterDeaths, ALocalKillShowsALinePerQuestInProgressCountingThatKind) {
    Quest(3, u"Wolves", 5, {{kKind, 3}});
    Quest(4, u"Pack leader", 2, {{kKind, 2}, {1000102, 0}});
    Quest(5, u"Elsewhere", 4, {{1000102, 1}});     // another kind
    Quest(6, u"Finished", 4, {{kKind, 4}}, 2);     // not in progress
    Quest(7, u"", 4, {{kKind, 1}});                // a quest without a name shows nothing
    Quest(8, u"Overdone", 2, {{kKind, 3}});        // more than needed shows nothing
    Send(Kill(7, 40));
    const std::vector<std::u16string> want = {u"Wolves 3 / 5 (2 to go)", u"Pack leader 2 / 2 (done)"};
    EXPECT_EQ(Lines(), want);
    for (size_t i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.GetText(i)) != u"NonData") {
            EXPECT_EQ(g_SystemMsg.m_anRed[i], 50);
            EXPECT_EQ(g_SystemMsg.m_anGreen[i], 255);
            EXPECT_EQ(g_SystemMsg.m_anBlue[i], 50);
        }
    EXPECT_EQ(scripts.callsOf["getkillMonsterCount"], 4) << "asked only of the quests that count the kind";
}

TEST_F(MonsterDeaths, AnotherPlayersKillCountsNothingButStillShowsItsNumber) {
    Quest(3, u"Wolves", 5, {{kKind, 3}});
    g_MonsterWatch = {true, kKind, 10, 4};
    Send(Kill(8, 40));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(g_MonsterWatch.counter, 4);
    EXPECT_EQ(packfix::NumberPieces(particles).size(), 2u);
    EXPECT_EQ(Slot(5).GetAction(), 4);
    // The local player's kills count on the event counter up to its maximum.
    for (int i = 0; i < 8; ++i) {
        Slot(5).m_bActive = true;
        Send(Kill(7, 40));
    }
    EXPECT_EQ(g_MonsterWatch.counter, 10);
}

TEST_F(MonsterDeaths, TheKillingBlowsNumberAndPush) {
    struct Case {
        int32_t kind, damage;
        int recordKind;
        size_t pieces;
        bool pushed;
        int action;
    } const cases[] = {
        {kKind, 77, 9, 2, true, 4},         {kKind, 77, 13, 2, true, 10},     {kKind, 999999, 9, 6, true, 4},
        {kKind, 1000000, 9, 0, true, 4},    {1006005, 77, 9, 0, true, 4},     {1000501, 77, 9, 2, false, 4},
        {kKind, 0, 9, 0, false, 4},         {kKind, -1, 13, 0, false, 10},
    };
    int x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.recordKind);
        Slot(5).m_nKind = c.kind;
        Slot(5).m_bHit = false;
        Slot(5).m_fAccel = 0.0f;
        PKT_MONSTER_ACTION r = Kill(8, c.damage, c.recordKind);
        r.Set<uint16_t>(88, static_cast<uint16_t>(x += 50));
        Send(r);
        const std::vector<packfix::NumberPiece> pieces = packfix::NumberPieces(particles);
        particles.Clear();
        EXPECT_EQ(pieces.size(), c.pieces);
        if (!pieces.empty()) {
            EXPECT_EQ(pieces.back().vx, -10.0f);
            EXPECT_EQ(pieces.back().vy, -10.0f);
            EXPECT_EQ(pieces.back().y, 368.0f);
        }
        EXPECT_EQ(static_cast<int>(Effects(2001).size()), c.pieces ? 1 : 0);
        EXPECT_EQ(Slot(5).m_bHit, c.pushed);
        EXPECT_EQ(Slot(5).m_fAccel, c.pushed ? 7.0f : 0.0f);
        EXPECT_EQ(Slot(5).GetAction(), c.action);
        EXPECT_EQ(Slot(5).m_nDeath, c.damage == -1 ? 1 : c.damage);
        for (jObject_Effect* e : Effects(2001)) e->m_bActive = false;
    }
}

TEST_F(MonsterDeaths, AClientSideMonstersKillCountsForTheTutorialQuest) {
    Slot(5).m_nServerId = -4;
    scripts.texts[{"getName", 748}] = u"Tutorial";
    scripts.SetInt("getkillMonsterCount", 748, 3);
    g_MyInfoState.m_QuestData[748].state = 1;
    PKT_MONSTER_ACTION r = Kill(-1, 15);
    r.Set<int32_t>(16, -4);
    Send(r);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Tutorial 0 / 3 (3 to go)"}));
    EXPECT_EQ(g_MyInfoState.m_QuestData[748].killMonster.count(kKind), 1u) << "the missing count is kept as 0";
}

TEST_F(MonsterDeaths, ClientSideDamageBuildsOneRecordPerDropOfTheHitPoints) {
    jObject_Monster& m = Slot(5);
    m.m_nServerId = -3;
    m.m_nHP = 25;
    m.m_nDamage = 10;
    m.ChangeAction(3);
    m.UpdateAction();
    EXPECT_EQ(m.m_nHP, 15);
    EXPECT_EQ(g_nRecentHitIndex, 1);
    m.UpdateAction();
    EXPECT_EQ(g_nRecentHitIndex, 1) << "the same hit is not taken again";
    // The knock-back's end clears the damage: the next hit of the same value counts again.
    m.m_nDamage = 0;
    m.UpdateAction();
    m.m_nDamage = 10;
    m.UpdateAction();
    EXPECT_EQ(m.m_nHP, 5);
    EXPECT_EQ(g_nRecentHitIndex, 2);
    m.m_nDamage = 0;
    m.UpdateAction();
    m.m_nDamage = 10;
    m.UpdateAction();
    EXPECT_EQ(m.m_nHP, 0);
    EXPECT_EQ(m.GetAction(), 4);
    EXPECT_EQ(g_nRecentHitIndex, 3);
}

// The death sound through a headless mixer: slot 300 holds 01_Death.wav once kind 1000025
// dies in view, and a voice plays only while the listener is within 700 pixels.
class MonsterDeathSound : public MonsterDeaths {
protected:
    void SetUp() override {
        MonsterDeaths::SetUp();
        mixer = std::make_unique<ScopedMixer>(std::initializer_list<const char*>{"sound/Mob_Effect/01_Death.wav"});
        ASSERT_TRUE(mixer->Ready());
        me.m_bActive = true;
        g_pMyPlayer = &me;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        mixer.reset();
        MonsterDeaths::TearDown();
    }
    std::unique_ptr<ScopedMixer> mixer;
    jObject_MyPlayer me;
};

TEST_F(MonsterDeathSound, IsHeardWithin700Pixels) {
    Slot(5).m_nKind = 1000025;
    me.SetPos(175 + 800, kFloorY);
    Send(Kill(8, 5));
    ASSERT_TRUE(mixer->Loaded(300)) << "the slot holds the kind's death sound";
    EXPECT_EQ(mixer->Playing(), 0) << "too far: nothing plays";
    Slot(5).m_bActive = true;
    me.SetPos(175 + 300, kFloorY);
    Send(Kill(8, 5, 13));
    EXPECT_EQ(mixer->Playing(), 1) << "one voice plays it";
    // A kind without a row is silent.
    Slot(6).m_nKind = 1007002;
    PKT_MONSTER_ACTION r = Kill(8, 5);
    r.Set<int32_t>(16, IdOf(6));
    Send(r);
    EXPECT_EQ(mixer->Playing(), 1);
}

}  // namespace

namespace {

// The local field server's fight with the sample monster, against the sample quest chunk: the
// kill quest comes in progress, three hits of 40 take the monster's 100 hit points, and its
// death shows the quest's kill line with the count the server has just sent.
class SampleFight : public MonsterActionSession {
protected:
    void SetUp() override {
        MonsterActionSession::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        lua_State* L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        // The quest list window's registrar belongs to the shell: the chunk's call of it is let be.
        lua_register(L, "ADD_QUEST_LIST_DIALOG", [](lua_State*) { return 0; });
        ASSERT_EQ(luaL_dostring(L, fixture::QuestChunk().c_str()), 0) << lua_tostring(L, -1);
        Slot(0).m_nServerId = fixture::SampleMonster().id;
        g_nMyPlayerIndex = 7;
    }
    void TearDown() override {
        CloseScriptState();
        fixture::ResetMyInfoState();
        MonsterActionSession::TearDown();
    }
    // One hit reported as the stage reports it, answered by the server's fight.
    void Hit(int32_t damage) {
        PKT_MONSTER_HIT hit;
        hit.Init();
        hit.Set<int16_t>(12, 7);
        hit.Set<int16_t>(14, static_cast<int16_t>(fixture::SampleMonster().id));
        hit.Set<int32_t>(20, damage);
        const size_t before = peer.Requests().size();
        g_FieldServer.SendReq69(hit);
        ASSERT_TRUE(fixture::PumpMessagesUntil([&] { return peer.Requests().size() > before; }, 3000));
        log = fight.Serve(peer);
        Deliver({});
    }
    fixture::ScopedTextTables texts{{{1010135, "done"}, {1032205, "%d to go"}}, {}};
    fixture::SampleMonsterFight fight;
    std::vector<std::string> log;
};

TEST_F(SampleFight, TheLocalServerAnswersHitsAndCountsTheKill) {
    Deliver({fixture::SampleMonsterFight::QuestListPacket()});
    ASSERT_EQ(g_MyInfoState.m_QuestData.count(fixture::kSampleKillQuest), 1u);
    EXPECT_EQ(g_MyInfoState.m_QuestData[fixture::kSampleKillQuest].killMonster[kKind], 0);
    Hit(40);
    EXPECT_EQ(log, (std::vector<std::string>{"the sample monster takes 40, 60 left"}));
    EXPECT_EQ(Slot(0).m_nHP, 60);
    EXPECT_EQ(Slot(0).GetAction(), 3);
    EXPECT_EQ(packfix::NumberPieces(particles).size(), 2u);
    Hit(40);
    Hit(40);
    EXPECT_EQ(log, (std::vector<std::string>{"the sample monster dies, kill 1"}));
    EXPECT_EQ(Slot(0).m_nHP, 0);
    EXPECT_EQ(Slot(0).GetAction(), 4);
    EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"[Thin the pack] 1 / 3 (2 to go)"}));
    // The next hit finds it back with its hit points.
    Hit(40);
    EXPECT_EQ(log, (std::vector<std::string>{"the sample monster is back"}));
    EXPECT_EQ(fight.HitPoints(), fixture::SampleMonster().hp);
}

}  // namespace
