// The Seance object: the summon with its refusals, sound, script check and burst choice, the
// fade in and out, following and turning with its owner, the trail, the quest mark, the aura
// and summon effect, and the stage's creation that refuses a Seance whose summon fails.
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <cmath>

#include "media/sound/EffectSound.h"
#include "core/ModelPathTables.h"
#include "game/ScriptEngine.h"
#include "media/sound/CMSound.h"
#include "objects/SeanceFixture.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "stage/MyStage.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "support/SoundFixtures.h"

using seancefix::kKind;

namespace {

// Drives one Seance through its life beside the local player and reads its public fields after
// each step. Most tests take it from Summoned, which adds it to slot 0 and summons it for p, then
// step it with Process or call FollowOwner or UpdateTrail alone to isolate one part. SeanceSummon
// adds a headless sound system and a script state, and SeanceCreate writes model files so that the
// stage can build the Seance itself. The tests share the project, the item manager and the stage's
// quest mark motions, so whatever they put into those globals is taken out again.
class Seance : public seancefix::SeanceWorld {};

// The refusals run on one object in turn, a null owner, a kind without a card and then a blank
// sprite, and each must leave the owner null. The last summon shows that no refusal has spoiled
// the object for a later success.
TEST_F(Seance, SummonIsRefusedWithoutOwnerCardOrFirstPicture) {
    jObject_Seance* s = world->AddSeance(seanceSprite.get(), seanceMotion.get(), kKind, 0, 1, 1, 1.0f, true);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Summon(nullptr));
    EXPECT_EQ(s->GetOwner(), nullptr);
    s->m_nKind = 6899999;  // no card
    EXPECT_FALSE(s->Summon(p.get()));
    EXPECT_EQ(s->GetOwner(), nullptr);
    s->m_nKind = kKind;
    // A sprite whose first frame has no picture.
    std::vector<fixture::FrameRecord> blank(1);
    MediaFile file(fixture::WriteSprite("b", "b2", blank), u"b.spr");
    jSprite empty;
    ASSERT_TRUE(empty.Read(file, false));
    // The kind has its card again here, so this refusal can come from nothing but the missing
    // picture.
    s->SetSprite(&empty);
    EXPECT_FALSE(s->Summon(p.get()));
    EXPECT_EQ(s->GetOwner(), nullptr);
    // A refused summon must not start the fade in, or a Seance without an owner would begin to
    // appear.
    EXPECT_EQ(s->m_cFadeState, 0);
    s->SetSprite(seanceSprite.get());
    ASSERT_TRUE(s->Summon(p.get()));
    EXPECT_EQ(s->GetOwner(), p.get());
    EXPECT_EQ(s->OwnerIndex(), seancefix::kMine);
    EXPECT_EQ(s->m_cFadeState, 1);
    EXPECT_EQ(s->m_fAlpha, 0.0f);
    EXPECT_EQ(std::u16string(s->m_szName), u"Spirit");
    // The 9 is the attribute that LoadCards writes into every card, so it shows that the summon
    // read the card.
    EXPECT_EQ(s->m_cEffectAttr, 9);
    // Placed beside the owner at (500, 335) facing right.
    EXPECT_DOUBLE_EQ(s->GetX(), 450.0);
    // This kind stands 50 behind and 80 above its owner, so 500 - 50 = 450 and 335 - 80 = 255.
    EXPECT_DOUBLE_EQ(s->GetY(), 255.0);
}

// The result depends on type and kind together. For 6810001 the types 1 to 4 give 140 to 143,
// while type 2 on 6830002 gives 140 instead of 142. Types 0 and 5 give 0, meaning no burst.
TEST_F(Seance, TheSummonEffectTypeChoosesTheBurst) {
    jObject_Seance s;
    const struct {
        int32_t kind;
        uint8_t type;
        int id;
    } cases[] = {{6810001, 1, 140}, {6810001, 4, 141}, {6810001, 2, 142}, {6830002, 2, 140},
                 {6810001, 3, 143}, {6810001, 0, 0},   {6810001, 5, 0}};
    for (const auto& c : cases) {
        s.m_nKind = c.kind;
        s.m_cSummonEffectType = c.type;
        EXPECT_EQ(s.GetBurstEffectId(), c.id) << c.kind << " " << int(c.type);
    }
}

