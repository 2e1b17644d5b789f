// The local player object: a new player equals a reset one, what Reset deletes and keeps, the
// accessors over its own fields, the per-frame step (protection, delayed warp, frame holds and
// speed-up, the timed effect's scale, low-HP warning) and the head of the action process.
#include <gtest/gtest.h>

#include <cstring>

#include "media/device/jDib16.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerCommunity.h"
#include "net/PacketWrapper.h"
#include "net/CPacketCipher.h"
#include "objects/MyPlayerFixture.h"
#include "support/GameFraming.h"

using mpfix::CountedEffect;
using mpfix::MyPlayerWorld;

namespace {

// One list serves both the constructor and Reset, so the two cannot drift apart unnoticed. Values
// that Reset keeps, such as the title and the warp delay, are left out and checked by the callers.
void ExpectDefaults(jObject_MyPlayer& p) {
    EXPECT_EQ(p.GetAction(), 0);
    EXPECT_EQ(p.GetFrame(), 0);
    EXPECT_EQ(p.GetFrameDelay(), 0);
    EXPECT_EQ(p.GetDirection(), 1);
    EXPECT_EQ(p.GetScale(), 1.0f);
    EXPECT_EQ(p.m_fAlpha, 255.0f);
    EXPECT_EQ(p.m_nPartyId, -1);
    EXPECT_EQ(p.m_nGuildId, -1);
    EXPECT_EQ(p.m_chPoseA, -1);
    EXPECT_EQ(p.m_chPoseB, -1);
    EXPECT_EQ(p.m_chSkillLevel, 1);
    EXPECT_EQ(p.m_nSkillUseCount, -1);
    EXPECT_EQ(p.m_nLowHpAlpha, 50);
    EXPECT_EQ(p.m_bAuraOn, 1);
    EXPECT_EQ(p.m_nHitMonsterId, -1);
    EXPECT_EQ(p.m_nHitMonsterAttack, -1);
    EXPECT_EQ(p.m_nHitPlayerId, -1);
    EXPECT_EQ(p.m_bHitAttackFlag, 1);
    EXPECT_EQ(p.m_nConditionBase, 1);
    EXPECT_EQ(p.m_nHitState + p.m_nSentHitState + p.m_nSpellState + p.m_nSentSpellState + p.m_bDead + p.m_bSentDead,
              0);
    // An unused target entry is -1 and not 0, because 0 is a valid index.
    for (int16_t id : p.m_asSkillTargetId) EXPECT_EQ(id, -1);
    EXPECT_EQ(p.m_nSpellValueB, -1);
    EXPECT_EQ(p.m_nBonusDamageId, -1);
    EXPECT_TRUE(p.m_AttachedEffects.empty());
    EXPECT_EQ(p.m_pBackEffect, nullptr);
}

}  // namespace

TEST(MyPlayerObject, ANewPlayerHasTheResetValues) {
    jObject_MyPlayer fresh;
    ExpectDefaults(fresh);
    EXPECT_EQ(fresh.m_szTitle[0], 0);
    EXPECT_EQ(fresh.m_nTitleValue, 0);
    EXPECT_EQ(fresh.m_nWarpDelay, 0);
}

TEST(MyPlayerObject, ResetDeletesEveryEffectAndKeepsWarpTitleSideAndKite) {
    jObject_MyPlayer p;
    int deaths = 0;
    // The player owns these raw pointers. Each counted effect reports its deletion through the
    // pointer to deaths, so a leak shows as a count that is too low.
    p.m_pBackEffect = new CountedEffect(&deaths);
    p.m_pTimedEffect = new CountedEffect(&deaths);
    p.m_pSummonEffect = new CountedEffect(&deaths);
    p.m_AttachedEffects = {new CountedEffect(&deaths), new CountedEffect(&deaths)};
    p.m_pFollower = new CountedEffect(&deaths);
    p.m_pGuildMark = new jDib16;
    p.m_nWarpDelay = 57;
    p.m_szTitle[0] = u'T';
    p.m_nTitleValue = 9;
    p.m_chWarSide = -1;
    p.m_Kite.m_nWindX = 12;
    p.m_nAction = 7;
    p.m_chDirection = -1;
    p.m_nPartyId = 3;
    p.m_szGuildName[0] = u'G';
    p.Reset();
    // Back, timed and summon effect, two attached ones and the follower make six. The guild mark
    // is not counted; only its pointer is checked below.
    EXPECT_EQ(deaths, 6);
    ExpectDefaults(p);
    EXPECT_EQ(p.m_pTimedEffect, nullptr);
    EXPECT_EQ(p.m_pSummonEffect, nullptr);
    EXPECT_EQ(p.m_pFollower, nullptr);
    EXPECT_EQ(p.m_pGuildMark, nullptr);
    EXPECT_EQ(p.m_szGuildName[0], 0);
    EXPECT_EQ(p.m_nWarpDelay, 57);
    EXPECT_EQ(p.m_szTitle[0], u'T');
    EXPECT_EQ(p.m_nTitleValue, 9);
    EXPECT_EQ(p.m_chWarSide, -1);
    EXPECT_EQ(p.m_Kite.m_nWindX, 12);
}

