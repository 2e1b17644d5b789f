// The frame events of a pet's motion: a frame whose effect id lies in 4001-4499 makes the
// owner's pet attack effect, one in 5001-5199 another pet effect. Each family places what was
// made by its own rows, read by one reader.
#include <cstddef>
#include <cstdint>

#include "core/MapNumbers.h"
#include "media/jMotion.h"
#include "objects/PetKinds.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"

namespace {

// Where a placement row puts the effect, for one size of pet.
enum class At : uint8_t { Keep, Offset };
struct Spot {
    At at;
    int16_t dx, dy;
};

// What dx is multiplied by: nothing, the pet's facing or the effect's (after its turn).
enum class Sign : uint8_t { None, Pet, Effect };

// One row of a family's attack placements. A row holds the kinds first..last, on the frame
// named (-1 every frame); the first row that holds the effect counts. A kind of no row is
// placed above the pet without target and with long lives.
struct AttackRowPETFrameEffects {
    int16_t first, last;
    int8_t frame;
    Spot small, large;
    Sign sign;
    float scale;  // 0: unchanged
    bool turn;    // turned against the pet's facing before it is placed
    float fade;   // the fade step that goes with the pet's target
};

constexpr Spot kKeep{At::Keep, 0, 0};
constexpr Spot kHere{At::Offset, 0, 0};
constexpr Spot Off(int dx, int dy) { return Spot{At::Offset, static_cast<int16_t>(dx), static_cast<int16_t>(dy)}; }
constexpr AttackRowPETFrameEffects Row(int first, int last, Spot both, float fade, float scale = 0.0f, Sign sign = Sign::Pet) {
    return AttackRowPETFrameEffects{static_cast<int16_t>(first), static_cast<int16_t>(last), -1, both, both, sign, scale, false, fade};
}

constexpr AttackRowPETFrameEffects kFlyingAttackRows[] = {
    {4003, 4003, -1, kHere, Off(15, 0), Sign::Pet, 0.0f, false, -10.0f},
    {4004, 4004, -1, Off(0, -35), Off(5, -35), Sign::Pet, 0.0f, false, -10.0f},
    {4014, 4015, -1, kHere, kKeep, Sign::Pet, 0.0f, false, -10.0f},
    {4016, 4017, -1, kKeep, Off(5, 0), Sign::Pet, 0.0f, false, -10.0f},
    Row(4022, 4025, kHere, -10.0f, 2.0f),
    Row(4034, 4035, kHere, -10.0f),
    Row(4047, 4048, kHere, -10.0f),
    Row(4030, 4031, kHere, -1.0f),
    Row(4032, 4033, kHere, -2.0f),
    Row(4036, 4037, kHere, -5.0f),
    Row(4043, 4044, kHere, -5.0f),
    Row(4045, 4046, Off(-20, -20), -5.0f, 0.0f, Sign::None),
    Row(4049, 4050, Off(-20, -20), -10.0f, 0.0f, Sign::None),
};

constexpr AttackRowPETFrameEffects kGroundAttackRows[] = {
    Row(4001, 4001, Off(65, -20), -10.0f, 2.0f),
    Row(4002, 4002, kKeep, -10.0f),
    {4006, 4006, 1, Off(65, -5), Off(65, -5), Sign::Pet, 0.0f, false, -10.0f},
    {4006, 4006, 5, Off(35, -5), Off(35, -5), Sign::Effect, 0.0f, true, -10.0f},
    Row(4006, 4006, kKeep, -10.0f),
    Row(4007, 4007, Off(80, -25), -10.0f),
    Row(4008, 4008, Off(40, -55), -10.0f),
    Row(4009, 4009, Off(80, -55), -10.0f),
    Row(4010, 4013, kHere, -10.0f),
    Row(4018, 4018, Off(-20, 8), -10.0f, 1.5f),
    Row(4019, 4019, Off(-70, 12), -10.0f, 1.5f),
    Row(4020, 4020, Off(-40, 6), -10.0f, 1.5f),
    Row(4021, 4021, Off(-100, 15), -10.0f, 1.5f),
    Row(4026, 4027, kHere, -4.5f),
    Row(4028, 4028, Off(0, -10), -3.0f),
    Row(4040, 4040, Off(0, -10), -10.0f),
    Row(4029, 4029, kHere, -3.0f),
    Row(4038, 4039, kHere, -3.0f),
    Row(4041, 4042, kHere, -3.0f),
};

// One row of a family's other effects: placed on the pet with its target for one size only.
struct FrameRow {
    int16_t first, last;
    bool large;
    float fade;
};

constexpr FrameRow kFlyingFrameRows[] = {
    {5001, 5002, false, -10.0f}, {5003, 5004, true, -10.0f}, {5008, 5008, false, -1.0f}, {5009, 5009, false, -3.0f},
    {5010, 5010, false, -2.0f},  {5011, 5011, true, -2.0f},  {5012, 5012, true, -3.0f},  {5013, 5013, true, -2.0f},
};

constexpr FrameRow kGroundFrameRows[] = {
    {5006, 5006, false, -6.0f},
    {5014, 5017, false, -6.0f},
    {5007, 5007, true, -4.5f},
    {5018, 5021, true, -4.5f},
};

bool OnFrame(const AttackRowPETFrameEffects& r, int frame) { return r.frame == -1 || r.frame == frame; }
bool OnFrame(const FrameRow&, int) { return true; }

template <class RowT, size_t N>
const RowT* FindRow(const RowT (&rows)[N], int32_t kind, int frame) {
    for (const RowT& r : rows)
        if (kind >= r.first && kind <= r.last && OnFrame(r, frame)) return &r;
    return nullptr;
}

// The effect goes after the pet's target (kind 0 while the pet has none) and fades by the step.
void AimAtPetTarget(jObject_Effect& e, const jObject_PET& pet, float fade) {
    e.m_nTargetId = pet.m_nTargetId;
    e.m_byTargetKind = pet.m_nTargetId == -1 ? 0 : pet.m_cTargetKind;
    e.m_bFade = 1;
    e.m_fFadeStep = fade;
}

void PlaceByAttackRow(jObject_Effect& e, jObject_PET& pet, const AttackRowPETFrameEffects* row) {
    const double x = pet.GetX(), y = pet.GetY();
    if (!row) {
        e.SetPos(x, y - 35.0);
        e.m_fSpeed = 0.0f;
        e.m_nParam1 = e.m_nParam2 = 2000;
        e.m_byTargetKind = 0;
        e.m_nTargetId = -1;
        return;
    }
    if (row->scale != 0.0f) e.SetScale(row->scale);
    if (row->turn) e.SetDirection(static_cast<int8_t>(-pet.GetDirection()));
    const Spot& s = IsLargePet(pet.m_cLevel.Get()) ? row->large : row->small;
    if (s.at == At::Offset) {
        const int sign = row->sign == Sign::Pet ? pet.GetDirection() : row->sign == Sign::Effect ? e.GetDirection() : 1;
        e.SetPos(x + s.dx * sign, y + s.dy);
    }
    AimAtPetTarget(e, pet, row->fade);
}

}  // namespace

