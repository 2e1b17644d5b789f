// Dressing: which worn ids reach which layer, the hat over the hair, the clearing, the VLM
// grades by level, the VLM avatar's weapon, the wedding costumes, and a dressed character in
// the back buffer.
#include "DressFixture.h"

#include <cstring>

#include "core/FrameRate.h"
#include "media/device/jD3DDevice.h"
#include "objects/jObject_EquipNPC.h"
#include "platform/GfxDevice.h"

namespace {
using namespace dressfix;
using P = jObject_Player;
using M = jObject_MyPlayer;

// One worn id and the layer it is meant for. The layer is a pointer to member, so a single loop
// can look at any layer of the player, and worn is the id's index in the set of eleven.
struct LayerCase {
    jMotionInstance P::*layer;
    int worn;
    int32_t id;
    bool worn_;
};

// The weapon pack has art for 17960000 as well as for 17959999 and 18089999, so the refusal of
// 17960000 comes from the id ranges and not from a missing sprite.
TEST_F(Dressing, EachLayerWearsTheIdsInsideItsRangesOnly) {
    const LayerCase cases[] = {
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 17959999, true},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 17960000, false},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 17930000, true},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 7910000, true},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 8010000, true},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 8100000, false},
        {&P::m_AvatarHairAccessory, MyStage::kWornHairAcc, 7300000, false},
        {&P::m_AvatarWeapon, MyStage::kWornWeapon, 18089999, true},
        {&P::m_AvatarDress, MyStage::kWornDress, 8110000, true},
        {&P::m_AvatarDress, MyStage::kWornDress, 8209999, true},
        {&P::m_AvatarDress, MyStage::kWornDress, 18110000, true},
        {&P::m_AvatarDress2, MyStage::kWornDress2, 9510000, true},
        {&P::m_AvatarMantle, MyStage::kWornMantle, 8410000, true},
        {&P::m_AvatarHair, MyStage::kWornHair, 9010000, true},
        {&P::m_AvatarHair, MyStage::kWornHair, 9109999, true},
        {&P::m_AvatarEye, MyStage::kWornEye, 9110000, true},
        {&P::m_AvatarFace, MyStage::kWornFace, 8710000, true},
        {&P::m_AvatarFace2, MyStage::kWornFace2, 9410000, true},
        {&P::m_AvatarHairAccessory, MyStage::kWornHairAcc, 7300001, true},
        {&P::m_AvatarWeaponAcc, MyStage::kWornWeaponAcc, 7410000, true},
        // Ids another layer's pack answers are not worn in the wrong place.
        {&P::m_AvatarDress, MyStage::kWornDress, 9510000, false},
        {&P::m_AvatarWeaponAcc, MyStage::kWornWeaponAcc, 7300001, false},
        {&P::m_AvatarHair, MyStage::kWornHair, 8610000, false},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Every call passes a whole set, and the slots left at 0 empty their layers, so nothing
        // from the previous case can be mistaken for this one. The call returns true for a refused
        // id as well.
        ASSERT_TRUE(stage->DressPlayer(&other, Only({{c.worn, c.id}})));
        const jMotionInstance& l = other.*c.layer;
        if (c.worn_) {
            EXPECT_NE(l.m_pSprite, nullptr);
            EXPECT_NE(l.m_pMotion, nullptr);
            EXPECT_EQ(l.m_nItemId, c.id);
            // A worn layer is placed where the player stands, which is (40, 40) in this fixture.
            EXPECT_DOUBLE_EQ(l.m_dX, 40.0);
            EXPECT_DOUBLE_EQ(l.m_dY, 40.0);
        } else {
            EXPECT_EQ(l.m_pSprite, nullptr);
            EXPECT_EQ(l.m_nItemId, 0);
        }
    }
}

// The hat has no layer of its own. Hair 9010000 with hat 8610000 shows 8610000, but with hat
// 8690000, which is not worn, the hair stays. A hat id in the hair slot is refused, so 8610000
// there shows nothing.
TEST_F(Dressing, TheHatTakesTheHairLayerOverTheHair) {
    const struct {
        int32_t hair, hat, shown;
    } cases[] = {
        {9010000, 8610000, 8610000}, {9010000, 0, 9010000}, {0, 8689999, 8689999},
        {9010000, 8690000, 9010000}, {0, 0, 0},             {8610000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hair << " " << c.hat);
        const Worn w = Only({{MyStage::kWornHair, c.hair}, {MyStage::kWornHat, c.hat}});
        ASSERT_TRUE(stage->DressPlayer(&other, w));
        ASSERT_TRUE(stage->DressMyPlayer(me.get(), w));
        // The remote and the local player are dressed by different methods, so both are held to
        // the same result.
        for (const jMotionInstance* l : {&other.m_AvatarHair, &me->m_AvatarHair}) {
            EXPECT_EQ(l->m_nItemId, c.shown);
            EXPECT_EQ(l->m_pSprite != nullptr, c.shown != 0);
        }
    }
}

