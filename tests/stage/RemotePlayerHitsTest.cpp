// Effects against the remote players where player combat is allowed: the battle mode of the
// team numbers, the open-combat mode of guilds, team-match teams, war sides and parties, and
// whether the local player may be hit after them (the tie-break of a spent effect).
#include <functional>
#include <vector>

#include "PlayerHitsFixture.h"
#include "features/CChaosWar.h"
#include "game/MyInfoState.h"
#include "protocol/MessengerGuild.h"
#include "protocol/FieldHandlers.h"
#include "support/GuildWarNames.h"

using phfix::PlayerHits;
using efffix::kMe;

namespace {

// The local player is hit by a skill effect when the contact records it among the hit players.
class RemoteHits : public PlayerHits {
protected:
    // Reads the effect's hit list and not the damage, so the answer does not hang on the evasion
    // or spread rolls.
    bool HitsMe(const jObject_Effect& e) { return ListsPlayer(e, kMe); }
};

}  // namespace

// The limit is strict: at timer 361 neither the remote nor the local player is recorded, at 360
// both are.
TEST_F(RemoteHits, Skill32508AboveTimer360EndsAllHitProcessing) {
    for (int timer : {361, 360}) {
        Remote(0, 50, 1000, 500);
        jObject_Effect* e = Shot(999);
        e->m_nSkillId = 32508;
        e->Timer() = timer;
        e->SetPos(1000, 500);
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 50), timer == 360) << timer;
        // Spent on the remote player, the effect still reaches the local player of the lower id.
        EXPECT_EQ(HitsMe(*e), timer == 360) << timer;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, BattleModeHitsOnlyOtherTeams) {
    // State 2 is the battle mode. A remote player is hit when its team differs from the caster's,
    // is not -1, and its no-war-hits flag is clear. Team 0 is a team like any other.
    g_MyInfoState.m_nGuildWarState = 2;
    struct Case {
        int team;
        bool noWarHits;
        bool hit;
    } cases[] = {{5, false, false}, {-1, false, false}, {6, true, false}, {6, false, true}, {0, false, true}};
    for (const Case& c : cases) {
        // A player of the caster's team before it in the slot order changes nothing.
        jObject_Player* mate = Remote(0, 60, 1000, 500);
        mate->m_nTeamId = 5;
        jObject_Player* v = Remote(1, 61, 1000, 500);
        v->m_nTeamId = c.team;
        v->m_bNoWarHits = c.noWarHits;
        jObject_Effect* e = Shot(999);
        e->m_byHitCount = 3;
        e->m_nCasterTeamId = 5;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 61), c.hit) << c.team << " " << c.noWarHits;
        EXPECT_FALSE(ListsPlayer(*e, 60));
        // From 3 hits the local player always takes one, leaving 2; a remote hit leaves 1.
        EXPECT_EQ(e->m_byHitCount, c.hit ? 1 : 2) << c.team;  // the local player took one hit as well
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, BattleModeMayHitTheLocalPlayerUnlessOfItsTeam) {
    g_MyInfoState.m_nGuildWarState = 2;
    g_nMyTeamId = 4;
    // Only a caster of the local player's own team 4 is refused. A caster without a team (-1)
    // still hits the local player.
    for (int casterTeam : {4, 3, -1}) {
        jObject_Effect* e = Shot(999);
        e->m_nCasterTeamId = casterTeam;
        Hits(e);
        EXPECT_EQ(HitsMe(*e), casterTeam != 4) << casterTeam;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, TheLocalPlayersSpecialStateStopsRemoteHits) {
    struct Case {
        int warState, safeState, fateWar, chaos;
        bool hit;
    } cases[] = {
        {2, 0, 0, 0, false}, {2, 2, 1, 1, false},  // battle mode: always stopped
        {0, 0, 0, 0, false}, {0, 0, 1, 0, true}, {0, 0, 0, 1, true},
    };
    // The special state is on the local player, yet what it stops is hits on the remote ones.
    me.SetSpecialState(1);
    for (const Case& c : cases) {
        // The second row turns on every exception at once and is still refused, so battle mode is
        // decided before they are looked at. Outside it, either of the two other wars lets the hit
        // through.
        g_MyInfoState.m_nGuildWarState = c.warState;
        g_nSafeState = c.safeState;
        g_FateWar.m_nState = c.fateWar;
        g_ChaosWar.m_nState = c.chaos;
        jObject_Player* v = Remote(0, 70, 1000, 500);
        // Teams 9 and 1 differ, so in battle mode the team rule would allow the hit and only the
        // special state can refuse it.
        v->m_nTeamId = 9;
        jObject_Effect* e = Shot(999);
        e->m_nCasterTeamId = 1;
        e->m_byHitCount = 2;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 70), c.hit) << c.warState << c.safeState << c.fateWar << c.chaos;
        e->m_bActive = false;
    }
    // War mode 2 lets the hit through once the caster's guild is at war with the victim's.
    g_MyInfoState.m_nGuildWarState = 0;
    // The two war states that let hits through above are cleared, which leaves war mode 2 as the
    // only reason for the hit. The caster has the enemy guild's id 11 and a listed name, the
    // victim the own guild's id 12.
    g_nSafeState = 2;
    g_FateWar.m_nState = 0;
    g_ChaosWar.m_nState = 0;
    g_MyInfoState.m_nEnemyGuildId = 11;
    g_GuildValues.nGuildId = 12;
    fixture::SetGuildWarEnemies({"Caster"});
    jObject_Player* v = Remote(0, 70, 1000, 500);
    v->m_nGuildId = 12;
    jObject_Effect* e = Shot(999);
    e->m_szName = u"Caster";
    e->m_nCasterGuildId = 11;
    e->m_byHitCount = 2;
    Hits(e);
    EXPECT_TRUE(ListsPlayer(*e, 70));
    // The enemy list outlives the effect and the players, so it is emptied here. The check above
    // is an EXPECT, so a failure still reaches this line.
    fixture::SetGuildWarEnemies({});
}

