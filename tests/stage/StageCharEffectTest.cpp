// Character effects by kind: the accepted kinds of each form, the owner's side, the set-up of
// the kinds that have one and the kind's sound, heard from the local player while in view.
#include <set>

#include "CreatorsFixture.h"

using creatorfix::Creators;
using efffix::kMe;

namespace {

// Adds nothing to its base and gives these tests a suite name of their own. They call the three
// creating methods of the stage directly and read the outcome from the effect returned, or from
// the sound slots where the kind has a sound.
class CharEffects : public Creators {};

// The tested kinds sit at the edges of what each form takes. 178, 180 and 181 pass only in the
// main form, while 2001 and 3000 pass in both. Their neighbours 177, 182, 2000 and 3001 are
// refused by both, as is 0. A refusal is a null pointer, so callers must check the result before
// using it.
TEST_F(CharEffects, EachFormAcceptsItsOwnKinds) {
    struct Case {
        int kind;
        bool plain, ex;
    } const cases[] = {
        {0, false, false},   {177, false, false}, {178, true, false},  {180, true, false},
        {181, true, false},  {182, false, false}, {2000, false, false}, {2001, true, true},
        {3000, true, true},  {3001, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage->CreateCharEffect(kMe, c.kind, 100, 100, 1, 1, 0, 0) != nullptr, c.plain) << c.kind;
        EXPECT_EQ(stage->CreateCharEffectEx(kMe, c.kind, 100, 100, 0, 1) != nullptr, c.ex) << c.kind;
        FreeAll();
    }
}

// The hide switch makes the main form return null, even for kind 2104, which it otherwise accepts.
// The peer form ignores the switch, and since it takes no facing argument its effect faces 1.
TEST_F(CharEffects, HiddenEffectsStopOnlyTheMainForm) {
    g_bEffectHide = true;
    EXPECT_EQ(stage->CreateCharEffect(kMe, 2104, 100, 100, 1, 1, 0, 1), nullptr);
    jObject_Effect* e = stage->CreateCharEffectEx(kMe, 2104, 100, 100, 0, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetDirection(), 1);
}

TEST_F(CharEffects, NothingWithoutALoadedMap) {
    project->m_pMap = nullptr;
    EXPECT_EQ(stage->CreateCharEffect(kMe, 2104, 100, 100, 1, 1, 0, 1), nullptr);
    EXPECT_EQ(stage->CreateCharEffectEx(kMe, 2104, 100, 100, 0, 1), nullptr);
    EXPECT_EQ(stage->CreatePlainEffect(kMe, 2104, 100, 100, 1, 1), nullptr);
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached either
    // way. An ASSERT in their place would return early and leave the project without its map.
    project->m_pMap = &map;
}

// After owner, kind and position, the main form takes facing, layer, the host-form flag and the
// switch for extras. The peer form takes the flag before the layer and has no facing. That is why
// 7, 2 in the second call means flag 7 and layer 2, with 7 stored as 1.
TEST_F(CharEffects, TheEffectTakesOwnerLayerFacingAndHostForm) {
    jObject_Effect* e = stage->CreateCharEffect(55, 2104, 120, 140, -1, 2, 1, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nKind, 2104);
    EXPECT_EQ(e->m_nServerId, 55);
    EXPECT_EQ(e->GetMapLayer(), 2);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->m_byEffect, 1);
    EXPECT_EQ(e->GetX(), 120.0);
    EXPECT_EQ(e->GetY(), 140.0);
    EXPECT_EQ(e->GetAction(), 0);
    jObject_Effect* x = stage->CreateCharEffectEx(55, 2104, 120, 140, 7, 2);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_byEffect, 1) << "any non-zero flag is the mark 1";
    EXPECT_EQ(x->GetDirection(), 1);
}

