/*
 * Gives the shared field states their start values and looks up item prices in the collector
 * lists. Two of the values start at -1, so a 0 stored later can be told from the start.
 */
#include "protocol/FieldStates.h"

#include <cstring>

int g_nPetFeatureState = 0;
int g_nSealButtonState = 0;
int g_nHint29001Number = 0;
uint8_t g_cDustEventA = 0;
uint8_t g_cDustEventB = 0;
bool g_bFirstPeerOnly = false;
int16_t g_nRankRewardReached = -1;
int32_t g_nTerritoryOwner = -1;
uint8_t g_abCollectorPrices[3][kCollectorPrices][32] = {};
bool g_bFieldFlag = false;
uint8_t g_byUdpRepeatSwitch = 0;
uint16_t g_wWorldEventAlpha = 0;
uint8_t g_bPvpEntryOpen = 0;
int g_nPvpEntryKind = 0;
uint8_t g_abPlayerBusy[2] = {};
uint8_t g_abEventBusy[2] = {};
uint8_t g_bFeatureBusy = 0;
int32_t g_nSecondTradeState = 0;
uint8_t g_bInventoryBusy = 0;
uint8_t g_bDirectServerMode = 0;
int g_nItemRestriction = 0;
int g_nInvenCurrentPage = 0;
int g_nStageArena = 0;
uint8_t g_byEntryClass = 0;

bool FindCollectorPrice(int list, int32_t itemId, int32_t& price) {
    if (list < 0 || list > 2) return false;
    for (const auto& rec : g_abCollectorPrices[list]) {
        int32_t id = 0;
        // Records are raw bytes, so fields are copied out instead of being read through an int
        // pointer that may be misaligned.
        std::memcpy(&id, rec, 4);
        if (id == itemId) {
            std::memcpy(&price, rec + 16, 4);
            return true;
        }
    }
    // On a miss, price keeps whatever the caller put there.
    return false;
}