TEST_F(RemoteHits, AimedOnlyKindsPassOthersBy) {
    for (int kind : {1573, 1580, 1583, 1606, 1611}) {
        // With target kind 1 and id 80 the effect passes by 81 even though 80 is not there to be
        // hit. With target kind 0 and no target, the same kinds hit 81.
        for (int target : {80, -1}) {
            Remote(0, 81, 1000, 500);
            jObject_Effect* e = Shot(kind);
            e->m_byHitCount = 2;
            e->m_byTargetKind = target == -1 ? 0 : 1;
            e->m_nTargetId = static_cast<int16_t>(target);
            Hits(e);
            EXPECT_EQ(ListsPlayer(*e, 81), target == -1) << kind << " " << target;
            e->m_bActive = false;
        }
    }
}

TEST_F(RemoteHits, Kind1492InActionZeroHitsOnlyItsTargetAndSwitches) {
    // Without a local player, no hit of its own can use up the count or switch the action.
    stage->m_pMyPlayer = nullptr;  // only the remote players
    Remote(0, 90, 1000, 500);
    Remote(1, 91, 1000, 500);
    jObject_Effect* e = Shot(1492);
    e->m_byHitCount = 3;
    // 90 comes first in the slot order and stands on the same spot, so only the aim at 91 can
    // spare it.
    e->m_byTargetKind = 1;
    e->m_nTargetId = 91;
    // A timer other than 0, so that the reset on the switch to action 1 can be seen.
    e->Timer() = 50;
    Hits(e);
    EXPECT_FALSE(ListsPlayer(*e, 90));
    EXPECT_TRUE(ListsPlayer(*e, 91));
    EXPECT_EQ(e->GetAction(), 1);
    EXPECT_EQ(e->Timer(), 0);
}