TEST_F(Dressing, AllZerosEmptyEveryLayerOfBothPlayers) {
    // The order is weapon, dress, second dress, mantle, hair, hat, eye, face, second face, hair
    // accessory, weapon accessory. The hat is 0 so that the hair itself is worn.
    const Worn full = {8010000, 8110000, 9510000, 8410000, 9010000, 0, 9110000, 8710000, 9410000, 7300001, 7410000};
    ASSERT_TRUE(stage->DressPlayer(&other, full));
    ASSERT_TRUE(stage->DressMyPlayer(me.get(), full));
    // No slot of the set fills the spare layer or the second weapon. The 5 is put there by hand to
    // show that dressing empties these two as well.
    other.m_AvatarSpare.m_nItemId = other.m_AvatarWeapon2.m_nItemId = 5;
    me->m_AvatarSpare.m_nItemId = me->m_AvatarWeapon2.m_nItemId = 5;
    EXPECT_EQ(other.m_AvatarWeaponAcc.m_nItemId, 7410000);
    EXPECT_EQ(me->m_AvatarEye.m_nItemId, 9110000);

    ASSERT_TRUE(stage->DressPlayer(&other, Worn{}));
    ASSERT_TRUE(stage->DressMyPlayer(me.get(), Worn{}));
    // All three parts must be gone, because a layer with a left-over item id would still claim to
    // be wearing something.
    const auto empty = [](const jMotionInstance& l) { return !l.m_pSprite && !l.m_pMotion && l.m_nItemId == 0; };
    for (auto l : {&P::m_AvatarWeapon, &P::m_AvatarDress, &P::m_AvatarDress2, &P::m_AvatarMantle, &P::m_AvatarHair,
                   &P::m_AvatarEye, &P::m_AvatarFace, &P::m_AvatarFace2, &P::m_AvatarHairAccessory,
                   &P::m_AvatarWeaponAcc, &P::m_AvatarSpare, &P::m_AvatarWeapon2})
        EXPECT_TRUE(empty(other.*l));
    for (auto l : {&M::m_AvatarWeapon, &M::m_AvatarDress, &M::m_AvatarDress2, &M::m_AvatarMantle, &M::m_AvatarHair,
                   &M::m_AvatarEye, &M::m_AvatarFace, &M::m_AvatarFace2, &M::m_AvatarHairAccessory,
                   &M::m_AvatarWeaponAcc, &M::m_AvatarSpare, &M::m_AvatarWeapon2})
        EXPECT_TRUE(empty(*me.*l));
}

