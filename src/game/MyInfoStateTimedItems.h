#pragma once
// The buff icon bar as the timed-item and map-spot messages see it: dialog 18621, one slot
// control per icon from 18622 in bar order, each holding its item id.
#include <cstdint>

namespace timedbar {

int IconCount();
// How many of the first n icons (all of them for n < 0) hold the id.
int IconsOf(int32_t id, int n = -1);
// The icon added unless one of the first n icons (all for n < 0) holds the id already.
void Show(int32_t id, int n = -1);
// The removal asked once for each icon the bar held when the message came (each call takes
// every icon of the id).
void Remove(int32_t id, int heldBefore);
// The icon slots of the id deleted without laying the bar out again.
void Drop(int32_t id);

}  // namespace timedbar
