#pragma once
// The parcel window's send button: the letter tab (a letter with an optional item) or the pet
// tab checked on this side, then the field server asked whether the recipient can receive.
// The parcel itself goes out when that answer comes, while the answer's parcel flag
// (g_bParcelNameCheck) is set.

void OnParcelSend();