TEST(MyPlayerObject, TheObjectOperationsReadThePlayersOwnFields) {
    jObject_MyPlayer p;
    // Calling through the base reference shows that the accessors are overridden: the same calls
    // on a plain jObject would not reach the player's own members.
    jObject& o = p;
    p.m_nAction = 6;
    p.m_nFrame = 2;
    p.m_chDirection = -1;
    p.m_nFrameDelay = 9;
    p.m_fScale = 0.5f;
    p.m_nCountdown = 4;
    EXPECT_EQ(o.GetAction(), 6);
    EXPECT_EQ(o.GetFrame(), 2);
    EXPECT_EQ(o.GetDirection(), -1);
    EXPECT_EQ(o.GetFrameDelay(), 9);
    EXPECT_EQ(o.GetScale(), 0.5f);
    EXPECT_EQ(o.GetCountdown(), 4);
    // The base members of the same meaning are not what the player shows.
    EXPECT_EQ(o.jObject::m_nAction, 0);
    EXPECT_EQ(o.jObject::m_nDirection, 1);
}

TEST(MyPlayerObject, RemovingAttachedEffectsOfAKindDeletesOnlyThose) {
    jObject_MyPlayer p;
    int deaths = 0;
    p.m_AttachedEffects = {new CountedEffect(&deaths, 2508), new CountedEffect(&deaths, 2510),
                           new CountedEffect(&deaths, 2508)};
    // No effect in the list has kind -1, so the call must leave all three in place.
    p.RemoveEffectsOfKind(-1);
    EXPECT_EQ(p.m_AttachedEffects.size(), 3u);
    p.RemoveEffectsOfKind(2508);
    ASSERT_EQ(p.m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p.m_AttachedEffects[0]->m_nKind, 2510);
    // The two effects of kind 2508 are deleted, not merely unlinked; the one left over brings the
    // count to 3 when the list is cleared.
    EXPECT_EQ(deaths, 2);
    // The player was declared before deaths and is destroyed after it, so the last effect has to
    // go while the counter it writes to still exists.
    p.ClearAttachedEffects();
    EXPECT_EQ(deaths, 3);
}

TEST(MyPlayerObject, AGuildMarkKeyNeverLeavesTheMarkFolder) {
    // Pins the server index to 0 for the expected file name and puts the old one back in its
    // destructor, even when the test ends early.
    struct Server {
        int saved = g_MyCharSelect.m_nServerIndex;
        Server() { g_MyCharSelect.m_nServerIndex = 0; }
        ~Server() { g_MyCharSelect.m_nServerIndex = saved; }
    } server;
    const std::u16string path = GuildMarkPath(u"../..\\x:y.");
    EXPECT_EQ(path.rfind(u"./UserData/GuildMark/", 0), 0u);
    EXPECT_EQ(path.find(u".."), std::u16string::npos);
    EXPECT_EQ(path.find(u'\\'), std::u16string::npos);
    // The folder prefix is 21 characters long. The ten characters of the key follow, with each
    // dot, slash, backslash and colon turned into an underscore: ../..\x:y. becomes ______x_y_ and
    // then comes _0.bmp.
    EXPECT_EQ(path.substr(21), u"______x_y__0.bmp");
    // An empty key gives an empty path and not a bare folder name, so a caller can tell that there
    // is no mark to load.
    EXPECT_TRUE(GuildMarkPath(u"").empty());
}

