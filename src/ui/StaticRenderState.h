#pragma once
// Values of the storage and name board windows that their statics show. The storage page message
// (170) gives each tab's time with its contents; until it comes tab 0 has no expiry and the others
// are closed. The game master's information record (974) brings the second storage money with
// that storage. The name board comes in no message the client knows, so it stays empty.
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
