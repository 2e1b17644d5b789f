// Another player's frame-code, frame-event and skill-id-chain blocks: the local player's blocks
// run over the other player, each difference shown against what the same block makes for the
// local player standing on the same spot with the same skill.
#include "objects/RemoteSkillBlocksFixture.h"

#include <functional>

#include "game/MyInfoState.h"
#include "protocol/PeerPlayers.h"
#include "support/PeerDatagrams.h"
#include "stage/MyStage.h"

using rsbfix::kRemoteId;
using rsbfix::kX;
using rsbfix::kY;
using rsbfix::Shot;

namespace {

// Gives the local player p and the other player o one skill on one spot, runs the same block for
// both, and compares the effects made. Both sets the skill, a Run method empties the pool, lets p
// act, takes its effects into mine, then does the same for o into theirs, so neither list holds
// the other's effects. The constructor leaves both players on action 12 at the last tick of a
// frame, with weapon layers that show frame code 1061. The later tests drive a caster or the
// player's own process by hand, to read sounds, player state and timing.
class RemoteSkillBlocks : public rsbfix::RemoteBlocks {
protected:
    RemoteSkillBlocks() {
        Code(1061);
        Weapon();
        RemoteWeapon();
        Act(12);
    }
    // Puts both players in spawn mode 1. The cases that look at the main effect of skill 50001
    // call it after Both and before RunFrameEvents.
    void Cast() { p->m_chSkillSpawnMode = o->m_chSkillSpawnMode = 1; }
};

// Record rows for a test: row 3 holds 40 at whatever level is read, the other rows 0, so a 40 in a
// result can have come from row 3 alone.
float Row3Is40(int row, int) { return row == 3 ? 40.0f : 0.0f; }

// The differences of the copy, each run through the same block for both players.
TEST_F(RemoteSkillBlocks, TheCopyDiffersFromTheLocalBlockWhereTheRulesSay) {
    // One row of the table. run captures the test and leaves its effects in mine and theirs; check
    // gets them as parameters and captures nothing. A failed ASSERT returns from the check lambda
    // alone, so the loop still goes on to the next case.
    struct Case {
        const char* name;
        std::function<void()> run;
        std::function<void(const std::vector<Shot>& mine, const std::vector<Shot>& theirs)> check;
    };
    const Case cases[] = {
        {"10312 counts one target",
         [&] {
             // The count 3 gives three effects on both sides; what differs is the hit count each
             // effect carries, 3 for the local player and 1 for the copy.
             Both(10312, 1300, 1300, 0, {}, 3);
             RunAttackFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 3u);
             ASSERT_EQ(theirs.size(), 3u);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(mine[i].hitCount, 3);
                 EXPECT_EQ(theirs[i].hitCount, 1);
             }
         }},
        {"3033 starts at the plain hand point",
         [&] {
             Both(3033, 0, 1663);
             RunAttackFrames(1663);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // Facing right, the local effect starts 35 + 50 = 85 ahead of the player and the
             // copy's 35 ahead. The height, 35 up, is the same for both.
             EXPECT_DOUBLE_EQ(mine[0].x, kX + 35 + 50);
             EXPECT_DOUBLE_EQ(theirs[0].x, kX + 35);
             EXPECT_DOUBLE_EQ(mine[0].y, kY - 35);
             EXPECT_DOUBLE_EQ(theirs[0].y, kY - 35);
         }},
        {"3037 starts at the plain hand point",
         [&] {
             Both(3037, 0, 1667);
             RunAttackFrames(1667);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_DOUBLE_EQ(mine[0].x, kX + 85);
             EXPECT_DOUBLE_EQ(theirs[0].x, kX + 35);
         }},
        {"51403 makes no character effect 2621 and stands 27 up",
         [&] {
             // Action 10 takes the place of the 12 that the loop has just set; the loop puts 12
             // back before the next case.
             Act(10);
             Both(51403, 1300, 0);
             RunFrameEvents();
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 2u);
             ASSERT_EQ(theirs.size(), 1u);
             // The sum 1740 + 2621 = 4361 checks both kinds without depending on the order in
             // which the pool returns them.
             EXPECT_EQ(mine[0].kind + mine[1].kind, 1740 + 2621);
             EXPECT_EQ(theirs[0].kind, 1740);
             EXPECT_DOUBLE_EQ(theirs[0].y, kY - 27);
             EXPECT_EQ(theirs[0].speed, 0.0f);
         }},
        {"33106 walks the 250 player slots",
         [&] {
             Act(10);
             Both(33106, 1300, 0);
             g_MyInfoState.m_aEquip[0].nItemID = 18040000;
             RemoteWeapon(18040001);
             // Three slots are set against each other. The copy and the twin in the last slot
             // share kRemoteId and hold items from 18040000 to 18049999, so both count, which
             // gives 2. Slot 7 holds a fitting item too but has another server id, and adds
             // nothing. The local player's one effect goes with the item in its own equipment.
             jObject_Player* twin = world->GetPlayer(jProject::kPlayers - 1);
             twin->m_bActive = true;
             twin->m_nServerId = kRemoteId;
             twin->m_AvatarWeapon.m_nItemId = 18049999;
             jObject_Player* other = world->GetPlayer(7);
             other->m_bActive = true;
             other->m_nServerId = kRemoteId + 1;
             other->m_AvatarWeapon.m_nItemId = 18040000;
             RunFrameEvents(1923);
         },
         [](const auto& mine, const auto& theirs) {
             EXPECT_EQ(mine.size(), 1u);
             EXPECT_EQ(theirs.size(), 2u);
         }},
        {"1324 at scale 2.0 without the fade",
         [&] {
             Both(50001, 1324, 0);
             Cast();
             RunFrameEvents(1324);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // The block turns the fade on for the local player, with step -20 at scale 1. On the
             // copy the fade stays off and the scale doubles instead.
             EXPECT_EQ(mine[0].fade, 1);
             EXPECT_FLOAT_EQ(mine[0].fadeStep, -20.0f);
             EXPECT_FLOAT_EQ(mine[0].scale, 1.0f);
             EXPECT_EQ(theirs[0].fade, 0);
             EXPECT_FLOAT_EQ(theirs[0].scale, 2.0f);
         }},
        {"2682 at (X + 10f, Y - 10)",
         [&] {
             // Facing left brings out the facing factor in the copy's place: 10 * -1 puts it at kX
             // - 10, where facing right would hide the sign. The local effect stands at kX + 20,
             // on the player's own height.
             Face(-1);
             Both(50001, 2682, 0);
             Cast();
             RunFrameEvents(2682);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_DOUBLE_EQ(mine[0].x, kX + 20);
             EXPECT_DOUBLE_EQ(mine[0].y, kY);
             EXPECT_DOUBLE_EQ(theirs[0].x, kX - 10);
             EXPECT_DOUBLE_EQ(theirs[0].y, kY - 10);
             EXPECT_EQ(theirs[0].facing, -1);
             EXPECT_FLOAT_EQ(theirs[0].fadeStep, 5.0f);
         }},
        {"31403 from 200 above, 100 apart, at speed 17",
         [&] {
             Both(31403, 1300, 1300, 0, {}, 4);
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 4u);
             ASSERT_EQ(theirs.size(), 4u);
             // Both rows start 90 ahead and then spread by their own step. For n = 3 the local
             // effect is at 90 + 195 = 285 and the copy's at 90 + 300 = 390. The copy's remaining
             // range grows by 3 for each effect, so the last one has 9.
             for (int n = 0; n < 4; ++n) {
                 EXPECT_DOUBLE_EQ(mine[n].x, kX + 90 + 65 * n);
                 EXPECT_DOUBLE_EQ(mine[n].y, kY - 140);
                 EXPECT_FLOAT_EQ(mine[n].speed, 20.0f);
                 EXPECT_DOUBLE_EQ(theirs[n].x, kX + 90 + 100 * n);
                 EXPECT_DOUBLE_EQ(theirs[n].y, kY - 200);
                 EXPECT_FLOAT_EQ(theirs[n].speed, 17.0f);
                 EXPECT_EQ(theirs[n].remaining, 3 * n);
             }
         }},
        {"51402 without the row-3 offset",
         [&] {
             // The 40 of row 3 moves the local effect from 200 to 240 ahead. The copy has the same
             // record at hand and still starts at 200, with its target x on the same point and no
             // speed.
             Record(51402, 4, Row3Is40);
             Both(51402, 1300, 1300);
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_DOUBLE_EQ(mine[0].x, kX + 40 + 200);
             EXPECT_DOUBLE_EQ(theirs[0].x, kX + 200);
             EXPECT_FLOAT_EQ(theirs[0].tx, static_cast<float>(kX + 200));
             EXPECT_FLOAT_EQ(theirs[0].speed, 0.0f);
         }},
        {"51102 attaches as a player to the caster",
         [&] {
             Both(51102, 1300, 1300, 2, {44});
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // Target 44 is given, yet neither effect is tied to it: both are tied to their
             // caster's server id. The local one keeps target kind 2 and the copy's becomes kind
             // 1, which has to go together with the id 555.
             EXPECT_EQ(mine[0].targetKind, 2);
             EXPECT_EQ(mine[0].targetId, rsbfix::kLocalId);
             EXPECT_EQ(theirs[0].targetKind, 1);
             EXPECT_EQ(theirs[0].targetId, kRemoteId);
             EXPECT_EQ(theirs[0].extra, 1);
             EXPECT_FLOAT_EQ(theirs[0].value, 7.5f);
         }},
        {"31504 without a target 21 up, at speed 20",
         [&] {
             Both(31504, 1300, 1300);
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // Both start at 195 - 300 = -105 from the player, so the sideways place is shared.
             // The height differs, 14 up against 21 up, and the copy flies back down to the
             // player's own height, kY.
             EXPECT_DOUBLE_EQ(mine[0].x, kX + 65 * 3 - 300);
             EXPECT_DOUBLE_EQ(theirs[0].x, kX + 65 * 3 - 300);
             EXPECT_DOUBLE_EQ(mine[0].y, kY - 14);
             EXPECT_DOUBLE_EQ(theirs[0].y, kY - 21);
             EXPECT_FLOAT_EQ(theirs[0].speed, 20.0f);
             EXPECT_FLOAT_EQ(theirs[0].ty, static_cast<float>(kY));
         }},
        {"13207 at range step 1 hands over at speed 20",
         [&] {
             // The last argument is the range step, 1 here instead of the default 3. A count of 1
             // still makes two effects on both sides, and the local pair stays at speed 0.
             Both(13207, 1300, 1300, 0, {}, 1, 1);
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 2u);
             ASSERT_EQ(theirs.size(), 2u);
             for (int i = 0; i < 2; ++i) {
                 EXPECT_FLOAT_EQ(mine[i].speed, 0.0f);
                 EXPECT_FLOAT_EQ(theirs[i].speed, 20.0f);
             }
         }},
        {"31308 carries the effect value",
         [&] {
             Both(31308, 1300, 1300, 0, {}, 2);
             RunChain(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 2u);
             ASSERT_EQ(theirs.size(), 2u);
             for (int i = 0; i < 2; ++i) {
                 // Both gave the two players the same value 7.5, so the 0 on the local effects
                 // shows that this block does not hand it on for the local player.
                 EXPECT_FLOAT_EQ(mine[i].value, 0.0f);
                 EXPECT_FLOAT_EQ(theirs[i].value, 7.5f);
                 EXPECT_EQ(theirs[i].skill, 31308);
             }
         }},
        {"2022 takes the record flag and the effect value",
         [&] {
             Record(2022, 6, Row3Is40);
             Both(2022, 0, 1300);
             RunAttackFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 3u);
             ASSERT_EQ(theirs.size(), 3u);
             for (int i = 0; i < 3; ++i) {
                 // With a record present the copy's effects take the flag 9 and the value 7.5 that
                 // Both has set, not the 40 of row 3. The local effects get neither. A count of 1
                 // makes three effects on both sides.
                 EXPECT_EQ(mine[i].extra, 0);
                 EXPECT_FLOAT_EQ(mine[i].value, 0.0f);
                 EXPECT_EQ(theirs[i].extra, 9);
                 EXPECT_FLOAT_EQ(theirs[i].value, 7.5f);
             }
         }},
        {"2042 shows no skill on the copy's effect",
         [&] {
             Both(2042, 0, 1300, 0, {}, 3);
             RunAttackFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // The count 3 ends up as the hit count of a single effect. The copy's effect has
             // neither the skill id nor the value 7.5; the next case, 2041, is the counterpart in
             // which it has both.
             EXPECT_EQ(mine[0].skill, 2042);
             EXPECT_EQ(theirs[0].skill, 0);
             EXPECT_EQ(theirs[0].hitCount, 3);
             EXPECT_FLOAT_EQ(theirs[0].value, 0.0f);
         }},
        {"2041 stamps and marks the copy's effect",
         [&] {
             Both(2041, 0, 1300, 0, {}, 3);
             RunAttackFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_EQ(mine[0].skill, 2041);
             EXPECT_FLOAT_EQ(mine[0].value, 0.0f);
             EXPECT_EQ(theirs[0].skill, 2041);
             EXPECT_EQ(theirs[0].hitCount, 3);
             EXPECT_FLOAT_EQ(theirs[0].value, 7.5f);
         }},
        {"1863 without a record keeps the effect value",
         [&] {
             // This needs the empty record table that the loop sets before each case, since the
             // earlier 2022 case has filled it. Without a record the copy's effect keeps the 7.5
             // set by Both.
             Both(50001, 1863, 0);
             Cast();
             RunFrameEvents(1863);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_FLOAT_EQ(mine[0].value, 0.0f);
             EXPECT_FLOAT_EQ(theirs[0].value, 7.5f);
         }},
        {"1863 with a record takes row 3 one level up on both",
         [&] {
             // Row 3 depends on the level here, to show which level is read. The skill is at level
             // 2 (the last argument of Both) and the value is 30 = 10 * 3, so the row is read at
             // level 3. It replaces the 7.5 on the copy.
             Record(50001, 4, [](int row, int level) { return row == 3 ? 10.0f * level : 0.0f; });
             Both(50001, 1863, 0, 0, {}, 1, 3, 2);
             Cast();
             RunFrameEvents(1863);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_FLOAT_EQ(mine[0].value, 30.0f);
             EXPECT_FLOAT_EQ(theirs[0].value, 30.0f);
             EXPECT_EQ(theirs[0].extra, 9);
         }},
        {"3024 without a record keeps the volley's speed on its last hit",
         [&] {
             Both(3024, 0, 1300, 0, {}, 2);
             RunAttackFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 2u);
             ASSERT_EQ(theirs.size(), 2u);
             // Index 1 is the last hit of a volley of two. The local player's has its speed at 0,
             // while the copy's still has the volley's 27.
             EXPECT_FLOAT_EQ(mine[1].speed, 0.0f);
             EXPECT_FLOAT_EQ(theirs[1].speed, 27.0f);
             EXPECT_EQ(theirs[1].facing, 1);
         }},
        {"33301's shot takes no effect value without a record",
         [&] {
             Both(33301, 2600, 1300);
             RunCastFrames(1300);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // The other way round from the cases before: here the local shot carries the 7.5 and
             // the copy's does not. The filter 1300 leaves the main effect, kind 2600, out of both
             // lists.
             EXPECT_FLOAT_EQ(mine[0].value, 7.5f);
             EXPECT_FLOAT_EQ(theirs[0].value, 0.0f);
         }},
        {"1457 keeps its total range",
         [&] {
             Both(50001, 1457, 0);
             Cast();
             RunFrameEvents(1457);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // The local effect has both ranges at 0. On the copy the remaining range alone is 0
             // and the total stays at 100, so the two must not be cleared together there.
             EXPECT_EQ(mine[0].remaining, 0);
             EXPECT_EQ(mine[0].total, 0);
             EXPECT_EQ(theirs[0].remaining, 0);
             EXPECT_EQ(theirs[0].total, 100);
             EXPECT_FLOAT_EQ(theirs[0].speed, 0.0f);
         }},
        {"2570 keeps its total range",
         [&] {
             Both(50001, 2570, 0);
             Cast();
             RunFrameEvents(2570);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             // The same split as for 1457: the copy's remaining range is 0 and its total stays
             // 100. Its fade is off as well.
             EXPECT_EQ(mine[0].total, 0);
             EXPECT_EQ(theirs[0].remaining, 0);
             EXPECT_EQ(theirs[0].total, 100);
             EXPECT_EQ(theirs[0].fade, 0);
         }},
        {"1838 stands as 1829 and links to the local player",
         [&] {
             Both(50001, 1838, 0, 2, {44}, 3);
             Cast();
             RunFrameEvents(1838);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_DOUBLE_EQ(mine[0].y, kY);
             EXPECT_DOUBLE_EQ(theirs[0].y, kY - 30);
             // Both effects have the same target id, which is neither the given target 44 nor the
             // copy's own id 555. The next case, 2596, differs in just this: there the copy's
             // effect takes the copy's id. What sets the copy apart here is the height, 30 up.
             EXPECT_EQ(mine[0].targetId, 77);
             EXPECT_EQ(theirs[0].targetId, 77);
         }},
        {"2596 links to the caster",
         [&] {
             Both(50001, 2596, 0, 2, {44}, 3);
             Cast();
             RunFrameEvents(2596);
         },
         [](const auto& mine, const auto& theirs) {
             ASSERT_EQ(mine.size(), 1u);
             ASSERT_EQ(theirs.size(), 1u);
             EXPECT_EQ(mine[0].targetId, 77);
             EXPECT_EQ(theirs[0].targetId, kRemoteId);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases change the record table, the facing and the action, so these are put back before
        // each run. The order counts: a case may then choose its own, as 2682 does with the facing
        // and 51403 with the action.
        g_M000011Tbl = M000011Tbl();
        Face(1);
        Act(12);
        c.run();
        c.check(mine, theirs);
    }
}