// Each step adds 8.5, so step 20 already reaches 170, but the fade state is still 1 then. The 21st
// step clears the state with alpha still at 170, and the 22nd lifts the two bright kinds to 255.
TEST_F(Seance, FadeInReaches170InTwentyOneStepsAndTheBrightKindsThen255) {
    for (int32_t kind : {kKind, 6830001, 6830002}) {
        jObject_Seance* s = Summoned(kind);
        ASSERT_NE(s, nullptr) << kind;
        for (int step = 1; step <= 20; ++step) {
            ASSERT_TRUE(s->Process(View()));
            EXPECT_FLOAT_EQ(s->m_fAlpha, 8.5f * step) << kind << " step " << step;
            EXPECT_EQ(s->m_cFadeState, 1) << step;
            // The colour's top byte holds the rounded alpha while m_fAlpha keeps the fraction.
            // Step 1 gives 8.5 and a byte of 9, step 2 gives 17 for both.
            EXPECT_EQ(s->m_dwColor >> 24, static_cast<uint32_t>(std::lround(8.5 * step))) << step;
        }
        EXPECT_FLOAT_EQ(s->m_fAppearScale, 1.0f);
        s->Process(View());
        EXPECT_EQ(s->m_fAlpha, 170.0f) << kind;
        EXPECT_EQ(s->m_cFadeState, 0);
        s->Process(View());
        EXPECT_EQ(s->m_fAlpha, kind == kKind ? 170.0f : 255.0f) << kind;
        // 170 is 0xAA, so an ordinary kind stays partly transparent after its fade in.
        EXPECT_EQ(s->m_dwColor, kind == kKind ? 0xAAFFFFFFu : 0xFFFFFFFFu) << kind;
        EXPECT_LE(s->m_fAppearScale, 1.0f);
    }
}

// Twenty steps of 8.5 bring 170 down to exactly 0 with the Seance still active. Removal takes one
// more step, which also clears the owner and makes the lookup by owner index fail.
TEST_F(Seance, FadeOutRemovesTheSeanceAfterTwentyOneSteps) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    // Setting the alpha directly starts the fade out from the fade in's end value without running
    // those steps first.
    s->SetAlpha(170.0f);
    s->m_cFadeState = 2;
    for (int step = 1; step <= 20; ++step) {
        s->Process(View());
        EXPECT_FLOAT_EQ(s->m_fAlpha, 170.0f - 8.5f * step) << step;
        ASSERT_TRUE(s->m_bActive) << step;
    }
    s->Process(View());
    EXPECT_FALSE(s->m_bActive);
    EXPECT_EQ(s->GetOwner(), nullptr);
    EXPECT_EQ(g_pProject->FindSeance(seancefix::kMine), nullptr);
    // An ownerless Seance resets itself in its next step.
    EXPECT_FALSE(s->Process(View()));
}

// Column a is the distance behind the owner and b the height above it. For 6810004 with the owner
// at (500, 335), facing right gives x = 500 - 80 = 420, facing left gives 580, and y is 335 - 100
// = 235 both times. Several of these kinds have no card in the fixture, so the owner is set
// directly instead of through a summon.
TEST_F(Seance, ItFollowsItsOwnersSideAndFacingByKind) {
    const struct {
        int32_t kind;
        int a, b;
    } cases[] = {{6810004, 80, 100}, {6820002, 65, 100}, {6820003, 65, 100}, {6820004, 65, 100},
                 {6830002, 65, 100}, {6830001, 65, 90},  {6810001, 50, 80},  {6820008, 50, 80}};
    for (const auto& c : cases) {
        for (int8_t d : {int8_t(1), int8_t(-1)}) {
            jObject_Seance s;
            s.m_pMotion = seanceMotion.get();
            s.m_nKind = c.kind;
            s.SetOwner(p.get());
            p->SetDirection(d);
            s.FollowOwner();
            EXPECT_DOUBLE_EQ(s.GetX(), 500.0 - d * c.a) << c.kind << " " << int(d);
            EXPECT_DOUBLE_EQ(s.GetY(), mpfix::kStandY - c.b) << c.kind;
            // The position is checked straight after FollowOwner, but the facing is checked once
            // StateIdle has run as well.
            s.StateIdle();
            EXPECT_EQ(s.GetDirection(), d);
        }
    }
}

