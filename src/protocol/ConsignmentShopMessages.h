#pragma once
// Stalls and consignment shops: a player's stall mode (394) and opened stall (395); the own
// consignment list (421), its opening (426), the shop object placed on a market stage (428), a
// shop closed (429), a sale (430), a visited shop's contents (432) and a purchase (434).
#include <cstdint>

#include "net/RecordBytes.h"

struct PKT_SC_394;
struct PKT_395;
struct PKT_COMMITSHOP_LIST_UPDATE;
struct PKT_COMMITSHOP_OPEN_ACK;
struct PKT_COMMITSHOP_SELLSTART_ACK;
struct PKT_COMMITSHOP_SELL_INFO_ACK;
struct PKT_COMMITSHOP_INFO_ACK;
struct PKT_COMMITSHOP_BUY_ACK;

// A shop's close: +12 player index, +16 result.
struct PKT_COMMITSHOP_END : RecordBytes<20> {
    static constexpr uint16_t kId = 429;
    static constexpr uint32_t kSize = 20;
};

// The own consignment shop: its state (1 or 3 opened, 2 placed, 0 closed), the window's two
// flags (built for a consignment shop; showing the own shop), the stage its object stands on,
// its earnings and the last value of its opening.
extern int32_t g_nOwnShopState;
extern int32_t g_nConsignmentWindowFlag, g_nOwnShopWindowFlag;
extern int32_t g_nOwnShopStage;
extern int64_t g_i64OwnShopEarnings;
extern int32_t g_nLastShopOpenValue;

// The market stages of every theme.
bool IsMarketStage(int stage);

// Shop window 15000 rebuilt for the own shop from the fifteen stored shop rows of the player
// state, its buttons by the own shop state and its money from the earnings.
void RebuildPShopWindow();

void OnStallMode(const PKT_SC_394& record);
void OnStallOpened(const PKT_395& record);
void OnConsignmentList(const PKT_COMMITSHOP_LIST_UPDATE& record);
void OnConsignmentOpened(const PKT_COMMITSHOP_OPEN_ACK& record);
void OnConsignmentPlaced(const PKT_COMMITSHOP_SELLSTART_ACK& record);
void OnConsignmentClosed(const PKT_COMMITSHOP_END& record);
void OnConsignmentSale(const PKT_COMMITSHOP_SELL_INFO_ACK& record);
void OnConsignmentVisited(const PKT_COMMITSHOP_INFO_ACK& record);
void OnConsignmentBought(const PKT_COMMITSHOP_BUY_ACK& record);
