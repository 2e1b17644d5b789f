// Monster effect creation: the default and the targeted creation of a frame's effect, the
// hand-over, missiles, the radial barrages of three bosses and the boss explosion.
#include <cmath>
#include <vector>

#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/jMotion.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Monster.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Both bounds are inclusive, so a single kind is written with lo equal to hi, as in {3004, 3004}.
struct KindRangeMonsterEffects {
    int lo, hi;
};
// Kinds here take the monster's target and have fading switched off in CreateDefaultEffect.
constexpr KindRangeMonsterEffects kL1[] = {{3004, 3004}, {3009, 3009}, {3017, 3017}, {3107, 3109}, {3112, 3112}, {3114, 3114}, {3116, 3116}, {3118, 3120}, {3123, 3123}, {3125, 3125}, {3132, 3132}, {3134, 3134}, {3137, 3137}, {3142, 3145}, {3147, 3149}, {3154, 3154}, {3156, 3156}, {3158, 3158}, {3160, 3160}, {3165, 3165}, {3167, 3167}, {3187, 3187}, {3207, 3207}, {3215, 3215}, {3223, 3223}, {3225, 3225}, {3227, 3227}, {3232, 3232}, {3234, 3234}, {3236, 3236}, {3238, 3238}, {3240, 3240}, {3243, 3243}, {3320, 3320}, {3330, 3330}, {3340, 3341}, {3343, 3343}, {3345, 3346}, {3350, 3350}, {3370, 3370}, {3386, 3387}, {3407, 3416}, {3420, 3420}, {3422, 3425}, {3427, 3427}, {3430, 3432}, {3440, 3443}, {3445, 3445}, {3475, 3479}, {3482, 3483}, {3490, 3490}, {3516, 3524}, {3620, 3620}, {3640, 3641}, {3643, 3643}, {3645, 3646}, {3650, 3650}, {3670, 3670}, {3687, 3687}, {3740, 3740}, {3807, 3809}, {3812, 3812}, {3815, 3816}, {3818, 3818}, {3820, 3820}, {3823, 3823}, {3830, 3830}, {3832, 3832}, {3842, 3847}, {3849, 3849}, {3852, 3852}, {3856, 3856}, {3858, 3858}, {3860, 3862}, {3864, 3865}, {3867, 3867}, {3886, 3887}, {6007, 6007}, {6030, 6030}, {6181, 6181}, {6185, 6185}, {6405, 6405}, {6410, 6410}, {6412, 6412}, {6414, 6415}, {6417, 6419}, {6423, 6425}, {6428, 6430}, {6432, 6434}, {6436, 6436}, {6464, 6464}, {6466, 6466}, {6471, 6471}, {6474, 6476}, {6478, 6481}, {6483, 6485}, {6881, 6881}, {6907, 6907}, {6930, 6930}};
// Kinds here take the monster's target and fade with a step of -10 in CreateDefaultEffect.
constexpr KindRangeMonsterEffects kL2[] = {{3003, 3003}, {3010, 3010}, {3014, 3014}, {3024, 3024}, {3026, 3026}, {3028, 3034}, {3038, 3038}, {3040, 3040}, {3042, 3043}, {3045, 3051}, {3053, 3055}, {3059, 3059}, {3062, 3062}, {3064, 3064}, {3070, 3070}, {3072, 3072}, {3074, 3075}, {3077, 3077}, {3082, 3082}, {3086, 3086}, {3094, 3094}, {3097, 3097}, {3099, 3099}, {3101, 3101}, {3177, 3181}, {3185, 3186}, {3188, 3189}, {3192, 3193}, {3255, 3255}, {3260, 3260}, {3297, 3297}, {3299, 3299}, {3378, 3378}, {3381, 3381}, {3383, 3383}, {3385, 3385}, {3390, 3390}, {3678, 3678}, {3681, 3681}, {3683, 3683}, {3685, 3685}, {3801, 3801}, {3805, 3805}, {3810, 3810}, {3878, 3879}, {3885, 3885}, {3888, 3888}, {3891, 3894}, {3929, 3929}, {3933, 3933}, {3982, 3983}, {3989, 3989}, {3997, 3997}, {3999, 3999}, {6182, 6182}, {6385, 6385}, {6435, 6435}, {6465, 6465}, {6503, 6503}, {6505, 6505}, {6785, 6785}, {6882, 6882}, {6885, 6885}};
// Kinds here just get their target kind cleared in CreateDefaultEffect. This list is tested before
// the other two, so a kind added to several lists is handled by this one.
constexpr KindRangeMonsterEffects kL3[] = {{3011, 3011}, {3041, 3041}, {3069, 3069}, {3100, 3100}, {3122, 3122}, {3126, 3126}, {3214, 3214}, {3253, 3253}, {3290, 3290}, {3300, 3300}, {3401, 3403}, {3433, 3437}, {3444, 3444}, {3447, 3447}, {3449, 3456}, {3458, 3461}, {3463, 3466}, {3469, 3471}, {3473, 3474}, {3491, 3491}, {3499, 3502}, {3504, 3504}, {3758, 3758}, {3790, 3790}, {3800, 3800}, {3922, 3922}, {3926, 3926}, {3941, 3941}, {3969, 3969}, {6140, 6140}, {6437, 6441}, {6443, 6449}, {6453, 6462}, {6940, 6940}};