// --- the per-frame step ---------------------------------------------------------------------

class MyPlayerUpdate : public MyPlayerWorld {};

TEST_F(MyPlayerUpdate, WithoutMotionNothingRuns) {
    jObject_MyPlayer bare;
    bare.m_nCountdown = 3;
    bare.m_nTickCountdown = 3;
    // The step gives up before it touches any countdown; false tells the caller that nothing ran.
    EXPECT_FALSE(bare.Update());
    EXPECT_EQ(bare.m_nCountdown, 3);
    EXPECT_EQ(bare.m_nTickCountdown, 3);
}

TEST_F(MyPlayerUpdate, TheProtectionCountdownSetsTheProtectedFlag) {
    p->m_nCountdown = 1;
    ASSERT_TRUE(p->Update());
    EXPECT_EQ(p->m_nCountdown, 0);
    // The flag comes from the countdown as it stood before this step: at 1 the player is still
    // protected while the counter drops to 0. The next step finds 0, clears the flag and does not
    // count below zero.
    EXPECT_EQ(g_bMyPlayerProtected, 1);
    p->Update();
    EXPECT_EQ(p->m_nCountdown, 0);
    EXPECT_EQ(g_bMyPlayerProtected, 0);
}

TEST_F(MyPlayerUpdate, TheLastFrameOfADelayedWarpSendsTheWarpRequest) {
    g_DelayedWarpTheme = 12;
    g_DelayedWarpStage = 4;
    g_DelayedWarpX = 640;
    g_DelayedWarpY = 288;
    p->m_nWarpDelay = 2;
    p->Update();
    // Of the two steps the first only counts down and keeps the died flag up. The request goes out
    // in the step that reaches 0, and that step also lowers the flag.
    EXPECT_EQ(g_bPlayerDied, 1);
    EXPECT_TRUE(Sent(133).empty());
    p->Update();
    EXPECT_EQ(g_bMyPlayerProtected, 0);
    EXPECT_EQ(g_bPlayerDied, 0);
    const auto warps = Sent(133);
    ASSERT_EQ(warps.size(), 1u);
    const auto& r = warps[0];
    ASSERT_EQ(r.size(), 28u);
    // The packet carries its own length at offset 4; the target follows from offset 12 as theme,
    // stage, x and y.
    EXPECT_EQ(At<int16_t>(r, 4), 28);
    EXPECT_EQ(At<int16_t>(r, 12), 12);
    EXPECT_EQ(At<int16_t>(r, 14), 4);
    EXPECT_EQ(At<int16_t>(r, 16), 640);
    EXPECT_EQ(At<int16_t>(r, 18), 288);
    EXPECT_EQ(At<int32_t>(r, 20), 0);
    EXPECT_EQ(At<int32_t>(r, 24), 1);
    // The warp request resets the target cells it was built from.
    EXPECT_EQ(g_WarpTheme, -1);
    // The request survives the field framing and cipher as it was built.
    CPacketCipher cipher;
    std::vector<uint8_t> wire(4096);
    // The return value is the number of bytes used in the oversized buffer, or not positive on
    // failure, so the buffer is cut to it before the splitter reads it as a stream.
    const int n = PackFieldRequest(r.data(), static_cast<int>(r.size()), wire.data(), 4096, cipher, 5);
    ASSERT_GT(n, 0);
    wire.resize(static_cast<size_t>(n));
    std::vector<fixture::ClientRequest> out;
    ASSERT_TRUE(fixture::SplitClientStream(wire, cipher, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].packet, r);
}

TEST_F(MyPlayerUpdate, AHoldCountOfTwoHoldsOneFrameThenAdvancesInTheSameStep) {
    p->m_nFrameDelay = 3;
    p->m_anFrameHold[0] = 2;
    p->Update();
    // With a hold of 2 the first step only lowers the hold, and frame and delay stand still. The
    // second takes it to 0 and moves to frame 1 at once with a full delay of 4; the 3 ticks left
    // on frame 0 are not played.
    EXPECT_EQ(p->m_anFrameHold[0], 1);
    EXPECT_EQ(p->GetFrame(), 0);
    EXPECT_EQ(p->GetFrameDelay(), 3);
    p->Update();
    EXPECT_EQ(p->m_anFrameHold[0], 0);
    EXPECT_EQ(p->GetFrame(), 1);
    EXPECT_EQ(p->GetFrameDelay(), 4);
    EXPECT_TRUE(p->jObject::m_bFrameChanged);
}

