#pragma once
// The state the special-server dialogs and the server move read: most of it is kept by the
// field and messenger messages.
#include <cstdint>

// 0 on a normal server, 1 on the special server (field message 668).
extern int32_t g_nServerMoveState;
// The server the character select connects to after leaving (1-based; 9 after a server move).
extern uint8_t g_byTargetServer;
// Character select keeps its music on the way back.
extern uint8_t g_bKeepCharSelectMusic;
// Set by the field messages: the local player is on a member list just received. (The server
// move is barred by message 668's switch, g_bServerMoveSwitch.)
extern uint8_t g_bListedPlayer;
// The two messenger replies that keep the player where it is.
extern uint8_t g_abMessengerStayFlags[2];
// The item active in the reserved slot of page 5 (0: none).
extern int32_t g_nReservedSlotItem;

// The special-server entry and the server move are refused while a community answer is
// outstanding, an item runs in the reserved slot, or the player is listed.
constexpr int kServerMoveTarget = 9;
// The channel entry of the server-move target in the current group.
constexpr int kServerMoveChannel = 8;
// Whether a server of population users and capacity places has room: below nine tenths, in
// integers; a capacity of 0 or less is full.
bool ServerHasRoom(int population, int capacity);