TEST_F(CharEffects, TheSideComesFromTheOwner) {
    // The local player's side is read from m_chWarSide, whereas the sides of the others come from
    // m_nSideId. The extras switch is 0 in these calls, so the side is copied without it.
    me.m_chWarSide = 2;
    jObject_Effect* mine = stage->CreateCharEffect(kMe, 2104, 100, 100, 1, 1, 0, 0);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->m_byCasterWarSide, 2);
    // Among the other players, the last active one with the id counts.
    struct Slot {
        int index, id, side;
        bool active;
    } const slots[] = {{3, 41, 1, true}, {9, 41, 3, true}, {12, 41, 5, false}, {20, 42, 4, true}};
    // Each slot rules out one wrong way to search for id 41. Stopping at the first match would
    // give 1 from index 3, ignoring m_bActive would give 5 from index 12, and ignoring the id
    // would give 4 from index 20. Only the last active match, index 9, gives 3.
    for (const Slot& s : slots) {
        jObject_Player* p = project->GetPlayer(s.index);
        p->m_bActive = s.active;
        p->m_nServerId = s.id;
        p->m_nSideId = s.side;
    }
    jObject_Effect* theirs = stage->CreateCharEffect(41, 2104, 100, 100, 1, 1, 0, 0);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(theirs->m_byCasterWarSide, 3);
    // Nobody's effect (a map marker) and an unknown owner keep the side the pool gave.
    const int pooled = jObject_Effect().m_byCasterWarSide;
    // -1 stands for no owner, and 77 is an id that none of the slots filled above has. Both still
    // produce an effect; a failed owner search is no reason to refuse one.
    for (int owner : {-1, 77}) {
        jObject_Effect* e = stage->CreateCharEffect(owner, 2104, 100, 100, 1, 1, 0, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->m_byCasterWarSide, pooled) << owner;
    }
    // The peer form copies no side.
    jObject_Effect* ex = stage->CreateCharEffectEx(41, 2104, 100, 100, 0, 1);
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->m_byCasterWarSide, pooled);
}

// Each row gives a kind and the whole state it must leave, so a setting that leaks in from a
// neighbouring kind fails as well. For example, 2559 is scaled to 1.3 while 2560 stays at 1.0 but
// fades and grows, and 2566, just past 2565, gets nothing. Kind 2102 starts at scale 0 and depends
// on its growth to become visible.
TEST_F(CharEffects, TheSetUpByKind) {
    struct Case {
        int kind;
        float scale;
        bool fade;
        float fadeStep;
        bool grow;
        float growStep;
        bool loop;
        int timer;
    } const cases[] = {
        {178, 1.0f, false, 0.0f, false, 0.0f, false, 0},   {2105, 1.0f, false, 0.0f, false, 0.0f, false, 0},
        {2618, 1.0f, false, 0.0f, false, 0.0f, false, 0},  {2013, 1.0f, true, -6.0f, true, 0.03f, false, 0},
        {2560, 1.0f, true, -6.0f, true, 0.03f, false, 0},  {2565, 1.0f, true, -6.0f, true, 0.03f, false, 0},
        {2102, 0.0f, false, 0.0f, true, 0.06f, false, 0},  {2550, 1.3f, false, 0.0f, false, 0.0f, false, 0},
        {2554, 1.3f, false, 0.0f, false, 0.0f, false, 0},  {2559, 1.3f, false, 0.0f, false, 0.0f, false, 0},
        {2555, 1.0f, false, 0.0f, false, 0.0f, false, 0},  {2712, 1.0f, false, 0.0f, true, 0.05f, false, 0},
        {2745, 1.0f, false, 0.0f, false, 0.0f, true, 200}, {2754, 1.0f, false, 0.0f, false, 0.0f, true, 200},
        {2566, 1.0f, false, 0.0f, false, 0.0f, false, 0},
    };
    for (const Case& c : cases) {
        // The last argument is 1 because the set-up by kind is part of the extras; with 0 these
        // rows would not hold.
        jObject_Effect* e = stage->CreateCharEffect(kMe, c.kind, 100, 100, 1, 1, 0, 1);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_FLOAT_EQ(e->GetScale(), c.scale) << c.kind;
        EXPECT_EQ(e->m_bFade != 0, c.fade) << c.kind;
        EXPECT_FLOAT_EQ(e->m_fFadeStep, c.fadeStep) << c.kind;
        EXPECT_EQ(e->m_bGrow != 0, c.grow) << c.kind;
        EXPECT_FLOAT_EQ(e->m_fGrowStep, c.growStep) << c.kind;
        EXPECT_EQ(e->IsLoop(), c.loop) << c.kind;
        EXPECT_EQ(e->Timer(), c.timer) << c.kind;
        FreeAll();
    }
}