TEST_F(RemoteHits, TeamMatchMapsGoByTheCastersTeam) {
    g_nTheme = 15;
    g_nStage = 28;
    // The local player is on team 1 throughout, so each row tests two victims against one caster.
    // A caster of team -1 hits nobody, equal teams spare each other, and a remote player of team
    // -1 is spared as well.
    me.m_byMatchTeam = 1;
    struct Case {
        int casterTeam, victimTeam;
        bool remote, mine;
    } cases[] = {{-1, 0, false, false}, {0, 0, false, true}, {0, 1, true, true}, {1, 0, true, false},
                 {0, -1, false, true}};
    for (const Case& c : cases) {
        jObject_Player* v = Remote(0, 95, 1000, 500);
        v->m_byMatchTeam = static_cast<int8_t>(c.victimTeam);
        jObject_Effect* e = Shot(999);
        // Enough hits for both victims, so the tie-break of a spent effect cannot blur the team
        // rule.
        e->m_byHitCount = 3;
        e->m_byCasterMatchTeam = c.casterTeam;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 95), c.remote) << c.casterTeam << "/" << c.victimTeam;
        EXPECT_EQ(HitsMe(*e), c.mine) << c.casterTeam << "/" << c.victimTeam;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, TheTieBreakOfASpentEffectGoesByTheLowestId) {
    // The global id and the player object's id are changed together so that they still name the
    // same character.
    g_nMyPlayerIndex = 500;
    me.m_nServerId = 500;
    // The remote player takes the last hit. The local player is then hit only if its id is the
    // lower one: 500 against 700 is hit, 500 against 300 is spared.
    for (int remoteId : {700, 300}) {
        Remote(0, remoteId, 1000, 500);
        jObject_Effect* e = Shot(999);  // one hit left
        Hits(e);
        EXPECT_TRUE(ListsPlayer(*e, remoteId));
        EXPECT_EQ(ListsPlayer(*e, 500), remoteId == 700) << remoteId;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, WarModeTwoKeepsGuildBCastersOffTheLocalPlayer) {
    g_nSafeState = 2;
    g_MyInfoState.m_nEnemyGuildId = 11;
    g_GuildValues.nGuildId = 12;
    fixture::SetGuildWarEnemies({"Enemy"});
    // The name is on the enemy list in both rows, so the guild id alone decides: a caster of the
    // own guild 12 is refused, one of the enemy guild 11 hits.
    struct Case {
        int guild;
        const char16_t* name;
        bool mine;
    } cases[] = {{12, u"Enemy", false}, {11, u"Enemy", true}};
    for (const Case& c : cases) {
        jObject_Effect* e = Shot(999);
        e->m_byHitCount = 2;
        e->m_nCasterGuildId = c.guild;
        e->m_szName = c.name;
        Hits(e);
        EXPECT_EQ(HitsMe(*e), c.mine) << c.guild;
        e->m_bActive = false;
    }
    fixture::SetGuildWarEnemies({});
}

TEST_F(RemoteHits, SideWarsAndPartiesSpareTheirOwn) {
    g_nTheme = 10, g_nStage = 41;
    g_ChaosWar.m_nState = 1;
    // Both sides must be set and differ. A shared party spares the victim even across sides (7 and
    // 7), but -1 on both is no party, as the first row shows.
    struct Case {
        int casterSide, victimSide, casterParty, victimParty;
        bool hit;
    } cases[] = {{1, 2, -1, -1, true}, {1, 1, -1, -1, false}, {-1, 2, -1, -1, false},
                 {1, -1, -1, -1, false}, {1, 2, 7, 7, false}, {1, 2, -1, 7, true}};
    for (const Case& c : cases) {
        jObject_Player* v = Remote(0, 96, 1000, 500);
        v->m_nSideId = c.victimSide;
        v->m_nPartyId = c.victimParty;
        jObject_Effect* e = Shot(999);
        e->m_byHitCount = 2;
        e->m_byCasterWarSide = c.casterSide;
        e->m_nCasterPartyId = c.casterParty;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 96), c.hit) << c.casterSide << "/" << c.victimSide << "/" << c.casterParty;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, Kind1793LeavesKind2640AndEndsWhenItsOwnerIsKnown) {
    // With no local player, any effect on the count or the mark comes from the remote victim.
    stage->m_pMyPlayer = nullptr;
    for (bool ownerKnown : {true, false}) {
        jObject_Player* v = Remote(0, 97, 1200, 500);
        if (ownerKnown)
            Remote(1, 40, 300, 500, false);
        else
            project->GetPlayer(1)->m_bActive = false;
        // The shot names id 40 as its owner. The first case has that id in slot 1; the second has
        // the slot switched off, so the id is not found and the effect stays active after its hit.
        jObject_Effect* e = Shot(1793, 40, 1200, 500);
        // One hit leaves 2 of 3, so a used-up count cannot explain the effect ending.
        e->m_byHitCount = 3;
        Hits(e);
        EXPECT_TRUE(ListsPlayer(*e, 97));
        jObject_Effect* mark = FirstOfKind(2640);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->GetX(), v->GetX());
        EXPECT_EQ(mark->m_nServerId, -1);
        EXPECT_EQ(e->m_bActive, !ownerKnown) << ownerKnown;
        // The mark is retired so that FirstOfKind finds the second case's own.
        mark->m_bActive = false;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, WhisperOfMonsterProtectionSparesTheVictim) {
    g_nTheme = 103;
    g_nStage = 11;
    g_WhisperOfMonster.m_nPhase = 3;
    // Rows give the caster's side, the victim's side and the victim's mark. Sides 1 and 2 spare
    // each other, while side 1 still hits its own. The mark works both ways: it protects side 3
    // from side 1, but exposes side 4 to side 3.
    struct Case {
        int aSide, dSide, dMark;
        bool hit;
    } cases[] = {{1, 2, 0, false}, {1, 1, 0, true}, {1, 3, 1, false}, {1, 3, 0, true},
                 {2, 1, 0, false}, {3, 4, 0, false}, {3, 4, 1, true}, {3, 1, 0, true}};
    for (const Case& c : cases) {
        jObject_Player* v = Remote(0, 98, 1000, 500);
        v->m_byWomForm = 6;
        v->m_byWomSide = static_cast<uint8_t>(c.dSide);
        v->m_byWomMark = static_cast<uint8_t>(c.dMark);
        jObject_Effect* e = Shot(999);
        e->m_byHitCount = 2;
        // Caster and victim have the same form 6 in every row, so only the sides and the mark
        // vary.
        e->m_WomForm.Set(6);
        e->m_byWomSide = static_cast<uint8_t>(c.aSide);
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 98), c.hit) << c.aSide << "/" << c.dSide << "/" << c.dMark;
        e->m_bActive = false;
    }
}

