// Short bodies: marks and sparks that end with their animation, auras and trails that stay on
// the character that owns them, the aura 6463 that lasts while its owner lives, and the walking
// objects whose opacity follows the walkers' countdown of the local player state.
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectShortKinds.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// Applied before the ending tests and the placement. Leave makes neither call, so such a row works
// with whatever loop state the effect already has.
enum class LoopShortKinds : uint8_t { Leave, Stop, On };
// The ending test that runs before placement. FadeOn is the one value that reads the row's fade.
// The aura and the walkers use None because their placement step also decides when they end.
enum class BeforeShortKinds : uint8_t { None, FreeOn, FreeAt, FadeOn };
// Where it is put: on its owner's place taking or keeping the facing, on the character that owns
// it (40 ahead of a local one for Ahead40), by the aura's rule, or walking.
enum class PlaceShortKinds : uint8_t { None, OwnerFacing, OwnerKeepFacing, Ahead40, OnCharacter, Aura, Walker };

// One row covers the kinds from first to last, both included.
struct ShortRow {
    int32_t first, last;
    LoopShortKinds loop;
    BeforeShortKinds before;
    float fade;
    PlaceShortKinds place;
    bool freeOnAfter;  // FreeOnLastFrame after it was placed
};

constexpr ShortRow FreeOn(int32_t a, int32_t b) { return {a, b, LoopShortKinds::Leave, BeforeShortKinds::FreeOn, 0.0f, PlaceShortKinds::None, false}; }
constexpr ShortRow FreeAt(int32_t a, int32_t b) { return {a, b, LoopShortKinds::Stop, BeforeShortKinds::FreeAt, 0.0f, PlaceShortKinds::None, false}; }
// f is handed on with its sign; the rows use -15 and -20. With a place given, the fade is handled
// first and the effect is then moved to its owner.
constexpr ShortRow FadeOn(int32_t a, int32_t b, float f, PlaceShortKinds p = PlaceShortKinds::None) {
    return {a, b, LoopShortKinds::Leave, BeforeShortKinds::FadeOn, f, p, false};
}
constexpr ShortRow Placed(int32_t a, int32_t b, PlaceShortKinds p) { return {a, b, LoopShortKinds::Leave, BeforeShortKinds::None, 0.0f, p, true}; }

// The first matching row wins, and no two ranges overlap, so the order of the rows doesn't matter;
// a new range must keep that. Kind 1914 falls into 1912-1915, while 1909 lies in a gap and gets no
// row.
constexpr ShortRow kRowsShortKinds[] = {
    FreeOn(1891, 1891), FreeOn(1896, 1896), FreeOn(1900, 1900), FreeOn(1907, 1908), FreeOn(1910, 1910),
    FreeOn(1912, 1915), FreeOn(1920, 1921), FreeOn(1923, 1924), FreeOn(1927, 1927), FreeOn(1931, 1931),
    FreeOn(1940, 1940), FreeOn(1944, 1945), FreeOn(1950, 1951), FreeOn(1955, 1955), FreeOn(1959, 1959),
    FreeOn(1966, 1966), FreeOn(2614, 2614), FreeOn(2675, 2675), FreeOn(2683, 2683), FreeOn(2729, 2729),
    FreeOn(2756, 2758), FreeOn(1532, 1532),
    FreeAt(1590, 1590), FreeAt(1642, 1643), FreeAt(1646, 1647), FreeAt(1651, 1652), FreeAt(1655, 1655),
    FreeAt(1657, 1657), FreeAt(1661, 1661), FreeAt(1665, 1665), FreeAt(1669, 1670), FreeAt(1672, 1672),
    FreeAt(1674, 1674), FreeAt(1679, 1679), FreeAt(1681, 1681), FreeAt(1684, 1685), FreeAt(1807, 1807),
    FreeAt(3300, 3300), FreeAt(3404, 3406), FreeAt(8006, 8007), FreeAt(8012, 8013), FreeAt(8022, 8022),
    FreeAt(8026, 8026), FreeAt(8031, 8031), FreeAt(8033, 8033),
    FadeOn(1486, 1489, -15.0f, PlaceShortKinds::OwnerFacing), FadeOn(2568, 2571, -15.0f, PlaceShortKinds::OwnerFacing),
    FadeOn(1498, 1499, -20.0f), FadeOn(1538, 1538, -20.0f), FadeOn(1542, 1542, -20.0f), FadeOn(2576, 2577, -20.0f),
    Placed(2578, 2578, PlaceShortKinds::OwnerFacing), Placed(2579, 2582, PlaceShortKinds::OwnerKeepFacing),
    Placed(2584, 2584, PlaceShortKinds::OwnerKeepFacing), Placed(2586, 2587, PlaceShortKinds::OwnerKeepFacing),
    Placed(2628, 2628, PlaceShortKinds::Ahead40),
    {2684, 2684, LoopShortKinds::Leave, BeforeShortKinds::FreeOn, 0.0f, PlaceShortKinds::OnCharacter, false},
    {2686, 2686, LoopShortKinds::Leave, BeforeShortKinds::FreeOn, 0.0f, PlaceShortKinds::OnCharacter, false},
    {6463, 6463, LoopShortKinds::On, BeforeShortKinds::None, 0.0f, PlaceShortKinds::Aura, false},
    {2616, 2616, LoopShortKinds::Leave, BeforeShortKinds::None, 0.0f, PlaceShortKinds::Walker, false},
    {2750, 2750, LoopShortKinds::Leave, BeforeShortKinds::None, 0.0f, PlaceShortKinds::Walker, false},
    {2801, 2802, LoopShortKinds::Leave, BeforeShortKinds::None, 0.0f, PlaceShortKinds::Walker, false},
};

