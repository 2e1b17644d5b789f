/*
 * Holds the countdown globals and two stage helpers: one lowers three locks by one per call,
 * stopping at zero so they can't go negative, and the other blanks the three stored notice
 * buffers.
 */
#include "stage/MyStageCountdowns.h"

#include <algorithm>
#include <iterator>

#include "stage/MyStage.h"

int32_t g_nInvenSortCooldown = 0;
int16_t g_nPShopLock = 0;
int32_t g_nRepairEnchantCooldown = 0;
int16_t g_nQuitCountdownA = -1, g_nQuitCountdownB = -1;
int g_anCooldownLength[10] = {}, g_anCooldownStep[10] = {};
uint32_t g_adwCooldownStart[10] = {};

void MyStage::CountDownHandlerLocks() {
    if (g_nInvenSortCooldown > 0) --g_nInvenSortCooldown;
    if (g_nPShopLock > 0) --g_nPShopLock;
    if (g_nRepairEnchantCooldown > 0) --g_nRepairEnchantCooldown;
}

void MyStage::ClearStoredNotices() {
    // Whole arrays are zeroed, not just the first character, so no tail of an older notice stays
    // behind a shorter one.
    std::fill(std::begin(m_szStoredNotice), std::end(m_szStoredNotice), u'\0');
    std::fill(std::begin(m_szStoredNoticeShort), std::end(m_szStoredNoticeShort), u'\0');
    std::fill(std::begin(m_szStoredNoticeTag), std::end(m_szStoredNoticeTag), u'\0');
}
