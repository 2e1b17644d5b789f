#pragma once
// What other players' hit messages read and leave on a player beyond its hit state, the same for
// the local player and the others: the multipliers of the hit time a hit's selectors pick (and a
// remote player's copy of those selectors), the two guards under which a hit shows numbers but
// no reaction, the reflection an element hit arms, the damage cut, the two counter-push fields a
// defence copies, the thorn, push-counter and counter levels the attacker's follow-ups read, and
// the four bytes that switch the push off after a hit. A reset player holds these defaults again.
#include <cstdint>

struct PlayerHitFields {
    int16_t m_nHitTimeFactor1 = 1, m_nHitTimeFactor2 = 1, m_nHitTimeFactor3 = 1;
    uint8_t m_abHitTimeSelector[3] = {};
    uint8_t m_bHitGuard1 = 0, m_bHitGuard2 = 0;
    uint8_t m_bReflectArmed = 0;
    uint8_t m_bDamageCut = 0;
    uint8_t m_abCounterPush[2] = {};
    int32_t m_nThornLevel = 0;       // 1-40 skill 31204, 41-80 32204, 81-120 33203
    int8_t m_anPushCounterLevel[2] = {};  // skills 10110 and 11110, 1-20
    int8_t m_nCounterLevel = 0;      // 1-20
    uint8_t m_abNoPush[4] = {};
    // The league arena group a hit on those maps must share; no message gives a player one, so
    // every player is in group 0.
    int32_t m_nArenaGroup = 0;
};
