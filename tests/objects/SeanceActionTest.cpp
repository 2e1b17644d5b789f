// The Seance's attack actions: effects spawned from the frames once per visit at a delay of
// exactly 1, their two set-ups from the order (life from the reach, attach pairs, places and
// buffs), the end of an order, and the ending of the owner's continuous effects.
#include <gtest/gtest.h>

#include "objects/PetSoundFixture.h"
#include "objects/SeanceFixture.h"

using seancefix::EffectFrame;
using seancefix::kKind;

namespace {

// Attack: frame 0 (3 steps, effect 8040), frame 1 (1 step, 8041), frame 2 (0 steps, 8042),
// frame 3 (2 steps, none). Second attack: one frame of 2 steps with effect 8001.
class SeanceAttack : public seancefix::SeanceWorld {
protected:
    // The first list becomes action 2 and the second action 3. The durations 3, 1, 0 and 2 differ
    // so that the step of a spawn tells which frame made it.
    SeanceAttack()
        : SeanceWorld({EffectFrame(3, 8040), EffectFrame(1, 8041), EffectFrame(0, 8042), EffectFrame(2, 0)},
                      {EffectFrame(2, 8001)}) {}
    // Gives the order a different value in each field, so that a value found in an effect can be
    // traced to its source. The tests of the first set-up leave the attack type as it is, those of
    // the second set it to 2. Null means that the summoning failed, which callers must check
    // before use.
    jObject_Seance* Ordered(int reach = 3) {
        jObject_Seance* s = Summoned();
        if (!s) return nullptr;
        s->m_cReach = static_cast<uint8_t>(reach);
        s->m_nSkillID = 91003;
        s->m_cSkillLevel = 4;
        s->m_cSkillAttr = 2;
        s->SetEffectAttr(6);
        s->m_nEffectValue.Set(250);
        s->m_fSkillValue = 1.5f;
        s->ChangeAction(2);
        return s;
    }
    // Spawns one effect of that kind from a frame with that effect id and returns it.
    jObject_Effect* SpawnedBy(jObject_Seance& s, int kind) {
        // The Seance gets a bare pointer to a motion that the fixture owns and that is reused for
        // each call, so the effect id is written into its single frame every time.
        s.m_pMotion = single.get();
        s.ChangeAction(0);
        single->GetAction(0)->GetFrame(0)->sEffect = static_cast<int16_t>(kind);
        // The frame lasts 5 steps, but a spawn needs a delay of exactly 1. Setting it directly
        // makes the next RunAction spawn at once.
        s.SetFrameDelay(1);
        s.RunAction();
        const auto got = Effects(kind);
        // The newest match is returned, or null if the effect was refused. Callers looping over
        // rows switch their effect off afterwards, so that a later row cannot be handed an older
        // one.
        return got.empty() ? nullptr : got.back();
    }
    std::unique_ptr<jMotion> single = objfix::MakeMotion({{"one", {EffectFrame(5, 0)}}});
};

TEST_F(SeanceAttack, EachFrameSpawnsOnceInTheStepItsDelayIsOne) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    // Frame 0 goes 3, 2, 1 and spawns 8040 in step 3; frame 1 starts at 1 and spawns 8041 in step
    // 4. Frame 2 starts at 0 and so never stands at 1. The durations add up to 6, yet step 7 is
    // still in action 2, because the frame of no duration also takes up a step.
    const struct {
        int step;
        size_t e8040, e8041;
    } expect[] = {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}};
    for (const auto& e : expect) {
        ASSERT_TRUE(s->Process(View()));
        EXPECT_EQ(Effects(8040).size(), e.e8040) << "step " << e.step;
        EXPECT_EQ(Effects(8041).size(), e.e8041) << "step " << e.step;
        EXPECT_TRUE(Effects(8042).empty()) << "a frame of no duration never spawns";
        EXPECT_EQ(s->GetAction(), 2) << e.step;
    }
    // The last frame has run out: the order ends and the Seance stands.
    s->m_nOrder.Set(9);
    s->m_cOrderKind = 1;
    s->m_cTargetKind = 2;
    s->m_asTarget[0] = 4;
    s->m_sSkillEffect = 8040;
    s->Process(View());
    EXPECT_EQ(s->GetAction(), 0);
    EXPECT_EQ(s->m_nOrder.Get(), 0);
    EXPECT_EQ(s->m_nSentOrder.Get(), 0);
    EXPECT_EQ(s->m_cOrderKind, 0);
    EXPECT_EQ(s->m_cTargetKind, 0);
    EXPECT_EQ(s->m_asTarget[0], -1);
    EXPECT_EQ(s->m_sSkillEffect, 0);
    EXPECT_EQ(s->m_nSkillID, 0);
    EXPECT_EQ(s->m_cSkillLevel, 1);
    EXPECT_EQ(s->m_cReach, 3) << "the reach stays";
    // The skill effect of 8040 set above is cleared with the order and does not spawn a second
    // effect.
    EXPECT_EQ(Effects(8040).size(), 1u);
}

