#pragma once
// The GUI's five blocking states (all five set keep a friend request's question box closed, the
// first four a room invitation's) and the loading scene's blocking window reporting itself
// active (a friend request is then only noted in red). No window is known to set any of them, so
// they stay clear and every request is asked.
extern bool g_abGuiBlocking[5];
extern bool g_bLoadingBlockActive;
