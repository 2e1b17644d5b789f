#pragma once
// The lasting skill states the field server sets on a player, the same for the local player and
// the others: the aura family of 31204/32204/33203, the state of 10110, the holds of 10408,
// 11208 and 11408, the switches and values of the reaction skills 13408, 14208 and 14408, the
// flags of 31402 and 32402 and the states of the counter skills 31507 and 32507. The per-frame
// code of the player objects and the hit rolls read them; a reset player holds these defaults.
#include <cstdint>

struct PlayerSkillStateFields {
    // The aura family's state (1-40 aura 2501, 41-80 aura 2503) and whether its aura was made;
    // the off state leaves the shown byte set.
    int8_t m_chAuraState = 0;
    uint8_t m_bAuraShown = 0;
    uint8_t m_byState10110 = 0;
    // The hold flags of skills 10408, 11208 and 11408, in that order.
    uint8_t m_abSkillHold[3] = {};
    // The switches of the reaction skills (13408, 14208, 14408) that take part in the hit rolls,
    // the value each one's level gives (1 while off) and, for another player, the level it holds
    // of each.
    uint8_t m_bProcArmed1 = 0, m_bProcArmed2 = 0, m_bProcArmed3 = 0;
    int16_t m_asProcValue[3] = {};
    uint8_t m_abyProcLevel[3] = {};
    uint8_t m_bFlag31402 = 0, m_bFlag32402 = 0;
    uint8_t m_byState31507 = 0, m_byState32507 = 0;
};
