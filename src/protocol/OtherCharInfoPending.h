#pragma once
// TODO(protocol): the character record of field message 256 that the character view keeps;
// the player state's blink and sparkle read the item at index 5 of its item array. No handler
// fills it yet, so it stays empty.
#include "data/ItemInfo.h"

struct OtherCharInfoPending {
    static constexpr int kItems = 25;
    _ITEM_INFO aItem[kItems];
};
extern OtherCharInfoPending g_OtherCharInfo;