// A linear scan that relies on no ordering of the ranges. Kind 3108 matches {3107, 3109}, while
// kind 3110 falls between that range and {3112, 3112} and needs its own mention at the call.
bool InList(const KindRangeMonsterEffects* list, size_t n, int kind) {
    for (size_t i = 0; i < n; ++i)
        if (kind >= list[i].lo && kind <= list[i].hi) return true;
    return false;
}
// The array length is deduced from the argument, so a caller cannot pass a count that disagrees
// with the table.
template <size_t N>
bool InList(const KindRangeMonsterEffects (&list)[N], int kind) {
    return InList(list, N, kind);
}
bool IsOneOfMonsterEffects(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

constexpr int kMonsterEffectsPlayers = 250;

// Returns the first active player whose server id equals the given one, or null when the project
// is absent or nobody matches. The 16-bit parameter has the width that CopyTarget stores in the
// effect, so ids are compared after the same narrowing.
jObject_Player* FindPlayerById(int16_t id) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < kMonsterEffectsPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == id) return p;
    }
    return nullptr;
}

// The program-wide slot order of kinds 6513-6520: eight slots in a shuffled cycle.
std::vector<int>& SlotOrder() {
    // Built empty on first use and kept between calls, so all monsters draw from the same cycle.
    // The caller refills it when it runs out.
    static std::vector<int> order;
    return order;
}

// Fisher-Yates over the runtime's generator, drawing from the last slot down.
void ShuffleSlots(std::vector<int>& v) {
    // Slots from i upward are settled, and j falls in 0 to i - 1, so a slot may stay where it is.
    // Eight slots take seven draws, and an empty or one-element vector takes none.
    for (size_t i = v.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(plat::Rand()) % i;
        std::swap(v[i - 1], v[j]);
    }
}

// A target index of -1 means no target and gives target kind 0 with id -1. Index 0 is a real
// target and gives kind 1. The index is narrowed to 16 bits, which is also how the player lookups
// compare it.
void CopyTarget(jObject_Effect* e, const jObject_Monster* m) {
    e->m_byTargetKind = m->m_nTargetIndex != -1 ? 1 : 0;
    e->m_nTargetId = static_cast<int16_t>(m->m_nTargetIndex);
}

}  // namespace

// Makes a new effect from the effect id of the monster's current frame. The result can be null, so
// callers test it before touching any field.
jObject_Effect* jObject_Monster::Create() {
    return g_MyStage.CreateMonsterEffect(m_nServerId, GetFrameEffectId(), m_wAttack);
}

// Passes the monster's level on to the effect. Null is accepted, which lets a layout hand over its
// last creation without checking whether it succeeded.
void jObject_Monster::HandOverEffect(jObject_Effect* effect) {
    if (effect) effect->m_byLevel = m_nLevel;
}

