// The players' pet datagrams end to end: moves and the match-map filter, bird targets, high-jump
// puffs, warps with their effect, attacks, hits with their effects and numbers, deaths, and the
// rider kept on a ridden pet.
#include <limits>

#include "PeerWorldFixture.h"
#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "net/GameHeader.h"
#include "objects/jObject_PET.h"
#include "protocol/PeerPlayers.h"

namespace {

using efffix::kMe;
using peerworld::kPeer;

// One remote player in slot 0 owns pet 1, and the tests send datagrams as that player and read the
// pet back. Both pointers lead into the project's pools, so nothing here frees them.
class PeerPets : public peerworld::PeerWorld {
protected:
    // The base runs first: it opens the UDP session and prepares the world from which Remote and
    // GetPet take their objects.
    void SetUp() override {
        PeerWorld::SetUp();
        // No index used here equals -1, so no player counts as the focus player until a test names
        // one.
        g_nFocusPlayerIndex = -1;
        g_nPetStateFlag = 0;
        g_nRenFps = 60;  // the puffs are made at full frame rate
        owner = Remote(0, kPeer);
        pet = project->GetPet(1);
        pet->m_bActive = pet->m_bShow = true;
        // The datagrams carry a player's index and no pet slot, so this link is what leads from
        // kPeer to pet 1.
        pet->m_pOwner = owner;
        pet->m_cMoveClass = 1;
        pet->m_cBehaviour = 1;
        pet->SetSprite(body.sprite.get());
        pet->m_pMotion = body.motion.get();
        pet->m_byLayer = 1;
        pet->SetPos(450, 500);
        // The qualified name calls the base class version directly, so no override in the pet
        // class takes part in this starting state.
        pet->jObject::SetAction(0);
    }
    void TearDown() override {
        // These globals outlive the test, so they are put back before the base takes its own world
        // down.
        g_nFocusPlayerIndex = -1;
        g_nPetStateFlag = 0;
        g_nRenFps = 0;
        PeerWorld::TearDown();
    }
    // Builds message 267. The float at 24 has two readings: without the ride flag the tests find
    // it in m_fMoveSpeedMax, with the flag in m_fSpeed.
    static fixture::PeerBytes Move(int32_t index, float x, float y, float value, uint8_t ride = 0) {
        fixture::PeerBytes d = fixture::PeerDatagram(267, index);
        fixture::Put(d, 16, x);
        fixture::Put(d, 20, y);
        fixture::Put(d, 24, value);
        d[28] = 2;     // accelerating
        // As a signed byte 0xFF is -1, the direction the tests expect afterwards.
        d[29] = 0xFF;  // facing left
        // Sent as 1 in every move, so the ride flag alone decides whether the pet ends up in the
        // air.
        d[30] = 1;     // in the air
        d[31] = ride;
        return d;
    }
    // Builds message 269. The target at 20 is read by kind: a player's index for 1, a monster's id
    // for 2. The place is fixed at (300, 200), and the float at 40 comes back as m_fGoalOffsetX.
    static fixture::PeerBytes Bird(int32_t index, uint8_t kind, int32_t target, uint8_t ride = 0) {
        fixture::PeerBytes d = fixture::PeerDatagram(269, index);
        d[16] = kind;
        fixture::Put(d, 20, target);
        fixture::Put(d, 24, 300.0f);
        fixture::Put(d, 28, 200.0f);
        fixture::Put(d, 32, 4.0f);
        d[36] = 1;
        d[37] = 1;
        fixture::Put(d, 40, 6.0f);
        fixture::Put(d, 44, -2.0f);
        d[48] = ride;
        return d;
    }
    // The particle blocks alive on every layer.
    size_t Blocks() {
        // Counts over the three layers. The walk uses the list's own cursor, so First has to
        // rewind it before Next steps through the blocks.
        size_t n = 0;
        for (int layer = 0; layer < 3; ++layer) {
            CList<tagPARTICLELIST*>& list = particles.Layer(layer);
            list.First();
            while (list.Next()) ++n;
        }
        return n;
    }
    jObject_Player* owner = nullptr;
    jObject_PET* pet = nullptr;
};

TEST_F(PeerPets, AMoveIsTakenOffTheMatchMapsOrFromTheFocusPlayer) {
    FromPeer(Move(kPeer, 700, 480, 5.0f));
    EXPECT_EQ(pet->GetX(), 700.0);
    EXPECT_EQ(pet->GetDirection(), -1);
    EXPECT_EQ(pet->m_cMoveMode, 2);
    EXPECT_EQ(pet->m_fMoveSpeedMax, 5.0f);
    EXPECT_EQ(pet->m_bInAir, 0) << "without the ride flag the pet is on the ground";
    // The same datagram with the ride flag: now the air byte counts and the value becomes the
    // current speed.
    FromPeer(Move(kPeer, 710, 480, 6.0f, 1));
    EXPECT_EQ(pet->m_fSpeed, 6.0f);
    EXPECT_EQ(pet->m_bInAir, 1);
    // From here the map is a match map. The refused move asks for x 900, so the pet must still
    // stand at 710 from the move before.
    g_nTheme = 102;
    g_nStage = 7;
    FromPeer(Move(kPeer, 900, 480, 5.0f));
    EXPECT_EQ(pet->GetX(), 710.0) << "another player's pet on the match map";
    g_nFocusPlayerIndex = kPeer;
    FromPeer(Move(kPeer, 900, 480, 5.0f));
    EXPECT_EQ(pet->GetX(), 900.0) << "the focus player's pet";
}

TEST_F(PeerPets, ABirdTakesItsTargetByKind) {
    pet->m_cMoveClass = 2;
    jObject_Monster* m = Monster(0, 31, 100, 100);
    // Kind 1 looks the number up among the players, and kMe leads to the local player.
    FromPeer(Bird(kPeer, 1, kMe));
    EXPECT_EQ(pet->m_pFollow, &me);
    EXPECT_EQ(pet->GetX(), 300.0);
    EXPECT_EQ(pet->m_cGoalKind, 1);
    EXPECT_EQ(pet->m_fGoalOffsetX, 6.0f);
    FromPeer(Bird(kPeer, 3, 0));
    EXPECT_EQ(pet->m_pFollow, &me) << "kind 3 keeps the target";
    // Kind 2 looks the number up among the monsters: 31 is the id given to m above. Kind 0 then
    // clears the target.
    FromPeer(Bird(kPeer, 2, 31));
    EXPECT_EQ(pet->m_pFollow, m);
    FromPeer(Bird(kPeer, 0, 0));
    EXPECT_EQ(pet->m_pFollow, nullptr);
}

TEST_F(PeerPets, AHighJumpPuffsTwice) {
    // Upward speeds are negative. The limit is -27 and belongs to the high jumps: -27.0 gives two
    // puffs, -26.9 gives none. The other jump values are set in all three cases.
    struct Case {
        float rise;
        size_t puffs;
    } const cases[] = {{-27.0f, 2}, {-26.9f, 0}, {-30.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        // The counts are absolute, so the blocks of the case before must be gone.
        particles.Clear();
        fixture::PeerBytes d = fixture::PeerDatagram(272, kPeer);
        d[16] = 1;
        d[17] = 1;
        fixture::Put(d, 20, 450.0f);
        fixture::Put(d, 24, 500.0f);
        fixture::Put(d, 28, 2.0f);
        fixture::Put(d, 32, c.rise);
        fixture::Put(d, 36, 520.0f);
        FromPeer(d);
        EXPECT_EQ(Blocks(), c.puffs);
        EXPECT_EQ(pet->m_nJumpKind, 1);
        EXPECT_EQ(pet->m_bInAir, 1);
        EXPECT_EQ(pet->m_fJumpLandX, 520.0f);
        EXPECT_EQ(pet->GetAction(), 9);
    }
}

TEST_F(PeerPets, AWarpOfMode2StartsItsEffectBelowThePet) {
    fixture::PeerBytes d = fixture::PeerDatagram(279, kPeer);
    fixture::Put(d, 16, 640.0f);
    fixture::Put(d, 20, 400.0f);
    d[24] = 2;
    // A jump is left in progress to show that the warp ends it: the kind goes to 0 and the landing
    // place to -1.
    pet->m_nJumpKind = 3;
    FromPeer(d);
    EXPECT_EQ(pet->m_nWarpTime, 5);
    EXPECT_EQ(pet->m_cWarpState, 2);
    EXPECT_EQ(pet->m_nJumpKind, 0);
    EXPECT_EQ(pet->m_fJumpLandX, -1.0f);
    jObject_Effect* e = FirstOfKind(2212);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetX(), 640.0);
    // The effect stands 15 below the pet's new place: 400 + 15 = 415.
    EXPECT_EQ(e->GetY(), 415.0);
    // Mode 0 only places the pet; while the pet-state flag is up no effect is made.
    d[24] = 0;
    fixture::Put(d, 16, 100.0f);
    FromPeer(d);
    EXPECT_EQ(pet->GetX(), 100.0);
    EXPECT_EQ(pet->m_nWarpTime, 0);
    EXPECT_EQ(pet->m_cWarpState, 0);
    // Mode 1 still sets its warp time of 10 under the flag. The single effect counted below is the
    // one left from the mode 2 warp.
    g_nPetStateFlag = 2;
    d[24] = 1;
    FromPeer(d);
    EXPECT_EQ(pet->m_nWarpTime, 10);
    EXPECT_EQ(LiveOfKind(2212), 1);
}

TEST_F(PeerPets, HitsShowTheirEffectsAndNumbersAndDeathFadesThePet) {
    // A hit of 30 shows effect 2102 alone, 90 adds 2003, -1 still shows 2102 and -7 shows neither.
    // The hurt time and the countdown are set in each case, even where no effect appears.
    struct Case {
        int32_t hit;
        int e2102, e2003;
    } const cases[] = {{30, 1, 0}, {90, 1, 1}, {-1, 1, 0}, {-7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit);
        // Effects of the previous case would be counted again, so everything is freed first.
        FreeAll();
        fixture::PeerBytes d = fixture::PeerDatagram(275, kPeer);
        fixture::Put(d, 16, c.hit);
        d[23] = 1;
        FromPeer(d);
        EXPECT_EQ(LiveOfKind(2102), c.e2102);
        EXPECT_EQ(LiveOfKind(2003), c.e2003);
        EXPECT_EQ(pet->m_nHurtTime, 30);
        EXPECT_EQ(pet->m_nDamage.Get(), 0);
        EXPECT_EQ(pet->GetCountdown(), 40);
    }
    // All hit values 0: another player's pet takes the mode the flag names.
    fixture::PeerBytes d = fixture::PeerDatagram(275, kPeer);
    d[23] = 1;
    FromPeer(d);
    EXPECT_EQ(pet->m_cMode.Get(), 2);
    EXPECT_EQ(g_nPetStateFlag, 2);
    // With byte 16 left at 0 the message changes neither the death state nor the action. Only the
    // second send, with 1 there, starts the fade.
    fixture::PeerBytes dead = fixture::PeerDatagram(277, kPeer);
    FromPeer(dead);
    EXPECT_EQ(pet->m_nDeathState.Get(), 0);
    EXPECT_NE(pet->GetAction(), 8);
    dead[16] = 1;
    FromPeer(dead);
    EXPECT_EQ(pet->GetAction(), 8);
    EXPECT_EQ(pet->m_nFadeMode, 2);
    EXPECT_EQ(pet->m_fAccel, 8.0f);
}

TEST_F(PeerPets, AnAttackAimsThePetAndStartsAction5) {
    fixture::PeerBytes d = fixture::PeerDatagram(273, kPeer);
    d[17] = 3;
    // The field at 18 holds -1 and the one at 20 holds 12. The pet ends with kind 2 and id 12, so
    // the target comes from the second field. Byte 17 is the action to return to after the attack.
    fixture::Put(d, 18, int16_t{-1});
    fixture::Put(d, 20, int16_t{12});
    fixture::Put(d, 28, int16_t{10});
    FromPeer(d);
    EXPECT_EQ(pet->m_cTargetKind, 2);
    EXPECT_EQ(pet->m_nTargetId, 12);
    EXPECT_EQ(pet->m_nReturnAction.Get(), 3);
    EXPECT_EQ(pet->m_nAttackValue.Get(), 10);
    EXPECT_EQ(pet->GetAction(), 5);
}

TEST_F(PeerPets, ARiderSitsOnItsPetsFirstFrame) {
    // The body's first frame is 64 pixels high with no offset: the rider sits 71 above the feet.
    FromPeer(Move(kPeer, 600, 500, 3.0f, 1));
    EXPECT_TRUE(owner->m_bRiding);
    EXPECT_EQ(owner->GetX(), 600.0);
    // The pet's feet are at 500, so the rider stands at 500 - 64 - 7 = 429.
    EXPECT_EQ(owner->GetY(), 500.0 - 64.0 - 7.0);
    EXPECT_EQ(owner->GetAction(), 8);
    EXPECT_EQ(owner->m_nJumpState, 4);
    EXPECT_EQ(owner->GetDirection(), -1);
    // A move without the ride flag lets the rider off.
    FromPeer(Move(kPeer, 610, 500, 3.0f, 0));
    EXPECT_FALSE(owner->m_bRiding);
    EXPECT_FALSE(pet->m_bCarry.Get());
}

}  // namespace

