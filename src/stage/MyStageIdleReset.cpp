// The idle reset of the update step: a local player that stands still in action 0 gets its
// pose value, or else its action phase, back to 0 after more than 40 such steps, so that a
// finished attack or rest no longer holds the walking and jumping keys.
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

void MyStage::UpdateIdleReset() {
    NoteStep("UpdateIdleReset");
    jObject_MyPlayer* p = m_pMyPlayer;
    const bool still = p && p->m_fSpeed == 0.0f && p->m_nPoseState == 0 && p->GetAction() == 0;
    if (still && p->m_cPoseHold != 0) {
        if (++m_wIdleSteps > 40) {
            p->m_cPoseHold = 0;
            m_wIdleSteps = 0;
        }
    } else if (still && p->m_nActionPhase != 0) {
        if (++m_wIdleSteps > 40) {
            p->m_nActionPhase = 0;
            m_wIdleSteps = 0;
        }
    } else {
        m_wIdleSteps = 0;
    }
}
