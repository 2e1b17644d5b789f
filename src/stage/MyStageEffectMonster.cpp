// Monster blows drawn on the monster that strikes: each group ends its effect its own way
// (with the animation, by a fade at the last frame, at a larger scale, or not at all) and puts
// it back on its monster every update; a few kinds slide away in pairs and fade after a
// countdown, and the boulders, falling objects and sweeps hand their movement on.
#include <vector>

#include "objects/WorldObjects.h"
#include "stage/MyStageEffectMonster.h"
#include "stage/MyStageEffects.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// Step 2, the end rule of the group.
enum class EndMonster : uint8_t { None, FreeOn, Fade15, Fade35, Fade25, Scale20, Scale15 };
// Step 3: the anchor with its facing rule, or a step of the kind's own.
enum class PlaceMonster : uint8_t {
    Anchor,           // the monster's facing
    AnchorLeft,       // facing -1
    AnchorOpposite,   // against the monster's facing
    AnchorOwnFacing,  // the effect keeps its facing, then FreeOnLastFrame
    AnchorCorner,     // facing +1 at two points of the map, then FreeOnLastFrame
    FreeAt,           // FreeAtLastFrame(0), no anchor
    Own,              // the slides and countdowns below
    Movement,         // the boulders, falling objects and sweeps
};

struct GroupRow {
    const char* name;
    EndMonster end;
    PlaceMonster place;
    std::vector<EffectKindRange> kinds;
};

