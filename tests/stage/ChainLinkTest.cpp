// The parents that cast four follow-ups at once and the chain links that make the character
// they sit on launch the next link: what each follow-up carries, where it starts, and who
// launches a link toward which target.
#include <algorithm>
#include <vector>

#include "VolleyFixture.h"

using volleyfix::kMe;

namespace {

// Builds a casting parent and steps it to its cast, so the tests can compare what the four
// follow-ups take from the parent, from its owner and from the skill record. Each test must free
// the follow-ups it has checked before casting the same kind again, since CastOf looks for them by
// kind alone.
class FourFollowUps : public volleyfix::Volleys {
protected:
    void SetUp() override {
        Volleys::SetUp();
        SevenRowSkills({25720});
    }
    // The values differ from what the follow-ups should start with or from each other, so an
    // inherited one can be told from a set one. Facing -1, attack 77 and hit count 2 come through
    // to the follow-ups, while the timer of 4 does not.
    jObject_Effect* Parent(int kind, int owner = kMe) {
        jObject_Effect* p = Fresh(kind, 0, 0, owner, &sixFrames);
        p->SetDirection(-1);
        p->SetSkill(25720, 3);
        p->Timer() = 4;
        p->m_nAttack = 77;
        p->m_byHitCount = 2;
        p->m_byTargetKind = 2;
        // The empty entries among the first four show the fallback: follow-ups 1 and 2 find -1 and
        // are expected to carry 7, while follow-up 3 finds its own 12.
        const int16_t targets[6] = {7, -1, -1, 12, -1, -1};
        std::copy(targets, targets + 6, p->m_anTargetIds);
        return p;
    }
    // Steps the parent until it casts; the follow-ups in slot order.
    std::vector<jObject_Effect*> CastOf(jObject_Effect* p, int followUp) {
        // The check for follow-ups comes before each step, so the parent stops in the very update
        // that cast and its frame can be read. If follow-ups of this kind were still live from
        // before, no step would be taken and the old ones would be returned.
        for (int u = 0; u < 30 && p->m_bActive && AllOfKind(followUp).empty(); ++u) Step(p);
        return AllOfKind(followUp);
    }
    // Six frames of two updates.
    fixture::EffectArt sixFrames = fixture::UniformEffectArt({6}, 2);
};

}  // namespace

