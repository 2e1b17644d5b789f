#pragma once
// What another player's action process, its handlers and its tail keep between frames; a reset
// player holds these defaults again. The slide speed is the jObject base's m_fAccel and the
// vertical speed its m_fMaxSpeed, as for the local player.
#include <cstdint>

struct PlayerActionFields {
    int32_t m_nWeaponLookId = 0, m_nSavedWeaponLookId = 0;
    uint8_t m_bWeaponLookShown = 0;  // so that a saved 0 (no worn weapon) is put back too
    uint8_t m_bAirborne = 0;
    uint8_t m_bGravity = 1;
    uint8_t m_bSliding = 0;
    int32_t m_nRecoilState = 0;  // 2 pushed back by a hit, 1 after the push
    int32_t m_nKnockBack = 0, m_nKnockBackAux = 0;
    int32_t m_nRushHold = 0;
    float m_fLandY = 0.0f;
    uint8_t m_chLandPose = 0;   // 1: a standing landing takes action 14
    int16_t m_sLifeValue = 1;   // above 0 for the fall back to the top of the map
    uint8_t m_bWallSkipOnce = 0, m_bEdgeClamped = 0;
    uint32_t m_dwStanceTime = 0;
    uint8_t m_bWallAhead = 0, m_bStunOnStop = 0, m_bRestoreY = 0;
    uint8_t m_chMoveState = 0;
    uint8_t m_chCondition = 0;
    int16_t m_sConditionTicks = 0;
    uint8_t m_bMountRequest = 0;
    int32_t m_nMountWait = 0;
    int32_t m_nHitState = 0, m_nPendingDamage = 0, m_bDead = 0;
    int8_t m_chPoseA = -1, m_chPoseB = -1;
    uint8_t m_chDustKind = 0;      // 0 plain, 1-16 the dust of worn items
    uint8_t m_chDustOverride = 0;  // 2: dust 2 while m_chDustKind is 0
    float m_fSkillRunLength = 0.0f;
    uint8_t m_byRangeStep = 0;
    uint8_t m_chSkillTargetCount = 0;
    int16_t m_sSkillAux = 0;  // cleared with the skill state
    int32_t m_nSkillCountdown = 0;
    // The replayed skill and hit besides the skill state: its per-level value, the repeats left
    // of action 12, the counter skills the player knows (levels of 31507, 32507 and 33506) with
    // the one a hit triggered, the hit mode of the damage message, and the speed of the last
    // movement report.
    float m_fSkillValue = 0.0f;
    int32_t m_nSkillRepeat = 0;
    uint8_t m_achCounterLevel[3] = {};
    uint8_t m_bCounterPending = 0;
    uint8_t m_chCounterSlot = 0;
    uint8_t m_chHitMode = 0;
    float m_fLastSpeed = 0.0f;
    // The stealth timer of skills 31304 and 32304 and the cast-pose timer of effect 1270 that
    // a peer's skill and spell messages set.
    int32_t m_nStealthTimer = 0, m_nCastPoseTimer = 0;
};