TEST_F(SeanceAttack, SetUpALifeComesFromTheReach) {
    // The life is (reach - 1) * 50, so reach 3 gives 2 * 50 = 100 and reach 1 gives 0. Both
    // parameters of the effect receive it.
    const struct {
        int reach, life;
    } cases[] = {{1, 0}, {2, 50}, {3, 100}};
    for (const auto& c : cases) {
        jObject_Seance* s = Ordered(c.reach);
        ASSERT_NE(s, nullptr);
        jObject_Effect* e = SpawnedBy(*s, 8040);
        ASSERT_NE(e, nullptr) << c.reach;
        EXPECT_EQ(e->m_nParam1, c.life) << c.reach;
        EXPECT_EQ(e->m_nParam2, c.life) << c.reach;
        EXPECT_EQ(e->m_nServerId, seancefix::kMine);
        // From here to the attribute level the values are those set in Ordered: the effect value
        // 250 becomes the attack, and the Seance's effect attribute 6 becomes the attribute level.
        EXPECT_EQ(e->m_nAttack, 250);
        EXPECT_EQ(e->m_byAttribute, 2);
        EXPECT_EQ(e->m_nSkillId, 91003);
        EXPECT_EQ(e->m_bySkillLevel, 4);
        EXPECT_EQ(e->m_byAttributeLevel, 6);
        EXPECT_EQ(e->m_fSpeed, 0.0f);
        EXPECT_EQ(e->m_byTargetKind, 0);
        EXPECT_EQ(e->m_nTargetId, -1);
        EXPECT_DOUBLE_EQ(e->GetX(), 450.0);
        EXPECT_DOUBLE_EQ(e->GetY(), 255.0);
        e->m_bActive = false;
    }
}

TEST_F(SeanceAttack, SetUpARowsSetTheirOwnAttachPairsAndPlaces) {
    // Most rows attach to the order's target and fall back to kind 0 with id -1 when there is
    // none. 8012 attaches as kind 1 although the order says 2, and 8044 ignores target 7
    // altogether. 8030 keeps id 10003 unchanged, unlike the second set-up, which turns it into 3.
    // 8022 and 8028 are placed 100 further along, at 550 instead of 450.
    const struct {
        int kind;
        uint8_t targetKind;
        int16_t t;
        uint8_t attachKind;
        int16_t attachId;
        double x;
        uint8_t fading;
        float fadeStep;
    } cases[] = {
        {8002, 2, -1, 0, -1, 450, 1, -5.0f}, {8003, 2, 5, 2, 5, 450, 1, -5.0f},  {8030, 4, 10003, 4, 10003, 450, 1, -5.0f},
        {8012, 2, 5, 1, 5, 450, 0, 0.0f},    {8013, 2, -1, 0, -1, 450, 0, 0.0f}, {8022, 2, 7, 2, 7, 550, 0, 0.0f},
        {8028, 2, -1, 0, -1, 550, 0, 0.0f},  {8044, 2, 7, 0, -1, 450, 0, 0.0f},
    };
    for (const auto& c : cases) {
        jObject_Seance* s = Ordered();
        ASSERT_NE(s, nullptr);
        s->m_cTargetKind = c.targetKind;
        s->m_asTarget[0] = c.t;
        jObject_Effect* e = SpawnedBy(*s, c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->m_byTargetKind, c.attachKind) << c.kind;
        EXPECT_EQ(e->m_nTargetId, c.attachId) << c.kind;
        EXPECT_DOUBLE_EQ(e->GetX(), c.x) << c.kind;
        EXPECT_EQ(e->m_bFade, c.fading) << c.kind;
        EXPECT_EQ(e->m_fFadeStep, c.fadeStep) << c.kind;
        // Ordered uses reach 3 by default, hence (3 - 1) * 50 = 100 for each of these kinds.
        EXPECT_EQ(e->m_nParam1, 100) << c.kind;
        e->m_bActive = false;
    }
}

TEST_F(SeanceAttack, AMissingSkillRecordKeepsTheBuffByteButCopiesTheValue) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    jObject_Effect* e = SpawnedBy(*s, 8030);
    ASSERT_NE(e, nullptr);
    // Skill 91003 has no record here, so this byte keeps its 0, while the 1.5 from the order is
    // copied without needing the record.
    EXPECT_EQ(e->m_byHitExtra, 0);
    EXPECT_EQ(e->m_fHitExtraValue, 1.5f);
}