const ShortRow* RowOfShortKinds(int32_t kind) {
    for (const ShortRow& r : kRowsShortKinds)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// The local player when the id is its own and it is there and active, else the remote owner.
jObject* LocalOrRemote(MyStage& stage, const jObject_Effect& e, bool* local) {
    *local = e.m_nServerId == g_nMyPlayerIndex;
    // A local id never falls through to the search for remote players: with the local player gone
    // or inactive the result is null, while *local is still true.
    if (*local) return stage.m_pMyPlayer && stage.m_pMyPlayer->m_bActive ? stage.m_pMyPlayer : nullptr;
    return jProject::FindPlayerOf(&e);
}

// The offset is signed by the effect's own facing, not the owner's, and counts for the local
// player only. With the owner at x 500 and the effect's direction -1, 40 ahead gives 460; a remote
// owner gives 500. Without an owner the effect keeps its position.
void PlaceOnCharacter(MyStage& stage, jObject_Effect& e, double ahead) {
    bool local = false;
    jObject* o = LocalOrRemote(stage, e, &local);
    if (!o) return;
    e.SetPos(o->GetX() + (local ? ahead * e.GetDirection() : 0.0), o->GetY());
}

// The aura stays on its owner and ends with the owner's death (or, for a remote owner, the
// server's state 1).
void Aura(MyStage& stage, jObject_Effect& e) {
    double x = 0, y = 0;
    if (e.m_nServerId == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        // Only the pointer is tested here, not m_bActive, so an inactive local player still
        // carries the aura. With no local player the aura neither moves nor ends in this step.
        if (!me) return;
        me->GetPosition(&x, &y);
        e.SetPos(x, y);
        if (me->m_bDead > 0) Free(e);
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // The first active player with the id ends the scan. With no match the aura keeps its
        // place and isn't ended here.
        if (!p || !p->m_bActive || p->m_nServerId != e.m_nServerId) continue;
        p->GetPosition(&x, &y);
        e.SetPos(x, y);
        if (p->m_byServerEffectState == 1 || p->m_bDead > 0) Free(e);
        return;
    }
}

void PutInPlace(MyStage& stage, jObject_Effect& e, const ShortRow& row) {
    double x = 0, y = 0;
    int8_t d = 0;
    switch (row.place) {
    case PlaceShortKinds::OwnerFacing:
    case PlaceShortKinds::OwnerKeepFacing:
        // Starts from the effect's own facing, so a lookup that leaves d unwritten doesn't turn
        // the effect.
        d = e.GetDirection();
        stage.GetOwnerPlace(&e, &x, &y, &d);
        e.SetPos(x, y);
        if (row.place == PlaceShortKinds::OwnerFacing) e.SetDirection(d);
        break;
    case PlaceShortKinds::Ahead40: PlaceOnCharacter(stage, e, 40.0); break;
    case PlaceShortKinds::OnCharacter: PlaceOnCharacter(stage, e, 0.0); break;
    case PlaceShortKinds::Aura: Aura(stage, e); break;
    case PlaceShortKinds::Walker:
        // The countdown goes in as a yes or no: at 0 or below, StepTimedObject gets false and the
        // fade takes over.
        StepTimedObject(e, g_MyInfoState.m_nWalkerObjectTime.Get() > 0, g_fWalkerObjectAlpha);
        break;
    case PlaceShortKinds::None: break;
    }
}

}  // namespace

// The order is loop state, first ending test, placement, second ending test. A kind without a row
// is left untouched.
void RunAnimationOrGround(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const ShortRow* row = RowOfShortKinds(e.m_nKind);
    if (!row) return;
    if (row->loop == LoopShortKinds::Stop) StopLooping(e);
    if (row->loop == LoopShortKinds::On) KeepLooping(e);
    switch (row->before) {
    case BeforeShortKinds::FreeOn: FreeOnLastFrame(e); break;
    case BeforeShortKinds::FreeAt: FreeAtLastFrame(e, 0); break;
    case BeforeShortKinds::FadeOn: FadeOnLastFrame(e, row->fade); break;
    case BeforeShortKinds::None: break;
    }
    // Runs even when the test above has just ended the effect, so ending it must leave e usable
    // for the rest of this update.
    PutInPlace(*step.stage, e, *row);
    if (row->freeOnAfter) FreeOnLastFrame(e);
}