// The release frame of 10312: the local player's sound is plain, the copy's from its position.
TEST_F(RemoteSkillBlocks, TheReleaseSoundOfACopyComesFromItsPosition) {
    Both(10312, 1300, 0);
    // The two recording casters note sounds by slot. The remote one keeps plain and positional
    // sounds in separate lists, so the empty plain list proves that slot 146 went out from the
    // copy's position and not twice.
    fbfix::RecordingCaster local(*p);
    RunFrameCode(local, 1202, 0, 0);
    ASSERT_EQ(local.sounds.size(), 1u);
    EXPECT_EQ(local.sounds[0].slot, 146);
    rsbfix::RecordingRemote remote(*o);
    RunFrameCode(remote, 1202, 0, 0);
    EXPECT_TRUE(remote.plain.empty());
    EXPECT_EQ(remote.positional, std::vector<int>{146});
    // The pool is not emptied between the two runs, so the 2 stands for one main effect from each
    // player.
    EXPECT_EQ(Pool(1300).size(), 2u);
}

// 13208: the copy's own effect sounds only inside the view.
TEST_F(RemoteSkillBlocks, TheOwnEffectOf13208SoundsOnlyInsideTheView) {
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside);
        Both(13208, 2505, 0);
        // An x of 30000 puts the copy outside the view. The effect is attached either way and only
        // its sound, slot 177, depends on the view; it is a plain sound, not a positional one.
        o->SetPos(inside ? kX : 30000.0, kY);
        rsbfix::RecordingRemote remote(*o);
        RunCastFrame(remote);
        EXPECT_EQ(remote.plain, inside ? std::vector<int>{177} : std::vector<int>{});
        EXPECT_EQ(o->m_AttachedEffects.size(), 1u);
        // The attached effect of the first pass has to go, or the second pass would count two.
        o->ClearAttachedEffects();
    }
}

