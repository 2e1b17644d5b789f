// The appearance rules the player records share: hidden parts before the fused-pet hat, the
// transformation models and forms, the soul aura, the state effects, the effect items, the layer
// decoration and the wedding hall, for another player and for the local player.
#include <gtest/gtest.h>

#include <string>

#include "EffectStageFixture.h"
#include "features/CWedding.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"
#include "stage/PlayerAppearanceRules.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"

namespace {

// Server id given to the second player; the effect 2106 that state kind 35 makes is recognised as
// that player's by this number.
constexpr int32_t kOther = 41;

// Puts a second, remote player beside the local one and gives the three form bodies art of their
// own. The tests then tell which model was put on by comparing sprite pointers alone.
class Rules : public efffix::EffectStage {
protected:
    void SetUp() override {
        // The base comes first, since the stage and the art used below are its own.
        EffectStage::SetUp();
        other = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1001, 0, 500.0, 400.0, 1);
        // A fatal failure here makes gtest skip the test body, so the tests use `other` without
        // checking it again.
        ASSERT_NE(other, nullptr);
        other->m_nServerId = kOther;
        // Both players start on the same body, so a sprite that differs from `art` afterwards was
        // put on by the rule under test.
        me.SetSprite(art.sprite.get());
        me.m_pMotion = art.motion.get();
        // These globals only borrow pointers into the fixture's art, which is why TearDown must
        // empty them.
        g_VlmBodyModel = {vlm.sprite.get(), vlm.motion.get()};
        g_BoyBodyModel = {boy.sprite.get(), boy.motion.get()};
        g_GirlBodyModel = {girl.sprite.get(), girl.motion.get()};
        // A global outlives the test that set it; the layer decoration test leaves 1 here.
        g_byMyPcBangType = 0;
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the globals let go of the
        // sprites and motions while these still exist.
        g_VlmBodyModel = g_BoyBodyModel = g_GirlBodyModel = FormModel{};
        g_pWedding = nullptr;
        g_byMyPcBangType = 0;
        EffectStage::TearDown();
    }

    jObject_Player* other = nullptr;
    // One art for each form: with shared art, the boy, girl and VLM bodies would have equal
    // pointers and a wrong choice would pass.
    fixture::EffectArt vlm = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt boy = fixture::UniformEffectArt({1}, 1);
    fixture::EffectArt girl = fixture::UniformEffectArt({1}, 1);
};

// Clears one show flag at a time through a pointer to member and checks all eleven parts, so a
// flag that emptied a neighbouring slot would fail too. With `hat` cleared, worn[5] turns from 105
// to 0 while worn[4] stays 104.
TEST(AppearanceTables, EachHiddenPartBecomesAnEmptyLayer) {
    struct Case {
        uint8_t PartShowFlags::*flag;
        int slot;
    } const cases[] = {
        {&PartShowFlags::hairAccessory, 9}, {&PartShowFlags::dress2, 2}, {&PartShowFlags::hat, 5},
        {&PartShowFlags::mantle, 3},        {&PartShowFlags::face, 7},   {&PartShowFlags::face2, 8},
        {&PartShowFlags::weaponAcc, 10},
    };
    for (const Case& c : cases) {
        int32_t worn[11];
        // Every part gets a value of its own that is not zero, so both an emptied slot and a moved
        // one show up.
        for (int i = 0; i < 11; ++i) worn[i] = 100 + i;
        // Apart from the one flag cleared next, the defaults have to mean "shown", or the other
        // ten parts would not keep their values.
        PartShowFlags show;
        show.*c.flag = 0;
        ApplyHiddenParts(worn, show);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(worn[i], i == c.slot ? 0 : 100 + i) << "slot " << c.slot << " part " << i;
    }
}