TEST_F(MyPlayerUpdate, SpeedUpStatesLowerTheDelayByTwo) {
    struct Case {
        int motionState, action, skill;
        int expected;  // delay after one step from 4
    };
    // A plain step takes the delay from 4 to 3, a sped-up one to 2. State 17 speeds up action 26
    // but not 27 or 28, state 18 does speed up 27, and skill 32408 works in action 27 but not in
    // 26.
    const Case cases[] = {
        {17, 26, 0, 2}, {17, 27, 0, 3}, {17, 28, 0, 3}, {18, 27, 0, 2}, {19, 0, 0, 2}, {0, 0, 31403, 2},
        {0, 27, 32408, 2}, {0, 27, 51403, 2}, {0, 27, 33205, 2}, {0, 27, 33211, 2}, {0, 26, 32408, 3}, {0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        // Comes first because it restarts the frame with the full delay of 4, the value each
        // expected result is counted from.
        p->ChangeAction(c.action);
        p->m_nMotionState = p->m_nSentMotionState = c.motionState;
        p->m_nSkillID = c.skill;
        p->m_bAirborne = 0;  // standing: no landing restarts the frame
        p->m_fMaxSpeed = c.action == 28 ? -5.0f : 0.0f;  // rising: the air attack does not land yet
        ASSERT_EQ(p->GetFrameDelay(), 4);
        p->Update();
        EXPECT_EQ(p->GetFrameDelay(), c.expected) << c.motionState << " " << c.action << " " << c.skill;
    }
}

TEST_F(MyPlayerUpdate, AnEvenFrameNeverShowsDelayOneWhenSpedUp) {
    p->m_nMotionState = p->m_nSentMotionState = 18;
    p->ChangeAction(3);
    // Twelve steps cross several frames. At two ticks a step a full delay of 4 passes through 2,
    // so a 1 would mean that an odd delay had slipped in.
    for (int i = 0; i < 12; ++i) {
        p->Update();
        EXPECT_NE(p->GetFrameDelay(), 1) << i;
    }
}

TEST_F(MyPlayerUpdate, TheTimedEffectGrowsInAndShrinksOut) {
    struct Case {
        int countdown;
        float scale;
        bool active;
    };
    // The scale goes by the countdown. It grows in from 200 down, rests at 1.0 and shrinks again
    // near 0: five ticks from either end, at 195 and at 5, it is 0.98. A countdown above 200 shows
    // the starting 0.30, and at 0 the effect is gone.
    const Case cases[] = {{200, 0.30f, true}, {195, 0.98f, true}, {150, 1.0f, true}, {5, 0.98f, true},
                          {0, 0.30f, false}, {250, 0.30f, true}};
    for (const Case& c : cases) {
        auto* e = new jObject_Effect;
        e->m_bActive = true;
        e->m_nKind = 6000001;
        e->SetCountdown(c.countdown);
        p->m_pTimedEffect = e;
        // The effect has no motion of its own, so its update leaves the countdown alone.
        p->Update();
        if (c.active) {
            ASSERT_EQ(p->m_pTimedEffect, e) << c.countdown;
            EXPECT_FLOAT_EQ(e->GetScale(), c.scale) << c.countdown;
            // The player owns the effect, and the next case overwrites the pointer, so a surviving
            // effect is deleted here. When the countdown is over the pointer must already be null.
            delete p->m_pTimedEffect;
            p->m_pTimedEffect = nullptr;
        } else {
            EXPECT_EQ(p->m_pTimedEffect, nullptr);
        }
    }
}

TEST_F(MyPlayerUpdate, TheLowHpWarningNeedsAMaximum) {
    g_MyInfoState.m_nHP = 10;
    g_MyInfoState.m_nMaxHP = 100;
    p->Update();
    // 10 of 100 warns and 30 of 100 does not.
    EXPECT_EQ(p->m_bLowHpWarning, 1);
    EXPECT_EQ(g_bLowHpShown, 1);
    g_MyInfoState.m_nHP = 30;
    p->Update();
    EXPECT_EQ(p->m_bLowHpWarning, 0);
    g_MyInfoState.m_nHP = 0;
    g_MyInfoState.m_nMaxHP = 0;
    // Zero of zero would look like low health to a plain comparison, so without a maximum the
    // warning stays off.
    p->Update();
    EXPECT_EQ(p->m_bLowHpWarning, 0);
}

TEST_F(MyPlayerUpdate, TwoAttachedEffectsOfAKindGoWhenOneDrops) {
    int deaths = 0;
    auto* a = new CountedEffect(&deaths, 2508);
    auto* b = new CountedEffect(&deaths, 2508);
    a->m_bActive = b->m_bActive = true;
    // An alpha of 0 makes b the one that drops. Since removal goes by kind, a goes with it
    // although it is still visible, while the effect of kind 2510 stays.
    b->m_fAlpha = 0.0f;
    auto* keep = new CountedEffect(&deaths, 2510);
    keep->m_bActive = true;
    p->m_AttachedEffects = {a, b, keep};
    p->Update();
    ASSERT_EQ(p->m_AttachedEffects.size(), 1u);
    EXPECT_EQ(p->m_AttachedEffects[0], keep);
    EXPECT_EQ(deaths, 2);
    // It follows the player.
    EXPECT_DOUBLE_EQ(keep->GetX(), p->GetX());
    // The fixture's player outlives this function, but the counter is a local; the remaining
    // effect must be deleted before deaths goes out of scope.
    p->ClearAttachedEffects();
}

TEST_F(MyPlayerUpdate, ASeatPoseForcesActionNineteenEveryFrame) {
    p->m_chPoseA = 2;
    p->Update();
    EXPECT_EQ(p->GetAction(), 19);
    p->m_nFrame = 1;
    p->Update();
    EXPECT_EQ(p->GetAction(), 19);
    // The pose enters action 19 anew in each step, so a frame set to 1 falls back to 0 and the
    // motion does not advance. Musa state 1, tested below, keeps the frame.
    EXPECT_EQ(p->GetFrame(), 0);
}

TEST_F(MyPlayerUpdate, TheFacingLockTurnsThePlayerRight) {
    p->SetDirection(-1);
    g_sFacingLock = 1;
    p->Update();
    EXPECT_EQ(p->GetDirection(), 1);
}

// --- the head of the action process ---------------------------------------------------------

class MyPlayerAction : public MyPlayerWorld {};

TEST_F(MyPlayerAction, ANegativeSkillFieldOrNoProjectStopsTheProcess) {
    p->m_nSkillID = -1;
    // A marker: a process that runs copies the current position, x 500, over it, so a previous x
    // still at 1 shows that the process stopped at its head.
    p->SetPrevPos(1, 1);
    EXPECT_FALSE(p->ProcessAction());
    EXPECT_DOUBLE_EQ(p->GetPrevX(), 1);
    p->m_nSkillID = 0;
    EXPECT_TRUE(p->ProcessAction());
    EXPECT_DOUBLE_EQ(p->GetPrevX(), 500);
    g_pProject = nullptr;
    EXPECT_FALSE(p->ProcessAction());
    // The project is put back because later teardown may need it. The checks above are EXPECT, not
    // ASSERT, so a failure cannot skip this line.
    g_pProject = world.project.get();
}

TEST_F(MyPlayerAction, TheWeaponLookIsShownAndTheWornWeaponPutBack) {
    p->m_AvatarWeapon.m_nItemId = 8010001;
    p->m_nSkillID = 10101;
    p->m_nWeaponLookId = 8100005;
    p->ProcessAction();
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8100005);
    // The worn weapon is parked here while the look takes its place in the avatar slot.
    EXPECT_EQ(p->m_nSavedWeaponLookId, 8010001);
    p->m_nSkillID = 0;
    // Putting the weapon back takes two steps after the skill: the first clears the look id, and
    // only the second, finding no look, restores 8010001.
    p->ProcessAction();  // the look id is cleared
    EXPECT_EQ(p->m_nWeaponLookId, 0);
    p->ProcessAction();  // the worn weapon comes back
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8010001);
    EXPECT_EQ(p->m_nSavedWeaponLookId, 0);
}