// The offsets and the delay between the four follow-ups are checked for each account grade, then
// the parent is run on to its end to show that it does not cast again.
TEST_F(FourFollowUps, TheColumnStandsAheadOfTheOwnerWithItsTargetsAndStagger) {
    struct Case {
        int kind, followUp, grade;
        // The expected m_nLife of each follow-up in slot order. It starts at 5 and grows by 7 per
        // follow-up, or by 13 for grades 1 and 2: 5, 18, 31, 44.
        std::vector<int> lives;
    };
    const Case cases[] = {
        {2572, 1494, 0, {5, 12, 19, 26}},
        {2573, 1495, 0, {5, 12, 19, 26}},
        {2572, 1494, 1, {5, 18, 31, 44}},  // a game master's account
        {2572, 1494, 2, {5, 18, 31, 44}},
        {2572, 1494, 3, {5, 12, 19, 26}},
    };
    for (const Case& c : cases) {
        g_nAccountGrade = c.grade;
        jObject_Effect* p = Parent(c.kind);
        const auto f = CastOf(p, c.followUp);
        ASSERT_EQ(f.size(), 4u) << c.kind;
        EXPECT_EQ(p->GetFrame(), 3);
        EXPECT_EQ(p->GetFrameDelay(), 1);
        // With the owner at x 1000, the outer two stand 50 ahead and the middle two 65, each 45
        // lower than the one before. The x offset is positive although the parent faces -1, so it
        // does not follow the parent's facing.
        const double x[4] = {1050, 1065, 1065, 1050}, y[4] = {380, 425, 470, 515};
        const int16_t targets[4] = {7, 7, 7, 12};
        for (int i = 0; i < 4; ++i) {
            jObject_Effect& n = *f[i];
            EXPECT_EQ(n.m_nLife, c.lives[i]) << c.kind << " grade " << c.grade << " " << i;
            EXPECT_EQ(n.m_dX.Get(), x[i]) << i;
            EXPECT_EQ(n.m_dY.Get(), y[i]) << i;
            EXPECT_EQ(n.m_nTargetId, targets[i]) << i;
            // A fixed start value, not the 4 that the parent's own timer was given.
            EXPECT_EQ(n.Timer(), 200);
            EXPECT_EQ(n.m_byTargetKind, 2);
            EXPECT_EQ(n.m_byHitCount, 2);
            EXPECT_EQ(n.m_nSkillId, 25720);
            EXPECT_EQ(n.m_bySkillLevel, 3);
            EXPECT_EQ(n.m_fSpeed, 43.0f);  // row 4 at level 3
            EXPECT_EQ(n.m_fAccel, 53.0f);  // row 5
            EXPECT_EQ(n.m_fHitExtraValue, 33.0f);
            EXPECT_EQ(n.m_byHitExtra, 9);
            EXPECT_EQ(n.m_nAttack, 77);
            EXPECT_EQ(n.GetDirection(), -1);  // the parent's facing, not the owner's
            EXPECT_EQ(n.m_bFade, 0);
            EXPECT_FALSE(n.m_bLoop);
            EXPECT_EQ(n.GetAction(), 0);
            EXPECT_EQ(n.m_nServerId, kMe);
        }
        // On its owner every update; freed as its last frame shows.
        EXPECT_EQ(p->GetX(), 1000.0);
        // From frame 3 with delay 1, the next three updates give frame 4, frame 4 again and then
        // frame 5, the last of the six, where the parent is freed.
        EXPECT_EQ(Run(p, 30), 3);
        EXPECT_EQ(AllOfKind(c.followUp).size(), 4u);  // cast once
        // Several cases share follow-up kind 1494, so live ones left here would be taken for the
        // next case's cast.
        for (jObject_Effect* n : AllOfKind(c.followUp)) n->m_bActive = false;
    }
}

// Unlike the column, these four share one starting point and differ only in their lives of 0, 10,
// 20 and 30. They are cast one frame later, at frame 4.
TEST_F(FourFollowUps, TheBurstStartsTogetherWithStaggeredLives) {
    struct Case {
        int kind, followUp;
        float speed;
    };
    for (const Case& c : {Case{2574, 1496, 43.0f}, Case{2575, 1497, 63.0f}}) {
        jObject_Effect* p = Parent(c.kind);
        const auto f = CastOf(p, c.followUp);
        ASSERT_EQ(f.size(), 4u) << c.kind;
        EXPECT_EQ(p->GetFrame(), 4);
        for (int i = 0; i < 4; ++i) {
            jObject_Effect& n = *f[i];
            EXPECT_EQ(n.m_nLife, 10 * i) << c.kind << " " << i;
            EXPECT_EQ(n.m_dX.Get(), 1050.0);
            EXPECT_EQ(n.m_dY.Get(), 465.0);
            EXPECT_EQ(n.Timer(), 200);
            // The parent's target kind of 2 is not passed on here, whereas the column's follow-ups
            // keep it.
            EXPECT_EQ(n.m_byTargetKind, 0);
            EXPECT_EQ(n.m_byHitCount, 2);
            // Both kinds use the same skill at the same level, so the different speeds show that
            // each kind reads its own value from the record.
            EXPECT_EQ(n.m_fSpeed, c.speed) << c.kind;
            EXPECT_EQ(n.m_fHitExtraValue, 33.0f);
            EXPECT_EQ(n.m_byHitExtra, 9);
            EXPECT_EQ(n.m_nAttack, 77);
            EXPECT_EQ(n.GetDirection(), -1);
        }
        // It fades from its last frame instead of vanishing.
        for (int u = 0; u < 3; ++u) Step(p);
        // Three updates past frame 4 are enough to reach the last frame, yet the parent must still
        // be live, now with its fade running.
        EXPECT_TRUE(p->m_bActive);
        EXPECT_EQ(p->m_bFade, 1);
        EXPECT_EQ(p->m_fFadeStep, -20.0f);
        p->m_bActive = false;
        for (jObject_Effect* n : AllOfKind(c.followUp)) n->m_bActive = false;
    }
}