// A target-effect kind of 1222-1227 or 1319-1321 clears the local player's skill id in its
// spawner; the copy keeps it, so each of its effects carries the skill.
TEST_F(RemoteSkillBlocks, TheBareKindsLeaveTheCopysSkillId) {
    Both(10209, 1300, 1222, 1, {5, 6}, 2);
    RunChain(1222);
    // Each player has its own skill id, so the -1 left by the local run cannot reach the copy,
    // which runs second. Of the copy's effects, one for each target 5 and 6, both must show 10209.
    EXPECT_EQ(p->m_nSkillID, -1);
    EXPECT_EQ(o->m_nSkillID, 10209);
    ASSERT_EQ(theirs.size(), 2u);
    for (const Shot& s : theirs) EXPECT_EQ(s.skill, 10209);
}

// 33111 makes three effects at most for each start of the skill on the copy too; a new skill
// message starts the count again.
TEST_F(RemoteSkillBlocks, Skill33111MakesThreeEffectsForEachSkillMessage) {
    // The skill comes in through a message here because Both sets m_nSpawnCount to 0 itself and
    // would hide whether a new message does.
    fixture::SkillFields m;
    m.skill = 33111;
    m.effect = 1300;
    m.effect2 = 1300;
    m.count = 1;
    m.reach = 3;
    m.step = 0;
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(peer::ApplySkillToPlayer(*o, fixture::PlayerSkill(49, o->m_nServerId, m).data()));
        // Five runs of the chain, each with a new caster, make three effects. The count therefore
        // has to last on the player from one caster to the next, and a caster must be committed
        // before the following one is made.
        for (int i = 0; i < 5; ++i) {
            RemoteSkillCaster c(*o);
            RunSkillIdChain(c);
            c.Commit();
        }
        EXPECT_EQ(o->m_nSpawnCount, 3);
        // Take also empties the pool, so the 3 found after the second message are that message's
        // own.
        EXPECT_EQ(Take(1300).size(), 3u);
    }
}