// Seeding with 0 to 39 makes the draws repeatable. Comparing the whole set demands that both
// angles turn up and that no third one does.
TEST_F(CharEffects, Kind2102TurnsEitherWayByChance) {
    std::set<float> angles;
    for (int i = 0; i < 40; ++i) {
        plat::Srand(static_cast<uint32_t>(i));
        jObject_Effect* e = stage->CreateCharEffect(kMe, 2102, 100, 100, 1, 1, 0, 1);
        ASSERT_NE(e, nullptr);
        angles.insert(e->GetAngle());
        FreeAll();
    }
    EXPECT_EQ(angles, (std::set<float>{45.0f, 135.0f}));
}

// Kind 2102 would otherwise start at scale 0, grow and be turned, so its untouched scale of 1 and
// angle of 0 show that the set-up was skipped. Kind 2104 has a sound in slot 8, and the file is
// provided, so the silence comes from the switch.
TEST_F(CharEffects, WithoutExtrasNoSetUpAndNoSound) {
    SoundFiles({"sound/Cha_Effect/Cha_guard.wav"});
    jObject_Effect* e = stage->CreateCharEffect(kMe, 2102, 300, 300, 1, 1, 0, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->GetScale(), 1.0f);
    EXPECT_EQ(e->m_bGrow, 0);
    EXPECT_FLOAT_EQ(e->GetAngle(), 0.0f);
    ASSERT_NE(stage->CreateCharEffect(kMe, 2104, 300, 300, 1, 1, 0, 0), nullptr);
    EXPECT_FALSE(Holds(8));
    EXPECT_TRUE(Playing().empty());
}