TEST_F(FourFollowUps, OwnersAndRecordsDecideWhatIsCast) {
    // A remote owner casts them itself.
    Remote(4, 55, 1200, 300, 1);
    jObject_Effect* p = Parent(2572, 55);
    auto f = CastOf(p, 1494);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0]->m_nServerId, 55);
    // The column hangs on the remote owner by the same offsets as on the local player: 1200 + 50
    // across and 300 - 120 down.
    EXPECT_EQ(f[0]->GetX(), 1250.0);
    EXPECT_EQ(f[0]->GetY(), 180.0);
    for (jObject_Effect* n : f) n->m_bActive = false;
    // No record of the skill: no speed, acceleration or hit values.
    g_M000011Tbl = M000011Tbl();
    jObject_Effect* q = Parent(2574);
    f = CastOf(q, 1496);
    // A missing record takes away the values but not the cast: all four follow-ups are still made.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[3]->m_fSpeed, 0.0f);
    EXPECT_EQ(f[3]->m_fHitExtraValue, 0.0f);
    EXPECT_EQ(f[3]->m_byHitExtra, 0);
    for (jObject_Effect* n : f) n->m_bActive = false;
    q->m_bActive = false;
    // A skill level from the network outside 1-40 reads no value row.
    SevenRowSkills({25720});
    // The levels just below and just above the valid range, and the largest a byte can hold. The
    // parent is given a valid level first, then overwritten with the bad one.
    for (uint8_t level : {uint8_t(0), uint8_t(41), uint8_t(255)}) {
        jObject_Effect* r = Parent(2575);
        r->SetSkill(25720, level);
        f = CastOf(r, 1497);
        ASSERT_EQ(f.size(), 4u) << int(level);
        EXPECT_EQ(f[0]->m_fSpeed, 0.0f) << int(level);
        EXPECT_EQ(f[0]->m_fHitExtraValue, 0.0f) << int(level);
        EXPECT_EQ(f[0]->m_byHitExtra, 9) << int(level);  // the record's own byte still counts
        for (jObject_Effect* n : f) n->m_bActive = false;
        r->m_bActive = false;
    }
    // Nobody to cast: the local player out of the world, or no remote owner.
    me.m_bActive = false;
    // The local player is already inactive when this parent is made, and no player was set up with
    // id 56 for the other one.
    jObject_Effect* mine = Parent(2572);
    jObject_Effect* lost = Parent(2573, 56);
    // Twelve updates cover all six frames of two updates, so both parents go past their cast frame
    // and end. The count below therefore shows that the cast was skipped, not that it was still to
    // come.
    for (int u = 0; u < 12; ++u) Step(mine), Step(lost);
    EXPECT_FALSE(mine->m_bActive);
    EXPECT_FALSE(lost->m_bActive);
    EXPECT_EQ(LiveOfKind(1494) + LiveOfKind(1495), 0);
}

