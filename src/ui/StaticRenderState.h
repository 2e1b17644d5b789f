#pragma once
// TODO(protocol): values of the storage, name board and trade windows that the field-server
// handlers keep and the windows' statics show; no handler fills them yet.
#include <cstdint>

// Money of the second storage contents (shown while g_bSecondStorage is set).
extern int64_t g_nSecondStorageMoney;
// Per storage tab: -1 no expiry, 0 not available, above 0 the expiry in seconds since 1970 (UTC).
extern int32_t g_anStorageTabExpiry[4];

struct NameBoard {
    char16_t aszName[10][20];  // not always terminated
    int32_t anCount[7];
    int32_t nFirst, nSecond, nThird;
};
extern NameBoard g_NameBoard;

// Money put into the trade by the first and the second side.
extern int32_t g_anTradeMoney[2];
