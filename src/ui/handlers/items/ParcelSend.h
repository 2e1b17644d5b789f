#pragma once
// The parcel window's send button: the letter tab (a letter with an optional item) or the pet
// tab checked on this side, then the field server asked whether the recipient can receive.
// The parcel itself goes out when that answer comes, while the pending flag is set.
#include <cstdint>

// Set when the recipient check leaves from the parcel window; the other use of the same
// answer is told apart by the second flag, cleared at the same time.
extern uint8_t g_bParcelPending;
extern uint8_t g_bParcelPendingOther;

void OnParcelSend();
