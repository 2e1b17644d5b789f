#pragma once
// TODO(features): the WhisperOfMonster event draws the local player's state over it on its
// field maps; until it lands the draw is only counted.
#include <cstdint>

#include "features/FeatureCallsPending.h"

// The local player's WhisperOfMonster state (3: shown over the player).
extern uint8_t g_byWhisperState;

class CWhisperOfMonster {
public:
    static void DrawMyState() { ++s_nMyStateDraws; }
    static int s_nMyStateDraws;
    // The event's state (3 the battle).
    static int GetState() { return s_nState; }
    static int s_nState;
    // Whether a hit of an attacker of that form and side on a defender of that form, side and
    // flag is kept off: never off the battle field, always outside the battle state.
    static bool IsProtectedHit(int attackerForm, int attackerSide, int defenderForm, int defenderSide,
                               int defenderFlag);
    // The event's field messages (recorded).
    VD_FEATURE_CALL(CWhisperOfMonster, ShowPunish)
    VD_FEATURE_CALL(CWhisperOfMonster, SetState)
    VD_FEATURE_CALL(CWhisperOfMonster, ShowWinner)
    VD_FEATURE_CALL(CWhisperOfMonster, AddBonusScore)
    VD_FEATURE_CALL(CWhisperOfMonster, SetScores)
    VD_FEATURE_CALL(CWhisperOfMonster, ShowResult)
    VD_FEATURE_CALL(CWhisperOfMonster, ShowNotice)
    VD_FEATURE_CALL(CWhisperOfMonster, OnGuardianSkill)
};
