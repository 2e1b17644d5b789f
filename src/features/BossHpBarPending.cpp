// TODO(features): the least boss HP bar.
#include "features/BossHpBarPending.h"

CBossHpBar g_BossHpBar;

// Stores the request unchanged, replacing the last one.
void CBossHpBar::Show(float maxHp, float hp, float damage, uint8_t gaugeByte, bool doubled, int time, bool forced) {
    m_fMax = maxHp;
    m_fHp = hp;
    m_fDamage = damage;
    m_byGaugeByte = gaugeByte;
    m_bDoubled = doubled;
    m_nTime = time;
    m_bForced = forced;
    // Equal requests count too, so a repeat still shows.
    ++m_nShows;
}