// Looks up the first and last pet of the sets and their neighbours: 9210011 and 9210013 give hat
// 8610682, while 9210010 and 9210014 give 0, which means no hat. 9210911 shares a hat with 9210091
// to 9210099 but stands alone, as 9210910 and 9210912 give none.
TEST(AppearanceTables, FusedPetHatsBySet) {
    struct Case {
        int32_t pet, hat;
    } const cases[] = {
        {9210011, 8610682}, {9210013, 8610682}, {9210021, 8610683}, {9210023, 8610683}, {9210031, 8610688},
        {9210033, 8610688}, {9210041, 8610684}, {9210046, 8610684}, {9210051, 8610686}, {9210054, 8610686},
        {9210061, 8610690}, {9210064, 8610690}, {9210071, 8610685}, {9210076, 8610685}, {9210081, 8610681},
        {9210084, 8610681}, {9210091, 8610687}, {9210099, 8610687}, {9210911, 8610687}, {9210101, 8610689},
        {9210108, 8610689}, {9210111, 8610725}, {9210116, 8610725},
        // Just outside each set, and ids that are no pet.
        {9210010, 0}, {9210014, 0}, {9210047, 0}, {9210055, 0}, {9210077, 0}, {9210085, 0}, {9210100, 0},
        {9210109, 0}, {9210117, 0}, {9210910, 0}, {9210912, 0}, {0, 0}, {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FusedPetHat(c.pet), c.hat) << c.pet;
}

// The arrays use the slot order of the worn parts, so index 7 is the face and holds 8792001 in
// both. Index 10 holds -1, not the 0 of the other unused slots.
TEST(AppearanceTables, TheFixedCostumesShareTheFace) {
    const int32_t boySet[11] = {8092001, 8192001, 0, 8492001, 9092001, 0, 9192001, 8792001, 0, 0, -1};
    const int32_t girlSet[11] = {8092002, 8192002, 0, 8492002, 9092002, 0, 9192002, 8792001, 0, 0, -1};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(kBoyCostume[i], boySet[i]) << i;
        EXPECT_EQ(kGirlCostume[i], girlSet[i]) << i;
    }
}

