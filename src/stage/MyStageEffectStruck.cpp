// Effects drawn on the character or monster a skill struck: marks that sit on the struck
// character for one run of their animation, two that make their owner vanish for a moment,
// and a lingering mark whose three stages are timed by a counter that all such marks share.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// The vanish: the owner is hidden with a countdown of 28 on every update of frame 0.
void Vanish(MyStage& stage, jObject_Effect& e) {
    if (e.IsFirstFrame()) {
        if (IsLocalEffect(e)) {
            if (jObject_MyPlayer* me = stage.m_pMyPlayer) {
                me->SetCountdown(28);
                me->m_fAlpha = 0.0f;
            }
        } else {
            for (int i = 0; i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (!p || !p->m_bActive || p->m_nServerId != e.m_nServerId) continue;
                p->SetCountdown(28);
                p->m_fAlpha = 0.0f;
            }
        }
    }
    FreeOnLastFrame(e);
}

constexpr double kAboveCharacter = -20.0, kAboveMonster = -40.0;
constexpr int kLingerStep = 20, kLingerHold = 100, kLingerReset = 600;

void PlaceLingeringMark(MyStage& stage, jObject_Effect& e) {
    const int kind = e.m_byTargetKind;
    if (kind != 1 && kind != 2 && kind != 4) return;
    const int target = e.m_nTargetId;
    const bool onMe = target == g_nMyPlayerIndex;
    if (kind == 1 || kind == 4) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (onMe && me && me->m_bActive) e.SetPos(me->GetX(), me->GetY() + kAboveCharacter);
        if (kind == 4 || !onMe)
            for (int i = 0; i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (p && p->m_bActive && p->m_nServerId == target) e.SetPos(p->GetX(), p->GetY() + kAboveCharacter);
            }
    }
    if (kind == 2 || kind == 4)
        for (int i = 0; i < jProject::kMonsters; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            if (m && m->m_bActive && m->m_nServerId == target) e.SetPos(m->GetX(), m->GetY() + kAboveMonster);
        }
}

void LingeringMark(MyStage& stage, jObject_Effect& e) {
    KeepLooping(e);
    if (stage.m_pMyPlayer) e.SetDirection(stage.m_pMyPlayer->GetDirection());
    if (e.IsLastFrame()) e.ChangeAction(1);
    if (e.GetAction() == 1) {
        g_nLingerCount1 -= kLingerStep;
        if (g_nLingerCount1 <= kLingerHold) e.ChangeAction(2);
    }
    if (e.GetAction() == 2) {
        g_nLingerCount1 -= kLingerStep;
        if (g_nLingerCount1 <= 0 && e.GetFrameDelay() == 1) {
            Free(e);
            g_nLingerCount1 = kLingerReset;
        }
    }
    PlaceLingeringMark(stage, e);
}

}  // namespace

void RunTargetAnchored(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    switch (e.m_nKind) {
    case 2590:
    case 2598: Vanish(stage, e); break;
    case 2595: LingeringMark(stage, e); break;
    default:
        FollowTargetCharacter(stage, e, 0.0);
        FreeOnLastFrame(e);
        break;
    }
}