// Sets up the frame's effect by its kind. One branch of the chain runs, the first that matches,
// and it settles target, fade and placement. The scale, attribute and level steps after the chain
// then apply whichever branch was taken.
void jObject_Monster::CreateDefaultEffect() {
    jObject_Effect* e = Create();
    if (!e) return;
    // The branches test the kind read back from the created effect, not the frame's effect id.
    const int k = e->m_nKind;
    const double X = GetX(), Y = GetY();
    const int d = GetDirection();
    // Settings for an untargeted effect that stands still. With place false, x and y are ignored
    // and the effect keeps the position it was created with.
    auto plain = [&](bool place, double x, double y) {
        e->m_fSpeed = 0.0f;
        if (place) e->SetPos(x, y);
        e->m_byTargetKind = 0;
        e->m_nTargetId = -1;
        e->m_nParam1 = e->m_nParam2 = 2000;
        // A monster that has a target forces the effect's direction to 1; otherwise the direction
        // from creation stays.
        if (m_nTargetIndex >= 0) e->SetDirection(1);
    };
    // Takes the monster's target and switches fading on with the given step. A step of 0 still
    // sets the fade flag.
    auto fade = [&](float step) {
        CopyTarget(e, this);
        e->m_bFade = 1;
        e->m_fFadeStep = step;
    };
    if (k == 3418) {
        plain(false, 0, 0);
    } else if (k == 6452) {
        // Multiplying by the facing mirrors the offset: a monster at X 500 places the effect at
        // 596 when facing 1 and at 404 when facing -1.
        plain(true, X + 96 * d, Y - 80);
    } else if (k == 6501) {
        plain(false, 0, 0);
        // This has to follow plain, which resets the speed to 0.
        e->m_fSpeed = 40.0f;
    } else if (InList(kL3, k)) {
        // Clears the target kind alone; target id, position and fade settings stay as creation
        // left them.
        e->m_byTargetKind = 0;
    } else if (InList(kL1, k) || IsOneOfMonsterEffects(k, {3110, 3429, 3804})) {
        CopyTarget(e, this);
        e->m_bFade = 0;
    } else if (InList(kL2, k) || IsOneOfMonsterEffects(k, {3090, 3103, 3105, 3803, 3980, 3986})) {
        fade(-10.0f);
        // The -100 is not multiplied by the facing, so this kind appears on the same side
        // whichever way the monster looks.
        if (k == 3090) e->SetPos(X - 100, Y - 50);
    } else if (IsOneOfMonsterEffects(k, {3007, 3008, 3012, 3027, 3066, 3068, 3071, 3079})) {
        fade(-20.0f);
    } else if (IsOneOfMonsterEffects(k, {3084, 3085, 3191, 3281, 3286, 3786, 3881, 3889, 3984, 3985, 6525, 6526})) {
        fade(-5.0f);
    } else if (IsOneOfMonsterEffects(k, {3194, 3690, 3987})) {
        fade(-2.0f);
    } else if (IsOneOfMonsterEffects(k, {3295, 3795, 3992, 3993, 3994, 3995})) {
        fade(0.0f);
    } else if (k == 6510) {
        fade(-2.0f);
        // The offset follows the effect's own direction here, not the monster's facing as in the
        // other mirrored placements.
        e->SetPos(X + 250 * e->GetDirection(), Y);
    } else if (k == 3797) {
        CopyTarget(e, this);
        e->ChangeAction(1);
    } else if (k == 3438 || k == 3439) {
        CopyTarget(e, this);
        e->m_bFade = 0;
        // Aim angle and target point are cleared so that no aim is carried, although the target id
        // has just been copied.
        e->m_fAimAngle = e->m_fTargetX = e->m_fTargetY = 0.0f;
        e->SetLoop(true);
        e->SetPos(X, Y);
        e->m_nParam1 = e->m_nParam2 = 28;
    } else if (IsOneOfMonsterEffects(k, {6407, 6409, 6421})) {
        CopyTarget(e, this);
        e->m_bFade = 0;
        if (k == 6407) {
            e->SetPos(X - 120, Y - 18);
        } else if (k == 6409) {
            e->m_fFadeStep = 0.0f;
            e->SetPos(X - 20, Y + 20);
            e->SetScale(3.0f);
        } else {
            e->SetPos(X - 20, Y - 18);
            e->SetScale(2.0f);
        }
    } else if (k == 3836) {
        // Starts at scale 0 with growth switched on. Twenty growth steps of 0.05 add up to scale
        // 1.0.
        e->m_byTargetKind = 0;
        e->m_fFadeStep = 10.0f;
        e->m_bGrow = 1;
        e->m_fGrowStep = 0.05f;
        e->SetScale(0.0f);
    } else if (IsOneOfMonsterEffects(k, {6427, 6431, 6477, 6482, 6486})) {
        e->m_byTargetKind = 0;
        e->m_nTargetId = -1;
        e->SetPos(X, Y);
        e->SetScale(1.0f);
    } else {
        // Fallback for a kind that no branch or list names: still, untargeted and 35 less in Y
        // than the monster.
        plain(true, X, Y - 35);
    }
    // These kinds come out of different branches, so their scale is set after the chain. For
    // example, 3804 takes the branch without fading, 3090 fades by -10 and 3406 reaches the
    // fallback.
    if (IsOneOfMonsterEffects(k, {3090, 3103, 3105, 3406, 3803, 3804, 3980, 3986})) e->SetScale(2.0f);
    if (k == 3110) e->SetScale(2.5f);
    e->m_byAttribute = m_nAttackAttr;
    // Must come after the general assignment above, which would otherwise overwrite the 19 with
    // the monster's attack attribute.
    if (k == 3429) e->m_byAttribute = 19;
    HandOverEffect(e);
}

