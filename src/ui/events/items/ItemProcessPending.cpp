/*
 * Defines three global values that start at zero and one function that zeroes them together.
 */
#include "ui/events/items/ItemProcessPending.h"

int32_t g_nItemServiceBlock = 0;
uint8_t g_byItemServiceCounter = 0;
uint8_t g_bItemServiceNoticeFlag = 0;

void ResetItemProcessPending() {
    g_nItemServiceBlock = 0;
    g_byItemServiceCounter = 0;
    g_bItemServiceNoticeFlag = 0;
}