namespace {

// The pet sync is not a peer message the UDP client takes: only the applier places the pet and
// picks its walk, and an attack in progress keeps its motion.
TEST_F(PeerPets, ThePetSyncPlacesThePetAndPicksItsWalk) {
    // The header is written by hand, with the player's index at 12 as in the peer messages. The
    // datagram goes through the socket once to show that nothing moves, and after that straight to
    // the applier.
    fixture::PeerBytes d(32, 0);
    WriteGameHeader(d.data(), kGameMagic, 266, 32, 0);
    fixture::Put(d, 12, int32_t{kPeer});
    fixture::Put(d, 16, 610.0f);
    fixture::Put(d, 20, 480.0f);
    d[28] = 0xFF;
    FromPeer(d);
    EXPECT_EQ(pet->GetX(), 450.0) << "id 266 is ignored by the UDP client";
    // Speed 0 stands with action 0, 5.0 still walks with action 10, and 5.5 already takes action
    // 4.
    struct Case {
        float speed;
        int action;
    } const cases[] = {{0.0f, 0}, {5.0f, 10}, {5.5f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        fixture::Put(d, 24, c.speed);
        g_MyStage.ApplyPetSync(d.data());
        EXPECT_EQ(pet->GetX(), 610.0);
        EXPECT_EQ(pet->GetY(), 480.0);
        EXPECT_EQ(pet->GetDirection(), -1);
        EXPECT_EQ(pet->m_fSpeed, c.speed);
        EXPECT_EQ(pet->GetAction(), c.action);
    }
    // A running attack delay holds the motion. Speed 0 would choose action 0, but the pet keeps
    // action 4 from the last case while its place still changes.
    pet->m_nAttackDelay.Set(3);
    fixture::Put(d, 24, 0.0f);
    fixture::Put(d, 16, std::numeric_limits<float>::quiet_NaN());
    g_MyStage.ApplyPetSync(d.data());
    EXPECT_EQ(pet->GetX(), 610.0) << "a place that is no number drops the sync";
    fixture::Put(d, 16, 620.0f);
    g_MyStage.ApplyPetSync(d.data());
    EXPECT_EQ(pet->GetX(), 620.0);
    EXPECT_EQ(pet->GetAction(), 4) << "the attack keeps its motion";
}

}  // namespace
