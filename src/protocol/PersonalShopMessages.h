#pragma once
// The personal shop (a stall) of the local player and the shops it visits: the set-up (206),
// the opening or its refusal (208), a close (209), a sale report (210), a visited shop's
// contents (212); an acknowledgement (214) is relayed only. The window is dialog 15000 (controls
// 15001-15009), the own shop's list 15003 and a visitor's 15004.
#include <cstdint>

#include "net/RecordBytes.h"

struct PKT_SC_206;
struct PKT_SC_208;
struct PKT_SHOP_CLOSE_REQ;

struct PKT_SHOP_SALE : RecordBytes<324> {
    static constexpr uint16_t kId = 210;
    static constexpr uint32_t kSize = 324;
};
struct PKT_SHOP_VISITED : RecordBytes<1856> {
    static constexpr uint16_t kId = 212;
    static constexpr uint32_t kSize = 1856;
};

// The owner whose shop is shown (-1 none), the owner the local player asked to view (-1 none),
// the selected row (-1 none) and the state of the shop request on its way (index -1 none; 1
// asked). The shop's own state (none, setting up, open) is the stage's m_KeyGame.nShopState.
extern int32_t g_nPShopViewedOwner, g_nPShopAskedOwner, g_nPShopSelected;
extern int32_t g_nPShopRequestIndex;
extern uint8_t g_byPShopRequestState;

// Closes the local player's shop as leaving the map does: the state and the list forgotten,
// requests 215 and 435 sent, the request state cleared, the window and its price window closed.
void CloseOwnPShop();

// The local player's own stall is being set up or open (the stage's shop state above 0) and the
// shop window is not built for a consignment shop: the inventory marks and holds its items.
bool IsOwnStallOpen();

void OnPShopSetUp(const PKT_SC_206& record);
void OnPShopOpened(const PKT_SC_208& record);
void OnPShopClosed(const PKT_SHOP_CLOSE_REQ& record);
void OnPShopSale(const PKT_SHOP_SALE& record);
void OnPShopVisited(const PKT_SHOP_VISITED& record);