// The homing step clears target kind 3 on the local player, not on the copy.
TEST_F(RemoteSkillBlocks, TargetKind3StaysOnTheCopy) {
    Both(33109, 1300, 1300, 3, {44});
    RunChain(1300);
    // The change is to the player's own skill state, not to the effect, and each side still makes
    // its one effect.
    EXPECT_EQ(p->m_chSkillTargetKind, 0);
    EXPECT_EQ(o->m_chSkillTargetKind, 3);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
}

// The aura of 31204: the local player always hears it; the copy only when the aura stands in
// the view, from its own position.
TEST_F(RemoteSkillBlocks, TheAuraSoundsOnlyInsideTheView) {
    for (bool inside : {true, false}) {
        SCOPED_TRACE(inside);
        Both(31204, 0, 0);
        o->SetPos(inside ? kX : 30000.0, kY);
        fbfix::RecordingCaster local(*p);
        RunCastFrame(local);
        local.Commit();
        EXPECT_EQ(local.sounds.size(), 1u);
        rsbfix::RecordingRemote remote(*o);
        RunCastFrame(remote);
        remote.Commit();
        // The copy's sound is positional, slot 628, and is left out beyond the view, while the
        // local player's sounds in both passes. The aura itself does not depend on the view: the
        // flag is set and effect 2501 is attached each time.
        EXPECT_TRUE(remote.plain.empty());
        EXPECT_EQ(remote.positional, inside ? std::vector<int>{628} : std::vector<int>{});
        EXPECT_EQ(o->m_bAuraShown, 1);
        ASSERT_EQ(o->m_AttachedEffects.size(), 1u);
        EXPECT_EQ(o->m_AttachedEffects[0]->m_nKind, 2501);
        // The aura effect and its flag are both taken back, so the second pass starts from the
        // same state as the first.
        o->ClearAttachedEffects();
        o->m_bAuraShown = 0;
    }
}