namespace {

// One placement rule: a is the distance ahead of the monster, mirrored by its facing, and b is
// added to Y unmirrored. The kinds member is just a view of its list, so rows should be
// initialised inside the table; one filled from a temporary list would be left dangling.
struct TargetedRow {
    std::initializer_list<int> kinds;
    int a, b;
    float speed;  // 0: unchanged
};

}  // namespace

// Creates the frame's effect for an attack on a target. Defaults come first, then a placement from
// the table or a special branch, then the target copy, the aim, and last the monster's own turn.
// The order matters, because some branches clear the monster's target before it is copied and the
// angle depends on the effect's final position.
void jObject_Monster::CreateTargetedEffect() {
    jObject_Effect* e = Create();
    if (!e) return;
    const int k = e->m_nKind;
    const double X = GetX(), Y = GetY();
    const int d = GetDirection();
    // Speed 12 and the value 2000 are defaults. They are set before any branch, so a branch writes
    // just what differs.
    e->m_fSpeed = 12.0f;
    e->m_nParam1 = e->m_nParam2 = 2000;
    // Mirrors a by the facing but not b: with a 30 at X 500, the effect lands at 530 or 470.
    auto pos = [&](int a, int b) { e->SetPos(X + a * d, Y + b); };
    // Kinds placed in front of the monster, with an optional speed.
    static const TargetedRow kRows[] = {
        {{6490}, 10, -60, 0}, {{3002, 3005, 3015, 3019, 3161, 3162}, 30, -50, 0}, {{3013, 3036, 3044}, 30, -40, 0},
        {{3083}, 30, -30, 0}, {{6489}, 30, 0, 0}, {{3056}, 40, -60, 0}, {{3061}, 40, -46, 0}, {{6508}, 40, -10, 0},
        {{3022, 3057, 3060, 3067, 3092, 3093, 3230}, 50, -40, 0}, {{3095, 3848}, 50, -40, 24.0f},
        {{3249, 3257}, 50, -26, 0}, {{3104}, 50, -30, 2.0f}, {{3814}, 50, -30, 18.0f}, {{6401}, 50, -75, 14.0f},
        {{3115, 3819, 6416}, 50, -90, 20.0f}, {{6402}, 50, -90, 22.0f}, {{3820, 3834, 6426}, 50, 0, 0},
        {{6509}, 60, -60, 0}, {{3875}, 68, -44, 0}, {{6504}, 70, -60, 0}, {{6488}, 74, -46, 0}, {{3462}, 75, -80, 0},
        {{3417}, 80, -358, 0}, {{3164}, 100, 50, 0}, {{3350}, 100, 50, 14.0f}, {{3854}, 100, -60, 0},
        {{6524}, 100, -70, 0}, {{6472}, 100, 200, 0}, {{3877}, 120, -40, 0}, {{6506, 6507, 6521}, 120, -60, 0},
        {{3146}, 150, 25, 0}, {{3152}, 150, -25, 0}, {{6522}, 150, -60, 0}, {{6527}, 150, -70, 0},
        {{3630}, 160, -80, 0}, {{3837}, 200, -25, 0}, {{6512}, 220, -175, 20.0f}, {{3421, 3428}, 224, -676, 0},
    };
    bool done = false;
    // The first row that lists the kind wins and ends the search. A kind found here skips all the
    // special branches below, so adding a row for a kind that already has a branch disables that
    // branch.
    for (const TargetedRow& row : kRows) {
        if (!IsOneOfMonsterEffects(k, row.kinds)) continue;
        pos(row.a, row.b);
        // A speed of 0 in a row keeps the default of 12. Kind 3083 therefore moves at 12, while
        // 3095 gets 24.
        if (row.speed != 0.0f) e->m_fSpeed = row.speed;
        done = true;
        break;
    }
    if (!done) {
        if (k == 6468 || k == 6469) {
            e->SetDirection(static_cast<int8_t>(d));
            pos(30, -70);
        } else if (k == 3087) {
            pos(40, -30);
            e->m_fFadeStep = -10.0f;
            e->m_fSpeed = 14.0f;
        } else if (IsOneOfMonsterEffects(k, {3081, 3781, 3981})) {
            pos(50, -40);
            e->m_fFadeStep = -20.0f;
        } else if (k == 6403) {
            e->SetScale(2.0f);
            pos(50, -30);
            e->m_fSpeed = 14.0f;
        } else if (k == 6408) {
            pos(50, -30);
            e->m_fSpeed = 20.0f;
            e->SetScale(5.0f);
        } else if (k == 3799) {
            pos(50, -70);
            e->m_fFadeStep = -20.0f;
        } else if (k == 6413) {
            pos(50, -90);
            e->m_fSpeed = 20.0f;
            e->SetScale(2.0f);
        } else if (k == 6411) {
            // The 50 is mirrored and the 80 is not, so the effect lands at X - 30 when facing 1
            // and at X - 130 when facing -1.
            e->SetPos(X + 50 * d - 80, Y);
        } else if (k == 3990) {
            e->SetPos(X + 50 * d - 40, Y - 40);
            e->m_bFade = 1;
            e->m_fFadeStep = -20.0f;
        } else if (k == 6498 || IsOneOfMonsterEffects(k, {6493, 6495, 6497, 6496, 6494, 3874})) {
            // Just m_nParam1 is shortened to 1000 for these kinds; m_nParam2 keeps the default
            // 2000. The final else below serves 6493, 6495 and 6497.
            e->m_fSpeed = 20.0f;
            e->m_nParam1 = 1000;
            if (k == 6498) pos(78, -70);
            else if (k == 3874) pos(160, 0);
            else if (k == 6496) pos(160, -44);
            else if (k == 6494) pos(160, -70);
            else pos(160, -40);
        } else if (k == 3150) {
            e->m_fSpeed = 20.0f;
            e->m_nParam1 = e->m_nParam2 = 1000;
            pos(160, -44);
        } else if (k == 3521) {
            pos(220, -175);
            e->m_fSpeed = 20.0f;
            // Drops the monster's own target, so the copy further down gives the effect target
            // kind 0 and id -1.
            m_nTargetIndex = -1;
        } else if (k == 6406) {
            e->SetScale(2.0f);
            pos(235, 22);
            e->m_fSpeed = 20.0f;
        } else if (k == 3880) {
            pos(250, -100);
            e->m_fSpeed = 40.0f;
            // This facing persists with a target too, because 3880 is exempt from the later step
            // that sets direction 1.
            if (d == -1) e->SetDirection(-1);
        } else if (k == 3893) {
            // The minus sign puts this kind 100 behind the monster instead of in front of it.
            e->SetPos(X - 100 * d, Y - 100);
            e->SetDirection(static_cast<int8_t>(d));
        } else if (k == 3810) {
            e->SetScale(2.0f);
            e->m_bFade = 1;
            e->m_fFadeStep = -10.0f;
        } else if (k == 3891 || k == 3892) {
            e->m_bFade = 1;
            e->m_fFadeStep = -10.0f;
        } else if (k == 3101 || k == 3931) {
            // Faces the local player, whoever the target is; a player at the same X gives
            // direction 1.
            if (g_pMyPlayer) e->SetDirection(g_pMyPlayer->GetX() < X ? -1 : 1);
            e->m_bFade = 1;
            e->m_fFadeStep = -10.0f;
        } else if (k == 6501) {
            e->m_fSpeed = 40.0f;
        } else if (k == 3467) {
            // 400 without a target, otherwise the default 2000. m_nParam2 is then made equal to
            // whichever value resulted.
            if (m_nTargetIndex == -1) e->m_nParam1 = 400;
            e->m_nParam2 = e->m_nParam1;
            e->m_fSpeed = 2.0f;
        } else if (k == 3484) {
            // DX and DY are read with the same random index, so their order must stay paired.
            // Index 0 with facing -1 gives X + 142 and Y - 164.
            static constexpr int DX[6] = {-142, -220, -132, 149, 216, 129};
            static constexpr int DY[6] = {-164, -6, 170, 158, 0, -175};
            const int i = plat::Rand() % 6;
            e->m_nParam1 = 1000;
            e->m_fSpeed = 50.0f;
            e->m_nParam2 = e->m_nParam1;
            e->SetPos(X + d * DX[i], Y + DY[i]);
        } else if (k >= 6513 && k <= 6520) {
            // The slots lie 100 apart and the random part adds 0 to 99, so two slots cannot
            // overlap: slot -600 covers -600 to -501. The value is used as an absolute X, not as
            // an offset from the monster.
            static constexpr int SX[8] = {-200, -600, -300, -800, -500, -100, -700, -400};
            pos(120, -230);
            e->m_fSpeed = 30.0f;
            std::vector<int>& order = SlotOrder();
            // An empty list is refilled with 0 to 7 and shuffled, so eight effects in a row use
            // eight different slots, even when several monsters fire them.
            if (order.empty()) {
                for (int i = 0; i < 8; ++i) order.push_back(i);
                ShuffleSlots(order);
            }
            const int s = order.back();
            // The Y comes from the placement made by pos above, which therefore has to run first.
            e->SetPrevPos(SX[s] + plat::Rand() % 100, e->GetY());
            order.pop_back();
            m_nTargetIndex = -1;
        } else if (k == 6523) {
            // Places the effect on the targeted player, taking the local one from g_pMyPlayer and
            // finding others by server id among the active slots. When the player is not found,
            // the effect stays where it was created.
            if (m_nTargetIndex == g_nMyPlayerIndex) {
                if (g_pMyPlayer) {
                    e->m_bFade = 1;
                    e->m_fFadeStep = -2.0f;
                    e->SetPos(g_pMyPlayer->GetX(), g_pMyPlayer->GetY());
                }
            } else if (g_pProject) {
                for (int i = 0; i < kMonsterEffectsPlayers; ++i) {
                    jObject_Player* p = g_pProject->GetPlayer(i);
                    if (!p || !p->m_bActive || p->m_nServerId != static_cast<int16_t>(m_nTargetIndex)) continue;
                    e->m_bFade = 1;
                    e->m_fFadeStep = -2.0f;
                    e->SetPos(p->GetX(), p->GetY());
                }
            }
        }
    }
    // Cleared before the target lookup, so these stay 0 when no player is found.
    e->m_fAimAngle = e->m_fTargetX = e->m_fTargetY = 0.0f;
    // Has to follow the branches, since 3521 and 6513 to 6520 set the monster's target index to -1
    // there.
    CopyTarget(e, this);
    e->m_byAttribute = m_nAttackAttr;
    // Runs after the target copy because it overrides it: the effect becomes untargeted while the
    // monster keeps its target.
    if (k == 6528) {
        pos(120, -270);
        e->m_byTargetKind = 0;
        e->m_nTargetId = -1;
        e->SetDirection(static_cast<int8_t>(d));
        e->SetAngle(0.0f);
    }
    // With a target index of 0 or more, the effect's direction becomes 1 unless its kind is listed
    // here. A facing chosen in a branch above survives such a target just for the listed kinds.
    if (m_nTargetIndex >= 0 && !IsOneOfMonsterEffects(k, {3101, 3805, 3810, 3820, 3880, 3931, 6407, 6472, 6528, 6529, 6530}))
        e->SetDirection(1);
    // Turns an aim angle from -180 to 0, both ends included, by half a circle and marks it with
    // direction -1. An angle of -45 becomes 135 with direction -1, while 60 stays as it is with
    // direction 1.
    auto fold = [&] {
        if (e->m_fAimAngle >= -180.0f && e->m_fAimAngle <= 0.0f) {
            e->m_fAimAngle += 180.0f;
            e->SetDirection(-1);
        } else {
            e->SetDirection(1);
        }
    };
    // The angle aims at a point 35 less in Y than the player's position, but the target fields
    // store the position itself. The angle is taken from the effect, so its placement must be
    // finished by now.
    auto aimAt = [&](const jObject* p) {
        e->m_fAimAngle = e->GetAngleTo(p->GetX(), p->GetY() - 35.0);
        e->m_fTargetX = static_cast<float>(p->GetX());
        e->m_fTargetY = static_cast<float>(p->GetY());
    };
    if (m_nTargetIndex == g_nMyPlayerIndex) {
        if (g_pMyPlayer) {
            aimAt(g_pMyPlayer);
            if (k == 3104 || k == 3848) fold();
            // Replaces the computed angle with a fixed 90 but keeps the target point that aimAt
            // stored.
            if (k == 3150 || k == 3164) e->m_fAimAngle = 90.0f;
            if (k == 6472) {
                e->m_fAimAngle = 90.0f;
                e->m_fTargetY += 50.0f;
            }
            if (k == 3686) e->SetDirection(static_cast<int8_t>(d));
        }
    } else if (jObject_Player* p = FindPlayerById(e->m_nTargetId)) {
        aimAt(p);
        if (k == 3104 || k == 3848) fold();
    }
    // The monster itself now turns toward the target point. The effect was placed with the facing
    // read at the top, so this turn does not move it.
    if (k != 3104 && !IsOneOfMonsterEffects(m_nKind, {1006008, 1006010, 1006012, 1018504}))
        SetDirection(e->m_fTargetX < static_cast<float>(X) ? -1 : 1);
    HandOverEffect(e);
}