TEST_F(SeanceAttack, SetUpBAttachesTargetKind4WithId10003ToId3) {
    // Ids 10003 and 3 end as the same attach id 3, so 10003 loses 10000 and 3 stays as it is. For
    // 8026, with the Seance at (450, 255), d = 1 and reach 3, the place is 450 + 2 * 50 = 550 and
    // 255 + 85 = 340. Unlike in the first set-up, the life here depends on the kind: 2000, 100 or
    // 0 at the same reach.
    const struct {
        int kind;
        int16_t t;
        uint8_t attachKind;
        int16_t attachId;
        double x, y;
        float speed;
        int life;
    } cases[] = {
        {8040, 10003, 4, 3, 450, 220, 0.0f, 2000},   // every other kind, then the order's pair
        {8040, 3, 4, 3, 450, 220, 0.0f, 2000},
        {8040, -1, 0, -1, 450, 220, 0.0f, 2000},     // no target: the row's own pair
        {8001, -1, 0, -1, 500, 220, 20.0f, 100},
        {8017, 10003, 4, 3, 500, 220, 20.0f, 100},
        {8026, 10003, 4, 3, 550, 340, 0.0f, 0},      // no target found: (x + d (n - 1) 50, y + 85)
        {8006, -1, 0, -1, 550, 350, 0.0f, 0},
    };
    for (const auto& c : cases) {
        jObject_Seance* s = Ordered();
        ASSERT_NE(s, nullptr);
        s->m_cAttackType = 2;
        s->m_cTargetKind = 4;
        s->m_asTarget[0] = c.t;
        // Zero means no second effect, so each row deals with the frame's own effect alone.
        s->m_sSkillEffect2 = 0;
        jObject_Effect* e = SpawnedBy(*s, c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->m_byTargetKind, c.attachKind) << c.kind << " " << c.t;
        EXPECT_EQ(e->m_nTargetId, c.attachId) << c.kind << " " << c.t;
        EXPECT_DOUBLE_EQ(e->GetX(), c.x) << c.kind;
        EXPECT_DOUBLE_EQ(e->GetY(), c.y) << c.kind;
        EXPECT_EQ(e->m_fSpeed, c.speed) << c.kind;
        EXPECT_EQ(e->m_nParam1, c.life) << c.kind;
        EXPECT_EQ(e->m_byAttribute, 2);
        EXPECT_EQ(e->m_nSkillId, 91003);
        e->m_bActive = false;
    }
}

TEST_F(SeanceAttack, SetUpBAlsoSpawnsTheSecondEffectEvenWhenTheFirstIsRefused) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    s->m_cAttackType = 2;
    s->m_sSkillEffect2 = 8050;
    // 7999 is no Seance effect: the first is refused, the second still comes.
    SpawnedBy(*s, 7999);
    const auto second = Effects(8050);
    ASSERT_EQ(second.size(), 1u);
    jObject_Effect* e2 = second[0];
    EXPECT_EQ(e2->m_byTargetKind, 0);
    EXPECT_EQ(e2->m_nTargetId, -1);
    // The second effect has a life of 2000 although reach 3 would give 100 by the first set-up's
    // rule, and it attaches to nothing.
    EXPECT_EQ(e2->m_nParam1, 2000);
    EXPECT_EQ(e2->m_nParam2, 2000);
    EXPECT_EQ(e2->m_fScale, 1.0f);
    EXPECT_DOUBLE_EQ(e2->GetX(), 450.0);
    EXPECT_DOUBLE_EQ(e2->GetY(), 255.0);
    EXPECT_EQ(e2->m_nSkillId, 91003);
    EXPECT_EQ(e2->m_bySkillLevel, 4);
    EXPECT_EQ(e2->m_byAttributeLevel, 6);
}

TEST_F(SeanceAttack, TheSecondAttackSpawnsAndEndsLikeTheFirst) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    // The switch comes before any step of action 2, so the delay starts at the 2 steps of the
    // second attack's own frame.
    s->ChangeAction(3);
    s->Process(View());  // 2 -> 1
    EXPECT_TRUE(Effects(8001).empty());
    s->Process(View());  // spawns; -> 0
    EXPECT_EQ(Effects(8001).size(), 1u);
    s->Process(View());
    EXPECT_EQ(s->GetAction(), 0);
}

