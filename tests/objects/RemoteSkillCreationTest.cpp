// Another player's two skill-effect creators: what the effect takes from the replayed skill
// (ranges and speed by the range step, the skills with their own speed, the sides), the kind
// 0 that makes nothing, and the attribute effect hung on the effects of some skills.
#include "objects/RemoteSkillFixture.h"

namespace {

// Checks the effects that another player's skill makes through CreateTargetEffect and
// CreateTargetEffectToward. Both read the skill fields of the player p, which the constructor
// fills, so a test changes the one field it is about, creates an effect and reads what it took.
// CreateTargetEffect takes the attach kind, the target id and the place, and may be given a skill
// and an effect kind of its own; the Toward form takes a point to fly at, then the start. Loops
// call ClearPool first, so that each case starts without the effects of the last.
class RemoteSkillCreation : public rsfix::RemoteSkill {
protected:
    RemoteSkillCreation() {
        p->m_nSkillID = 10111;
        p->m_chSkillLevel = 4;
        p->m_sSkillTargetEffectKind = 1500;
        p->m_chSkillTargetCount = 3;
        p->m_byRangeStep = 3;
        p->m_fSkillValue = 2.5f;
        p->m_nTeamId = 12;
        p->m_nSideId = 2;
    }
};

TEST_F(RemoteSkillCreation, TheRangeStepGivesBothRangesAndTheSpeed) {
    struct Case {
        uint8_t step;
        int range;
        float speed, towardSpeed;
    } cases[] = {{1, 0, 0.0f, 0.0f}, {2, 50, 20.0f, 32.0f}, {3, 100, 20.0f, 32.0f}, {0, -50, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        ClearPool();
        p->m_byRangeStep = c.step;
        jObject_Effect* e = p->CreateTargetEffect(2, 7, 300, 200);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_nParam1, c.range) << int(c.step);
        EXPECT_EQ(e->m_nParam2, c.range) << int(c.step);
        EXPECT_EQ(e->m_fSpeed, c.speed) << int(c.step);
        jObject_Effect* t = p->CreateTargetEffectToward(2, 900, 100, 300, 200);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_nParam1, c.range);
        EXPECT_EQ(t->m_nParam2, c.range);
        EXPECT_EQ(t->m_fSpeed, c.towardSpeed) << int(c.step);
    }
}

TEST_F(RemoteSkillCreation, TwoSkillsFlyAtTheirOwnSpeed) {
    for (const auto& [skill, speed] : {std::pair{53103, 10.0f}, std::pair{32504, 3.0f}, std::pair{10111, 20.0f}}) {
        for (uint8_t step : {1, 4}) {
            ClearPool();
            p->m_nSkillID = skill;
            p->m_byRangeStep = step;
            jObject_Effect* e = p->CreateTargetEffect(0, -1, 300, 200);
            ASSERT_NE(e, nullptr);
            // Skills 53103 and 32504 have the same speed at steps 1 and 4. 10111 stands for the
            // usual skill, whose speed follows the step: 0 at step 1 and 20 at step 4.
            const float expected = skill == 10111 && step == 1 ? 0.0f : speed;
            EXPECT_EQ(e->m_fSpeed, expected) << skill << " " << int(step);
        }
    }
}

TEST_F(RemoteSkillCreation, TheEffectTakesTheSkillTheTargetAndTheCaster) {
    // The rows of this record are all 0. The flag 9 checked below thus comes with the record's
    // presence, and the value 2.5 from the player's m_fSkillValue, not from a row.
    Record(10111, 1, [](int, int) { return 0.0f; });
    jObject_Effect* e = p->CreateTargetEffect(2, 7, 300, 200);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nKind, 1500);
    EXPECT_EQ(e->GetX(), 300);
    EXPECT_EQ(e->GetY(), 200);
    EXPECT_EQ(e->m_byTargetKind, 2);
    EXPECT_EQ(e->m_nTargetId, 7);
    EXPECT_EQ(e->m_byHitCount, 3);
    EXPECT_EQ(e->m_nSkillId, 10111);
    EXPECT_EQ(e->m_bySkillLevel, 4);
    EXPECT_EQ(e->m_nCasterTeamId, 12);
    EXPECT_EQ(e->m_byCasterWarSide, 2);
    EXPECT_EQ(e->m_nAttack, 77);
    EXPECT_EQ(e->m_byHitExtra, 9);
    EXPECT_FLOAT_EQ(e->m_fHitExtraValue, 2.5f);
    EXPECT_EQ(e->GetDirection(), 1);  // an attach kind above 0 faces +1
    EXPECT_EQ(p->m_nLastTargetEffectKind, 1500);
    // Without a record the flag stays as made; facing the player's way without a target kind.
    g_M000011Tbl = M000011Tbl();
    p->SetDirection(-1);
    jObject_Effect* f = p->CreateTargetEffect(0, -1, 300, 200);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_byHitExtra, 0);
    EXPECT_EQ(f->GetDirection(), -1);
}