// The owner's m_bSeanceOut gates the following. While it is 0 the Seance keeps its place at 10,
// and once it is 1 the next call puts it back at 500 - 50 = 450.
TEST_F(Seance, WithoutItsSeanceOutTheOwnerIsNotFollowed) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    s->SetPos(10, 10);
    p->m_bSeanceOut = 0;
    s->FollowOwner();
    EXPECT_DOUBLE_EQ(s->GetX(), 10.0);
    p->m_bSeanceOut = 1;
    s->FollowOwner();
    EXPECT_DOUBLE_EQ(s->GetX(), 450.0);
}

// Owner action 2 is the walk, and the Seance answers with action 1 (move) or 0 (idle). Each
// obstacle is lifted and the move seen to resume before the next is set, so every stop has a
// single cause.
TEST_F(Seance, ItMovesWhileItsOwnerWalksAndStopsAtAWallAStandOrAHold) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    p->ChangeAction(2);
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 1);
    EXPECT_EQ(s->m_bMoving, 1);
    p->m_bBlocked = 1;
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 0) << "walking against a wall";
    EXPECT_EQ(s->m_bMoving, 0);
    // A second call under the same block must keep the idle action and not flip back to moving.
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 0) << "still blocked";
    p->m_bBlocked = 0;
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 1) << "walking on";
    p->m_nHitState = 1;
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 0) << "knocked back";
    p->m_nHitState = 0;
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 1);
    p->m_nActionHold = 3;
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 0) << "held";
    p->m_nActionHold = 0;
    // This call, with the hold gone, lets the Seance move again, so that the idle below comes from
    // the owner's change of action.
    s->FollowOwner();
    p->ChangeAction(0);
    s->FollowOwner();
    EXPECT_EQ(s->GetAction(), 0) << "the owner stands";
    EXPECT_EQ(s->m_nLastAction, 0);
}

// Actions 2 and 3 are the two attacks. A walking owner would otherwise switch the Seance to its
// move action and cut the attack short, so FollowOwner leaves the action, clears m_bMoving and
// still updates the place: 600 - 50 = 550.
TEST_F(Seance, AnAttackingSeanceKeepsItsActionButStaysBesideItsOwner) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    for (int action : {2, 3}) {
        s->ChangeAction(action);
        s->m_bMoving = 1;
        p->ChangeAction(2);
        p->SetPos(600, mpfix::kStandY);
        s->FollowOwner();
        EXPECT_EQ(s->GetAction(), action);
        EXPECT_EQ(s->m_bMoving, 0);
        EXPECT_DOUBLE_EQ(s->GetX(), 550.0);
        // The owner goes back so that the second attack also has to cover the distance to 550.
        p->SetPos(500, mpfix::kStandY);
    }
}

// Both values are changed after the summon, so they must be copied by FollowOwner and not just
// once at the start. The team id ends up in m_nOwnerValue2.
TEST_F(Seance, TheOwnersLayerAndSideAreCopied) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    p->m_byLayer = 2;
    p->m_nTeamId = 6;
    s->FollowOwner();
    EXPECT_EQ(s->m_byLayer, 2);
    EXPECT_EQ(s->m_nOwnerValue2, 6);
}

