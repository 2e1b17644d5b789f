// The frame-event step: at the effect event of the event layer (a Musa part in the Musa form,
// else the weapon layer) the main effect of the attack or skill is made. Only a skill cast
// goes on into the skill-id chain.
#include "game/MyInfoState.h"
#include "media/jMotion.h"
#include "objects/EffectKindAdjust.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CChainCounter.h"
#include "core/PlayerIndex.h"

using namespace framefx;

namespace {

}  // namespace

// The event code of a layer's current frame, 0 when the layer shows none.
int FrameEventCode(jMotionInstance& layer) {
    if (!layer.m_bShown || !layer.m_pSprite) return 0;
    const jMotionFrame* frame = layer.GetMotionFrame();
    return frame ? frame->sEffect : 0;
}

namespace {

// Attach kind and id of a target effect from the first target: in a mixed list 10000 and up
// name a monster, 0-9999 a player.
jObject_Effect* LaunchTargetEffect(SkillCaster& c, int x, int y) {
    int kind = c.targetKind, id = c.T0();
    if (c.targetKind == 4) {
        if (id >= 10000)
            kind = 2, id -= 10000;
        else if (id >= 0)
            kind = 1;
        else
            kind = 4;
    }
    return c.TargetEffect(kind, id, x, y);
}

// The main effect of a skill cast: a skill effect, or a character effect when the kind is none,
// with the common set-up; null when neither is made. A character effect made for a shadow copy
// belongs to the shadow (not on the Musa path).
jObject_Effect* CastMain(SkillCaster& c, bool shadowed) {
    jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true);
    if (!e) {
        e = c.CharEffect(c.mainKind, static_cast<int>(c.rawX), static_cast<int>(c.rawY), 0);
        if (e && shadowed) e->m_byOwnerKind = c.shadowCopy;
    }
    if (!e) return nullptr;
    Mark(c, e);
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    if (c.attribute >= 0) e->m_byAttribute = static_cast<uint8_t>(c.attribute);
    Stamp(c, e);
    const int range = c.StandardRange();
    Range(e, range);
    e->m_fSpeed = range > 0 && c.secKind == 0 ? 20.0f : 0.0f;
    return e;
}

// The set-up of a main effect that only fades out where it was made.
void Fading(SkillCaster& c, jObject_Effect* e) {
    Unattached(c, e);
    e->m_fSpeed = 0.0f;
    Range(e, c.StandardRange());
    Fade(e, 1, -20.0f);
}

void MusaEvent(SkillCaster& c) {
    if (c.spawnMode != 1) {
        if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true)) {
            Fading(c, e);
            Mark(c, e);
        }
        return;
    }
    if (jObject_Effect* e = CastMain(c, false)) Fade(e, 1, -20.0f);
    if (c.secKind < 1) return;
    jObject_Effect* t = LaunchTargetEffect(c, static_cast<int>(c.rawX) + 20 * c.f, static_cast<int>(c.rawY) - 35);
    if (!t || (c.skillId != 8 && c.skillId != 9 && c.skillId != 10)) return;
    t->SetDirection(c.f);
    t->m_fSpeed = 20.0f;
    Place(t, c.X + c.f * 30, c.Y - 35);
    Aim(c, t);
}

// --- action 10 -------------------------------------------------------------------------------------

using Action10SetUp = void (*)(SkillCaster&, jObject_Effect*);
struct Action10Row {
    int skill;
    int kind;  // 0: the skill's main kind
    Action10SetUp setUp;
};

void Link32201(SkillCaster& c, jObject_Effect* e) {
    Range(e, c.StandardRange());
    c.linkedEffect = e;
    e->m_fSpeed = 0.0f;
}
void Big31203(SkillCaster& c, jObject_Effect* e) {
    Range(e, c.StandardRange());
    e->m_fSpeed = 0.0f;
    e->SetScale(2.0f);
    FadeOff(e);
}
void Big32408(SkillCaster& c, jObject_Effect* e) {
    e->m_fSpeed = 0.0f;
    e->SetScale(2.0f);
    Place(e, c.X, c.Y - 27);
}
void Still51403(SkillCaster& c, jObject_Effect* e) {
    e->m_fSpeed = 0.0f;
    Place(e, c.X, c.rules.feet51403 ? c.Y : c.Y - 27);
}
void Wide(SkillCaster& c, jObject_Effect* e, double dx) {
    e->m_fSpeed = 0.0f;
    e->SetScale(1.0f);
    Place(e, c.X + c.f * dx, c.Y);
    Range(e, c.rangeStep * 100);
    if (!c.rules.marks) return;
    Mark(c, e);
    e->SetSkill(c.skillId, static_cast<uint8_t>(c.level));
}
void Wide31506(SkillCaster& c, jObject_Effect* e) { Wide(c, e, 0); }
void Wide33312(SkillCaster& c, jObject_Effect* e) { Wide(c, e, 70); }
void Wand33106(SkillCaster& c, jObject_Effect* e) {
    e->SetDirection(c.f);
    Place(e, c.X + c.f * 10, c.Y + 10);
}

