#pragma once
// The GUI's blocking states: all five set stops a friend request's box, the first four a room
// invitation's. And the loading scene's blocking window reporting itself active (TODO(scenes)).
extern bool g_abGuiBlockingPending[5];
extern bool g_bLoadingBlockActivePending;
