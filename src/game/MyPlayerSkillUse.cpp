// Starting and ending the action of a skill use of the local player.
#include "game/MyPlayerSkillUse.h"

#include "game/SkillExecution.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

uint8_t g_bSkillSyncPending = 0;
uint8_t g_bSkipNextUseCount = 0;
MySkillUseFields g_MySkillUse;

namespace {

// The actions a player is in when no skill plays: standing, walking, running, the combat
// stance, the knock-backs and death.
bool IsPlainAction(int action) {
    switch (action) {
    case 0: case 1: case 2: case 9: case 15: case 16: case 20: return true;
    default: return false;
    }
}

}  // namespace

void PlayMySkillUse(jObject_MyPlayer& me) {
    MySkillUseFields& use = g_MySkillUse;
    if (use.bPlaying) use.bStartPending = 0;
    if (!use.bPlaying) {
        // Only a use the execution carried out starts an action: the state codes of other
        // sources in the same fields are left to the update.
        if (!use.bStartPending) return;
        use.bStartPending = 0;
        const int attack = me.m_nMotionState, cast = me.m_nSpellState;
        if (attack <= 0 && cast <= 0) return;
        me.SetKnockBack(0);
        me.m_nHitState = 0;
        if (attack > 0) {
            // The wind-up reads the step and chooses the action that plays the skill.
            me.m_nSkillStep = attack;
            me.ChangeAction(10);
        } else if (cast <= 3) {
            me.ChangeAction(16 + cast);
        }
        use.bPlaying = 1;
        return;
    }
    if (me.m_nSkillID > 0 && !IsPlainAction(me.GetAction())) return;
    me.m_nMotionState = 0;
    me.m_nSpellState = 0;
    use.bPlaying = 0;
    g_MyStage.m_bFixedSpeed = false;
}
