/*
 * Storage for the shared account id, zero-filled so it starts as empty text.
 */
#include "core/AccountId.h"

char16_t g_szAccountId[kAccountIdChars + 1] = {};