// The step counter is compared before it is advanced, so call n works with counter n - 1: call 4
// fills entry 0, call 8 entry 1 and call 12 entry 2. A refill sets alpha 180 and step 10, and each
// later call subtracts the step and then raises it by one: 180 - 10 = 170, 170 - 11 = 159, 159 -
// 12 = 147, 147 - 13 = 134.
TEST_F(Seance, TheTrailRefillsAtSteps3_7_11AndEachImageFadesBy10_11_12) {
    jObject_Seance* s = Summoned(6810001);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->IsTrail()) << "the card's trail flag";
    const RECT view = View();
    for (int call = 1; call <= 3; ++call) s->UpdateTrail(view);
    EXPECT_EQ(s->m_aTrail[0].alpha, 0);
    s->SetPos(450.26, 255.04);
    s->UpdateTrail(view);  // step counter 3: entry 0
    EXPECT_EQ(s->m_aTrail[0].alpha, 180);
    EXPECT_EQ(s->m_aTrail[0].step, 10);
    EXPECT_EQ(s->m_aTrail[0].x, 450);
    EXPECT_EQ(s->m_aTrail[0].y, 255);
    const uint8_t fades[] = {170, 159, 147, 134};
    for (uint8_t a : fades) {
        s->UpdateTrail(view);
        EXPECT_EQ(s->m_aTrail[0].alpha, a);
    }
    EXPECT_EQ(s->m_aTrail[1].alpha, 180) << "entry 1 refilled at step 7";
    // These four calls run with counters 8 to 11, and the last of them is the refill of entry 2.
    for (int call = 9; call <= 12; ++call) s->UpdateTrail(view);
    EXPECT_EQ(s->m_aTrail[2].alpha, 180) << "entry 2 refilled at step 11";
    EXPECT_EQ(s->m_nTrailStep, 12);
    s->UpdateTrail(view);
    EXPECT_EQ(s->m_nTrailStep, 0) << "a cycle of 13 steps";
    // An image whose alpha is not above its step keeps that small alpha.
    s->m_aTrail[0] = {0, 0, 5, 9};
    // The counter is 0 here, so no refill of entry 0 interferes. Taking 9 from 5 would go below
    // zero, which is why the fade stops short of it.
    s->UpdateTrail(view);
    EXPECT_EQ(s->m_aTrail[0].alpha, 5);
    // Without a current frame nothing changes.
    s->m_pMotion = nullptr;
    // The counter is saved first because a call without a frame must not advance the cycle either.
    const uint16_t step = s->m_nTrailStep;
    s->UpdateTrail(view);
    EXPECT_EQ(s->m_nTrailStep, step);
}

// The mark is an effect that the Seance points to and carries along, 90 above its own place. A
// second index while a mark is shown changes nothing, so a caller has to remove the mark with -1
// before another can appear.
TEST_F(Seance, TheQuestMarkFollowsTheSeanceUntilRemoved) {
    std::unique_ptr<jMotion> markMotion = objfix::MakeMotion({{"show", {objfix::LayerFrame(3, 0)}}});
    g_MyStage.m_apQuestMarkMotion[1] = markMotion.get();
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    s->SetQuestMark(1);
    ASSERT_NE(s->m_pMark, nullptr);
    jObject_Effect* mark = s->m_pMark;
    EXPECT_EQ(mark->m_nKind, 1);
    EXPECT_DOUBLE_EQ(mark->GetY(), s->GetY() - 90.0);
    s->SetQuestMark(2);
    EXPECT_EQ(s->m_pMark, mark) << "a shown mark stays";
    p->SetPos(700, 300);
    // One step has to move the Seance first and the mark after it, or the mark would lag behind.
    // With the owner at (700, 300) the Seance goes to (650, 220) and the mark to (650, 130).
    s->Process(View());
    EXPECT_DOUBLE_EQ(mark->GetX(), 650.0);
    EXPECT_DOUBLE_EQ(mark->GetY(), 300.0 - 80 - 90);
    s->SetQuestMark(-1);
    EXPECT_EQ(s->m_pMark, nullptr);
    // Showing the mark works even after -1 has taken it away.
    s->ShowQuestMark(true);
    EXPECT_NE(s->m_pMark, nullptr);
    s->ShowQuestMark(false);
    EXPECT_EQ(s->m_pMark, nullptr);
    // The motion belongs to this test, so the stage must let go of the pointer before the motion
    // is destroyed.
    g_MyStage.m_apQuestMarkMotion[1] = nullptr;
}

