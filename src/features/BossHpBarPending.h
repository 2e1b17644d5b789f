#pragma once
// TODO(features): the boss HP bar, until the mini-games and collections build it: the least
// form keeps what the last Show asked for and how often it was asked.
#include <cstdint>

class CBossHpBar {
public:
    // The bar of a maximum falling from hp + damage to hp, as gauge byte / 50 + 1 bars (twice
    // as many when doubled, 8 when forced), for the display time.
    void Show(float maxHp, float hp, float damage, uint8_t gaugeByte, bool doubled, int time, bool forced);
    float m_fMax = 0.0f, m_fHp = 0.0f, m_fDamage = 0.0f;
    uint8_t m_byGaugeByte = 0;
    bool m_bDoubled = false, m_bForced = false;
    int m_nTime = 0;
    int m_nShows = 0;
};
extern CBossHpBar g_BossHpBar;