// Pins the exact text of each path, including the lower-case `m` in some motion names and the
// motion M000202 that kinds 2 and 4 share. Kinds 6, 7, 8 and 11 are gaps inside the range and must
// give null, like 0, 18 and -1 outside it.
TEST(AppearanceTables, TransformModelsByKind) {
    struct Case {
        int kind;
        const char16_t* sprite;
        const char16_t* motion;
    } const cases[] = {
        {1, u"./Data/OBJ/Monster/M005801", u"./Data/OBJ/Monster/M005801_1"},
        {2, u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202"},
        {3, u"./Data/OBJ/Monster/M006801", u"./Data/OBJ/Monster/M006802"},
        {4, u"./Data/OBJ/Monster/M001501", u"./Data/OBJ/Monster/M000202"},
        {5, u"./Data/OBJ/PET/pet_204_1", u"./Data/OBJ/PET/pet_204_2"},
        {9, u"./Data/OBJ/Monster/M099601", u"./Data/OBJ/Monster/M099601_1"},
        {10, u"./Data/OBJ/Monster/M199501", u"./Data/OBJ/Monster/M199501"},
        {12, u"./Data/OBJ/Monster/M000702", u"./Data/OBJ/Monster/m000702_1"},
        {13, u"./Data/OBJ/Monster/M010501", u"./Data/OBJ/Monster/m010501_1"},
        {14, u"./Data/OBJ/Monster/M005002", u"./Data/OBJ/Monster/m005002_1"},
        {15, u"./Data/OBJ/Monster/M099602", u"./Data/OBJ/Monster/M099602"},
        {16, u"./Data/OBJ/Monster/M099603", u"./Data/OBJ/Monster/M099603"},
        {17, u"./Data/OBJ/Monster/M099604", u"./Data/OBJ/Monster/M099604"},
        {6, nullptr, nullptr},  {7, nullptr, nullptr},  {8, nullptr, nullptr}, {11, nullptr, nullptr},
        {0, nullptr, nullptr},  {18, nullptr, nullptr}, {-1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const TransformModel* m = FindTransformModel(c.kind);
        // A null sprite in the row marks a kind without a model; the loop moves on because there
        // is no entry to read the names from.
        if (!c.sprite) {
            EXPECT_EQ(m, nullptr) << c.kind;
            continue;
        }
        ASSERT_NE(m, nullptr) << c.kind;
        // Building strings compares the characters; comparing the bare pointers would only compare
        // addresses.
        EXPECT_EQ(std::u16string(m->sprite), c.sprite) << c.kind;
        EXPECT_EQ(std::u16string(m->motion), c.motion) << c.kind;
    }
}

// The count is the smallest of the announced count, 200 and the whole rows of 156 bytes that fit
// after a 16-byte header. For count 10 and 16 + 3 x 156 + 155 = 639 bytes, 623 bytes remain after
// the header, which is 3 full rows; the cut fourth row is dropped. A negative count or fewer bytes
// than the header gives 0.
TEST(AppearanceTables, TheEntryCountIsBoundedByCountRowsAndBytes) {
    struct Case {
        int32_t count;
        int received;
        int entries;
    } const cases[] = {
        {200, 16 + 200 * 156, 200}, {201, 16 + 201 * 156, 200}, {300, 31216, 200}, {5, 31216, 5},
        {10, 16 + 3 * 156, 3},      {10, 16 + 3 * 156 + 155, 3}, {1, 16 + 155, 0},  {1, 15, 0},
        {0, 31216, 0},              {-1, 31216, 0},              {1, 16 + 156, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerStateEntryCount(c.count, c.received), c.entries) << c.count << " in " << c.received;
}

// Hiding runs before the pet hat: the hidden slot 5 goes to 0 and pet 9210081 then fills it with
// 8610681. In the reverse order the hidden flag would wipe the pet's hat.
TEST_F(Rules, AHiddenHatStillTakesTheFusedPetHat) {
    int32_t worn[11] = {8010001, 8110001, 0, 0, 9010001, 8610001, 0, 0, 0, 0, 0};
    PartShowFlags show;
    show.hat = 0;
    ApplyHiddenParts(worn, show);
    EXPECT_EQ(worn[5], 0);
    EXPECT_TRUE(stage->ApplyFusedPetHat(worn, 9210081));
    EXPECT_EQ(worn[5], 8610681);
    // An ordinary hat goes back in, so a refused call that still wrote to the slot would be
    // noticed.
    worn[5] = 8610001;
    EXPECT_FALSE(stage->ApplyFusedPetHat(worn, 9210117)) << "a pet outside the table";
    EXPECT_EQ(worn[5], 8610001);
    // The pet is the one accepted above, so only the open window can cause the refusal.
    stage->m_bCashShopOpen = 1;
    EXPECT_FALSE(stage->ApplyFusedPetHat(worn, 9210081)) << "the cash shop window is open";
    EXPECT_EQ(worn[5], 8610001);
}

// Kind 6 has no row in the model table, yet the call reports success: it sets the hide state to 2
// and leaves the sprite alone. A caller cannot take true to mean that a body model exists.
TEST_F(Rules, Mode3Kind6OnlyHidesThePlayer) {
    jSprite* before = other->GetSprite();
    EXPECT_TRUE(stage->ApplyTransformModel(other, 6));
    EXPECT_EQ(other->m_byHidden, 2);
    EXPECT_EQ(other->m_byHidden, 2);
    EXPECT_EQ(other->GetSprite(), before);
    EXPECT_EQ(stage->GetTransformBodySprite(6), nullptr) << "no model is loaded for kind 6";
    // The local player takes the same rule, read back through its getter.
    EXPECT_TRUE(stage->ApplyTransformModel(&me, 6));
    EXPECT_EQ(me.GetHideState(), 2);
}

// Kinds 1 and 10 have table rows but no files here, while 7, 8, 11 and 0 have no row at all. Both
// cases must return false and leave sprite and hide state as they were, so a player never ends up
// without a body.
TEST_F(Rules, AModelThatDoesNotLoadKeepsTheSprite) {
    fixture::ScopedCwd cwd("vdtransform");
    // The model paths are relative, so file lookups remembered from the former working directory
    // must not answer for this one.
    plat::fs::InvalidateCache();
    jSprite* before = other->GetSprite();
    for (int kind : {1, 10, 7, 8, 11, 0, 40}) {
        EXPECT_FALSE(stage->ApplyTransformModel(other, kind)) << kind;
        EXPECT_EQ(other->GetSprite(), before) << kind;
        EXPECT_EQ(other->m_byHidden, 0) << kind;
    }
}

// Writes small model files for two kinds and checks that loading one sets the body and the
// transformation layer to the same sprite and motion, then resets the action and its hold.
TEST_F(Rules, AModelThatLoadsBecomesTheBodyAndTheTransformationLayer) {
    fixture::ScopedCwd cwd("vdtransform");
    fixture::FrameRecord frame;
    frame.hasImage = true;
    frame.image = fixture::Image16(1, 2, 2, {0xF800, 0xF800, 0xF800, 0xF800});
    const std::vector<uint8_t> spr = fixture::WriteSprite("m", "m", {frame});
    fixture::MotionRecord mot;
    mot.name = "m";
    // Two actions are needed: the player is put on action 1 first, so that the return to action 0
    // can be seen.
    mot.actions = {{0, "a", {fixture::Frame(2, 0)}}, {1, "b", {fixture::Frame(2, 0)}}};
    const std::vector<uint8_t> motBytes = fixture::WriteMotion(mot);
    // The table's names carry no extension: the sprite is read from `.spr` and the motion from
    // `.mot`. Kind 10 uses one name for both, kind 1 adds `_1` for the motion.
    cwd.Dir().Write("Data/OBJ/Monster/M199501.spr", spr);
    cwd.Dir().Write("Data/OBJ/Monster/M199501.mot", motBytes);
    cwd.Dir().Write("Data/OBJ/Monster/M005801.spr", spr);
    cwd.Dir().Write("Data/OBJ/Monster/M005801_1.mot", motBytes);
    // Dropped again after writing, or a lookup that had found nothing could hide the new files.
    plat::fs::InvalidateCache();

    struct Case {
        int kind;
        // Whether the kind also clears m_nRushHold: kind 10 sets it to 0, kind 1 leaves the 6
        // given below.
        bool clearsSecond;
    } const cases[] = {{10, true}, {1, false}};
    for (const Case& c : cases) {
        other->ChangeAction(1);
        other->m_nActionHold = 5;
        other->m_nRushHold = 6;
        ASSERT_TRUE(stage->ApplyTransformModel(other, c.kind)) << c.kind;
        // Checked first because the comparisons after it would also hold if both sides were null.
        ASSERT_NE(stage->GetTransformBodySprite(c.kind), nullptr);
        EXPECT_EQ(other->GetSprite(), stage->GetTransformBodySprite(c.kind)) << c.kind;
        EXPECT_EQ(other->m_pMotion, stage->GetTransformBodyMotion(c.kind)) << c.kind;
        EXPECT_EQ(other->m_pTransformSprite, stage->GetTransformBodySprite(c.kind)) << c.kind;
        EXPECT_EQ(other->m_pTransformMotion, stage->GetTransformBodyMotion(c.kind)) << c.kind;
        EXPECT_EQ(other->GetAction(), 0) << c.kind;
        EXPECT_EQ(other->m_nActionHold, 0) << c.kind;
        EXPECT_EQ(other->m_nRushHold, c.clearsSecond ? 0 : 6) << c.kind;
    }
    // A second player in the same form reads the kind again into the same holders: the first
    // keeps a model that still exists.
    jSprite* shared = stage->GetTransformBodySprite(1);
    ASSERT_TRUE(stage->ApplyTransformModel(&me, 1));
    EXPECT_EQ(stage->GetTransformBodySprite(1), shared);
    EXPECT_EQ(other->GetSprite(), shared);
    EXPECT_EQ(me.GetSprite(), shared);
}

// Kinds 1 and 2 give the VLM body with level 200 or 65, kinds 3 and 4 the fixed boy and girl
// bodies without a level, and kinds 0 and 5 change nothing.
TEST_F(Rules, Mode6KindsGiveTheVlmFormOrTheFixedModels) {
    struct Case {
        int kind;
        jSprite* body;
        uint8_t vlm;
        int level;
    } const cases[] = {
        {1, vlm.sprite.get(), 1, 200}, {2, vlm.sprite.get(), 1, 65}, {3, boy.sprite.get(), 0, 0},
        {4, girl.sprite.get(), 0, 0},  {5, art.sprite.get(), 0, 0},  {0, art.sprite.get(), 0, 0},
    };
    for (const Case& c : cases) {
        // The same player serves all rows, so the former form is undone first; otherwise kind 5
        // would still show the girl body of kind 4.
        other->SetSprite(art.sprite.get());
        other->m_bVlm = other->m_bMusaForm = 0;
        other->m_nVlmLevel = other->m_nMusaLevel = 0;
        // Values other than zero, so that a reset to 0 can be told from a field nobody touched.
        other->m_nActionHold = other->m_nRushHold = 4;
        other->m_fSpeed = 2.0f;
        stage->ApplySpecialForm(other, c.kind);
        EXPECT_EQ(other->GetSprite(), c.body) << c.kind;
        EXPECT_EQ(other->m_bVlm, c.vlm) << c.kind;
        EXPECT_EQ(other->m_nVlmLevel, c.level) << c.kind;
        EXPECT_EQ(other->m_bMusaForm, c.vlm) << "the VLM dressing's copy, kind " << c.kind;
        EXPECT_EQ(other->m_nMusaLevel, c.level) << c.kind;
        // The fixed models also stop the player and clear both holds. For the VLM kinds only the
        // action hold is checked, further down.
        if (c.kind == 3 || c.kind == 4) {
            EXPECT_EQ(other->m_fSpeed, 0.0f) << c.kind;
            EXPECT_EQ(other->m_nActionHold, 0) << c.kind;
            EXPECT_EQ(other->m_nRushHold, 0) << c.kind;
        }
        if (c.vlm) { EXPECT_EQ(other->m_nActionHold, 0) << c.kind; }
    }
}

// Mode 6 leads to the special forms (kind 2 gives level 65) and mode 3 to the transformation
// models (kind 6 gives hide state 2).
TEST_F(Rules, TheStoredModeChoosesTheTransformation) {
    other->m_byTransformMode = 6;
    other->m_byTransformKind = 2;
    stage->ApplyTransformation(other);
    EXPECT_EQ(other->m_nMusaLevel, 65);
    other->m_byTransformMode = 3;
    other->m_byTransformKind = 6;
    stage->ApplyTransformation(other);
    EXPECT_EQ(other->m_byHidden, 2);
    // Back to visible while the kind stays 6, so a mode 4 wrongly treated as mode 3 would set 2
    // again.
    other->m_byHidden = 0;
    other->m_byTransformMode = 4;
    stage->ApplyTransformation(other);
    EXPECT_EQ(other->m_byHidden, 0) << "another mode leaves the avatar";
}

// When the avatar item's model cannot be found, the plain VLM body is used, m_bVlmAvatar stays 0
// and the effect level is still stored.
TEST_F(Rules, AVlmAvatarWithoutItsModelKeepsTheVlmBody) {
    other->m_bVlm = 1;
    other->m_nVlmAvatarItem = 8700001;  // no pack holds it
    stage->ApplyVlmForm(other, 7);
    EXPECT_EQ(other->GetSprite(), vlm.sprite.get());
    EXPECT_EQ(other->m_bVlmAvatar, 0);
    EXPECT_EQ(other->m_nVlmEffectLevel, 7);
    other->SetSprite(art.sprite.get());
    other->m_bVlm = 0;
    // Level 9 must not be stored either: without the flag the call leaves the 7 from the first
    // call.
    stage->ApplyVlmForm(other, 9);
    EXPECT_EQ(other->GetSprite(), art.sprite.get()) << "no VLM flag, no VLM form";
    EXPECT_EQ(other->m_nVlmEffectLevel, 7);
}

// The item ids do not form plain ranges: 8843802 and 8843812 give 145, but 8843902 and 8843912
// give 144. A positive id outside the table, such as 8843805 or 1, still makes an effect, of kind
// 0; only the ids 0 and -1 make none.
TEST_F(Rules, SoulAuraBySoulItem) {
    struct Case {
        int32_t item;
        int kind;
    } const cases[] = {
        {8843801, 150}, {8843901, 150}, {8843802, 145}, {8843812, 145}, {8843803, 146}, {8843813, 146},
        {8843804, 147}, {8843814, 147}, {8843902, 144}, {8843912, 144}, {8843903, 149}, {8843913, 149},
        {8843904, 148}, {8843914, 148}, {8843805, 0},   {8843911, 0},   {1, 0},
    };
    for (const Case& c : cases) {
        stage->ApplySoulAura(other, c.item);
        ASSERT_NE(other->m_MusaAuraEffect, nullptr) << c.item;
        EXPECT_EQ(other->m_MusaAuraEffect->m_nKind, c.kind) << c.item;
        EXPECT_EQ(other->m_MusaAuraEffect->GetAction(), 0) << c.item;
        stage->ApplySoulAura(&me, c.item);
        ASSERT_NE(me.m_MusaAuraEffect, nullptr) << c.item;
        EXPECT_EQ(me.m_MusaAuraEffect->m_nKind, c.kind) << c.item;
    }
    // `other` still holds the aura from the loop, so the null check needs a player that never had
    // one.
    jObject_Player* fresh = stage->SpawnPlayer(art.sprite.get(), art.motion.get(), 1002, 0, 600.0, 400.0, 1);
    ASSERT_NE(fresh, nullptr);
    stage->ApplySoulAura(fresh, 0);
    stage->ApplySoulAura(fresh, -1);
    EXPECT_EQ(fresh->m_MusaAuraEffect, nullptr) << "no soul item, no aura";
}

// Applies the kinds in turn to one player, so each call must also replace the effect the former
// one left. Only kind 12 is scaled, to 1.33.
TEST_F(Rules, StateEffectsByKind) {
    struct Case {
        int kind, effect;
        float scale;
    } const cases[] = {
        {1, 2107, 1.0f},  {2, 2108, 1.0f},  {3, 2106, 1.0f},  {4, 2110, 1.0f},  {5, 2109, 1.0f},
        {8, 2910, 1.0f},  {9, 2909, 1.0f},  {11, 2911, 1.0f}, {12, 2912, 1.33f}, {16, 2112, 1.0f},
        {17, 2111, 1.0f}, {19, 2913, 1.0f}, {25, 2615, 1.0f}, {28, 2914, 1.0f}, {35, 2915, 1.0f},
        {39, 2916, 1.0f},
    };
    for (const Case& c : cases) {
        stage->ApplyStateEffect(other, c.kind, 300);
        ASSERT_NE(other->m_pBackEffect, nullptr) << c.kind;
        EXPECT_EQ(other->m_pBackEffect->m_nKind, c.effect) << c.kind;
        EXPECT_FLOAT_EQ(other->m_pBackEffect->GetScale(), c.scale) << c.kind;
        EXPECT_EQ(other->m_byStateEffectKind, c.kind) << c.kind;
        EXPECT_EQ(other->m_nStateEffectValue, 300) << c.kind;
    }
}

// Besides its own back effect 2915, kind 35 puts a separate effect 2106 on the stage, with the
// player's id and position. It is the kind that state 3 attaches as a back effect.
TEST_F(Rules, StateEffect35AlsoMakesEffect2106AtThePlayer) {
    // None may exist beforehand, or the search below could find an older one.
    EXPECT_EQ(LiveOfKind(2106), 0);
    stage->ApplyStateEffect(other, 35, 1);
    jObject_Effect* e = FirstOfKind(2106);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_nServerId, kOther);
    EXPECT_EQ(e->GetX(), other->GetX());
    EXPECT_EQ(e->GetY(), other->GetY());
}

TEST_F(Rules, OtherStateKindsAttachNothing) {
    // 257 is 0x101: its low byte is 1, a kind that has an effect, but the choice uses the full
    // number and finds none. It has to come last, since the check after the loop reads what it
    // stored.
    for (int kind : {6, 7, 10, 40, 0, -1, 257}) {
        stage->ApplyStateEffect(other, kind, 9);
        EXPECT_EQ(other->m_pBackEffect, nullptr) << kind;
    }
    EXPECT_EQ(other->m_byStateEffectKind, 1) << "257 keeps its low byte";
}

// The words 0x7F and 0x80 have no bit in common: the first keeps the plain effect, the second
// gives the local one at scale 1.3. Kind 1 has no local variant and stays 2107 at scale 1.0 with
// both.
TEST_F(Rules, TheLocalStateWordPicksTheLocalEffects) {
    struct Case {
        int kind, plain, local;
    } const cases[] = {{4, 2110, 2547}, {5, 2109, 2546}, {11, 2911, 2545}, {16, 2112, 2548}, {17, 2111, 2549},
                       {1, 2107, 2107}};
    for (const Case& c : cases) {
        g_MyInfoState.m_wStateWord = 0x7F;
        stage->ApplyStateEffect(&me, c.kind, 1);
        ASSERT_NE(me.m_pBackEffect, nullptr);
        EXPECT_EQ(me.m_pBackEffect->m_nKind, c.plain) << c.kind;
        g_MyInfoState.m_wStateWord = 0x80;
        stage->ApplyStateEffect(&me, c.kind, 1);
        EXPECT_EQ(me.m_pBackEffect->m_nKind, c.local) << c.kind;
        EXPECT_FLOAT_EQ(me.m_pBackEffect->GetScale(), c.local != c.plain ? 1.3f : 1.0f) << c.kind;
        // Called while the word is still 0x80, which must not reach another player's effect.
        stage->ApplyStateEffect(other, c.kind, 1);
        EXPECT_EQ(other->m_pBackEffect->m_nKind, c.plain) << "another player has no state word";
    }
    // The last row's kind; the local variants do not change what is stored.
    EXPECT_EQ(me.m_byStateEffectKind, 1);
}

// With the skill state set, the stored kind becomes 0, but the value 44 is kept and kind 8 still
// attaches its effect 2910.
TEST_F(Rules, Skill33203VoidsTheStoredKindButNotTheEffect) {
    other->m_nSkill33203State = 1;
    stage->ApplyStateEffect(other, 8, 44);
    EXPECT_EQ(other->m_byStateEffectKind, 0);
    EXPECT_EQ(other->m_nStateEffectValue, 44);
    ASSERT_NE(other->m_pBackEffect, nullptr);
    EXPECT_EQ(other->m_pBackEffect->m_nKind, 2910);
}

// Items 8899104 to 8899124 fill m_pSummonEffect and leave the state fields alone; those from
// 8899502 on fill m_pBackEffect and store a state kind and value. 8899507 to 8899509 reuse the
// effects of state kinds 8, 4 and 3.
TEST_F(Rules, EffectItemsByRange) {
    struct Case {
        int32_t item;
        int effect;
        bool extra;
        int stateKind, stateValue;
    } const cases[] = {
        {8899104, 170, true, 0, 0},   {8899109, 170, true, 0, 0},   {8899110, 168, true, 0, 0},
        {8899115, 168, true, 0, 0},   {8899120, 169, true, 0, 0},   {8899124, 169, true, 0, 0},
        {8899502, 173, false, 70, 800}, {8899503, 172, false, 71, 800}, {8899505, 174, false, 72, 800},
        {8899506, 171, false, 73, 800}, {8899507, 2910, false, 8, 800}, {8899508, 2110, false, 4, 800},
        {8899509, 2106, false, 3, 200},
    };
    for (const Case& c : cases) {
        // 9 is no expected result of any back-effect row, so it shows both a store that did not
        // happen and, for the summon items, one that should not have.
        other->m_byStateEffectKind = 9;
        other->m_nStateEffectValue = 9;
        stage->ApplyEffectItem(other, c.item);
        EXPECT_EQ(other->m_nEffectItem, c.item);
        jObject_Effect* e = c.extra ? other->m_pSummonEffect : other->m_pBackEffect;
        ASSERT_NE(e, nullptr) << c.item;
        EXPECT_EQ(e->m_nKind, c.effect) << c.item;
        // These effects start on action 1, unlike the soul aura, which starts on action 0.
        EXPECT_EQ(e->GetAction(), 1) << c.item;
        EXPECT_EQ(e->m_bFade, 0) << c.item;
        EXPECT_EQ(e->m_fFadeStep, 0.0f) << c.item;
        EXPECT_EQ(other->m_byStateEffectKind, c.extra ? 9 : c.stateKind) << c.item;
        EXPECT_EQ(other->m_nStateEffectValue, c.extra ? 9 : c.stateValue) << c.item;
    }
}

// Takes the ids next to the ranges and in the gaps, such as 8899504 between 8899503 and 8899505.
// The item id is stored even when nothing is attached, so m_nEffectItem alone does not prove that
// an effect exists.
TEST_F(Rules, EffectItemsOutsideTheTableAttachNothing) {
    for (int32_t item : {8899504, 8899116, 8899117, 8899118, 8899119, 8899103, 8899125, 8899501, 8899510, 0}) {
        stage->ApplyEffectItem(other, item);
        EXPECT_EQ(other->m_pSummonEffect, nullptr) << item;
        EXPECT_EQ(other->m_pBackEffect, nullptr) << item;
        EXPECT_EQ(other->m_nEffectItem, item);
    }
}

// The weapon grade goes to both the weapon and its accessory layer, the dress grade to the dress
// only. The pcBangType and the decoration byte reach all three layers as effect mode and effect
// on.
TEST_F(Rules, LayerDecorationByGradeFlags) {
    LayerDecoration d;
    d.weaponGradeFlag = 1;
    d.weaponGrade = 12;
    d.dressGradeFlag = 1;
    d.dressGrade = 7;
    d.extraByte = 3;
    d.pcBangType = 2;
    d.decorationByte = 1;
    stage->ApplyLayerDecoration(other, d);
    EXPECT_EQ(other->m_AvatarWeapon.m_nEffectLevel, 12);
    EXPECT_EQ(other->m_AvatarWeaponAcc.m_nEffectLevel, 12);
    EXPECT_EQ(other->m_AvatarDress.m_nEffectLevel, 7);
    EXPECT_EQ(other->m_AvatarWeapon.m_bEffectStyle, 3);
    EXPECT_EQ(other->m_AvatarWeaponAcc.m_bEffectStyle, 3);
    EXPECT_EQ(other->m_AvatarDress.m_bEffectStyle, 0) << "the extra byte is the weapon layers' only";
    for (const jMotionInstance* l : {&other->m_AvatarWeapon, &other->m_AvatarWeaponAcc, &other->m_AvatarDress}) {
        EXPECT_EQ(l->m_byEffectMode, 2);
        EXPECT_EQ(l->m_bEffectOn, 1);
    }
    // The two flags differ when clear: the weapon layers drop to 0 although weaponGrade is still
    // 12, while the dress keeps 7 and ignores the new 30.
    d.weaponGradeFlag = 0;
    d.dressGradeFlag = 0;
    d.dressGrade = 30;
    stage->ApplyLayerDecoration(other, d);
    EXPECT_EQ(other->m_AvatarWeapon.m_nEffectLevel, 0);
    EXPECT_EQ(other->m_AvatarWeaponAcc.m_nEffectLevel, 0);
    EXPECT_EQ(other->m_AvatarDress.m_nEffectLevel, 7) << "a clear dress flag leaves the dress level";
    // `d` still says 2, so a mode of 1 can only come from this global.
    g_byMyPcBangType = 1;
    stage->ApplyLayerDecoration(&me, d);
    EXPECT_EQ(me.m_AvatarWeapon.m_byEffectMode, 1) << "the local player takes the account's type";
}

// The costume needs theme 101, stage 3 and a role that fits the gender: role 1 with gender 1 or
// role 2 with gender 2. The bride also gets the hair accessory. Any other row leaves clothes and
// direction alone but still stores the role.
TEST_F(Rules, TheWeddingHallDressesAMatchingCouple) {
    CWedding wedding;
    wedding.m_pGroomSprite = boy.sprite.get();
    wedding.m_pGroomMotion = boy.motion.get();
    wedding.m_pBrideSprite = girl.sprite.get();
    wedding.m_pBrideMotion = girl.motion.get();
    wedding.m_pBrideAccSprite = vlm.sprite.get();
    wedding.m_pBrideAccMotion = vlm.motion.get();
    // The costumes are the fixture's: the wedding gives them back before it frees its own.
    struct Borrowed {
        CWedding& w;
        // Locals are destroyed in reverse order, so this runs before the wedding's own destructor,
        // even if the test returns early.
        ~Borrowed() {
            w.m_pGroomSprite = w.m_pBrideSprite = w.m_pBrideAccSprite = nullptr;
            w.m_pGroomMotion = w.m_pBrideMotion = w.m_pBrideAccMotion = nullptr;
            g_pWedding = nullptr;
        }
    } borrowed{wedding};
    g_pWedding = &wedding;
    struct Case {
        int theme, stage, role, gender;
        jSprite* dress2;
        jSprite* hairAcc;
        // The groom faces 1 and the bride -1; 5 is neither, so it marks a direction that was not
        // touched.
        int8_t direction;
    } const cases[] = {
        {101, 3, 1, 1, boy.sprite.get(), nullptr, 1},
        {101, 3, 2, 2, girl.sprite.get(), vlm.sprite.get(), -1},
        {101, 3, 1, 2, nullptr, nullptr, 5},
        {101, 3, 2, 1, nullptr, nullptr, 5},
        {101, 3, 3, 1, nullptr, nullptr, 5},
        {101, 2, 1, 1, nullptr, nullptr, 5},
        {100, 3, 2, 2, nullptr, nullptr, 5},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        // The first two rows dress the player, and without this the rows that expect null would
        // see the bride's costume.
        other->ClearAvatarDress2();
        other->ClearAvatarHairAccessory();
        other->SetDirection(5);
        other->m_byGender = static_cast<uint8_t>(c.gender);
        stage->ApplyWeddingHall(other, c.role);
        EXPECT_EQ(other->m_nWeddingRole, c.role);
        EXPECT_EQ(other->m_nWeddingRole, c.role);
        EXPECT_EQ(other->m_AvatarDress2.m_pSprite, c.dress2) << c.theme << "/" << c.stage << " role " << c.role;
        EXPECT_EQ(other->m_AvatarHairAccessory.m_pSprite, c.hairAcc) << c.role;
        EXPECT_EQ(other->GetDirection(), c.direction) << c.role;
    }
}

TEST_F(Rules, NullPlayersChangeNothing) {
    // Typed variables, because a bare nullptr would not say which of the two player types the call
    // is meant for.
    jObject_Player* none = nullptr;
    jObject_MyPlayer* noMe = nullptr;
    stage->ApplyTransformation(none);
    stage->ApplyTransformation(noMe);
    EXPECT_FALSE(stage->ApplyTransformModel(none, 6));
    stage->ApplySpecialForm(none, 1);
    stage->ApplyVlmForm(none, 1);
    stage->ApplySoulAura(none, 8843801);
    stage->ApplyLayerDecoration(none, LayerDecoration{});
    stage->ApplyWeddingHall(none, 1);
    stage->ApplyStateEffect(none, 1, 1);
    stage->ApplyEffectItem(none, 8899104);
    // 2107 is what state kind 1 makes, so the null player must not leave one on the stage without
    // an owner.
    EXPECT_EQ(LiveOfKind(2107), 0);
}

}  // namespace