TEST_F(RemoteHits, ContactFollowsThePlayerFromEffectToEffect) {
    stage->m_pMyPlayer = nullptr;
    jObject_Player* v = Remote(0, 99, 1000, 500);
    // One player in one slot is moved and scaled between effects. At scale 1 it is touched 50
    // pixels away but not 70; at scale 2 it is touched at 70. The last row returns to the start,
    // where the larger box must not linger.
    struct Case {
        double x;
        float scale;
        bool hit;
    } cases[] = {{1000, 1.0f, true}, {1300, 1.0f, false}, {1050, 1.0f, true}, {1070, 1.0f, false},
                 {1070, 2.0f, true}, {1000, 1.0f, true}};
    for (const Case& c : cases) {
        v->SetPos(c.x, 500);
        v->SetScale(c.scale);
        jObject_Effect* e = Shot(999, 40, 1000, 500);
        e->m_byHitCount = 3;
        Hits(e);
        EXPECT_EQ(ListsPlayer(*e, 99), c.hit) << c.x << " " << c.scale;
        // Also compared with the full test, so the expected values in the table and the two ways
        // of testing must all agree.
        EXPECT_EQ(ListsPlayer(*e, 99), TestEffectHit(e, v) != 0) << c.x;
        e->m_bActive = false;
    }
}