// The volume falls evenly with distance, by one per cent for every 7 px: 100 - 70 / 7 = 90 here.
// ConvertVolume turns the percentage into the value that Playing reports.
TEST_F(CharEffects, TheKindsSoundIsHeardFromTheLocalPlayer) {
    struct Case {
        int kind, slot;
        const char* file;
    } const cases[] = {
        {2001, 453, "sound/ETC/ETC_damage01.wav"},          {2104, 8, "sound/Cha_Effect/Cha_guard.wav"},
        {2114, 18, "sound/Cha_Effect/Cha_lvup.wav"},         {180, 2600, "sound/VLM_SND/vd_change.wav"},
        {2611, 2600, "sound/VLM_SND/vd_change.wav"},         {2214, 104, "sound/Skill_Effect/Skill_M_5.wav"},
        {2657, 1579, "sound/Skill_Effect/Skill_GS_3.wav"},   {2673, 1642, "sound/Skill_Effect/Skill_LM4_1.wav"},
        {2751, 128, "sound/Skill_Effect/Skill_B_5.wav"},
    };
    std::vector<std::string> files;
    for (const Case& c : cases) files.push_back(c.file);
    SoundFiles(files);
    // 70 px from the local player: 90 per cent.
    for (const Case& c : cases) {
        // Kinds 180 and 2611 share slot 2600, so the slot is silenced before each case. Otherwise
        // a sound left by the first could pass for that of the second.
        Silence({c.slot});
        ASSERT_NE(stage->CreateCharEffect(kMe, c.kind, 370, 300, 1, 1, 0, 1), nullptr) << c.kind;
        EXPECT_TRUE(Holds(c.slot)) << c.kind;
        EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(90)})) << c.kind;
        FreeAll();
    }
    // A kind without a sound plays nothing.
    Silence({8});
    // The place and the extras switch are those of the audible cases, so only the kind can account
    // for the silence.
    ASSERT_NE(stage->CreateCharEffect(kMe, 2106, 370, 300, 1, 1, 0, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(CharEffects, TheSoundNeedsTheViewAndIsHeardUpTo700Pixels) {
    SoundFiles({"sound/Cha_Effect/Cha_guard.wav"});
    // Outside the view: the effect exists, silent.
    EXPECT_NE(stage->CreateCharEffect(kMe, 2104, 1900, 300, 1, 1, 0, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
    // In view but 701 px away: silent; 700 px: heard at 0 per cent.
    me.SetPos(0, 0);
    // The camera moves to the origin along with the player, which keeps both places in view and
    // leaves the distance alone to decide.
    map.SetCameraPos(0, 0);
    EXPECT_NE(stage->CreateCharEffect(kMe, 2104, 701, 0, 1, 1, 0, 1), nullptr);
    EXPECT_TRUE(Playing().empty());
    EXPECT_NE(stage->CreateCharEffect(kMe, 2104, 700, 0, 1, 1, 0, 1), nullptr);
    // The limit is inclusive. At 700 px the volume is 100 - 700 / 7 = 0, yet the sound is started
    // and listed, unlike at 701 px, where the list stays empty.
    EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(0)}));
    Silence({8});
    // Without a local player the effect's own place is the listener: full volume.
    stage->m_pMyPlayer = nullptr;
    // From the player at the origin this place is about 721 px away in a straight line, beyond the
    // limit. Hearing it at full volume shows that the old position is no longer used.
    EXPECT_NE(stage->CreateCharEffect(kMe, 2104, 600, 400, 1, 1, 0, 1), nullptr);
    EXPECT_EQ(Playing(), (std::vector<float>{CMSound::ConvertVolume(100)}));
    stage->m_pMyPlayer = &me;
}

// The peer form has its own set-up, which needs no extras switch. Kinds 2550 and 2554 get the same
// 1.3 scale as in the main form but also grow by 0.05, which the main form does not give them.
TEST_F(CharEffects, ThePeerFormGrowsAndSoundsOnlyItsOwnKinds) {
    SoundFiles({"sound/Skill_Effect/Skill_2B_11.wav"});
    for (int kind : {2550, 2554}) {
        Silence({666});
        jObject_Effect* e = stage->CreateCharEffectEx(kMe, kind, 370, 300, 0, 1);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->GetScale(), 1.3f);
        EXPECT_EQ(e->m_bGrow, 1);
        EXPECT_FLOAT_EQ(e->m_fGrowStep, 0.05f);
        EXPECT_TRUE(Holds(666)) << kind;
        EXPECT_EQ(Playing().size(), 1u) << kind;
    }
    Silence({666, 8});
    // The file of kind 2104 is provided here so that the silence below is down to the form and not
    // to a missing file.
    SoundFiles({"sound/Cha_Effect/Cha_guard.wav"});
    jObject_Effect* other = stage->CreateCharEffectEx(kMe, 2104, 370, 300, 0, 1);
    ASSERT_NE(other, nullptr);
    EXPECT_FLOAT_EQ(other->GetScale(), 1.0f);
    EXPECT_TRUE(Playing().empty());
}

// Kind 4003 lies beyond the 3000 at which the other two forms stop. What limits this form is kind
// 0 and the lack of pictures, as with 9500. It takes no host-form flag, so the mark stays 0.
TEST_F(CharEffects, ThePlainFormTakesAnyKindWithPictures) {
    jObject_Effect* e = stage->CreatePlainEffect(12, 4003, 100, 120, -1, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nServerId, 12);
    EXPECT_EQ(e->GetMapLayer(), 2);
    EXPECT_EQ(e->GetDirection(), -1);
    EXPECT_EQ(e->m_byEffect, 0);
    EXPECT_EQ(stage->CreatePlainEffect(12, 0, 100, 120, 1, 1), nullptr);
    EXPECT_EQ(stage->CreatePlainEffect(12, 9500, 100, 120, 1, 1), nullptr) << "no pictures";
}

}  // namespace