// The offsets are taken from the Seance's place after the step. Kind 6810001 stands at (450, 255),
// so its aura lies at (435, 263). The summon effect is shifted by 12 for 6810005 alone and shares
// the Seance's x for the other two.
TEST_F(Seance, TheAuraTakesItsPlaceByKindAndTheSummonEffectSitsBehindKind6810005) {
    for (int32_t kind : {6810001, 6810005, kKind}) {
        jObject_Seance* s = Summoned(kind);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(g_MyStage.AttachSeanceEffect(s, nullptr, seanceMotion.get(), 140, 0), nullptr);
        auto* fx = new jObject();
        fx->m_pMotion = seanceMotion.get();
        fx->ChangeAction(0);
        // Looping keeps the effect alive through the step, since an effect that ends is removed by
        // the Seance.
        fx->SetLoop(true);
        // The Seance disposes of its summon effect itself, so the test frees the one it displaces
        // and hands over the new one without deleting it later.
        delete s->m_pSummonFx;
        s->m_pSummonFx = fx;
        s->Process(View());
        const double x = s->GetX(), y = s->GetY();
        const int auraDx = kind == 6810001 ? -15 : kind == 6810005 ? -21 : 0;
        const int auraDy = kind == 6810001 ? 8 : kind == 6810005 ? 3 : 0;
        ASSERT_NE(s->m_pAura, nullptr);
        EXPECT_DOUBLE_EQ(s->m_pAura->GetX(), x + auraDx) << kind;
        EXPECT_DOUBLE_EQ(s->m_pAura->GetY(), y + auraDy) << kind;
        EXPECT_DOUBLE_EQ(fx->GetX(), kind == 6810005 ? x - 12 : x) << kind;
        s->Reset();
    }
}

TEST_F(Seance, TheSummonEffectGoesAtTheEndOfItsLastFrame) {
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    std::unique_ptr<jMotion> once = objfix::MakeMotion({{"fx", {objfix::LayerFrame(2, 0)}}});
    auto* fx = new jObject();
    fx->m_pMotion = once.get();
    fx->ChangeAction(0);
    // Without looping the effect holds its single frame once the delay is used up. The removal
    // comes one step after that, so a delay of 2 takes three steps.
    fx->SetLoop(false);
    delete s->m_pSummonFx;
    s->m_pSummonFx = fx;
    s->Process(View());  // delay 2 -> 1
    ASSERT_NE(s->m_pSummonFx, nullptr);
    s->Process(View());  // -> 0, held
    ASSERT_NE(s->m_pSummonFx, nullptr);
    s->Process(View());
    EXPECT_EQ(s->m_pSummonFx, nullptr);
}

// The fields are moved off their reset values first, so that a kept value and a cleared one can be
// told apart. Aura, effect value and effect attribute survive, while mark, order, targets, skill
// level, hit list and owner return to their defaults.
TEST_F(Seance, AResetKeepsTheAuraAndTheEffectValueButNotTheMark) {
    std::unique_ptr<jMotion> markMotion = objfix::MakeMotion({{"show", {objfix::LayerFrame(3, 0)}}});
    g_MyStage.m_apQuestMarkMotion[0] = markMotion.get();
    jObject_Seance* s = Summoned();
    ASSERT_NE(s, nullptr);
    s->SetQuestMark(0);
    g_MyStage.AttachSeanceEffect(s, nullptr, nullptr, 141, 0);
    s->m_nEffectValue.Set(33);
    s->m_nOrder.Set(4);
    s->m_asTarget[2] = 7;
    s->m_cSkillLevel = 5;
    s->SetEffectAttr(3);
    s->Reset();
    EXPECT_EQ(s->m_pMark, nullptr);
    EXPECT_NE(s->m_pAura, nullptr);
    EXPECT_EQ(s->GetEffectValue(), 33);
    EXPECT_EQ(s->m_cEffectAttr, 3);
    EXPECT_EQ(s->m_nOrder.Get(), 0);
    EXPECT_EQ(s->m_asTarget[2], -1);
    EXPECT_EQ(s->m_cSkillLevel, 1);
    EXPECT_EQ(s->m_nOwnerValue1, -1);
    EXPECT_EQ(s->m_abHitList[9], 0xFF);
    EXPECT_EQ(s->GetOwner(), nullptr);
    g_MyStage.m_apQuestMarkMotion[0] = nullptr;
}

