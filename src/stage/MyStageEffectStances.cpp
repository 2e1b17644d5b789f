// The intros of stances and lasting auras: a one-off effect that follows its owner and, when
// it ends, leaves (or renews) a decoration in the owner's list of attached effects if the
// owner's state flag still holds. Three of them first grow a pulsing child.
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

enum Flag : uint8_t {
    kStance31105 = 1,
    kStance32105 = 2,
    kStance31606 = 4,
    kStance32606 = 8,
    kAura2751 = 16,
    kAura2626 = 32,
    kAura2677 = 64,
};

template <typename T>
uint8_t FlagsOf(const T& c) {
    return (c.m_bStance31105 ? kStance31105 : 0) | (c.m_bStance32105 ? kStance32105 : 0) |
           (c.m_bStance31606 ? kStance31606 : 0) | (c.m_bStance32606 ? kStance32606 : 0) |
           (c.m_bAura2751 ? kAura2751 : 0) | (c.m_bAura2626 ? kAura2626 : 0) | (c.m_bAura2677 ? kAura2677 : 0);
}

enum class Body : uint8_t { Pulse, Child, Plain, Renewed, Held };
// How a new decoration starts: fading in from 0.1, or fully shown at scale 1.0.
enum class StartStances : uint8_t { FadeIn, Opaque, AsMade };

struct StanceRow {
    int32_t kind;
    Body body;
    uint8_t flags;  // any of them set
    int32_t decoration;
    int8_t action, flag;
    StartStances start;
    float scale;  // of the intro, its child and its decoration; 0 leaves it
    float childDy, introDy;
    bool turns;
};

constexpr StanceRow kRowsStances[] = {
    {2507, Body::Pulse, kStance31105, 2508, 0, 1, StartStances::FadeIn, 0.0f, -27.0f, -38.0f, true},
    {2646, Body::Pulse, kStance31606 | kStance32606, 2647, 0, 1, StartStances::Opaque, 0.0f, 0.0f, 0.0f, false},
    {2650, Body::Pulse, kStance31606 | kStance32606, 2651, 0, 1, StartStances::Opaque, 0.0f, 0.0f, 0.0f, false},
    {2510, Body::Child, kStance32105, 2510, 2, 1, StartStances::FadeIn, 2.0f, 0.0f, 0.0f, false},
    {2625, Body::Plain, kAura2626, 2626, 0, 1, StartStances::FadeIn, 0.0f, 0.0f, 0.0f, false},
    {2751, Body::Renewed, kAura2751, 2751, 1, 0, StartStances::AsMade, 0.0f, 0.0f, 0.0f, false},
    {2514, Body::Renewed, kAura2751, 2514, 1, 0, StartStances::AsMade, 0.0f, 0.0f, 0.0f, false},
    {2677, Body::Held, kAura2677, 2677, 1, 0, StartStances::AsMade, 0.0f, 0.0f, 0.0f, false},
    {2664, Body::Held, kAura2677, 2664, 1, 0, StartStances::AsMade, 0.0f, 0.0f, 0.0f, false},
};

const StanceRow* RowOfStances(int32_t kind) {
    for (const StanceRow& r : kRowsStances)
        if (r.kind == kind) return &r;
    return nullptr;
}

// The intro's owner and its flags.
struct OwnerStances {
    jObject_MyPlayer* me = nullptr;
    jObject_Player* other = nullptr;
    jObject* Object() const { return me ? static_cast<jObject*>(me) : other; }
    uint8_t Flags() const { return me ? FlagsOf(*me) : other ? FlagsOf(*other) : 0; }
};

OwnerStances OwnerOfStances(MyStage& stage, const jObject_Effect& e) {
    OwnerStances o;
    jObject* c = FindCharacterOwner(stage, e, OwnerRule::Active);
    if (IsLocalEffect(e))
        o.me = static_cast<jObject_MyPlayer*>(c);
    else
        o.other = static_cast<jObject_Player*>(c);
    return o;
}

