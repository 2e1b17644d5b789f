// TODO(protocol): replaced by the field-server handlers.
#include "protocol/GameListsProtocolPending.h"

#include <cstring>

int16_t g_nRankRewardReached = -1;
int32_t g_nTerritoryOwner = -1;
uint8_t g_abCollectorPrices[3][kCollectorPrices][32] = {};

// Linear scan that writes price only on a match. While the list is still zeroed, looking up id 0
// matches the first record and gives price 0.
bool FindCollectorPrice(int list, int32_t itemId, int32_t& price) {
    if (list < 0 || list > 2) return false;
    for (const auto& rec : g_abCollectorPrices[list]) {
        int32_t id = 0;
        std::memcpy(&id, rec, 4);
        if (id == itemId) {
            std::memcpy(&price, rec + 16, 4);
            return true;
        }
    }
    return false;
}
