// Skill effects that cast one follow-up at a fixed moment of their animation, through their
// owner, hand it what it needs to fly and hit, and end: a launcher aiming a jump at the
// caster's target (2638), charge and release (2654, 2583, 2585), drops at the caster's feet
// (2632, 2633) and a slow follow-up at the owner's place (2566, 2567).
#include <cmath>
#include <cstdint>

#include "core/Vec3.h"
#include "data/M000011Tbl.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffectSpawners.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/MapMath.h"
#include "world/jProject.h"

namespace {

using namespace effstep;
using mapmath::Trunc;

enum class FormCharged : uint8_t { Launch, ChargeAndRelease, Drop, Slow };

struct ChargedRow {
    int32_t kind;
    FormCharged form;
    int8_t frame, delay;  // the moment of the cast (the launcher: its last frame)
    int32_t followUp;
    int16_t ahead, up;  // where a released follow-up starts, from the effect
    int8_t valueRow;    // the row of the released follow-up's extra-hit value
    bool first;         // charge and release: freed at its last frame before the action step;
                        // a drop: looping kept on first
};

constexpr ChargedRow kRowsCharged[] = {
    {2638, FormCharged::Launch, -1, 3, 1789, 0, 0, -1, false},
    {2654, FormCharged::ChargeAndRelease, 5, 1, 1847, 150, -32, 2, true},
    {2583, FormCharged::ChargeAndRelease, 2, 1, 1533, 50, 0, 3, false},
    {2585, FormCharged::ChargeAndRelease, 2, 1, 1534, 50, 0, 3, false},
    {2632, FormCharged::Drop, 2, 3, 1782, 0, 0, -1, true},
    {2633, FormCharged::Drop, 4, 3, 1783, 0, 0, -1, false},
    {2566, FormCharged::Slow, 4, 1, 1483, 0, 0, -1, false},
    {2567, FormCharged::Slow, 4, 1, 1485, 0, 0, -1, false},
};

// Value row k of the effect's skill at its level, through the bounded accessor: 0 for a level
// outside 1-40 (the level comes from the network) or a row the record lacks.
float RowCharged(const jObject_Effect& e, int k) { return SkillRowValue(e.m_nSkillId, k, e.m_bySkillLevel); }

// What a casting character gives: its attack value for skill effects and its charge.
struct CasterValues {
    int attack;
    int charge;
};
CasterValues ValuesOf(const jObject* caster, bool local) {
    if (local) {
        const auto* me = static_cast<const jObject_MyPlayer*>(caster);
        return {me->GetAttackDamage(), me->m_byChargeLevel};
    }
    const auto* p = static_cast<const jObject_Player*>(caster);
    return {p->m_nSkillAttackValue, p->m_byChargeLevel};
}

// The launcher's target hand-over: nearest-target mode takes a combined id apart (a negative
// one is not handed on); any other aim is copied.
void HandOnTarget(const jObject_Effect& e, jObject_Effect& f) {
    if (e.m_byTargetKind == 0) return;
    if (e.m_byTargetKind != 4) {
        f.m_byTargetKind = e.m_byTargetKind;
        f.SetTargetId(e.m_nTargetId);
        return;
    }
    const int16_t t = e.m_nTargetId;
    if (t < 0) return;
    f.m_byTargetKind = 4;
    f.SetTargetId(static_cast<int16_t>(t >= 10000 ? t - 10000 : t));
}

void LaunchCharged(MyStage& stage, jObject_Effect& e, const ChargedRow& r) {
    if (!e.IsLastFrame() || e.GetFrameDelay() != r.delay) return;
    const FollowUp made = CreateOwnerFollowUp(stage, e, r.followUp, FollowUpDamage::CastersNow);
    if (!made.effect) {
        Free(e);
        return;
    }
    jObject_Effect& f = *made.effect;
    f.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    if (g_M000011Tbl.Find(e.m_nSkillId)) f.m_fSpeed = RowCharged(e, 3);
    const int8_t d = e.GetDirection();
    f.SetDirection(d);
    f.m_byHitCount = e.m_byHitCount;
    HandOnTarget(e, f);
    const double cx = made.caster->GetX(), cy = made.caster->GetY();
    const bool found = g_pProject->FollowTarget(static_cast<float>(cx), static_cast<float>(cy), &f) != 0;
    if (found) {
        f.m_fTargetX = f.m_fFollowX;
        f.m_fTargetY = f.m_fFollowY;
    }
    f.SetPos(cx, cy);
    if (!found) {
        // Straight ahead, as far as the charge reaches.
        f.m_fTargetX = static_cast<float>(cx + d * (ValuesOf(made.caster, made.local).charge - 1) * 50);
        f.m_fTargetY = static_cast<float>(cy);
    }
    const double x = f.GetX(), y = f.GetY();
    f.m_fStartX = static_cast<float>(x);
    f.m_fStartY = static_cast<float>(y);
    f.m_nLife = f.Timer() = f.m_nParam2 = Trunc(std::fabs(x - f.m_fTargetX));
    Vec3 to, from, v;
    Vec3Set(&to, f.m_fTargetX, f.m_fTargetY, 0.0f);
    Vec3Set(&from, static_cast<float>(x), static_cast<float>(y), 0.0f);
    Vec3Subtract(&v, &to, &from);
    // A target on the caster itself gives no direction: straight ahead.
    if (v.x == 0.0f && v.y == 0.0f)
        v = Vec3{static_cast<float>(d), 0.0f, 0.0f};
    else
        Vec3Normalize(&v);
    f.SetMoveDirection(v.x, v.y, v.z);
    Free(e);
}

void Release(MyStage& stage, jObject_Effect& e, const ChargedRow& r) {
    const FollowUp made = CreateOwnerFollowUp(stage, e, r.followUp, FollowUpDamage::CastersNow);
    const SkillDataRec* rec = g_M000011Tbl.Find(e.m_nSkillId);
    const float v = rec ? RowCharged(e, 4) : 0.0f;
    if (!made.effect) return;
    jObject_Effect& f = *made.effect;
    const int8_t d = e.GetDirection();
    f.SetPos(e.GetX() + r.ahead * d, e.GetY() + r.up);
    f.m_byTargetKind = e.m_byTargetKind;
    f.SetTargetId(e.m_nTargetId);
    f.m_byHitCount = e.m_byHitCount;
    if (rec) {
        f.m_fHitExtraValue = RowCharged(e, r.valueRow);
        f.m_byHitExtra = rec->byHitExtra;
    }
    f.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    f.m_fSpeed = v;
    f.Timer() = e.Timer();
    f.SetDirection(d);
}

void ChargeAndRelease(MyStage& stage, jObject_Effect& e, const ChargedRow& r) {
    if (r.first) FreeAtLastFrame(e);
    if (e.GetAction() == 0) {
        if (e.Timer() > INT32_MIN) --e.Timer();
        if (e.Timer() <= 0) {
            // The charge is held from the owner's charge level; without an owner it stays.
            if (jObject* o = FindCharacterOwner(stage, e, OwnerRule::ActiveOrRemote)) {
                e.Timer() = ValuesOf(o, o == stage.m_pMyPlayer).charge * 50;
                e.ChangeAction(1);
            }
        }
    } else if (e.GetAction() == 1 && AtFrameTick(e, r.frame, r.delay)) {
        Release(stage, e, r);
    }
    if (!r.first) FreeOnLastFrame(e);
}

void Drop(MyStage& stage, jObject_Effect& e, const ChargedRow& r) {
    if (r.first) KeepLooping(e);
    double ox = 0.0, oy = 0.0;
    int8_t od = 0;
    stage.GetOwnerPlace(&e, &ox, &oy, &od);
    if (AtFrameTick(e, r.frame, r.delay)) {
        const FollowUp made = CreateOwnerFollowUp(stage, e, r.followUp, FollowUpDamage::CastersNow);
        if (made.effect) {
            jObject_Effect& f = *made.effect;
            f.m_nAttack = ValuesOf(made.caster, made.local).attack;
            f.SetScale(1.0f);
            f.m_bFade = 0;
            f.m_fFadeStep = 0.0f;
            f.SetDirection(e.GetDirection());
            f.m_byTargetKind = e.m_byTargetKind;
            f.m_byHitCount = e.m_byHitCount;
            f.SetTargetId(e.m_nTargetId);
            f.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
            if (g_M000011Tbl.Find(e.m_nSkillId)) {
                f.m_fSpeed = RowCharged(e, 4);
                // Whole steps of 50 updates, the count a signed byte.
                f.Timer() = f.m_nParam2 = 50 * static_cast<int8_t>(Trunc(RowCharged(e, 3)));
            }
            f.SetPos(made.caster->GetX(), made.caster->GetY() - 20.0);
        }
    }
    e.SetPos(ox, oy);
    FreeOnLastFrame(e);
}

void Slow(MyStage& stage, jObject_Effect& e, const ChargedRow& r) {
    double ox = 0.0, oy = 0.0;
    int8_t od = 0;
    stage.GetOwnerPlace(&e, &ox, &oy, &od);
    if (AtFrameTick(e, r.frame, r.delay)) {
        // Cast without damage of its own: the follow-up carries the effect's attack.
        if (jObject_Effect* f = CreateOwnerFollowUp(stage, e, r.followUp, FollowUpDamage::None).effect) {
            f->m_nAttack = e.m_nAttack;
            f->m_byTargetKind = 0;
            f->SetTargetId(-1);
            f->m_byHitCount = e.m_byHitCount;
            f->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
            f->SetPos(ox, oy);
            f->SetDirection(od);
            f->SetLoop(false);
            f->m_fSpeed = 5.0f;
            f->Timer() = 80;
        }
    }
    e.SetPos(ox, oy);
    FreeOnLastFrame(e);
}

}  // namespace

void RunChargedFollowUp(EffectStep& step) {
    jObject_Effect& e = *step.e;
    for (const ChargedRow& r : kRowsCharged) {
        if (r.kind != e.m_nKind) continue;
        switch (r.form) {
        case FormCharged::Launch: LaunchCharged(*step.stage, e, r); break;
        case FormCharged::ChargeAndRelease: ChargeAndRelease(*step.stage, e, r); break;
        case FormCharged::Drop: Drop(*step.stage, e, r); break;
        case FormCharged::Slow: Slow(*step.stage, e, r); break;
        }
        return;
    }
}
