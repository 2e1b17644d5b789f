// The attach family: one fresh object per slot of its carrier, started the same way, placed to
// one decimal place (90 pixels higher for the Seance and NPC marks), the slot's previous
// occupant deleted (a leak would fail the sanitized run); and the players' one-per-kind lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Object.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "platform/Clock.h"

namespace {

// Runs the stage's attach and add calls against carriers owned by the fixture and checks what
// lands in their slots and lists. Members() describes the attach family as a table of small
// functions, and the first three tests walk that table, so a rule checked there holds for each
// row. The later tests call the stage directly for things the table can't express: independent
// slots, the overlay value, null carriers, unknown map objects and the players' lists. Each test
// gets a new fixture, so slots filled by one test are not seen by the next.
class Attach;

// One member of the family: the carrier it places at (x, y), the attach call and the slot.
struct Member {
    // Printed with a failed check, since one loop covers all rows and the line number alone would
    // not tell which call failed.
    const char* name;
    // Takes the fixture as an argument because the table comes from a static function and holds no
    // object of its own.
    std::function<jObject&(Attach&)> carrier;
    // Returns the base type so that calls giving different object classes fit one signature. The
    // kind is the only input the tests vary; every other argument is fixed in the row.
    std::function<jObject*(Attach&, int kind)> attach;
    // Reads the carrier's field anew on each call, so after a second attach it gives the present
    // occupant and not a remembered one.
    std::function<jObject*(Attach&)> slot;
    // Subtracted from the expected y, as a smaller y is higher on the screen: a carrier at 200.04
    // with a lift of 90 gives 110.0.
    double lift;
};

class Attach : public stagefix::StageTest {
protected:
    static std::vector<Member> Members();
    void SetUp() override {
        StageTest::SetUp();
        // The stage only borrows this address; the player remains a member of the fixture.
        stage->m_pMyPlayer = &me;
    }
    void TearDown() override {
        // Cleared before the base teardown, so that it runs without a local player and no pointer
        // to the fixture's member is left behind.
        stage->m_pMyPlayer = nullptr;
        StageTest::TearDown();
    }
    jObject_MyPlayer me;
    jObject_Player other;
    jObject_Monster monster;
    jObject_Seance seance;
    jObject_NPC npc;
    jObject_Effect host;
};

std::vector<Member> Attach::Members() {
    // Sprite and motion are null in every row, so the checks rest on kind, place and starting
    // state and need no picture data. The attach lambdas capture both pointers by value and stay
    // usable after this function returns.
    auto* s = static_cast<jSprite*>(nullptr);
    auto* m = static_cast<jMotion*>(nullptr);
    // A row's parts must agree: the slot function has to read the field that its attach call
    // fills. For the two player effect calls the last argument picks that field, true for the
    // front and false for the back. The effect child row goes through a free function, not the
    // stage.
    return {
        {"my front", [](Attach& t) -> jObject& { return t.me; },
         [=](Attach& t, int k) { return t.stage->AttachMyPlayerEffect(&t.me, s, m, k, 0, true); },
         [](Attach& t) { return t.me.m_MusaAuraEffect; }, 0.0},
        {"my back", [](Attach& t) -> jObject& { return t.me; },
         [=](Attach& t, int k) { return t.stage->AttachMyPlayerEffect(&t.me, s, m, k, 0, false); },
         [](Attach& t) { return t.me.m_pBackEffect; }, 0.0},
        {"my extra", [](Attach& t) -> jObject& { return t.me; },
         [=](Attach& t, int k) { return t.stage->AttachMyPlayerExtraEffect(&t.me, s, m, k, 0); },
         [](Attach& t) { return t.me.m_pSummonEffect; }, 0.0},
        {"my emoticon", [](Attach& t) -> jObject& { return t.me; },
         [=](Attach& t, int k) { return t.stage->AttachMyPlayerEmoticon(&t.me, s, m, k, 0); },
         [](Attach& t) { return t.me.m_pTimedEffect; }, 0.0},
        {"player front", [](Attach& t) -> jObject& { return t.other; },
         [=](Attach& t, int k) { return t.stage->AttachPlayerEffect(&t.other, s, m, k, 0, true); },
         [](Attach& t) { return t.other.m_MusaAuraEffect; }, 0.0},
        {"player back", [](Attach& t) -> jObject& { return t.other; },
         [=](Attach& t, int k) { return t.stage->AttachPlayerEffect(&t.other, s, m, k, 0, false); },
         [](Attach& t) { return t.other.m_pBackEffect; }, 0.0},
        {"player extra", [](Attach& t) -> jObject& { return t.other; },
         [=](Attach& t, int k) { return t.stage->AttachPlayerExtraEffect(&t.other, s, m, k, 0); },
         [](Attach& t) { return t.other.m_pSummonEffect; }, 0.0},
        {"monster status", [](Attach& t) -> jObject& { return t.monster; },
         [=](Attach& t, int k) { return t.stage->AttachMonsterStatusEffect(&t.monster, s, m, k, 0); },
         [](Attach& t) { return t.monster.m_pAttached; }, 0.0},
        {"monster overlay", [](Attach& t) -> jObject& { return t.monster; },
         [=](Attach& t, int k) { return t.stage->AttachMonsterOverlayEffect(&t.monster, s, m, k, 0, 1); },
         [](Attach& t) { return t.monster.m_pAttached2; }, 0.0},
        {"effect child", [](Attach& t) -> jObject& { return t.host; },
         [=](Attach&t, int k) { return AttachCharacterEffect(&t.host, s, m, k, 0); },
         [](Attach& t) { return t.host.m_pChild; }, 0.0},
        {"seance effect", [](Attach& t) -> jObject& { return t.seance; },
         [=](Attach& t, int k) { return t.stage->AttachSeanceEffect(&t.seance, s, m, k, 0); },
         [](Attach& t) { return t.seance.m_pAura; }, 90.0},
        {"seance mark", [](Attach& t) -> jObject& { return t.seance; },
         [=](Attach& t, int k) { return t.stage->AttachSeanceMark(&t.seance, s, m, k, 0); },
         [](Attach& t) { return t.seance.m_pMark; }, 90.0},
        {"npc mark", [](Attach& t) -> jObject& { return t.npc; },
         [=](Attach& t, int k) { return t.stage->AttachNpcMark(&t.npc, s, m, k, 0); },
         [](Attach& t) { return t.npc.m_pMarker; }, 90.0},
    };
}

}  // namespace