// Attaches the row's decoration when the owner's flag holds; what was attached, or null.
jObject_Effect* Decorate(MyStage& stage, const OwnerStances& o, const StanceRow& r) {
    if (!(o.Flags() & r.flags)) return nullptr;
    jSprite* sprite = GetEffectSprite(r.decoration);
    jMotion* motion = GetEffectMotion(r.decoration);
    jObject_Effect* d = o.me ? AddMyPlayerEffect(o.me, sprite, motion, r.decoration, r.action, r.flag)
                             : stage.AddPlayerEffect(o.other, sprite, motion, r.decoration, r.action, r.flag);
    if (!d) return nullptr;
    if (r.start == StartStances::FadeIn) {
        FadeOut(*d, 12.75f);
        d->m_fAlpha = 0.1f;
        if (r.scale > 0.0f) d->SetScale(r.scale);
    } else if (r.start == StartStances::Opaque) {
        d->m_bFade = 0;
        d->m_fFadeStep = 0.0f;
        d->m_fAlpha = 255.0f;
        d->SetScale(1.0f);
    }
    return d;
}

jObject_Effect* GrowChild(jObject_Effect& e, float scale) {
    jObject_Effect* c = AttachCharacterEffect(&e, e.GetSprite(), e.m_pMotion, kFixedChildKind, 1);
    if (!c) return nullptr;
    c->SetScale(scale);
    c->SetLoop(false);
    return c;
}

// The pulse: the intro shrinks while its child grows (slower while the intro is small), the
// child fades from 1.3 and the intro ends once the child is past 2.0.
void Pulse(jObject_Effect& e, const StanceRow& r) {
    auto* c = static_cast<jObject_Effect*>(e.m_pChild);
    if (!c) return;
    c->SetPos(e.GetX(), e.GetY() + r.childDy);
    float s = e.GetScale() - 0.05f;
    e.SetScale(s < 0.0f ? 0.0f : s);
    s = e.GetScale();
    const float before = c->GetScale();
    if (s > 0.1f && s < 0.3f) {
        c->SetScale(before + 0.03f);
    } else {
        c->SetScale(before + 0.05f);
        if (before >= 1.3f) FadeOut(*c, -15.0f);
    }
    if (c->GetScale() > 2.0f) Free(e);
}

void Intro(MyStage& stage, jObject_Effect& e, const StanceRow& r) {
    const bool wasActive = e.m_bActive;
    FreeAtLastFrame(e);
    if (r.body == Body::Pulse) {
        if (e.IsLastFrame() && e.GetFrameDelay() == 59) GrowChild(e, 0.05f);
        if (r.turns) e.SetAngle(e.GetAngle() + 8.0f);
        Pulse(e, r);
    } else if (r.body == Body::Child) {
        e.SetScale(r.scale);
        if (AtFrameTick(e, 6, 1)) GrowChild(e, r.scale);
    }
    const OwnerStances o = OwnerOfStances(stage, e);
    jObject* at = o.Object();
    if (!at) return;
    e.SetPos(at->GetX(), at->GetY() + r.introDy);
    if (r.body == Body::Child && e.m_pChild) e.m_pChild->SetPos(at->GetX(), at->GetY());
    if (wasActive && !e.m_bActive) Decorate(stage, o, r);
}

void AuraStances(MyStage& stage, jObject_Effect& e, const StanceRow& r) {
    if (!e.IsLastFrame() || e.GetFrameDelay() > 0) return;
    const OwnerStances o = OwnerOfStances(stage, e);
    if (r.body == Body::Held && !o.Object()) return;  // held on its last frame until seen again
    const bool flag = (o.Flags() & r.flags) != 0;
    if (o.Object()) Decorate(stage, o, r);
    if (r.body == Body::Renewed || !flag) Free(e);
}

}  // namespace

void RunStance(EffectStep& step) {
    const StanceRow* r = RowOfStances(step.e->m_nKind);
    if (!r) return;
    if (r->body == Body::Renewed || r->body == Body::Held)
        AuraStances(*step.stage, *step.e, *r);
    else
        Intro(*step.stage, *step.e, *r);
}