// The general step of a copy in the Musa form passes Musa flag 0 and shows no second kind.
TEST_F(RemoteSkillBlocks, TheGeneralStepOfACopyUsesMusaFlag0AndNoSecondKind) {
    Both(50001, 2600, 2601);
    p->m_bMusaForm = o->m_bMusaForm = 1;
    p->m_chSkillSpawnMode = o->m_chSkillSpawnMode = 2;
    rsbfix::RecordingRemote remote(*o);
    RunCastFrame(remote);
    // The copy is in the Musa form, yet the flag handed to its character effect is 0. The single
    // entry also shows that the second kind, 2601, was not asked for.
    EXPECT_EQ(remote.musaFlags, std::vector<int>{0});
    // Take empties the pool, so the 2 counted for the local player below does not include the
    // copy's effect.
    const auto theirs = Take();
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0].kind, 2600);
    EXPECT_EQ(theirs[0].facing, 1);
    // The local player's own shows both kinds.
    LocalSkillCaster local(*p);
    RunCastFrame(local);
    EXPECT_EQ(Take().size(), 2u);
    p->m_bMusaForm = o->m_bMusaForm = 0;
}

// A cast's character effect made for a shadow copy belongs to the shadow; the Musa path's not.
TEST_F(RemoteSkillBlocks, AShadowCopysCastEffectCarriesTheShadowFlag) {
    o->m_bShadowCopy = 1;
    Both(50001, 2682, 0);
    Cast();
    // Musa part 5 gets a sprite, the motion and a first frame, as RemoteWeapon does for the weapon
    // layer, so that there is a layer to read in the Musa form too.
    o->m_MusaPart[5].m_bShown = 1;
    o->m_MusaPart[5].m_pSprite = &sprite;
    o->m_MusaPart[5].m_pMotion = motion.get();
    o->m_MusaPart[5].SetAction(0);
    o->m_MusaPart[5].SetFrame(0);
    for (uint8_t musa : {uint8_t{0}, uint8_t{1}}) {
        o->m_bMusaForm = musa;
        o->ProcessFrameEvent(nullptr);
        const auto made = Pool(2682);
        ASSERT_EQ(made.size(), 1u) << int(musa);
        // Outside the Musa form the effect has owner kind 1, in it 0. The server id is the copy's
        // in both, so the owner kind alone tells a shadow's effect apart.
        EXPECT_EQ(made[0]->m_byOwnerKind, musa ? 0 : 1) << int(musa);
        EXPECT_EQ(made[0]->m_nServerId, kRemoteId);
        Take();
    }
    o->m_bMusaForm = 0;
    // The sprite belongs to the fixture. Its TearDown clears the pointer of the weapon layer but
    // not of this part, so the test does it here.
    o->m_MusaPart[5].m_pSprite = nullptr;
    o->m_bShadowCopy = 0;
}