// The name buffer holds 64 units, so a name of 80 is cut to 63 and the last unit stays free for
// the terminator.
TEST(SeanceName, ALongNameKeepsSixtyThreeUnitsAndItsTerminator) {
    jObject_Seance s;
    std::u16string longName(80, u'x');
    s.SetName(longName.c_str());
    EXPECT_EQ(std::u16string(s.m_szName), std::u16string(63, u'x'));
    s.SetName(u"ab");
    EXPECT_EQ(std::u16string(s.m_szName), u"ab");
    // Comparing strings stops at the terminator at index 2. Looking at index 5 shows that the tail
    // of the long name was cleared too.
    EXPECT_EQ(s.m_szName[5], 0);
}

// --- the summon's sound and its script -----------------------------------------------------------

class SeanceSummon : public seancefix::SeanceWorld {
protected:
    // The working directory member is built before this body runs, so the relative paths land in a
    // scratch directory. The headless backend is chosen before the sound system is initialised,
    // and the file cache is dropped after the writes so that the new files are found.
    SeanceSummon() {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        for (const char* n : {"03", "12", "13"})
            cwd.Dir().Write(std::string("sound/Sean_Effect/VL_Summons_") + n + ".wav",
                            fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 4000, 16000)));
        // The script appends each id and a semicolon to a global, so the string records how often
        // and with what it was called. Two calls would read 6810003;6810003;
        cwd.Dir().Write("npc_seance.luc", "function chkQState(id) calls = (calls or '') .. id .. ';' end\n");
        plat::fs::InvalidateCache();
        sound = std::make_unique<CMSound>();
        EXPECT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        L = OpenScriptState();
    }
    ~SeanceSummon() override {
        CloseScriptState();
        // The global pointer is cleared before the sound object is freed, so it does not dangle in
        // between.
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }
    // The global is nil until the script's function has run, which gives an empty string. The text
    // is copied before the pop because Lua guarantees the pointer just while the value is on the
    // stack.
    std::string Calls() {
        lua_getglobal(L, "calls");
        const char* s = lua_tostring(L, -1);
        std::string out = s ? s : "";
        lua_pop(L, 1);
        return out;
    }
    fixture::ScopedCwd cwd{"seancesummon"};
    std::unique_ptr<CMSound> sound;
    lua_State* L = nullptr;
};

TEST_F(SeanceSummon, EachKindPlaysItsOwnSlotAndOtherKindsNone) {
    const struct {
        int32_t kind;
        int slot;
    } cases[] = {{kKind, 2002}, {6830001, 2016}, {6830002, 2017}};
    for (const auto& c : cases) {
        ASSERT_NE(Summoned(c.kind), nullptr) << c.kind;
        EXPECT_NE(sound->m_apSoundData[c.slot], nullptr) << c.kind;
    }
    // This kind has a card and summons successfully, so the empty slots below are not the result
    // of a refused summon.
    ASSERT_NE(Summoned(6840001), nullptr);
    for (int slot = 2000; slot <= 2017; ++slot)
        if (slot != 2002 && slot != 2016 && slot != 2017) {
            EXPECT_EQ(sound->m_apSoundData[slot], nullptr) << slot;
        }
}

// The Seance is added and summoned by hand because the script path has to be set between the two.
// The script's global outlives each summon, so an unchanged string proves that no further call was
// made, and a missing or empty script does not refuse the summon.
TEST_F(SeanceSummon, TheScriptIsAskedForTheQuestStateWithTheKind) {
    jObject_Seance* s = world->AddSeance(seanceSprite.get(), seanceMotion.get(), kKind, 0, 1, 1, 1.0f, true);
    ASSERT_NE(s, nullptr);
    s->m_strScript = "./npc_seance.luc";
    ASSERT_TRUE(s->Summon(p.get()));
    EXPECT_EQ(Calls(), "6810003;");
    s->m_strScript = "./missing.luc";
    ASSERT_TRUE(s->Summon(p.get()));
    EXPECT_EQ(Calls(), "6810003;") << "a script that does not run skips the check";
    s->m_strScript.clear();
    ASSERT_TRUE(s->Summon(p.get()));
    EXPECT_EQ(Calls(), "6810003;");
}

