// Effects that leap along an arc to a point and land there: 1789 jumps where its creator sent
// it and makes 1790 as it lands; 1941-1943 first aim at their target (the local player,
// another player or a monster) and jump to where it stood; 1956 does the same and lands into
// 1967, ending without a landing animation of its own.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_EffectFlights.h"
#include "stage/MyStageEffectJumps.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

struct JumpRow {
    int32_t first, last;
    float height;
    bool aims;
    // Target kind 1 aimed at the local player's id takes the local player alone, without
    // searching the other players for the id as well.
    bool localTargetAlone;
    // The follow-up made at a tick of the landing animation (action 1, which frees the effect
    // at its last frame), or the one made on the landing point, which ends the jump at once
    // instead of the animation; 0 none.
    int32_t tickFollowUp;
    int tickFrame, tickDelay;
    int32_t landFollowUp;
};

constexpr JumpRow kRowsJumps[] = {
    {1789, 1789, 60.0f, false, false, 1790, 2, 1, 0},
    {1941, 1943, 30.0f, true, false, 0, 0, 0, 0},
    {1956, 1956, 30.0f, true, true, 0, 0, 0, 1967},
};

const JumpRow* RowOfJumps(int32_t kind) {
    for (const JumpRow& r : kRowsJumps)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

jObject_MyPlayer* ActiveLocalPlayer(MyStage& stage) {
    jObject_MyPlayer* me = stage.m_pMyPlayer;
    return me && me->m_bActive ? me : nullptr;
}

// Every active remote player with the effect's target id, in slot order.
template <typename F>
void ScanTargetPlayers(const jObject_Effect& e, F&& step) {
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e.m_nTargetId) step(*p);
    }
}

// Every active monster with the effect's target id, in slot order; with freeUnmatched, an
// active monster of another id frees the effect while it has no target id.
template <typename F>
void ScanTargetMonsters(jObject_Effect& e, bool freeUnmatched, F&& step) {
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive) continue;
        if (m->m_nServerId == e.m_nTargetId)
            step(*m);
        else if (freeUnmatched && e.m_nTargetId == -1)
            Free(e);
    }
}

// The aiming state: found targets set the jump (the last one found wins); none leaves the
// effect waiting where it is.
void Aim(MyStage& stage, jObject_Effect& e, const JumpRow& row) {
    auto aim = [&e](const jObject& o) { AimAt(e, o); };
    const bool atMe = e.m_nTargetId == g_nMyPlayerIndex;
    switch (e.m_byTargetKind) {
    case 1:
        if (atMe)
            if (jObject_MyPlayer* me = ActiveLocalPlayer(stage)) AimAt(e, *me);
        if (!(atMe && row.localTargetAlone)) ScanTargetPlayers(e, aim);
        break;
    case 2: ScanTargetMonsters(e, true, aim); break;
    case 4:
        if (atMe) {
            if (jObject_MyPlayer* me = ActiveLocalPlayer(stage)) AimAt(e, *me);
            break;
        }
        ScanTargetPlayers(e, aim);
        ScanTargetMonsters(e, false, aim);
        break;
    default: break;
    }
}

// A follow-up set up where and as the jump is; one made on the landing point starts afresh.
void SetUpFollowUp(jObject_Effect& e, jObject_Effect& n, bool onLanding) {
    n.SetPos(e.GetX(), e.GetY());
    n.SetDirection(e.GetDirection());
    n.m_byHitCount = 2;
    n.SetSkill(e.m_nSkillId, e.m_bySkillLevel);
    if (!onLanding) {
        n.m_fSpeed = e.m_fSpeed;
        return;
    }
    n.m_byTargetKind = 0;
    n.SetTargetId(-1);
    n.Timer() = e.Timer();
    n.m_bFade = 0;
    n.m_fFadeStep = 0.0f;
    n.m_fSpeed = 0.0f;
    n.SetScale(1.0f);
}

// 1956's landing: the local player's follow-up, or one for every remote player with the owner
// id (each of them, as the owner's slots hold them).
void LandIntoFollowUp(MyStage& stage, jObject_Effect& e, int32_t kind) {
    if (e.m_nServerId == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = ActiveLocalPlayer(stage)) {
            if (jObject_Effect* n = stage.CreateMySkillEffect(me, kind, me->GetAttackDamage(), 1, 0, 0))
                SetUpFollowUp(e, *n, true);
            return;
        }
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != e.m_nServerId) continue;
        if (jObject_Effect* n = stage.CreatePlayerSkillEffect(p, kind, p->m_nSkillAttackValue, 1))
            SetUpFollowUp(e, *n, true);
    }
}

void Jump(EffectStep& step, const JumpRow& row) {
    jObject_Effect& e = *step.e;
    KeepLooping(e);
    if (!flight::JumpArcUntilStalled(step, row.height)) return;
    if (!row.landFollowUp) {
        e.ChangeAction(1);
        return;
    }
    LandIntoFollowUp(*step.stage, e, row.landFollowUp);
    e.SetPos(e.m_fTargetX, e.m_fTargetY);
    e.m_fSpeed = 0.0f;
    Free(e);
}

void Land(EffectStep& step, const JumpRow& row) {
    jObject_Effect& e = *step.e;
    StopLooping(e);
    if (row.tickFollowUp && AtFrameTick(e, row.tickFrame, row.tickDelay)) {
        const FollowUp f = CreateOwnerFollowUp(*step.stage, e, row.tickFollowUp, FollowUpDamage::CastersNow);
        if (f.effect) SetUpFollowUp(e, *f.effect, false);
    }
    if (e.IsLastFrame() && e.GetFrameDelay() <= 0) {
        e.m_fSpeed = 0.0f;
        Free(e);
    }
}

}  // namespace

void RunAimedJump(EffectStep& step) {
    jObject_Effect& e = *step.e;
    const JumpRow* row = RowOfJumps(e.m_nKind);
    if (!row) return;
    switch (e.GetAction()) {
    case 0:
        if (!row->aims || e.m_byTargetKind == 0)
            Jump(step, *row);
        else
            Aim(*step.stage, e, *row);
        break;
    case 1: Land(step, *row); break;
    default: break;
    }
}