TEST_F(Attach, ASecondAttachLeavesOnlyTheSecondObjectInTheSlot) {
    for (const Member& mem : Members()) {
        jObject* first = mem.attach(*this, 2106);
        ASSERT_NE(first, nullptr) << mem.name;
        EXPECT_EQ(mem.slot(*this), first) << mem.name;
        // From here on the first pointer must not be dereferenced, because its object has been
        // deleted.
        jObject* second = mem.attach(*this, 2109);
        EXPECT_EQ(mem.slot(*this), second) << mem.name;
        // The kind tells the two objects apart. Comparing addresses would not, as the allocator
        // may hand out the freed address again.
        EXPECT_EQ(mem.slot(*this)->m_nKind, 2109) << mem.name;
    }
}

TEST_F(Attach, TheCarrierPlaceIsTakenToOneDecimalPlace) {
    struct Case {
        double x, y, wantX, wantY;
    };
    // The values separate rounding from cutting off: 100.05 must become 100.1 and -3.26 must
    // become -3.3, where cutting off would give 100.0 and -3.2.
    const Case cases[] = {{100.04, 200.04, 100.0, 200.0}, {100.05, 200.05, 100.1, 200.1}, {-3.26, 0.0, -3.3, 0.0}};
    for (const Member& mem : Members())
        for (const Case& c : cases) {
            jObject& carrier = mem.carrier(*this);
            // The carrier has to be moved before the attach, since the place is taken from it
            // during that call.
            carrier.m_dX.Set(c.x);
            carrier.m_dY.Set(c.y);
            jObject* o = mem.attach(*this, 2545);
            ASSERT_NE(o, nullptr) << mem.name;
            EXPECT_DOUBLE_EQ(o->GetX(), c.wantX) << mem.name << " " << c.x;
            // Taking off the lift can leave a tiny floating-point remainder, hence the tolerance.
            // For a Seance mark at 200.05 the expected y is 200.1 - 90 = 110.1.
            EXPECT_NEAR(o->GetY(), c.wantY - mem.lift, 1e-9) << mem.name << " " << c.y;
        }
}