// Creates the current frame's effect as a missile with explicit settings. A row of kMissiles or
// the random barrages in RunLayout supply the values, and the first argument is ignored.
void jObject_Monster::ShootEffect(int, int reach, int rise, float speed, float scale, float alpha, int8_t factor,
                                  float aimAngle, int offsetX, int offsetY) {
    jObject_Effect* e = Create();
    if (!e) return;
    const double X = RoundTenth(GetX()), Y = RoundTenth(GetY());
    const int D = GetDirection();
    const int id = GetFrameEffectId();
    // Effect 6422 starts exactly at the given offset; the others start 50 further ahead in the
    // monster's facing.
    if (id == 6422)
        e->SetPos(X + offsetX, Y - 40 + offsetY);
    else
        e->SetPos(X + offsetX + 50 * D, Y - 40 + offsetY);
    e->m_fAimAngle = e->m_fTargetX = e->m_fTargetY = 0.0f;
    e->m_byTargetKind = 1;
    e->m_fAlpha = alpha;
    e->m_nParam1 = e->m_nParam2 = 2000;
    e->m_fSpeed = speed;
    e->m_nTargetId = static_cast<int16_t>(m_nTargetIndex);
    e->m_byAttribute = m_nAttackAttr;
    // A factor of -1 turns the missile against the monster's facing, and the target point below
    // flips with it.
    e->SetDirection(static_cast<int8_t>(D * factor));
    e->SetScale(scale);
    // At X 500, facing -1, with reach 400 and factor 1, the target X is 100. The cast drops any
    // fraction.
    const int tx = static_cast<int>(X + static_cast<double>(D) * reach * factor);
    const int ty = static_cast<int>(Y - 40 + rise);
    e->m_fAimAngle = aimAngle;
    // The X offset is part of the target just for 6422, so with reach 0 its target lies at the X
    // where it starts. The Y offset moves the start but not the target.
    e->m_fTargetX = static_cast<float>(id == 6422 ? tx + offsetX : tx);
    e->m_fTargetY = static_cast<float>(ty);
}