// The contact keeps each player's box between the walks of one pass: whatever of the player
// changes between two walks, the walk answers as the full test does, on the box as it is now.
TEST_F(RemoteHits, KeptBoxesAnswerAsTheFullTestWhateverChangesBetweenWalks) {
    stage->m_pMyPlayer = nullptr;
    jObject_Player* v = Remote(3, 99, 1000, 500);
    jObject_Player* far = Remote(4, 98, 1600, 500);
    // Taken before any change, so that a later case can put the view back.
    const RECT view = project->GetMap()->GetViewRect();
    // The changes add up: each case starts from what the one before left behind, and pairs such as
    // gone and back rely on their order. Moving or inserting a row changes what the later ones
    // test.
    struct Case {
        const char* what;
        std::function<void()> change;
    } const cases[] = {
        {"nothing", [] {}},
        {"moved away", [&] { v->SetPos(1300, 500); }},
        {"moved back", [&] { v->SetPos(1000, 500); }},
        {"moved by a fraction", [&] { v->SetPos(1069.5, 500); }},
        {"moved down", [&] { v->SetPos(1000, 560); }},
        {"grown", [&] { v->SetScale(2.0f); }},
        {"shrunk", [&] { v->SetScale(0.25f); }},
        {"turned", [&] { v->SetDirection(-1); }},
        {"another layer", [&] { v->SetFrameLayer(2); }},
        {"on screen places", [&] { v->m_nCoordMode = 2; }},
        {"without a sprite", [&] { v->SetSprite(nullptr); }},
        {"dressed again", [&] { Dress(*v); }},
        {"without a motion", [&] { v->m_pMotion = nullptr; }},
        {"the far one brought near", [&] { far->SetPos(1010, 500); }},
        {"a field beside the box's", [&] { v->m_bShow = !v->m_bShow; }},
        {"the view moved", [&] { project->GetMap()->SetViewRect(RECT{300, 0, 1324, 768}); }},
        {"the view moved back", [&] { project->GetMap()->SetViewRect(view); }},
        {"moved by its field", [&] { v->m_dX.Set(1000.25); }},
        {"another frame", [&] { v->m_nFrame = 1; }},
        {"another action", [&] { v->ChangeAction(1); }},
        {"the first action again", [&] { v->ChangeAction(0); }},
        {"gone", [&] { v->m_bActive = false; }},
        {"back", [&] { v->m_bActive = true; }},
        {"the far one gone", [&] { far->m_bActive = false; }},
        {"gone and moved away", [&] { v->m_bActive = false, v->SetPos(1300, 500); }},
        {"back where it went", [&] { v->m_bActive = true; }},
        {"gone and moved back", [&] { v->m_bActive = false, v->SetPos(1000, 500); }},
        {"back where it was", [&] { v->m_bActive = true; }},
        {"the far one brought near while gone", [&] { far->SetPos(1010, 500); }},
        {"the far one back", [&] { far->m_bActive = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two walks in one pass (rising pool slots), the second one after the change.
        jObject_Effect* a = Shot(999, 40, 1000, 500);
        // Both effects are the same and stand on the same spot, so any difference between the two
        // answers comes from the change alone.
        jObject_Effect* b = Shot(999, 40, 1000, 500);
        for (jObject_Effect* e : {a, b}) {
            // Asks about both players by slot, active or not. A player that is gone still has to
            // get the answer of the full test, on its present box.
            RemoteContact contact(*e);
            for (jObject_Player* p : {v, far})
                EXPECT_EQ(contact.Touches(p == v ? 3 : 4, *p), TestEffectHit(e, p) != 0) << p->m_nServerId;
            // The walk over the slots finds the same players.
            RemoteContact walk(*e);
            // `found` comes from the contact's own walk, `touched` from a plain test of every
            // active slot. Comparing the lists catches a missed player, an extra one and a wrong
            // order. The walk goes on from i + 1, or it would find the same slot again.
            std::vector<int> found, touched;
            for (int i = walk.NextTouched(0); i < jProject::kPlayers; i = walk.NextTouched(i + 1)) found.push_back(i);
            for (int i = 0; i < jProject::kPlayers; ++i)
                if (jObject_Player* p = project->GetPlayer(i); p->m_bActive && TestEffectHit(e, p)) touched.push_back(i);
            EXPECT_EQ(found, touched);
            // Runs after the first walk only, so the second one meets boxes kept from before the
            // change.
            if (e == a) c.change();
        }
        a->m_bActive = b->m_bActive = false;
    }
}