TEST_F(Attach, EveryObjectStartsHiddenLoopingFacingRightOnLayerOneWithTheCarriersMode) {
    for (const Member& mem : Members()) {
        // Set on the carrier ahead of the attach, so that the 2 found on the object below can be
        // traced to it.
        mem.carrier(*this).m_nCoordMode = 2;
        // The two clock readings bracket the attach. The start time must lie between them, which
        // holds even if the clock ticks during the call.
        const uint32_t before = plat::clock::Ms();
        jObject* o = mem.attach(*this, 2547);
        const uint32_t after = plat::clock::Ms();
        ASSERT_NE(o, nullptr) << mem.name;
        EXPECT_TRUE(o->m_bActive) << mem.name;
        // Active and shown are separate flags: a new object is already active while its show flag
        // is still off.
        EXPECT_FALSE(o->m_bShow) << mem.name;
        EXPECT_TRUE(o->m_bLoop) << mem.name;
        EXPECT_EQ(o->m_nDirection, 1) << mem.name;
        EXPECT_EQ(o->m_fScale, 1.0f) << mem.name;
        EXPECT_EQ(o->m_fSpeed, 0.0f) << mem.name;
        EXPECT_EQ(o->m_nFrame, 0) << mem.name;
        EXPECT_EQ(o->m_byLayer, 1) << mem.name;
        EXPECT_EQ(o->m_nCoordMode, 2) << mem.name;
        EXPECT_GE(o->m_dwTime, before) << mem.name;
        EXPECT_LE(o->m_dwTime, after) << mem.name;
    }
}

TEST_F(Attach, FrontAndBackSlotsOfAPlayerAreIndependent) {
    jObject_Effect* front = stage->AttachMyPlayerEffect(&me, nullptr, nullptr, 2550, 0, true);
    jObject_Effect* back = stage->AttachMyPlayerEffect(&me, nullptr, nullptr, 2551, 0, false);
    // Checked only after both attaches, so a back call that overwrote or emptied the front slot
    // would show here.
    EXPECT_EQ(me.m_MusaAuraEffect, front);
    EXPECT_EQ(me.m_pBackEffect, back);
    jObject_Effect* otherFront = stage->AttachPlayerEffect(&other, nullptr, nullptr, 2552, 0, true);
    jObject_Effect* otherBack = stage->AttachPlayerEffect(&other, nullptr, nullptr, 2553, 0, false);
    EXPECT_EQ(other.m_MusaAuraEffect, otherFront);
    EXPECT_EQ(other.m_pBackEffect, otherBack);
}

TEST_F(Attach, TheOverlayValueIsWrittenBesideTheOverlay) {
    stage->AttachMonsterOverlayEffect(&monster, nullptr, nullptr, 2212, 0, 1);
    EXPECT_EQ(monster.m_nAttached2Mode, 1);
    // A different value the second time shows that it is written on every attach, not just when
    // the slot was empty.
    stage->AttachMonsterOverlayEffect(&monster, nullptr, nullptr, 2617, 0, 3);
    EXPECT_EQ(monster.m_nAttached2Mode, 3);
    EXPECT_EQ(monster.m_pAttached2->m_nKind, 2617);
    EXPECT_EQ(monster.m_pAttached, nullptr) << "the status slot is another slot";
}

