#pragma once
// TODO(data): the appearance item lists the item data loader fills from the item file: items
// of the first kind by gender byte 1 and 2, of the second kind by gender byte 1 and 2 (gender
// byte 0 in both). Empty until the loader keeps them; tests fill them.
#include <cstdint>
#include <vector>

struct AppearanceItemListsPending {
    std::vector<int32_t> first1, first2, second1, second2;
    void Clear() { *this = AppearanceItemListsPending(); }
};
extern AppearanceItemListsPending g_AppearanceItemLists;