// --- barrages ---------------------------------------------------------------------------------

namespace {

// Fires one aimed shot from (sx, sy) along the direction (cx, cy). The callers pass sine and
// cosine pairs, so the target lies 800 away: direction (1, 0) from X 100 aims at X 900. Nothing
// happens when creation fails.
void BarrageShot(jObject_Monster* m, int kind, int life, float speed, double sx, double sy, double cx, double cy) {
    jObject_Effect* e = g_MyStage.CreateMonsterEffect(m->m_nServerId, kind, m->m_wAttack);
    if (!e) return;
    e->m_nParam1 = e->m_nParam2 = life;
    e->SetLoop(false);
    e->m_bFade = 0;
    e->SetPos(sx, sy);
    e->SetTarget(static_cast<float>(sx + 800.0 * cx), static_cast<float>(sy + 800.0 * cy), 0.0f);
    e->m_bAimed = 1;
    e->m_fSpeed = speed;
}

// True from firstFrame onward, on ticks where the frame's delay reads 1. This keeps the barrages
// from firing on the other ticks of a longer frame.
bool Firing(jObject_Monster* m, int firstFrame) { return m->GetFrame() >= firstFrame && m->GetFrameDelay() == 1; }

// Pi divided by 180; it turns the emit angles, kept in degrees, into radians for the sine and
// cosine calls.
constexpr double kDegree = 0.017453292519943278;

}  // namespace

