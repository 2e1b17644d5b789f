// Four companions that gather round their caster one after the other: 1791, 1793, 1794 and
// 1795 each hover at their own place beside the caster (the same whichever way it faces), and
// each of the first three makes the next at frame 2 of its appearing animation. A companion
// lives for a time from its skill's level values, fades over its last updates and vanishes at
// once when its caster takes on another shape.
#include "data/M000011Tbl.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectCompanions.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"

namespace {

using namespace effstep;

struct CompanionRow {
    int32_t kind;
    int16_t ax, ay;      // its place beside the caster in both actions
    int32_t followUp;    // 0: the last companion
    int16_t nx, ny;      // where the follow-up is made, before its first update places it
};

constexpr CompanionRow kRowsCompanions[] = {
    {1791, 100, -40, 1793, 50, -100},
    {1793, 50, -100, 1794, -50, -100},
    {1794, -50, -100, 1795, -100, 40},
    {1795, -100, -40, 0, 0, 0},
};

// The frame tick at which the follow-up is made, the updates of the fade and the alpha lost
// on each of them, and the updates a follow-up lives per unit of the skill's value row 1.
constexpr int kFollowUpFrame = 2, kFollowUpDelay = 3;
constexpr int kFadeUpdates = 10;
constexpr float kFadePerUpdate = 10.0f;
constexpr float kUpdatesPerValue = 40.0f;

const CompanionRow* RowOfCompanions(int32_t kind) {
    for (const CompanionRow& r : kRowsCompanions)
        if (r.kind == kind) return &r;
    return nullptr;
}

// The local player while it is there and active, else the remote player with the owner id.
struct Caster {
    jObject* object;
    bool transformed;
};
Caster FindCaster(MyStage& stage, const jObject_Effect& e) {
    jObject* o = FindCharacterOwner(stage, e, OwnerRule::Active);
    if (!o) return {nullptr, false};
    if (IsLocalEffect(e)) return {o, static_cast<jObject_MyPlayer*>(o)->m_byTransformed != 0};
    return {o, static_cast<jObject_Player*>(o)->m_byTransformed != 0};
}

void MakeFollowUp(MyStage& stage, jObject_Effect& e, const CompanionRow& row, jObject& caster) {
    jObject_Effect* n = CastFollowUpSkillEffect(stage, e, row.followUp, &caster, e.m_nAttack);
    if (!n) return;
    // The skill level comes from the network: the bounded accessor gives 0 outside the rows.
    if (g_M000011Tbl.Find(e.m_nSkillId))
        n->Timer() = static_cast<int>(SkillRowValue(e.m_nSkillId, 1, e.m_bySkillLevel) * kUpdatesPerValue);
    n->m_nParam2 = n->Timer();
    n->SetDirection(e.GetDirection());
    n->m_bFade = 0;
    n->m_fFadeStep = 0.0f;
    n->m_fAlpha = 255.0f;
    n->SetPos(caster.GetX() + row.nx, caster.GetY() + row.ny);
    n->m_byTargetKind = e.m_byTargetKind;
    n->m_byHitCount = e.m_byHitCount;
    n->SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    n->m_fSpeed = 0.0f;
}

}  // namespace

void RunCompanionChain(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const CompanionRow* row = RowOfCompanions(e.m_nKind);
    if (!row) return;
    const Caster caster = FindCaster(stage, e);
    if (caster.object && caster.transformed) Free(e);
    e.Timer() = e.Timer() <= 1 ? 0 : e.Timer() - 1;
    if (e.Timer() <= kFadeUpdates) e.m_fAlpha = e.GetAlpha() - kFadePerUpdate;
    auto place = [&] {
        if (caster.object) e.SetPos(caster.object->GetX() + row->ax, caster.object->GetY() + row->ay);
    };
    switch (e.GetAction()) {
    case 0:
        place();
        if (caster.object && row->followUp && AtFrameTick(e, kFollowUpFrame, kFollowUpDelay))
            MakeFollowUp(stage, e, *row, *caster.object);
        if (e.IsLastFrame()) e.ChangeAction(1);
        break;
    case 1:
        KeepLooping(e);
        place();
        if (e.Timer() <= 0) FreeWhenInvisible(e);
        break;
    default: break;
    }
}