constexpr Action10Row kAction10[] = {
    {32201, 1245, Link32201}, {31203, 0, Big31203},    {32408, 1312, Big32408},  {51403, 1740, Still51403},
    {31506, 1428, Wide31506}, {32506, 1454, Wide31506}, {33312, 1788, Wide33312}, {33106, 1923, Wand33106},
};

void Action10Effect(SkillCaster& c, const Action10Row& row) {
    jObject_Effect* e = c.SkillEffect(row.kind ? row.kind : c.mainKind, c.attack, true);
    if (row.skill == 51403) {
        // Made whether or not the skill effect was, before its set-up.
        if (c.rules.char2621)
            if (jObject_Effect* g = c.CharEffect(2621, static_cast<int>(c.rawX), static_cast<int>(c.rawY), 0)) {
                Place(g, c.X, c.Y);
                g->SetDirection(c.f);
            }
        if (e) c.RecordFlag(c.skillId, &e->m_byHitExtra);
    }
    if (!e) return;
    Unattached(c, e);
    row.setUp(c, e);
}

void Action10(SkillCaster& c) {
    for (const Action10Row& r : kAction10)
        if (r.skill == c.skillId) {
            // One effect of 33106 for each wand the caster shows; the others make one.
            const int count = r.skill == 33106 ? c.WandCount() : 1;
            for (int i = 0; i < count; ++i) Action10Effect(c, r);
            return;
        }
}

// --- a normal attack -------------------------------------------------------------------------------

void NormalAttack(SkillCaster& c, int code, uint8_t launch, uint8_t charClass) {
    const bool coded = code == 1061 || code == 1062 || code == 1063 || code == 1230;
    if (jObject_Effect* e = c.SkillEffect(coded ? code : c.mainKind, c.attack, true)) {
        Unattached(c, e);
        e->m_fSpeed = 0.0f;
        Range(e, c.StandardRange());
        if (charClass == 11) Place(e, c.X + c.f * 25, c.Y);
        Fade(e, 1, -20.0f);
    }
    if (launch != 1) return;
    int x = static_cast<int>(c.rawX + 20 * c.f), y = static_cast<int>(c.rawY - 35.0);
    if (c.secKind == 1463) {
        x = static_cast<int>(c.rawX + 65 * c.f);
        static constexpr int kLift[4] = {0, 10, -10, 5};
        if (c.motionState >= 1 && c.motionState <= 3) y += kLift[c.motionState];
    }
    jObject_Effect* t = LaunchTargetEffect(c, x, y);
    if (!t || !c.rules.marks) return;
    Mark(c, t);
    t->SetSkill(c.skillId, static_cast<uint8_t>(c.level));
}

}  // namespace

bool RunFrameEvent(SkillCaster& c, const FrameEventInputs& in, const AdjustInputs& adjust,
                   jObject_Effect** mainEffect) {
    if (mainEffect) *mainEffect = nullptr;
    if (c.musa) {
        if (in.frameDelay == 1 && c.action != 10 && in.musaCode != 0) MusaEvent(c);
        return false;
    }
    if (in.frameDelay != (c.action == 26 ? 7 : 1)) return false;
    if (in.weaponCode == 0 || !in.weaponShowsEffects) return false;
    if (c.action == 10) {
        Action10(c);
        return false;
    }
    if (c.spawnMode != 1) {
        NormalAttack(c, in.weaponCode, in.launch, in.charClass);
        return false;
    }
    jObject_Effect* e = CastMain(c, true);
    AdjustSkillEffect(c, e, adjust);
    if (mainEffect) *mainEffect = e;
    return true;
}

bool jObject_MyPlayer::ProcessFrameEvent(jObject_Effect** mainEffect) {
    FrameEventInputs in;
    in.frameDelay = GetFrameDelay();
    in.musaCode = m_bMusaForm ? FrameEventCode(m_MusaPart[5]) : 0;
    in.weaponCode = m_bMusaForm ? 0 : FrameEventCode(m_AvatarWeapon);
    in.weaponShowsEffects = IsRegularWeaponItem(m_AvatarWeapon.m_nItemId);
    in.launch = m_bLaunchTargetEffect;
    in.charClass = m_chCharClass;
    AdjustInputs adjust;
    adjust.ownId = adjust.localId = g_nMyPlayerIndex;
    adjust.elementByte = g_MyInfoState.m_aEquip[0].Element();
    adjust.stackCount = g_nChainCount;
    LocalSkillCaster c(*this);
    const bool chain = RunFrameEvent(c, in, adjust, mainEffect);
    c.Commit();
    return chain;
}