namespace {

// Sets up two remote players who share id 20 but differ in place and facing, so a test can tell
// which of them held a link or launched from it. Player 30 and monster 40 are there as targets for
// the next link.
class ChainLinks : public volleyfix::Volleys {
protected:
    void SetUp() override {
        Volleys::SetUp();
        holderA = Remote(1, 20, 600, 300, -1);
        holderB = Remote(2, 20, 650, 310, 1);
        Remote(3, 30, 800, 400);
        Monster(0, 40, 900, 500);
        me.SetDirection(-1);
    }
    // The link's target id names the character it sits on, while the next link's target waits in
    // g_nLinkTargetA or g_nLinkTargetB. Owner 30 and place 100, 100 match no holder, so a launch
    // that used the link's own owner or a link that never moved would show.
    jObject_Effect* Link(int kind, int targetKind, int16_t target) {
        jObject_Effect* p = Fresh(kind, 100, 100, 30, &threeFrames);
        p->m_byTargetKind = static_cast<uint8_t>(targetKind);
        p->SetTargetId(target);
        p->SetSkill(25960, 2);
        p->m_byHitCount = 3;
        return p;
    }
    jObject_Player* holderA = nullptr;
    jObject_Player* holderB = nullptr;
    // Three frames of two updates (the first shows for one): the last shows in the fourth.
    fixture::EffectArt threeFrames = fixture::UniformEffectArt({3}, 2);
};

}  // namespace

// Each case ends one link and checks who launched, from where and toward whom. For kinds 1 and 2
// the waiting target must exist, or nothing is launched. Remote holders pass on the waiting id
// only for monsters; otherwise their launches carry their own id, 20.
TEST_F(ChainLinks, TheHolderLaunchesTheNextLinkByTheLinksTargetKind) {
    struct Case {
        const char* name;
        int kind, targetKind;
        int16_t target;
        int chain;
        std::vector<int16_t> nextTargets;  // one per launch, in slot order
        std::vector<double> fromX;         // where each launch starts
    };
    const Case cases[] = {
        {"players, on me", 2596, 1, kMe, 30, {30}, {1000}},
        {"players, on me, no such player", 2596, 1, kMe, 31, {}, {}},
        {"players, on remote holders", 2596, 1, 20, 30, {20, 20}, {600, 650}},
        {"monsters, on me", 2596, 2, kMe, 40, {40}, {1000}},
        {"monsters, on remote holders", 2596, 2, 20, 40, {40, 40}, {600, 650}},
        {"monsters, on remote holders, no such monster", 2596, 2, 20, 41, {}, {}},
        {"nearest, on me, 2596", 2596, 4, kMe, 30, {kMe}, {1000}},
        {"nearest, on me, 2597", 2597, 4, kMe, 30, {30}, {1000}},
        {"nearest, on remote holders", 2596, 4, 20, 30, {20, 20}, {600, 650}},
        {"area, on me", 2596, 0, kMe, 30, {30}, {1000}},
        {"area, on remote holders", 2597, 0, 20, 30, {20, 20}, {600, 650}},
        {"kind 3", 2596, 3, 20, 30, {}, {}},
    };
    for (const Case& c : cases) {
        // Kind 2596 works with g_nLinkTargetA and launches 1722, kind 2597 with g_nLinkTargetB and
        // 1723. The references let one body check both and also watch the chain that should not
        // change.
        int& chain = c.kind == 2596 ? g_nLinkTargetA : g_nLinkTargetB;
        int& other = c.kind == 2596 ? g_nLinkTargetB : g_nLinkTargetA;
        chain = c.chain;
        other = 99;
        const int next = c.kind == 2596 ? 1722 : 1723;
        jObject_Effect* p = Link(c.kind, c.targetKind, c.target);
        for (int u = 1; u <= 3; ++u) Step(p);
        ASSERT_TRUE(p->m_bActive) << c.name;
        EXPECT_EQ(LiveOfKind(next), 0) << c.name;
        Step(p);
        EXPECT_FALSE(p->m_bActive) << c.name;
        // The waiting target is used up when the link ends, even in the cases that launch nothing.
        EXPECT_EQ(chain, -1) << c.name;
        EXPECT_EQ(other, 99) << c.name;  // the other chain's target is left alone
        const auto launched = AllOfKind(next);
        // Two characters answer to id 20, so one link on them yields two launches. The size must
        // match before the loop indexes the expected lists.
        ASSERT_EQ(launched.size(), c.nextTargets.size()) << c.name;
        for (size_t k = 0; k < launched.size(); ++k) {
            jObject_Effect& n = *launched[k];
            const bool mine = c.target == kMe;
            EXPECT_EQ(n.m_nTargetId, c.nextTargets[k]) << c.name;
            EXPECT_EQ(n.m_dX.Get(), c.fromX[k]) << c.name;
            EXPECT_EQ(n.m_byTargetKind, c.targetKind) << c.name;
            EXPECT_EQ(n.m_fSpeed, 25.0f);
            EXPECT_EQ(n.m_nSkillId, 25960);
            EXPECT_EQ(n.m_bySkillLevel, 2);
            EXPECT_EQ(n.m_byHitCount, 3);
            EXPECT_EQ(n.m_nServerId, mine ? kMe : 20) << c.name;
            // The launch faces as its holder does: the local player and the holder at 600 face -1,
            // the one at 650 faces 1.
            EXPECT_EQ(n.GetDirection(), mine ? -1 : (c.fromX[k] == 600 ? -1 : 1)) << c.name;
        }
        if (!launched.empty()) {
            const int castKind = c.target == kMe ? me.m_sSkillTargetEffectKind : holderB->m_sSkillTargetEffectKind;
            EXPECT_EQ(castKind, next) << c.name;
        }
        for (jObject_Effect* n : launched) n->m_bActive = false;
    }
}