TEST_F(RemoteSkillCreation, KindZeroMakesNothingButIsRemembered) {
    // A kind other than 0 is put in first, so that the 0 read below proves that the call wrote it
    // although it returned null.
    p->m_nLastTargetEffectKind = 1500;
    p->m_sSkillTargetEffectKind = 0;
    EXPECT_EQ(p->CreateTargetEffect(1, 3, 10, 10), nullptr);
    EXPECT_EQ(p->m_nLastTargetEffectKind, 0);
    EXPECT_EQ(p->CreateTargetEffectToward(1, 0, 0, 10, 10), nullptr);
    EXPECT_EQ(Live().size(), 0u);
    // The given kind when asked for.
    jObject_Effect* e = p->CreateTargetEffect(1, 3, 10, 10, 1, 0, 1200);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nKind, 1200);
    EXPECT_EQ(p->m_nLastTargetEffectKind, 1200);
}

TEST_F(RemoteSkillCreation, TheTowardEffectFliesAtThePointAndFacesRightUnlessItIs1644) {
    // The player faces left, so a +1 on the effect cannot have been taken from the player. With
    // kind 1644 the effect does take it and faces -1.
    p->SetDirection(-1);
    for (int kind : {1500, 1644}) {
        ClearPool();
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(kind);
        jObject_Effect* e = p->CreateTargetEffectToward(4, 900, 120, 300, 200);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetX(), 300);
        EXPECT_EQ(e->GetY(), 200);
        EXPECT_EQ(e->m_byTargetKind, 4);
        EXPECT_EQ(e->GetTarget().x, 900.0f);
        EXPECT_EQ(e->GetTarget().y, 120.0f);
        // The hit count is 1 although the player's target count is 3; CreateTargetEffect hands on
        // the 3.
        EXPECT_EQ(e->m_byHitCount, 1);
        EXPECT_EQ(e->m_nSkillId, 10111);
        EXPECT_EQ(e->m_nCasterTeamId, 12);
        EXPECT_EQ(e->GetDirection(), kind == 1644 ? -1 : 1) << kind;
    }
}

// The attribute effect hung on the new effect (0 none), with the attribute index of the basic
// attacks.
TEST_F(RemoteSkillCreation, SomeSkillsHangAnAttributeEffectOnTheirEffect) {
    struct Case {
        int skill, kind;
        uint8_t element;
        int attached;
        uint8_t basicStep;
    } cases[] = {
        {0, 1500, 0, 2031, 255},     {0, 1500, 3, 2542, 255},     {10209, 1500, 5, 2544, 255},
        {13207, 1500, 1, 2540, 255}, {14107, 1500, 6, 2031, 255}, {0, 1121, 2, 0, 255},
        {11106, 1112, 2, 0, 255},    {8, 1472, 2, 0, 2},          {10, 1500, 2, 0, 255},
        {10203, 1500, 0, 2032, 255}, {11104, 1500, 0, 2032, 255}, {10204, 1500, 0, 2034, 255},
        {32504, 1500, 0, 2537, 255}, {10111, 1500, 3, 0, 255},
        // Kinds that never carry one, whatever the skill.
        {0, 1222, 3, 0, 255},        {10204, 1227, 0, 0, 255},    {0, 1320, 0, 0, 255},
    };
    for (const Case& c : cases) {
        ClearPool();
        p->m_nSkillID = c.skill;
        p->m_chElementKind = c.element;
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(c.kind);
        jObject_Effect* e = p->CreateTargetEffect(0, -1, 300, 200);
        ASSERT_NE(e, nullptr) << c.skill;
        // The attached effect is the child of the new one. No child is read as kind 0, which the
        // table uses for none.
        auto* child = static_cast<jObject_Effect*>(e->m_pChild);
        EXPECT_EQ(child ? child->m_nKind : 0, c.attached) << c.skill << " " << c.kind;
        EXPECT_EQ(e->m_byBasicStep, c.basicStep) << c.skill << " " << c.kind;
        // The skill id stays, for the bare kinds too.
        EXPECT_EQ(p->m_nSkillID, c.skill);
    }
}

TEST_F(RemoteSkillCreation, TheAttachedEffectFacesItsHostOrRightWithATarget) {
    p->m_nSkillID = 0;
    p->SetDirection(-1);
    for (uint8_t attach : {0, 2}) {
        ClearPool();
        jObject_Effect* e = p->CreateTargetEffect(attach, 5, 300, 200);
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->m_pChild, nullptr);
        // The player faces left. Without a target the host takes that and the child follows it,
        // -1; with attach kind 2 the child faces right.
        EXPECT_EQ(e->m_pChild->GetDirection(), attach ? 1 : -1);
    }
}

TEST_F(RemoteSkillCreation, AGivenKindHangsTheAttributeOnlyFor13207And14107) {
    p->m_chElementKind = 4;
    struct Case {
        int skillArg, kind, attached;
    } cases[] = {{13207, 1500, 2543}, {14107, 1500, 2543}, {13207, 1121, 0}, {10209, 1500, 0}, {0, 1500, 0}};
    // The player's own skill id stays 10111 here, so the skill argument decides. 13207 and 14107
    // hang 2539 + 4 = 2543, though not on kind 1121. 10209 and 0 hang nothing, unlike in the table
    // above, where they are the player's skill and no kind is given.
    for (const Case& c : cases) {
        ClearPool();
        jObject_Effect* e = p->CreateTargetEffect(0, -1, 300, 200, 1, c.skillArg, c.kind);
        ASSERT_NE(e, nullptr);
        auto* child = static_cast<jObject_Effect*>(e->m_pChild);
        EXPECT_EQ(child ? child->m_nKind : 0, c.attached) << c.skillArg << " " << c.kind;
    }
}

}  // namespace
