// Character and monster effects placed on what they belong to at a fixed offset: hit sparks,
// marks over a head and short bursts that live for one run of their animation, or until a
// counter or their opacity runs out. Each row says how the owner is found, the offset (times
// the owner's facing where it says so), the end and what the row adds.
#include "media/device/AngleTables.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

enum class FindMarks : uint8_t {
    None,
    CharacterOrMonster,  // by m_byOwnerType: 0 a character, 1 a monster
    Character,           // an active character of the effect's id, only for m_byOwnerType 0
    AnyCharacter,        // an active character of the effect's id
    Place,               // the stage's owner place
    Present,             // the local player when non-null, else the remote player of the id
    HitOnSlots,          // the local player when non-null, else every hittable remote slot
};
enum class EndMarks : uint8_t { FreeAt, FreeOn, FreeWhenInvisible, Timer, CountdownFade, LoopFadeAndFree };
enum class Adds : uint8_t { None, Drift, Sparks, InAction2, OverHeadWithChild };

struct MarkRow {
    int32_t first, last;
    FindMarks find;
    bool byOwnerFacing;
    int16_t dx, dy;
    EndMarks end;
    Adds adds;
};

// The anchor kinds (first row) and the drift kinds (second row).
constexpr EffectKindRange kAnchorKinds[] = {
    {178, 181, 1}, {1337, 1337, 1}, {1402, 1402, 1}, {1404, 1405, 1}, {1420, 1420, 1}, {1424, 1425, 1},
    {1429, 1429, 1}, {1739, 1739, 1}, {1837, 1837, 1}, {1843, 1843, 1}, {2104, 2105, 1}, {2114, 2114, 1},
    {2204, 2209, 1}, {2211, 2211, 1}, {2213, 2218, 1}, {2512, 2513, 1}, {2518, 2519, 1}, {2530, 2536, 1},
    {2539, 2539, 1}, {2550, 2554, 1}, {2559, 2559, 1}, {2600, 2601, 1}, {2611, 2611, 1}, {2618, 2618, 1},
    {2630, 2630, 1}, {2642, 2644, 1}, {2648, 2649, 1}, {2652, 2652, 1}, {2656, 2656, 1}, {2659, 2659, 1},
    {2700, 2701, 1}, {2703, 2711, 1}, {2715, 2719, 1}, {2722, 2724, 1}, {2730, 2730, 1}, {2732, 2732, 1},
    {2741, 2744, 1}, {2752, 2753, 1},
};
constexpr EffectKindRange kDriftKinds[] = {
    {2001, 2003, 1}, {2013, 2013, 1}, {2023, 2023, 1}, {2101, 2101, 1}, {2560, 2565, 1}, {2635, 2635, 1},
    {2640, 2640, 1}, {2712, 2712, 1},
};
constexpr MarkRow kAnchorRow = {0, 0, FindMarks::CharacterOrMonster, false, 0, 0, EndMarks::FreeAt, Adds::Drift};
constexpr MarkRow kDriftRow = {0, 0, FindMarks::None, false, 0, 0, EndMarks::FreeAt, Adds::Drift};
constexpr MarkRow kRowsMarks[] = {
    {1887, 1887, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {1890, 1890, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {1919, 1919, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {1938, 1939, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {1961, 1961, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {2676, 2676, FindMarks::None, false, 0, 0, EndMarks::FreeOn, Adds::None},
    {2515, 2515, FindMarks::Place, false, 0, -32, EndMarks::FreeAt, Adds::None},
    {2516, 2516, FindMarks::None, false, 0, 0, EndMarks::FreeAt, Adds::Sparks},
    {2517, 2517, FindMarks::Place, false, 0, -45, EndMarks::FreeAt, Adds::InAction2},
    {2657, 2658, FindMarks::Character, false, 0, -40, EndMarks::FreeAt, Adds::None},
    {2653, 2653, FindMarks::Present, true, 40, -50, EndMarks::FreeAt, Adds::None},
    {2655, 2655, FindMarks::Present, true, 40, -50, EndMarks::FreeAt, Adds::None},
    {2745, 2746, FindMarks::HitOnSlots, false, 0, 0, EndMarks::Timer, Adds::None},
    {2754, 2754, FindMarks::HitOnSlots, false, 0, 0, EndMarks::Timer, Adds::None},
    {2634, 2634, FindMarks::Present, false, 0, 0, EndMarks::FreeAt, Adds::None},
    {2228, 2229, FindMarks::AnyCharacter, false, 0, 0, EndMarks::FreeWhenInvisible, Adds::None},
    {2251, 2251, FindMarks::AnyCharacter, false, 0, 0, EndMarks::FreeWhenInvisible, Adds::None},
    {2603, 2603, FindMarks::AnyCharacter, false, 0, 0, EndMarks::FreeWhenInvisible, Adds::None},
    {2610, 2610, FindMarks::AnyCharacter, false, 0, 0, EndMarks::FreeWhenInvisible, Adds::None},
    {2629, 2629, FindMarks::None, false, 0, 0, EndMarks::CountdownFade, Adds::None},
    {2509, 2509, FindMarks::AnyCharacter, true, -8, -100, EndMarks::FreeAt, Adds::OverHeadWithChild},
    {2511, 2511, FindMarks::AnyCharacter, true, -8, -100, EndMarks::FreeAt, Adds::OverHeadWithChild},
    {2620, 2622, FindMarks::None, false, 0, 0, EndMarks::LoopFadeAndFree, Adds::None},
};

const MarkRow* RowOfMarks(int32_t kind) {
    for (const MarkRow& r : kRowsMarks)
        if (kind >= r.first && kind <= r.last) return &r;
    if (InKindRanges(kAnchorKinds, kind)) return &kAnchorRow;
    if (InKindRanges(kDriftKinds, kind)) return &kDriftRow;
    return nullptr;
}

jObject* ActiveMonster(int id) {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && m->m_nServerId == id) return m;
    }
    return nullptr;
}

// The hittable remote player of the effect's id in the last matching slot.
jObject* LastHittablePlayer(int id) {
    jObject* found = nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_bShow && p->m_nServerId == id) found = p;
    }
    return found;
}

// The object the row places the effect on; false when there is none (the place is kept).
bool OwnerOf(MyStage& stage, jObject_Effect& e, FindMarks find, double* x, double* y, int8_t* d) {
    jObject* o = nullptr;
    switch (find) {
    case FindMarks::None: return false;
    case FindMarks::Place: stage.GetOwnerPlace(&e, x, y, d); return true;
    case FindMarks::CharacterOrMonster:
        if (e.m_byOwnerType == 0) o = FindCharacterOwner(stage, e, OwnerRule::Active);
        if (e.m_byOwnerType == 1) o = ActiveMonster(e.m_nServerId);
        break;
    case FindMarks::Character:
        if (e.m_byOwnerType == 0) o = FindCharacterOwner(stage, e, OwnerRule::Active);
        break;
    case FindMarks::AnyCharacter: o = FindCharacterOwner(stage, e, OwnerRule::Active); break;
    case FindMarks::Present: o = FindCharacterOwner(stage, e, OwnerRule::Present); break;
    case FindMarks::HitOnSlots:
        o = IsLocalEffect(e) ? static_cast<jObject*>(stage.m_pMyPlayer) : LastHittablePlayer(e.m_nServerId);
        break;
    }
    if (!o) return false;
    *x = o->GetX(), *y = o->GetY(), *d = o->GetDirection();
    return true;
}

void RunEndMarks(jObject_Effect& e, EndMarks end) {
    switch (end) {
    case EndMarks::FreeAt: FreeAtLastFrame(e); break;
    case EndMarks::FreeOn: FreeOnLastFrame(e); break;
    case EndMarks::FreeWhenInvisible: FreeWhenInvisible(e); break;
    case EndMarks::Timer:
        --e.Timer();
        FreeWhenTimerOut(e);
        break;
    case EndMarks::CountdownFade:
        if (--e.Timer() <= 0) e.Timer() = 0;
        if (e.Timer() <= 10) e.m_fAlpha = e.GetAlpha() - 10.0f;
        // A looping animation starts over on the update that played its last frame; it would
        // otherwise never be seen there and the faded effect would stay for good.
        if (e.HasPlayedLastFrame()) FreeWhenInvisible(e);
        break;
    case EndMarks::LoopFadeAndFree:
        KeepLooping(e);
        FadeAndFreeOnLastFrame(e, -20.0f);
        break;
    }
}

// One spark rising from the owner's feet on about one update in three.
void RisingSpark(MyStage& stage, jObject_Effect& e) {
    double ox = 0, oy = 0;
    int8_t od = 1;
    stage.GetOwnerPlace(&e, &ox, &oy, &od);
    if (plat::Rand() % 3 != 0) return;
    const float vy = static_cast<float>(plat::Rand() % 200) / 100.0f - 14.0f;
    const float x = static_cast<float>(ox + plat::Rand() % 60 - 30);
    const int action = 1 + plat::Rand() % 3;
    AddEffectParticle(1048, 2516, action, x, static_cast<float>(oy), -1.0f, 0, 0.0f, vy, 1.0f, 1);
}

}  // namespace

void RunAnchoredOneShot(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const MarkRow* row = RowOfMarks(e.m_nKind);
    if (!row) return;
    RunEndMarks(e, row->end);
    if (row->adds == Adds::Sparks) RisingSpark(stage, e);
    double ox = 0, oy = 0;
    int8_t od = 1;
    if (OwnerOf(stage, e, row->find, &ox, &oy, &od) && (row->adds != Adds::InAction2 || e.GetAction() == 2)) {
        const int mul = row->byOwnerFacing ? od : 1;
        if (row->adds == Adds::OverHeadWithChild && e.Timer() == 100) {
            e.SetPos(ox - 11 * od, oy - 30.0);
        } else {
            e.SetPos(ox + mul * row->dx, oy + row->dy);
            if (row->adds == Adds::OverHeadWithChild && e.m_pChild)
                e.m_pChild->SetPos(e.GetX() + 11 * od, e.GetY() - 65.0);
        }
    }
    if (row->adds == Adds::Drift) DriftForward(e);
}
