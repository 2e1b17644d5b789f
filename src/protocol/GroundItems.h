#pragma once
// Making the ground items the field server names: an ordinary item in the 200 pool, an
// instant-effect item (ids 8,899,000-8,899,099) in the 50 pool with its effect 167 above it.
// Each is found by its key and item id together.
#include <cstdint>

class jObject_Item;
class jObject_Instantly_Item;

namespace ground_items {

constexpr bool IsInstantItemId(int32_t id) { return id >= 8899000 && id <= 8899099; }
// The seal items never expire on the ground.
constexpr bool IsSealItemId(int32_t id) { return id == 8990078 || id == 8990079 || id == 8990081; }
// The thrown items that fly to their target.
constexpr bool IsThrownItemId(int32_t id) { return id >= 9900001 && id <= 9909998; }

// At (x, y) with the key, the spin counter 0, gravity and airborne on and its life (-1 for
// the seal items, else 1,400 steps); null when the pool is full, there is no map or the item
// has no picture.
jObject_Item* CreateItem(int32_t key, int32_t itemId, int16_t x, int16_t y);
jObject_Instantly_Item* CreateInstantItem(int32_t key, int32_t itemId, int16_t x, int16_t y);
// The in-use item of that key and id (for ordinary items: not yet refused, when asked).
jObject_Item* FindItem(int32_t key, int32_t itemId, bool skipRefused = false);
jObject_Instantly_Item* FindInstantItem(int32_t key, int32_t itemId);

}  // namespace ground_items