TEST_F(MyPlayerAction, WithoutAWornWeaponTheLookDoesNotStick) {
    p->m_AvatarWeapon.m_nItemId = 0;
    p->m_nSkillID = 10101;
    p->m_nWeaponLookId = 8100005;
    p->ProcessAction();
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8100005);
    p->m_nSkillID = 0;
    p->ProcessAction();
    p->ProcessAction();
    // The parked id is 0 here, the same value as nothing parked, and the slot must still return to
    // empty instead of keeping the look.
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 0);
}

TEST_F(MyPlayerAction, ALookOfTheKeptRangeLeavesTheWeaponAndIsClearedAfterTheSkill) {
    p->m_AvatarWeapon.m_nItemId = 8010001;
    p->m_nWeaponLookId = 7920005;
    p->ProcessAction();
    // Look 7920005 lies in a range that does not replace the weapon, and with no skill running its
    // id is cleared in the same step.
    EXPECT_EQ(p->m_AvatarWeapon.m_nItemId, 8010001);
    EXPECT_EQ(p->m_nWeaponLookId, 0);
}

TEST_F(MyPlayerAction, MusaStateOneHoldsActionNineteenWithoutRestartingItsFrame) {
    p->ChangeAction(19);
    p->m_nFrame = 1;
    p->m_nMusaState = 1;
    p->ChangeAction(4);
    p->m_nFrame = 1;
    p->ProcessAction();
    EXPECT_EQ(p->GetAction(), 19);
    // Action 4 was forced back to 19 without the usual restart, so frame 1 survives. A restart in
    // each step would freeze the motion on frame 0.
    EXPECT_EQ(p->GetFrame(), 1);
}