TEST_F(SeanceAttack, MovingAndAttackingEndTheOwnersContinuousEffects) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    const int kinds[] = {8009, 8010, 8014, 8015, 8024, 8025, 8040};
    // Puts one live effect of each kind in the pool for the given owner, so two calls leave two
    // per kind. Life and fading are set to other values than 0 because ending an effect has to
    // clear them.
    auto place = [&](int owner) {
        for (int k : kinds) {
            jObject_Effect* e = world->GetFreeEffect();
            e->m_bActive = true;
            e->m_nKind = k;
            e->m_nServerId = owner;
            e->m_nParam1 = 50;
            e->m_bFade = 1;
            e->m_fFadeStep = -1.0f;
        }
    };
    place(seancefix::kMine);
    place(12);  // another player's
    s->ChangeAction(1);
    s->StateMove();
    for (int k : {8009, 8014, 8024}) EXPECT_TRUE(Effects(k).size() == 1u) << k << ": only the other's is left";
    // The two states end different kinds: moving takes 8009, 8014 and 8024 and must leave 8010 to
    // the attack that follows.
    EXPECT_EQ(Effects(8010).size(), 2u);
    s->ChangeAction(2);
    s->StateAttack();
    for (int k : {8010, 8015, 8025}) EXPECT_EQ(Effects(k).size(), 1u) << k;
    EXPECT_EQ(Effects(8040).size(), 2u) << "not a continuous kind";
    // The pool is searched directly because an ended effect is no longer active and its cleared
    // fields have to be read from its slot.
    for (jObject_Effect& e : world.project->m_Effects)
        if (!e.m_bActive && e.m_nKind == 8010) {
            EXPECT_EQ(e.m_nParam1, 0);
            EXPECT_EQ(e.m_bFade, 0) << "the local owner's stop fading";
            EXPECT_EQ(e.m_fFadeStep, 0.0f);
        }
    // Without its Seance out the owner does not qualify: nothing ends.
    place(seancefix::kMine);
    p->m_bSeanceOut = 0;
    s->StateAttack();
    EXPECT_EQ(Effects(8009).size(), 2u);
}

TEST_F(SeanceAttack, TheFirstStepOfFrameOneStopsTheSeance) {
    jObject_Seance* s = Ordered();
    ASSERT_NE(s, nullptr);
    s->SetFrame(1);
    // A delay equal to the frame's full duration marks the first step of a visit. Both the speed
    // and the sent speed have to drop from 4 to 0 in that step.
    s->SetFrameDelay(1);  // frame 1 lasts 1 step
    s->m_fSpeed = 4.0f;
    s->m_fSentHSpeed = 4.0f;
    s->StateAttack();
    EXPECT_EQ(s->m_fSpeed, 0.0f);
    EXPECT_EQ(s->m_fSentHSpeed, 0.0f);
}

}  // namespace

namespace {

class SeanceAttackSound : public SeanceAttack, protected petsound::PetSoundFiles {
protected:
    SeanceAttackSound() {
        PetSoundFiles::Start({"GE_Attack_04", "GE_Attack_20", "GE_Attack_21", "GE_Attack_07"}, "sound/Sean_Effect/");
        g_MyStage.m_pMyPlayer = p.get();  // the stage's local player hears its companions
    }
    // The body of this destructor runs before the base class gives up the player, so the stage's
    // pointer is cleared while the player still exists.
    ~SeanceAttackSound() override {
        g_MyStage.m_pMyPlayer = nullptr;
        PetSoundFiles::Stop();
    }
    // The Seance of the kind attacks in action 2 until its first effect, then in action 3 until
    // its effect.
    void AttackTwice(int32_t kind) {
        // Slots still holding a file from the previous kind would be mistaken for sounds of this
        // one, so they are emptied first. A failed ASSERT in here leaves just this helper, and the
        // calling test goes on.
        for (int slot : {2303, 2304, 2306, 2321, 2322}) sound->FreeSlot(slot);
        jObject_Seance* s = Summoned(kind);
        ASSERT_NE(s, nullptr) << kind;
        s->ChangeAction(2);
        // Three steps bring frame 0 from 3 to its spawn at delay 1; the single frame of action 3
        // needs two.
        for (int i = 0; i < 3; ++i) s->Process(View());
        ASSERT_EQ(Effects(8040).size(), 1u) << kind;
        s->ChangeAction(3);
        for (int i = 0; i < 2; ++i) s->Process(View());
        ASSERT_EQ(Effects(8001).size(), 1u) << kind;
    }
};

}  // namespace

TEST_F(SeanceAttackSound, TheKindAndActionPickTheFile) {
    AttackTwice(6830001);
    EXPECT_EQ(Held(2321), "GE_Attack_20");
    EXPECT_EQ(Held(2322), "GE_Attack_21");
    // AttackTwice expects exactly one effect of each kind, so those of the previous attack have to
    // be switched off first.
    for (jObject_Effect& e : g_pProject->m_Effects) e.m_bActive = false;
    AttackTwice(kKind);  // a first sound only
    EXPECT_EQ(Held(2303), "GE_Attack_04");
    EXPECT_EQ(Held(2304), "");
    for (jObject_Effect& e : g_pProject->m_Effects) e.m_bActive = false;
    AttackTwice(6840001);  // a kind without sounds
    for (int slot = 2300; slot <= 2324; ++slot) EXPECT_EQ(Held(slot), "") << slot;
}