// Other tests attach successfully with a null sprite and motion, so the null carrier alone
// accounts for the null result.
TEST_F(Attach, ANullCarrierGivesNull) {
    EXPECT_EQ(stage->AttachMyPlayerEffect(nullptr, nullptr, nullptr, 1, 0, true), nullptr);
    EXPECT_EQ(stage->AttachPlayerExtraEffect(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(stage->AttachMyPlayerEmoticon(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(stage->AttachMonsterOverlayEffect(nullptr, nullptr, nullptr, 1, 0, 1), nullptr);
    EXPECT_EQ(stage->AttachSeanceMark(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(stage->AttachNpcMark(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(AttachCharacterEffect(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(stage->AddPlayerEffect(nullptr, nullptr, nullptr, 1, 0), nullptr);
    EXPECT_EQ(AddMyPlayerEffect(nullptr, nullptr, nullptr, 1, 0), nullptr);
}

TEST_F(Attach, AMapObjectIdTheMapLacksGivesNullAndKeepsTheEmoticon) {
    // Fills the slot first, so that a failed map object call that cleared it too early would be
    // noticed.
    jObject_Object* shown = stage->AttachMyPlayerEmoticon(&me, nullptr, nullptr, 14, 0);
    EXPECT_EQ(stage->AttachMyPlayerMapObject(&me, 987654, 0), nullptr);
    EXPECT_EQ(me.m_pTimedEffect, shown);
    // The second way to fail: no map at all, instead of a map without that id. The slot must
    // survive this one too.
    project->m_pMap = nullptr;
    EXPECT_EQ(stage->AttachMyPlayerMapObject(&me, 987654, 0), nullptr);
    EXPECT_EQ(me.m_pTimedEffect, shown);
}

TEST_F(Attach, APlayersListHoldsOneEffectPerKindAndHandsBackTheOneItHolds) {
    jObject_Effect* first = stage->AddPlayerEffect(&other, nullptr, nullptr, 2616, 0);
    // The last argument differs from the first call, yet the same object must come back: the kind
    // alone decides whether an entry exists.
    jObject_Effect* again = stage->AddPlayerEffect(&other, nullptr, nullptr, 2616, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(again, first);
    ASSERT_EQ(other.m_AttachedEffects.size(), 1u);
    EXPECT_EQ(other.m_AttachedEffects[0], first);
    jObject_Effect* mine = AddMyPlayerEffect(&me, nullptr, nullptr, 2616, 0);
    EXPECT_EQ(AddMyPlayerEffect(&me, nullptr, nullptr, 2616, 0), mine);
    ASSERT_EQ(me.m_AttachedEffects.size(), 1u);
    // A new kind is added beside the old entry and does not replace it, so the list grows from one
    // to two.
    jObject_Effect* otherKind = AddMyPlayerEffect(&me, nullptr, nullptr, 2617, 0);
    EXPECT_NE(otherKind, mine);
    EXPECT_EQ(me.m_AttachedEffects.size(), 2u);
}

TEST_F(Attach, AListEffectStandsAtThePlayerToOneDecimalPlace) {
    struct Case {
        double x, want;
    };
    for (const Case c : {Case{10.04, 10.0}, Case{10.05, 10.1}}) {
        // Must come before the add. The last round deleted its effect but left the pointer in the
        // list, and a search for kind 2713 would run into it.
        other.m_AttachedEffects.clear();
        other.m_dX.Set(c.x);
        other.m_dY.Set(c.x);
        jObject_Effect* e = stage->AddPlayerEffect(&other, nullptr, nullptr, 2713, 0);
        EXPECT_DOUBLE_EQ(e->GetX(), c.want) << c.x;
        EXPECT_DOUBLE_EQ(e->GetY(), c.want) << c.x;
        EXPECT_FALSE(e->m_bShow);
        EXPECT_TRUE(e->m_bLoop);
        EXPECT_EQ(e->GetMapLayer(), 1);
        // Clearing the list frees nothing, as it holds plain pointers, so the test deletes the
        // effect itself.
        delete e;
    }
    // Drops the dangling pointer of the last round before the player is torn down.
    other.m_AttachedEffects.clear();
}