// Fires one shot per eligible frame and advances the angle by 5 degrees, so 72 shots make a full
// turn. Pattern 1 mirrors pattern 0 in X, which reverses the sense of rotation. RunFrameEvents
// draws the pattern.
void jObject_Monster::FireSpiral() {
    if (!Firing(this, 4)) return;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    const double a = m_nEmitAngle * kDegree;
    double cx = 0, cy = 0;
    if (m_nEmitPattern == 0) cx = std::cos(a), cy = std::sin(a);
    else if (m_nEmitPattern == 1) cx = -std::cos(a), cy = std::sin(a);
    BarrageShot(this, 3446, 2000, 5.5f, X + 5, Y - 3, cx, cy);
    m_nEmitAngle += 5;
}

// Fires two shots in opposite directions and turns the pair by 5 degrees for the next call. The
// side flag flips twice per call and so leaves with the value it came in with; it decides just
// which shot is created first.
void jObject_Monster::FireCross() {
    if (!Firing(this, 4)) return;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    const double a = m_nEmitAngle * kDegree, c = std::cos(a), s = std::sin(a);
    for (int shot = 0; shot < 2; ++shot) {
        const bool was = m_bEmitSide;
        m_bEmitSide = !m_bEmitSide;
        if (m_nEmitPattern == 0)
            BarrageShot(this, 3468, 2000, 5.5f, X, Y - 50, was ? c : -c, was ? s : -s);
        else if (m_nEmitPattern == 1)
            BarrageShot(this, 3468, 2000, 5.5f, X, Y - 50, was ? c : -c, was ? -s : s);
    }
    m_nEmitAngle += 5;
}

