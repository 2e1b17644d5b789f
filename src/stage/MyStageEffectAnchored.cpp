// Flashes, auras and hand effects held on the character that cast them: every update they go
// back on the owner at an offset of their row and end with their animation. One row per group
// of kinds; the body reads it.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

// How the owner is found: F and G through the player slots (G falls back to the remote slot
// for a missing local player), S through the stage's owner place (the shadow when asked).
enum class Form : uint8_t { F, G, S };
// What multiplies an offset: nothing, the owner's or the effect's direction, the effect's
// direction added, or the owner's facing left only.
enum class Mul : uint8_t { One, Od, Ed, EdAdded, OdLeft };
enum class End : uint8_t { FreeAt, FreeAtDelay1, EndOnLast, FadeAt, FadeOn, ChildEnding };

struct Offset {
    Mul mul;
    int16_t dx, dy;
};

struct AnchoredRow {
    int32_t first, last;
    Form form;
    bool stopLooping, freeWhenInvisible;
    End end;
    int8_t placeBelowFrame;  // -1: placed on every frame
    Offset local, remote;
    // The child's place: from the owner, or from the effect after it was placed.
    enum class Child : uint8_t { None, FromOwner, FromEffect } child;
    Offset childAt;
    bool faceRightAfter, faceOwner, driftByVelocity;
};

using C = AnchoredRow::Child;
constexpr Offset kOn{Mul::One, 0, 0};

constexpr AnchoredRow kRows[] = {
    {1339, 1339, Form::G, true, true, End::EndOnLast, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1242, 1242, Form::F, false, false, End::ChildEnding, -1, kOn, kOn, C::FromOwner, {Mul::One, 0, -87}, false,
     false, false},
    {1238, 1238, Form::F, true, false, End::FreeAt, -1, {Mul::OdLeft, -16, 0}, {Mul::OdLeft, -16, 0}, C::None, kOn,
     true, false, false},
    {1249, 1249, Form::F, true, false, End::FreeAt, -1, {Mul::Od, 8, -30}, kOn, C::None, kOn, true, false, false},
    {1245, 1245, Form::S, true, false, End::FreeAt, 13, kOn, kOn, C::None, kOn, false, false, false},
    {1260, 1261, Form::F, true, false, End::FadeAt, -1, {Mul::Od, -37, 5}, {Mul::Od, -37, 0}, C::None, kOn, false,
     false, false},
    {1263, 1263, Form::S, false, false, End::FadeOn, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1282, 1282, Form::S, false, false, End::FadeOn, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1284, 1284, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1285, 1285, Form::S, true, false, End::FreeAt, -1, {Mul::EdAdded, 28, -30}, {Mul::EdAdded, 28, -30},
     C::FromOwner, {Mul::EdAdded, 8, -97}, false, false, false},
    {1288, 1288, Form::S, true, false, End::FreeAt, 6, {Mul::Od, 18, -30}, {Mul::Od, 18, -30}, C::FromOwner,
     {Mul::Od, 55, -26}, false, false, false},
    {1264, 1264, Form::S, true, false, End::FreeAt, 3, {Mul::Od, -20, 0}, {Mul::Od, -20, 0}, C::None, kOn, false,
     false, false},
    {1302, 1302, Form::S, true, false, End::FreeAt, -1, {Mul::Ed, 5, 0}, {Mul::Ed, 5, 0}, C::None, kOn, false,
     false, false},
    {1332, 1332, Form::S, true, false, End::FreeAt, -1, {Mul::Ed, 5, 0}, {Mul::Ed, 5, 0}, C::None, kOn, false,
     false, false},
    {1953, 1953, Form::S, true, false, End::FreeAt, -1, {Mul::Ed, 5, 0}, {Mul::Ed, 5, 0}, C::None, kOn, false,
     false, false},
    {1298, 1299, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, true},
    {1301, 1301, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, true},
    {1304, 1304, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, true},
    {1306, 1306, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, true},
    {1314, 1314, Form::S, true, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, true},
    {1231, 1231, Form::F, true, true, End::FreeAt, -1, kOn, kOn, C::FromEffect, {Mul::Ed, 40, -87}, false, false,
     false},
    {1856, 1856, Form::F, false, false, End::FreeAt, -1, {Mul::Ed, 15, 0}, {Mul::Ed, 15, 0}, C::None, kOn, false,
     false, false},
    {1868, 1869, Form::G, false, false, End::FreeAt, -1, {Mul::Od, 20, 0}, {Mul::Od, 20, 0}, C::None, kOn, false,
     true, false},
    {1850, 1850, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1852, 1852, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1851, 1851, Form::F, false, false, End::FreeAt, -1, {Mul::One, 0, -40}, {Mul::One, 0, -40}, C::None, kOn, false,
     false, false},
    {1853, 1853, Form::F, false, false, End::FreeAt, -1, {Mul::One, 0, -40}, {Mul::One, 0, -40}, C::None, kOn, false,
     false, false},
    {1854, 1854, Form::F, false, false, End::FreeAt, -1, {Mul::One, 0, -30}, {Mul::One, 0, -30}, C::None, kOn, false,
     false, false},
    {1830, 1831, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1834, 1834, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1839, 1839, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1842, 1842, Form::F, false, false, End::FreeAt, -1, kOn, kOn, C::None, kOn, false, false, false},
    {1841, 1841, Form::F, false, false, End::FreeAtDelay1, -1, kOn, kOn, C::None, kOn, false, false, false},
};