const std::vector<GroupRow>& Groups() {
    static const std::vector<GroupRow> rows = {
        {"A", EndMonster::FreeOn, PlaceMonster::Anchor,
         {{3009, 3009, 1}, {3011, 3011, 1}, {3017, 3017, 1}, {3041, 3041, 1}, {3069, 3069, 1}, {3100, 3100, 1},
          {3107, 3110, 1}, {3112, 3116, 2}, {3118, 3120, 1}, {3122, 3123, 1}, {3125, 3126, 1}, {3132, 3132, 1},
          {3134, 3134, 1}, {3137, 3137, 1}, {3142, 3144, 1}, {3154, 3160, 2}, {3171, 3175, 1}, {3179, 3179, 1},
          {3185, 3189, 1}, {3191, 3194, 1}, {3214, 3215, 1}, {3223, 3227, 2}, {3232, 3240, 2}, {3243, 3243, 1},
          {3253, 3253, 1}, {3290, 3290, 1}, {3320, 3320, 1}, {3330, 3330, 1}, {3340, 3341, 1}, {3343, 3345, 2},
          {3360, 3360, 1}, {3371, 3374, 1}, {3383, 3383, 1}, {3385, 3387, 1}, {3390, 3390, 1}, {3407, 3416, 1},
          {3420, 3420, 1}, {3422, 3425, 1}, {3427, 3427, 1}, {3429, 3432, 1}, {3444, 3444, 1}, {3447, 3449, 1},
          {3451, 3451, 1}, {3453, 3458, 1}, {3463, 3464, 1}, {3466, 3466, 1}, {3469, 3469, 1}, {3473, 3475, 1},
          {3478, 3479, 1}, {3483, 3483, 1}, {3486, 3486, 1}, {3490, 3490, 1}, {3502, 3506, 2}, {3516, 3524, 1},
          {3620, 3620, 1}, {3640, 3641, 1}, {3643, 3645, 2}, {3671, 3674, 1}, {3685, 3687, 1}, {3690, 3690, 1},
          {3740, 3740, 1}, {3758, 3760, 2}, {3790, 3790, 1}, {3800, 3800, 1}, {3804, 3804, 1}, {3807, 3809, 1},
          {3812, 3812, 1}, {3815, 3816, 1}, {3818, 3820, 2}, {3823, 3823, 1}, {3830, 3832, 2}, {3842, 3844, 1},
          {3846, 3846, 1}, {3850, 3852, 2}, {3856, 3860, 2}, {3871, 3873, 1}, {3885, 3889, 1}, {3893, 3894, 1},
          {3922, 3922, 1}, {3926, 3926, 1}, {3941, 3941, 1}, {3969, 3969, 1}, {6007, 6007, 1}, {6030, 6030, 1},
          {6140, 6140, 1}, {6181, 6182, 1}, {6185, 6185, 1}, {6385, 6385, 1}, {6405, 6405, 1}, {6410, 6412, 2},
          {6414, 6415, 1}, {6417, 6419, 1}, {6423, 6425, 1}, {6427, 6427, 1}, {6431, 6431, 1}, {6433, 6441, 1},
          {6443, 6449, 1}, {6453, 6462, 1}, {6464, 6465, 1}, {6470, 6470, 1}, {6473, 6473, 1}, {6477, 6477, 1},
          {6482, 6482, 1}, {6486, 6486, 1}, {6491, 6492, 1}, {6502, 6503, 1}, {6505, 6505, 1}, {6523, 6523, 1},
          {6525, 6526, 1}, {6785, 6785, 1}, {6881, 6885, 4}, {6907, 6907, 1}, {6930, 6940, 10}}},
        {"B", EndMonster::None, PlaceMonster::Anchor,
         {{3003, 3003, 1}, {3007, 3008, 1}, {3010, 3014, 2}, {3024, 3024, 1}, {3026, 3034, 1}, {3038, 3040, 2},
          {3042, 3043, 1}, {3045, 3051, 1}, {3053, 3055, 1}, {3059, 3059, 1}, {3062, 3068, 2}, {3070, 3072, 1},
          {3074, 3075, 1}, {3077, 3079, 2}, {3082, 3082, 1}, {3084, 3086, 1}, {3094, 3094, 1}, {3097, 3105, 2},
          {3177, 3178, 1}, {3180, 3181, 1}, {3255, 3255, 1}, {3260, 3260, 1}, {3281, 3281, 1}, {3286, 3286, 1},
          {3297, 3299, 2}, {3378, 3378, 1}, {3381, 3381, 1}, {3476, 3477, 1}, {3678, 3678, 1}, {3681, 3683, 2},
          {3786, 3786, 1}, {3801, 3803, 2}, {3878, 3879, 1}, {3881, 3881, 1}, {3891, 3892, 1}, {3929, 3933, 2},
          {3980, 3980, 1}, {3982, 3987, 1}, {3989, 3989, 1}, {3997, 3999, 2}, {6467, 6467, 1}, {6882, 6882, 1}}},
        {"C15", EndMonster::Fade15, PlaceMonster::Anchor, {{3145, 3145, 1}, {3148, 3149, 1}, {3845, 3849, 4}}},
        {"C35", EndMonster::Fade35, PlaceMonster::Anchor, {{6428, 6429, 1}, {6474, 6475, 1}, {6479, 6480, 1}, {6484, 6485, 1}}},
        {"C25", EndMonster::Fade25, PlaceMonster::Anchor,
         {{3147, 3147, 1}, {3165, 3167, 2}, {3346, 3346, 1}, {3370, 3370, 1}, {3433, 3437, 1}, {3445, 3445, 1},
          {3646, 3646, 1}, {3650, 3650, 1}, {3670, 3670, 1}, {3847, 3847, 1}, {3861, 3862, 1}, {3864, 3865, 1},
          {3867, 3867, 1}, {6430, 6432, 2}, {6466, 6466, 1}, {6471, 6471, 1}, {6476, 6478, 2}, {6481, 6483, 2}}},
        {"D", EndMonster::Scale20, PlaceMonster::Anchor, {{3485, 3485, 1}}},
        {"D", EndMonster::Scale20, PlaceMonster::AnchorLeft, {{3487, 3487, 1}, {3497, 3497, 1}}},
        {"D", EndMonster::Scale15, PlaceMonster::Anchor, {{3491, 3491, 1}}},
        {"E", EndMonster::FreeOn, PlaceMonster::AnchorOpposite, {{3482, 3482, 1}}},
        {"E", EndMonster::None, PlaceMonster::AnchorOwnFacing, {{3507, 3507, 1}, {3511, 3514, 3}}},
        {"E", EndMonster::None, PlaceMonster::AnchorCorner, {{3508, 3508, 1}}},
        {"F", EndMonster::None, PlaceMonster::FreeAt, {{3295, 3295, 1}, {3795, 3797, 2}, {3805, 3810, 5}, {3970, 3970, 1}, {3992, 3995, 1}}},
        {"F", EndMonster::FreeOn, PlaceMonster::FreeAt, {{6407, 6409, 2}, {6421, 6421, 1}}},
        {"G", EndMonster::None, PlaceMonster::Own,
         {{3450, 3452, 2}, {3459, 3461, 1}, {3465, 3465, 1}, {3470, 3471, 1}, {3489, 3489, 1}, {3499, 3501, 1},
          {3505, 3505, 1}, {3510, 3515, 5}, {6510, 6511, 1}}},
        {"H", EndMonster::None, PlaceMonster::Movement,
         {{3058, 3058, 1}, {3250, 3258, 8}, {3493, 3496, 1}, {3498, 3498, 1}, {6450, 6451, 1}, {6499, 6499, 1}}},
    };
    return rows;
}

// The row of each kind of the body, by kind from the lowest (-1: none).
constexpr int32_t kFirstKind = 3003, kLastKind = 6940;
const std::vector<int8_t>& RowIndex() {
    static const std::vector<int8_t> index = [] {
        std::vector<int8_t> v(kLastKind - kFirstKind + 1, -1);
        const auto& rows = Groups();
        for (size_t r = 0; r < rows.size(); ++r)
            for (const EffectKindRange& g : rows[r].kinds)
                for (int32_t k = g.first; k <= g.last; k += g.step) v[static_cast<size_t>(k - kFirstKind)] = int8_t(r);
        return v;
    }();
    return index;
}

const GroupRow* RowOfMonster(int32_t kind) {
    if (kind < kFirstKind || kind > kLastKind) return nullptr;
    const int8_t r = RowIndex()[static_cast<size_t>(kind - kFirstKind)];
    return r < 0 ? nullptr : &Groups()[static_cast<size_t>(r)];
}