TEST_F(ChainLinks, ALinkSitsOnItsHolderUntilItsLastFrame) {
    jObject_Effect* mine = Link(2596, 1, kMe);
    jObject_Effect* theirs = Link(2597, 2, 20);
    jObject_Effect* stray = Link(2596, 3, 20);
    // Three updates only, because the fourth ends a link. The holders move before each step, so a
    // link that lagged an update behind would fail on its place.
    for (int u = 1; u <= 3; ++u) {
        me.SetPos(1000 + 10 * u, 500);
        holderB->SetPos(650 - 5 * u, 310);
        Step(mine), Step(theirs), Step(stray);
        EXPECT_EQ(mine->GetX(), 1000.0 + 10 * u);
        EXPECT_EQ(mine->GetDirection(), -1);
        // Every holder with the id takes it in turn: the last one keeps it.
        EXPECT_EQ(theirs->GetX(), 650.0 - 5 * u);
        EXPECT_EQ(theirs->GetY(), 310.0);
        EXPECT_EQ(theirs->GetDirection(), 1);
        // Target kind 3 follows nobody even though its id matches two players, so the link stays
        // where it was made.
        EXPECT_EQ(stray->GetX(), 100.0);
    }
}

TEST_F(ChainLinks, ASecondLinkEndingBeforeTheChainIsSetAgainHandsOnNoTarget) {
    g_nLinkTargetA = 30;
    jObject_Effect* first = Link(2596, 0, kMe);
    jObject_Effect* second = Link(2596, 0, kMe);
    // Only the first link is stepped, so its end takes the 30 and leaves -1 in the chain before
    // the second link reaches its last frame.
    Run(first, 10);
    jObject_Effect* one = FirstOfKind(1722);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->m_nTargetId, 30);
    Run(second, 10);
    const auto launched = AllOfKind(1722);
    ASSERT_EQ(launched.size(), 2u);
    // The list is in slot order, which need not be the order of launching, so the second launch is
    // found as the one that is not the first.
    jObject_Effect* two = launched[0] == one ? launched[1] : launched[0];
    // With target kind 0 the holder still launches when no target is waiting; the new link simply
    // carries the -1.
    EXPECT_EQ(two->m_nTargetId, -1);
    // A holder out of the world launches nothing; the link still ends and clears the chain.
    g_nLinkTargetA = 30;
    me.m_bActive = false;
    jObject_Effect* third = Link(2596, 0, kMe);
    EXPECT_EQ(Run(third, 10), 4);
    // The two are those launched earlier in this test and still live; the third link added none.
    EXPECT_EQ(LiveOfKind(1722), 2);
    EXPECT_EQ(g_nLinkTargetA, -1);
}