void jObject_PET::RunFrameEvent(bool ground) {
    if (GetFrameDelay() != 1 || g_nTheme == 101) return;
    const jMotionFrame* f = GetFrameData();
    if (!f) return;
    const int id = f->sEffect;
    if (id >= 4001 && id <= 4499) {
        jObject_Effect* e = g_MyStage.CreatePetAttackEffect(OwnerIndex(), id, m_nAttackValue.Get());
        if (!e) return;
        const AttackRowPETFrameEffects* row = ground ? FindRow(kGroundAttackRows, e->m_nKind, GetFrame())
                                      : FindRow(kFlyingAttackRows, e->m_nKind, GetFrame());
        PlaceByAttackRow(*e, *this, row);
        e->m_byLevel = m_cLevel.Get();
        e->m_bHitsMarked = 0;
    } else if (id >= 5001 && id <= 5199) {
        jObject_Effect* e = g_MyStage.CreatePetOtherEffect(id);
        if (!e) return;
        if (ground) e->m_nServerId = OwnerIndex();
        e->SetMapLayer(m_byLayer);
        e->SetDirection(GetDirection());
        const FrameRow* row = ground ? FindRow(kGroundFrameRows, id, 0) : FindRow(kFlyingFrameRows, id, 0);
        if (!row || row->large != IsLargePet(m_cLevel.Get())) return;
        e->SetPos(GetX(), GetY());
        AimAtPetTarget(*e, *this, row->fade);
    }
}