// The overload with eleven separate ids must give the same layers as the set, and -1 in a slot
// must work like 0.
TEST_F(Dressing, EveryIdMinusOneEmptiesTheLayersAndTheElevenIdFormDressesAsTheSet) {
    ASSERT_TRUE(stage->DressPlayer(&other, 7910000, 18110000, 9510000, 8410000, 9010000, 8610000, 9110000, 8710000,
                                   9410000, 7300001, 7410000));
    const auto layers = {&P::m_AvatarWeapon, &P::m_AvatarDress,  &P::m_AvatarDress2, &P::m_AvatarMantle,
                         &P::m_AvatarHair,   &P::m_AvatarEye,    &P::m_AvatarFace,   &P::m_AvatarFace2,
                         &P::m_AvatarHairAccessory, &P::m_AvatarWeaponAcc};
    // There are ten entries for eleven ids because the hat 8610000 takes the hair's place. The
    // order has to match the list of layers above, since both are walked with the same index.
    const int32_t shown[] = {7910000, 18110000, 9510000, 8410000, 8610000, 9110000, 8710000, 9410000, 7300001, 7410000};
    size_t i = 0;
    for (auto l : layers) {
        EXPECT_EQ((other.*l).m_nItemId, shown[i]) << i;
        EXPECT_NE((other.*l).m_pSprite, nullptr) << i;
        ++i;
    }
    ASSERT_TRUE(stage->DressPlayer(&other, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
    for (auto l : layers) {
        EXPECT_EQ((other.*l).m_pSprite, nullptr);
        EXPECT_EQ((other.*l).m_nItemId, 0);
    }
}

TEST_F(Dressing, ADressedPlayerIsShownWholeWithItsAccessoryAndMantlePosed) {
    other.SetDirection(-1);
    // The player starts nearly transparent and turned to -1. Dressing has to bring the alpha up to
    // 255 and hand the direction on to the layers.
    other.m_fAlpha = 20.0f;
    ASSERT_TRUE(stage->DressPlayer(&other, Only({{MyStage::kWornDress, 8110000},
                                                 {MyStage::kWornMantle, 8410000},
                                                 {MyStage::kWornHairAcc, 7300001}})));
    EXPECT_FLOAT_EQ(other.m_fAlpha, 255.0f);
    for (const jMotionInstance* l : {&other.m_AvatarHairAccessory, &other.m_AvatarMantle, &other.m_AvatarDress}) {
        EXPECT_EQ(l->m_cDirection, -1);
        EXPECT_DOUBLE_EQ(l->m_dX, 40.0);
    }
}

TEST_F(Dressing, ANullObjectIsRefused) {
    EXPECT_FALSE(stage->DressPlayer(nullptr, Worn{}));
    // The eleven zeros pick the overload with separate ids, which has to refuse a null player by
    // itself like the one that takes a set.
    EXPECT_FALSE(stage->DressPlayer(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(stage->DressMyPlayer(nullptr, Worn{}));
    EXPECT_FALSE(stage->DressEquipNPC(nullptr, Worn{}));
    EXPECT_FALSE(stage->DressPlayer(nullptr, Worn{}));
    EXPECT_FALSE(stage->DressPlayer(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(stage->DressPlayerVlm(nullptr));
    EXPECT_FALSE(stage->DressMyPlayerVlm(nullptr));
}

// The grades of the seven VLM parts in the players' part order: second dress, eye, second face,
// hair, mantle, weapon, second hair (0: empty).
using Grades = std::array<int, 7>;

// The levels sit at the ends and at steps of the grading. From 5 to 6 the hair goes from grade 1
// to 2, and from 65 to 66 the second hair first appears. Levels outside 1 to 200 leave every part
// empty, even straight after a full dress.
TEST_F(Dressing, TheVlmLevelGradesTheSevenParts) {
    const struct {
        int level;
        Grades grades;
    } cases[] = {
        {1, {1, 1, 1, 1, 1, 1, 0}},   {5, {1, 1, 1, 1, 1, 1, 0}},   {6, {1, 1, 1, 2, 1, 1, 0}},
        {65, {3, 3, 3, 3, 3, 3, 0}},  {66, {3, 3, 3, 3, 3, 3, 1}},  {186, {7, 8, 7, 3, 7, 7, 5}},
        {200, {8, 8, 8, 3, 8, 8, 5}}, {0, {0, 0, 0, 0, 0, 0, 0}},   {201, {0, 0, 0, 0, 0, 0, 0}},
        {-3, {0, 0, 0, 0, 0, 0, 0}},
    };
    // The pack for each part in part order, which is not the order of the pack numbers: part 0
    // reads pack 67, while the weapon, part 5, reads pack 66.
    static constexpr int kCodes[7] = {67, 70, 71, 69, 68, 66, 72};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A full dress first: every level starts from cleared parts.
        other.m_nMusaLevel = me->m_nMusaLevel = 200;
        ASSERT_TRUE(stage->DressPlayerVlm(&other));
        ASSERT_TRUE(stage->DressMyPlayerVlm(me.get()));
        other.m_nMusaLevel = me->m_nMusaLevel = c.level;
        ASSERT_TRUE(stage->DressPlayerVlm(&other));
        ASSERT_TRUE(stage->DressMyPlayerVlm(me.get()));
        for (int i = 0; i < 7; ++i) {
            const int g = c.grades[static_cast<size_t>(i)];
            int entry = -1;
            // Grades count from 1 but the packs' ids from 0, so grade 3 is looked up as id 2.
            // Grade 0 means that no sprite is expected at all.
            jSprite* expected = g ? GetVLMAvatarSprite(entry, g - 1, kCodes[i]) : nullptr;
            for (const jMotionInstance* l : {&other.m_MusaPart[i], &me->m_MusaPart[i]}) {
                EXPECT_EQ(l->m_nItemId, g) << "part " << i;
                EXPECT_EQ(l->m_pSprite, expected) << "part " << i;
                if (g) { EXPECT_DOUBLE_EQ(l->m_dX, 40.0); }
            }
        }
    }
}

TEST_F(Dressing, AGradeWithoutItsEntryLeavesOnlyThatPartEmpty) {
    // The eye pack without grade 8 (the old pack's entries are the list's to free).
    g_pSpritePackList->GetPack(70)->DeleteEntries();
    std::vector<fixture::PackEntryRecord> sprites, motions;
    // Ids 0 to 6 stand for grades 1 to 7. Level 200 asks for eye grade 8, which is id 7, and so
    // finds nothing.
    for (int32_t i = 0; i < 7; ++i) AddPiece(sprites, motions, {i}, fixture::AvatarLook{2, 2, 0x8046, 0});
    packfix::ReadInto(*g_pSpritePackList, 70, sprites, motions);
    other.m_nMusaLevel = 200;
    ASSERT_TRUE(stage->DressPlayerVlm(&other));
    EXPECT_EQ(other.m_MusaPart[1].m_pSprite, nullptr);
    // The item id must be 0 too: a part whose art is missing does not keep the grade it was meant
    // to have.
    EXPECT_EQ(other.m_MusaPart[1].m_nItemId, 0);
    for (int i : {0, 2, 3, 4, 5, 6}) EXPECT_NE(other.m_MusaPart[i].m_pSprite, nullptr) << i;
}

TEST_F(Dressing, TheVlmAvatarBringsItsOwnWeaponOrNone) {
    int entry = -1;
    jSprite* avatarWeapon = GetVLMAvatarSprite(entry, kVlmAvatarItem, 74);
    // Id 2 is grade 3, the weapon grade at level 60, and serves as the expected sprite when the
    // avatar flag is off.
    jSprite* gradedWeapon = GetVLMAvatarSprite(entry, 2, 66);
    ASSERT_NE(avatarWeapon, nullptr);
    // With the flag set the weapon comes from pack 74 alone. Item 8699102 has no entry there, so
    // the hand stays empty and does not fall back on the graded weapon. With the flag off the item
    // is ignored.
    const struct {
        uint8_t flag;
        int32_t item;
        jSprite* weapon;
    } cases[] = {{1, kVlmAvatarItem, avatarWeapon}, {1, 8699102, nullptr}, {0, kVlmAvatarItem, gradedWeapon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        me->m_nMusaLevel = 60;  // weapon grade 3
        me->m_bMusaAvatar = c.flag;
        me->m_nMusaAvatarItem = c.item;
        ASSERT_TRUE(stage->DressMyPlayerVlm(me.get()));
        EXPECT_EQ(me->m_MusaPart[5].m_pSprite, c.weapon);
        EXPECT_EQ(me->m_MusaPart[5].m_nItemId, 3) << "the grade is stored either way";
        EXPECT_DOUBLE_EQ(me->m_MusaPart[5].m_dX, 40.0);
        EXPECT_NE(me->m_MusaPart[4].m_pSprite, nullptr) << "the other parts keep their grades";
    }
}

// The local player needs theme 101, stage 3, and a role that agrees with the kind: role 1 with
// 1001 for the groom, role 2 with 1002 for the bride. Any mismatch keeps the worn clothes. The
// costume fills both dress layers, but only the bride's replaces the hair accessory.
TEST_F(Dressing, TheLocalCoupleWearTheCostumesOnTheWeddingHallOnly) {
    const Worn w = Only({{MyStage::kWornDress, 8110000}, {MyStage::kWornDress2, 9510000},
                         {MyStage::kWornHairAcc, 7300001}});
    // The sprites the worn ids would give by themselves, to be expected wherever no costume
    // applies.
    jSprite* dress = GetAvatarSprite(8110000);
    jSprite* dress2 = GetAvatarSprite(9510000);
    jSprite* acc = GetAvatarSprite(7300001);
    jSprite* g = groom.sprite.get();
    jSprite* b = bride.sprite.get();
    jSprite* ba = brideAcc.sprite.get();
    const struct {
        int stage_, role, kind;
        jSprite *dress, *dress2, *acc;
    } cases[] = {
        {3, 1, 1001, g, g, acc},      {3, 1, 1002, dress, dress2, acc}, {3, 2, 1002, b, b, ba},
        {3, 2, 1001, dress, dress2, acc}, {3, 3, 1001, dress, dress2, acc}, {2, 1, 1001, dress, dress2, acc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage_ << " " << c.role << " " << c.kind);
        g_nTheme = 101;
        g_nStage = c.stage_;
        me->m_nCostumeMode = c.role;
        me->m_nKind = c.kind;
        ASSERT_TRUE(stage->DressMyPlayer(me.get(), w));
        EXPECT_EQ(me->m_AvatarDress.m_pSprite, c.dress);
        EXPECT_EQ(me->m_AvatarDress2.m_pSprite, c.dress2);
        EXPECT_EQ(me->m_AvatarHairAccessory.m_pSprite, c.acc);
        EXPECT_DOUBLE_EQ(me->m_AvatarDress2.m_dX, 40.0);
    }
    // Costumes that did not load take nothing off.
    g_nStage = 3;
    me->m_nCostumeMode = 2;
    me->m_nKind = 1002;
    // Only the groom's motion is taken away while the player is the bride, so one missing piece is
    // enough to hold back the other costume as well.
    wedding.m_pGroomMotion = nullptr;
    ASSERT_TRUE(stage->DressMyPlayer(me.get(), w));
    EXPECT_EQ(me->m_AvatarDress.m_pSprite, dress);
    EXPECT_EQ(me->m_AvatarHairAccessory.m_pSprite, acc);
}

// The rule for another player differs from the local one: stage 2 counts as well as stage 3, and
// the role decides alone. Body sets kind 1001 throughout, yet role 2 still gets the bride's
// costume.
TEST_F(Dressing, AnotherCoupleOnTheWeddingMapsIsShownLargeAndTurned) {
    const Worn w = Only({{MyStage::kWornDress, 8110000}, {MyStage::kWornEye, 9110000}, {MyStage::kWornHair, 9010000}});
    const auto layers = {&P::m_AvatarDress, &P::m_AvatarDress2,  &P::m_AvatarEye,           &P::m_AvatarFace,
                         &P::m_AvatarFace2, &P::m_AvatarHair,    &P::m_AvatarMantle,        &P::m_AvatarHairAccessory};
    const struct {
        int stage_, role;
        bool costume;
    } cases[] = {{2, 2, true}, {3, 1, true}, {2, 0, false}, {2, 3, false}, {4, 2, false}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage_ << " " << c.role);
        g_nTheme = 101;
        g_nStage = c.stage_;
        // A new player for each case, so that the scale and direction of a costumed one cannot
        // carry over to the next.
        jObject_Player q;
        Body(q);
        q.m_nWeddingRole = c.role;
        ASSERT_TRUE(stage->DressPlayer(&q, w));
        // This also yields the bride's sprite for roles 0 and 3, but the checks below use it only
        // where a costume is expected.
        jSprite* costume = c.role == 1 ? groom.sprite.get() : bride.sprite.get();
        EXPECT_EQ(q.m_AvatarDress.m_pSprite, c.costume ? costume : GetAvatarSprite(8110000));
        EXPECT_EQ(q.m_AvatarDress2.m_pSprite, c.costume ? costume : nullptr);
        EXPECT_EQ(q.m_AvatarHairAccessory.m_pSprite, c.costume && c.role == 2 ? brideAcc.sprite.get() : nullptr);
        // The pose is given to every layer in the list, worn or not. A costumed player has them
        // all turned to -1 at scale 2.5, while the others keep 1 and 1.0.
        for (auto l : layers) {
            EXPECT_EQ((q.*l).m_cDirection, c.costume ? -1 : 1);
            EXPECT_FLOAT_EQ((q.*l).m_fScale, c.costume ? 2.5f : 1.0f);
            if (c.costume) { EXPECT_DOUBLE_EQ((q.*l).m_dX, 40.0); }
        }
    }
    // Without the groom costume the wedding object has nothing to dress with.
    g_nStage = 2;
    other.m_nWeddingRole = 2;
    wedding.m_pGroomMotion = nullptr;
    ASSERT_TRUE(stage->DressPlayer(&other, w));
    EXPECT_EQ(other.m_AvatarDress.m_pSprite, GetAvatarSprite(8110000));
    // Direction 1 shows that the turning is left out along with the costume when the groom's
    // motion is missing.
    EXPECT_EQ(other.m_AvatarEye.m_cDirection, 1);
}

TEST_F(Dressing, TheEquipmentNpcWearsByTheSameRanges) {
    jObject_EquipNPC npc;
    npc.SetPos(12, 34);
    // The last two ids are meant to fail: -1 for the hair accessory, and for the weapon accessory
    // an id that only the weapon pack answers. Hair and hat are both given, and the hat must win
    // as it does for players.
    ASSERT_TRUE(stage->DressEquipNPC(&npc, 17959999, 8110000, 0, 0, 9010000, 8610000, 0, 0, 0, -1, 17960000));
    EXPECT_EQ(npc.Layer(EquipLayer::Weapon).m_nItemId, 17959999);
    EXPECT_EQ(npc.Layer(EquipLayer::Dress).m_nItemId, 8110000);
    EXPECT_EQ(npc.Layer(EquipLayer::Hair).m_nItemId, 8610000);
    EXPECT_DOUBLE_EQ(npc.Layer(EquipLayer::Hair).m_dX, 12.0);
    EXPECT_EQ(npc.Layer(EquipLayer::WeaponAcc).m_nItemId, 0);
    EXPECT_EQ(npc.Layer(EquipLayer::HairAcc).m_nItemId, 0);
}

// The refused ids are mostly direct neighbours of listed ones. 8493500 and 8493507 enclose 8493501
// to 8493506, and 8494510 and 8494512 stand on either side of the single id 8494511.
TEST(SpinningItems, TheTurningMantlesAreTheListedOnes) {
    for (int id : {8493501, 8493506, 8493521, 8493525, 8494511, 8494831, 8497116, 8497145}) EXPECT_TRUE(IsSpinningItem(id)) << id;
    for (int id : {8493500, 8493507, 8493520, 8493526, 8494510, 8494512, 0, -1}) EXPECT_FALSE(IsSpinningItem(id)) << id;
}

// The dressed character in the device's back buffer.
class DressedDrawing : public Dressing {
protected:
    static constexpr int kW = 96, kH = 64;
    // The device comes first: the pieces make their pictures on it as they are read.
    void SetUp() override {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(device->Create(nullptr, kW, kH, true));
        device->SetScreenTransform(kW, kH);
        // The global must be set before the base set-up runs, since the pieces reach the device
        // through it when they make their pictures.
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
        device->SetTextureFilter(1);
        device->Clear(0, 1.0f);
        Dressing::SetUp();
        // With the camera at the corner of the map, map positions equal pixels, so the player at
        // (40, 40) is drawn around pixel (40, 40).
        map.SetCameraPos(0, 0);
        g_nRenFps = 60;
    }
    // The frame rate, device, clip box and display settings are globals, so they are put back for
    // the tests that do not draw.
    void TearDown() override {
        g_nRenFps = 0;
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
        Dressing::TearDown();
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        // A back buffer pixel is two bytes, hence the offset 2 * x. Copying the bytes avoids
        // reading a uint16_t through a byte pointer.
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    std::unique_ptr<jD3DDevice> device;
};

TEST_F(DressedDrawing, TheWornLayersAreDrawnAroundTheBody) {
    const Worn w = {0, 8110000, 0, 8410000, 9010000, 8610000, 0, 0, 0, 0, 0};
    ASSERT_TRUE(stage->DressPlayer(&other, w));
    other.DrawCharacter(RECT{0, 0, kW, kH}, 0xFFFFFFFF, 1.0f, 0);
    // The pieces are centred on (40, 40), so the mantle covers 34 to 45, the body 36 to 43 and the
    // dress 38 to 41 both ways, and each point lies where the named piece is the topmost. The
    // colours are given as R5G6B5: the dress's 0x83E0, with green at 31 of 31, reads back as
    // 0x07E0, with green at 63 of 63.
    const struct {
        int x, y;
        uint16_t pixel;
        const char* what;
    } pixels[] = {
        {42, 39, 0xF81F, "the hat (6 x 2, pass 10) in the hair layer, not the yellow hair"},
        {40, 41, 0x07E0, "the dress (4 x 4, pass 6) over the body"},
        {37, 37, 0xF800, "the body (8 x 8)"},
        {35, 35, 0x0010, "the mantle (12 x 12, pass -10) behind the body"},
        {33, 33, 0x0000, "nothing"},
    };
    for (const auto& p : pixels) EXPECT_EQ(Px(p.x, p.y), p.pixel) << p.what;
}

}  // namespace
