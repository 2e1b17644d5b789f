#pragma once
// The warehouse window (24000) and its money entry (24010): the page radios and the lock
// button, deposits and withdrawals within the money limit, and the lock of a page by key item.
#include <cstdint>

#include "core/ItemRef.h"

class CGUIControl;

// Neither the carried nor the stored money may reach this.
constexpr int64_t MONEY_LIMIT = 100000000000LL;
// The key item a warehouse page is locked with (inventory page 4).
constexpr int32_t WAREHOUSE_LOCK_ITEM = 8950304;
// The money entry's modes, kept by its buttons 24013 and 24014.
constexpr int kMoneyDeposit = 8, kMoneyWithdrawal = 9;

// The items the warehouse is moving; they go when the money entry ends.
extern ItemRef g_aWarehouseItemRefs[4];
void ClearWarehouseItemRefs();

// True when base + add reaches the money limit (an overflowing sum reaches it too).
bool ReachesMoneyLimit(int64_t base, int64_t add);

// Button 24014: the amount typed into 24011 deposited (8) or withdrawn (9) when it fits.
void ConfirmMoneyEntry(CGUIControl* button);
// Button 24017: the lock question for the selected page (none for the first page).
void AskWarehouseLock();
// Button 24019: request 795 with the key item's slot and the selected page.
void LockWarehousePage();

// The dispatcher's handler of the warehouse and money entry buttons.
void OnWarehouseEvent(int event, int controlId, CGUIControl*& control);