TEST_F(MyPlayerAction, AnActionOutsideTheTableStillRunsTheCommonSteps) {
    p->m_nAction = 40;
    p->m_nSkillID = 0;
    p->m_nWeaponLookId = 8100005;
    // No routine exists for action 40, yet the process returns true and the weapon look is still
    // cleared, so an unknown action must not return early.
    EXPECT_TRUE(p->ProcessAction());
    EXPECT_EQ(p->m_nWeaponLookId, 0);
}

// --- stealth and the guild name ---------------------------------------------------------------

TEST_F(MyPlayerUpdate, StealthSendsItsRequestWhileFullyFaded) {
    p->SetStealth(1);
    p->m_nSkillID = 31304;
    // The request belongs to the fully faded state, so alpha is set to 0 here instead of stepping
    // through the fade.
    p->m_fAlpha = 0.0f;
    p->Update();
    const auto sent = Sent(369);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 16u);
    EXPECT_EQ(sent[0][12], 1);
    EXPECT_EQ(sent[0][13] | sent[0][14] | sent[0][15], 0);
    // Any other skill ends the stealth.
    p->m_nSkillID = 10101;
    p->Update();
    EXPECT_FALSE(p->IsStealth());
    // Leaving stealth restores full alpha in one step, without a fade back in.
    EXPECT_EQ(p->m_fAlpha, 255.0f);
}

TEST_F(MyPlayerUpdate, AGuildNameOfAFullEntryIsCutToTheFieldAndKey) {
    MessengerCommunityData& c = g_MessengerServer.Community();
    GuildDirEntry& e = c.m_GuildDirectory[0];
    // The directory is global and shared with other tests, so the entry is copied and written back
    // at the end.
    const GuildDirEntry saved = e;
    e.nId = 42;
    std::memset(e.szName, 'A', sizeof e.szName);  // 20 bytes, no terminator
    e.byMark = 7;
    g_MessengerServer.SetConnected(1);
    g_bGuildMarkOption = 1;
    p->m_nGuildId = 42;
    p->Update();
    // The source has 20 bytes and no terminator, so the copy has to stop by size. The field keeps
    // 19 characters and its own terminator.
    EXPECT_EQ(std::u16string(p->m_szGuildName), std::u16string(19, u'A'));
    // The key is the mark as two digits, an underscore and the first 16 characters of the name: 7
    // gives 07_, which again makes 19 characters.
    EXPECT_EQ(std::u16string(p->m_szGuildMarkKey), u"07_" + std::u16string(16, u'A'));
    // A guild id of -1 clears both.
    p->m_nGuildId = -1;
    p->Update();
    EXPECT_EQ(p->m_szGuildName[0], 0);
    EXPECT_EQ(p->m_nGuildState, -1);
    e = saved;
    g_MessengerServer.SetConnected(0);
    g_bGuildMarkOption = 1;
}