// --- the stage's creation from a card -------------------------------------------------------------

class SeanceCreate : public seancefix::SeanceWorld {
protected:
    // The model table and the data folder must be in place before CreateSeance can turn a kind
    // into file paths. All three models get a valid motion, so hh_003 fails on its picture alone.
    SeanceCreate() {
        BuildSeanceModelTable();
        world->m_DataFolder = u".";
        // he_001 (6810003) and mon_001 (6810001) are whole; hh_003 (6820005) has no picture.
        for (const char* name : {"he_001", "mon_001", "hh_003"}) {
            const std::string base = std::string("Data/OBJ/Seance/") + name;
            cwd.Dir().Write(base + ".mot", fixture::SimpleMotion({fixture::Frame(2, 0)}));
            if (std::string(name) == "hh_003")
                cwd.Dir().Write(base + ".spr", fixture::WriteSprite("s", "s2", std::vector<fixture::FrameRecord>(1)));
            else
                cwd.Dir().Write(base + ".spr", fixture::SimpleSprite(1));
        }
        plat::fs::InvalidateCache();
    }
    fixture::ScopedCwd cwd{"seancecreate"};
};

TEST_F(SeanceCreate, AWholeModelGivesASummonedSeanceWithItsBurst) {
    jObject_Seance* s = g_MyStage.CreateSeance(6810001, 0, p.get(), true);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, world->m_Seances.Get(0));
    EXPECT_EQ(s->GetOwner(), p.get());
    EXPECT_EQ(s->m_cFadeState, 1);
    ASSERT_NE(s->m_pAura, nullptr);
    // The card of 6810001 has effect type 1, which selects burst 140.
    EXPECT_EQ(s->m_pAura->m_nKind, 140);
    EXPECT_DOUBLE_EQ(s->m_pAura->GetY(), s->GetY() - 90.0);
    EXPECT_EQ(g_pProject->FindSeance(seancefix::kMine), s);
    // A new card for the same owner replaces the Seance.
    jObject_Seance* again = g_MyStage.CreateSeance(kKind, 0, p.get(), true);
    ASSERT_EQ(again, s);
    EXPECT_EQ(again->m_nKind, kKind);
    // The card of 6810003 has effect type 0, so the aura object is still there but carries no
    // burst.
    EXPECT_EQ(again->m_pAura->m_nKind, 0);
}

TEST_F(SeanceCreate, AFailedSummonLeavesNoSeanceAndNoneIsReturned) {
    // The slot is fetched beforehand because the failed call returns null. It shows that the slot
    // taken for the attempt is released again.
    jObject_Seance* slot0 = world->m_Seances.Get(0);
    EXPECT_EQ(g_MyStage.CreateSeance(6820005, 0, p.get(), true), nullptr) << "the first frame has no picture";
    EXPECT_FALSE(slot0->m_bActive);
    EXPECT_EQ(slot0->GetOwner(), nullptr);
    EXPECT_EQ(g_pProject->FindSeance(seancefix::kMine), nullptr);
    EXPECT_EQ(g_MyStage.CreateSeance(6899999, 0, p.get(), true), nullptr) << "no card, no model";
    EXPECT_EQ(g_MyStage.CreateSeance(kKind, 0, nullptr, true), nullptr);
    EXPECT_EQ(g_MyStage.CreateSeance(0, 0, p.get(), true), nullptr);
    world->m_pMap = nullptr;
    EXPECT_EQ(g_MyStage.CreateSeance(kKind, 0, p.get(), true), nullptr) << "no map";
    // The map is put back so that the fixture is torn down in the state it was built in.
    world->m_pMap = &grid.map;
}

}  // namespace