void jObject_Monster::FireStar() {
    if (!Firing(this, 4)) return;
    double X = 0, Y = 0;
    GetPosition(&X, &Y);
    const double a = m_nEmitAngle * kDegree, c = std::cos(a), s = std::sin(a);
    const float speed = m_nEmitPattern == 0 ? 8.0f : 8.5f;
    auto shot = [&](double cx, double cy) { BarrageShot(this, 3472, 2000, speed, X, Y, cx, cy); };
    // Two shots that share the same Y part and are mirrored in X, so the pair opens and closes as
    // the angle advances.
    if (m_nEmitPattern == 0) {
        for (int i = 0; i < 2; ++i) {
            const bool was = m_bEmitSide;
            m_bEmitSide = !m_bEmitSide;
            if (!was) shot(c, s);
            else shot(-c, s);
        }
    } else if (m_nEmitPattern == 1) {
        shot(-c, -s), shot(c, -s), shot(-c, s), shot(c, s);
    } else if (m_nEmitPattern == 2) {
        // Adds a second opposite pair a quarter turn from the first, making four arms at right
        // angles. At angle 0 the shots go along (1, 0), (-1, 0), (0, 1) and (0, -1).
        const double b = a + 90.0 * kDegree, cb = std::cos(b), sb = std::sin(b);
        shot(c, -s), shot(-c, s), shot(-cb, sb), shot(cb, -sb);
    }
    m_nEmitAngle += 10;
}

void jObject_Monster::FireBurst() {
    if (!Firing(this, 1)) return;
    for (int i = 0; i < 5; ++i) {
        jObject_Effect* e = g_MyStage.CreateMonsterEffect(m_nServerId, 3488, m_wAttack);
        // A failed creation skips that one effect and the remaining ones are still tried.
        if (!e) continue;
        e->m_nParam1 = e->m_nParam2 = 4000;
        e->SetLoop(false);
        e->m_fSpeed = 10.0f;
        e->m_bFade = 0;
        e->m_bAimed = 1;
        e->SetScale(1.5f);
        e->SetPos(GetX(), GetY());
    }
}

// --- the boss explosion -----------------------------------------------------------------------

void MonsterExplosion::Start(int16_t x, int16_t y, bool active, int16_t count, const char16_t* spritePath,
                             const char16_t* motionPath) {
    m_nX = x;
    m_nY = y;
    m_bActive = active;
    m_nCount = count;
    // A sequence held from an earlier death is released before the new files load.
    delete m_pSprite;
    delete m_pMotion;
    m_pSprite = new jSprite();
    // Set to null before the sprite loads, so the early return below cannot leave a pointer to the
    // motion just deleted.
    m_pMotion = nullptr;
    if (!m_pSprite->Load(spritePath ? spritePath : u"")) {
        delete m_pSprite;
        m_pSprite = nullptr;
        return;
    }
    m_pMotion = new jMotion();
    if (!m_pMotion->Load(motionPath ? motionPath : u"")) {
        // Both are released together: after Start the explosion holds a sprite and a motion, or
        // neither. Update relies on this pair being complete.
        delete m_pSprite;
        delete m_pMotion;
        m_pSprite = nullptr;
        m_pMotion = nullptr;
    }
}

// Counts down by one per call while both resources are held. A start count of 40 gives the central
// burst plus waves at 40, 30, 20 and 10.
void MonsterExplosion::Update() {
    if (m_nCount <= 0 || !m_pSprite || !m_pMotion) return;
    // The central burst needs a count of exactly 40, so a sequence started below that runs without
    // it.
    if (g_pParticleManager && m_nCount == 40)
        g_pParticleManager->AddEffect(1046, m_pSprite, m_pMotion, 0, m_nX, m_nY, 1, 0.0f, 0, false, 0, 0.0f, 0.0f, 1.0f,
                                      1.0f, 1, true);
    if (m_nCount % 10 == 0) {
        // One to five bursts per wave, scattered around the centre by -300 to 299 in X and -200 to
        // 199 in Y.
        const int n = plat::Rand() % 5 + 1;
        for (int i = 0; i < n; ++i) {
            const int dy = plat::Rand() % 400 - 200;
            const int dx = plat::Rand() % 600 - 300;
            if (g_pParticleManager)
                g_pParticleManager->AddEffect(1046, m_pSprite, m_pMotion, 0, static_cast<float>(m_nX + dx),
                                              static_cast<float>(m_nY + dy), 1, 0.0f, 0, false, 0, 0.0f, 0.0f, 1.5f,
                                              1.0f, 1, true);
        }
    }
    // Reaching 0 ends the activity but keeps the sprite and motion; the next Start releases them.
    if (--m_nCount == 0) m_bActive = false;
}