// The action process runs the frame code on the last tick, then the frame event and, after a
// cast, the chain: a skill whose cast makes its main effect and a target effect.
TEST_F(RemoteSkillBlocks, TheActionProcessRunsTheBlocksInTurn) {
    // Different kinds for the main and the target effect show which block made what: one 1300 from
    // the cast and four 1310, the count, from the chain.
    Both(31403, 1300, 1310, 0, {}, 4);
    o->m_chSkillSpawnMode = 1;
    // The qualified name calls the base version directly, past whatever the player class does on a
    // change of action. The frame delay is set after it, so that the frame stands on its last
    // tick.
    o->jObject::SetAction(0);
    o->SetFrameDelay(1);
    ASSERT_TRUE(o->ProcessAction());
    EXPECT_EQ(Pool(1300).size(), 1u);
    EXPECT_EQ(Pool(1310).size(), 4u);
    for (jObject_Effect* e : Pool()) e->Reset();
    // Not on the last tick of the frame: nothing.
    o->SetFrameDelay(2);
    // ProcessAction returns true here as well, so its result does not tell whether the blocks ran;
    // the empty pool does.
    ASSERT_TRUE(o->ProcessAction());
    EXPECT_EQ(Pool().size(), 0u);
}

// The frame code of the copy: code 1201 of 10312 on the last tick.
TEST_F(RemoteSkillBlocks, TheFrameCodeFiresOnTheLastTickOnly) {
    // Takes the place of the code 1061 set by the constructor. With main kind 0 the effects found
    // below can come from the target kind 1300 alone.
    Code(1201);
    Both(10312, 0, 1300, 0, {}, 3);
    o->SetFrameDelay(2);
    o->ProcessFrameCode();
    EXPECT_EQ(Pool(1300).size(), 0u);
    o->SetFrameDelay(1);
    o->ProcessFrameCode();
    ASSERT_EQ(Pool(1300).size(), 3u);
    for (jObject_Effect* e : Pool(1300)) {
        // Three effects with one hit each, as in the 10312 case of the table, and with the attack
        // value 321 that Both gives to the copy only.
        EXPECT_EQ(e->m_byHitCount, 1);
        EXPECT_EQ(e->m_nAttack, 321);
    }
}

}  // namespace