const AnchoredRow* RowOf(int32_t kind) {
    for (const AnchoredRow& r : kRows)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

double Dx(const Offset& o, int8_t od, int8_t ed) {
    switch (o.mul) {
    case Mul::Od: return od * o.dx;
    case Mul::Ed: return ed * o.dx;
    case Mul::EdAdded: return o.dx + ed;
    case Mul::OdLeft: return od == -1 ? o.dx : 0;
    case Mul::One: break;
    }
    return o.dx;
}

// The child ending: the parent dims while its child fades out and is dropped; without a child
// the parent ends at its last frame.
void ChildEnding(jObject_Effect& e) {
    if (!e.IsLastFrame()) return;
    auto* child = static_cast<jObject_Effect*>(e.m_pChild);
    if (!child) {
        Free(e);
        return;
    }
    const float a = e.GetAlpha() - 10.0f;
    e.m_fAlpha = a > 0.0f ? a : 0.0f;
    if (!child->IsLastFrame()) return;
    FadeOut(*child, -20.0f);
    if (child->GetAlpha() <= 0.0f) child->m_bActive = false;
}

void RunEnd(jObject_Effect& e, End end) {
    switch (end) {
    case End::FreeAt: FreeAtLastFrame(e); break;
    case End::FreeAtDelay1: FreeAtLastFrame(e, 1); break;
    case End::EndOnLast: EndOnLastFrame(e, -20.0f); break;
    case End::FadeAt: FadeAtLastFrame(e, -20.0f); break;
    case End::FadeOn: FadeOnLastFrame(e, -20.0f); break;
    case End::ChildEnding: ChildEnding(e); break;
    }
}

}  // namespace

void RunOwnerAnchored(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const AnchoredRow* row = RowOf(e.m_nKind);
    if (!row) return;
    if (row->stopLooping) StopLooping(e);
    if (row->freeWhenInvisible) FreeWhenInvisible(e);
    RunEnd(e, row->end);

    double ox = 0, oy = 0;
    int8_t od = 1;
    bool found = true;
    if (row->form == Form::S) {
        step.stage->GetOwnerPlace(&e, &ox, &oy, &od);
    } else {
        jObject* o = FindCharacterOwner(*step.stage, e, row->form == Form::G ? OwnerRule::ActiveOrRemote
                                                                             : OwnerRule::Active);
        found = o != nullptr;
        if (o) {
            ox = o->GetX(), oy = o->GetY();
            od = o->GetDirection();
        }
    }
    const bool place = found && (row->placeBelowFrame < 0 || e.GetFrame() < row->placeBelowFrame);
    if (place) {
        if (row->faceOwner) e.SetDirection(od);
        const Offset& at = IsLocalEffect(e) ? row->local : row->remote;
        e.SetPos(ox + Dx(at, od, e.GetDirection()), oy + at.dy);
        if (row->child == C::FromOwner && e.m_pChild)
            e.m_pChild->SetPos(ox + Dx(row->childAt, od, e.GetDirection()), oy + row->childAt.dy);
        if (row->driftByVelocity) e.MoveBy(e.GetDirection() * e.m_fSpeed, 0.0);
        if (row->faceRightAfter) e.SetDirection(1);
    }
    // This child is placed from wherever the effect stands, owner found or not.
    if (row->child == C::FromEffect && e.m_pChild)
        e.m_pChild->SetPos(e.GetX() + Dx(row->childAt, od, e.GetDirection()), e.GetY() + row->childAt.dy);
}