// Monster types whose attack effects are never put back on them.
constexpr int32_t kUnanchoredTypes[] = {1006901, 1010203, 1013101, 1015007, 1018801};

bool TakesAnchor(int32_t type) {
    for (int32_t t : kUnanchoredTypes)
        if (t == type) return false;
    return true;
}

void FadeAtLastFrameBy(jObject_Effect& e, float by) {
    if (!e.IsLastFrame()) return;
    e.m_fAlpha = e.GetAlpha() - by;
    if (e.m_fAlpha <= 0.0f) Free(e);
}

void RunEndMonster(jObject_Effect& e, EndMonster end) {
    switch (end) {
    case EndMonster::FreeOn: FreeOnLastFrame(e); break;
    case EndMonster::Fade15: FadeAtLastFrameBy(e, 15.0f); break;
    case EndMonster::Fade35: FadeAtLastFrameBy(e, 35.0f); break;
    case EndMonster::Fade25: FadeAtLastFrameBy(e, 25.0f); break;
    case EndMonster::Scale20: e.SetScale(2.0f), FreeOnLastFrame(e); break;
    case EndMonster::Scale15: e.SetScale(1.5f), FreeOnLastFrame(e); break;
    case EndMonster::None: break;
    }
}

void Anchor(jObject_Effect& e, PlaceMonster place) {
    jObject_Monster* m = FindAnchorMonster(e.m_nServerId);
    if (!m) return;
    const double mx = m->GetX(), my = m->GetY();
    e.SetPos(mx, my);
    const int8_t md = m->GetDirection();
    switch (place) {
    case PlaceMonster::AnchorLeft: e.SetDirection(-1); break;
    case PlaceMonster::AnchorOpposite: e.SetDirection(static_cast<int8_t>(-md)); break;
    case PlaceMonster::AnchorOwnFacing: FreeOnLastFrame(e); break;
    case PlaceMonster::AnchorCorner:
        if (mx == 1010.0 && (my == 270.0 || my == 665.0)) e.SetDirection(1);
        FreeOnLastFrame(e);
        break;
    default: e.SetDirection(md); break;
    }
}

// The slides of the mirrored pairs: the step a slide moves by (left for side 0, right for side
// 1), and whether it slides from the start or only once the countdown is down to 60.
struct SlideRow {
    int32_t kinds[3];
    int8_t dx, dy;
    bool fromStart;
};
constexpr SlideRow kSlides[] = {
    {{3450, 3505, 0}, 15, 0, true},
    {{3452, 3470, 3499}, 15, -15, false},
    {{3461, 3471, 3501}, 15, 15, false},
    {{3460, 3465, 3500}, 18, 0, false},
};

const SlideRow* SlideOf(int32_t kind) {
    for (const SlideRow& r : kSlides)
        for (int32_t k : r.kinds)
            if (k == kind) return &r;
    return nullptr;
}

void CountDown(jObject_Effect& e) {
    if (e.Timer() > 0) --e.Timer();
}

void Slide(jObject_Effect& e, const SlideRow& r) {
    // The side the monster's pair gave the effect; any other value leaves it alone.
    const uint8_t side = e.m_nSide;
    if (side != 0 && side != 1) return;
    const int s = side == 0 ? -1 : 1;
    if (!r.fromStart) CountDown(e);
    if (r.fromStart || e.Timer() <= 60) e.SetPos(e.GetX() + s * r.dx, e.GetY() + r.dy);
    if (r.fromStart) CountDown(e);
    if (e.Timer() <= 0) {
        FadeOut(e, -20.0f);
        e.ChangeAction(1);
    }
}

void OwnStep(jObject_Effect& e) {
    const int32_t kind = e.m_nKind;
    if (const SlideRow* r = SlideOf(kind)) {
        Slide(e, *r);
    } else if (kind == 3459) {
        CountDown(e);
        if (e.Timer() <= 0) FadeOut(e, -20.0f);
    } else if (kind == 3489) {
        FreeOnLastFrame(e);
        if (e.Timer() <= 0) FadeOut(e, -20.0f);
    } else {
        FreeOnLastFrame(e);  // 3510, 3515, 6510, 6511 stay where they are
    }
}

}  // namespace

jObject_Monster* FindAnchorMonster(int32_t id) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (m && m->m_bActive && TakesAnchor(m->m_nKind) && m->m_nServerId == id) return m;
    }
    return nullptr;
}

const char* MonsterAttackGroupOf(int32_t kind) {
    const GroupRow* r = RowOfMonster(kind);
    return r ? r->name : nullptr;
}

void RunMonsterAttack(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const GroupRow* row = RowOfMonster(e.m_nKind);
    if (!row) return;
    FreeWhenInvisible(e);
    RunEndMonster(e, row->end);
    switch (row->place) {
    case PlaceMonster::FreeAt: FreeAtLastFrame(e, 0); break;
    case PlaceMonster::Own: OwnStep(e); break;
    case PlaceMonster::Movement:
        if (EffectSecondBodyOf(e.m_nKind) == kBodyFallingObject) RunFallingObject(step);
        break;
    default: Anchor(e, row->place); break;
    }
}
