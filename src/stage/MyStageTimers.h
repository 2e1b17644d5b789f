#pragma once
// What the stage's clocks share with the rest of the game: the flags they raise, the counters
// the handlers arm, and the fixed records and periods they send by.
#include <atomic>
#include <cstdint>

// Raised at each hour mark of play; the interface that shows it clears it.
extern uint8_t g_bHourElapsed;
// The minimap's channel list reads the stale flag when it opens; it sets the opened flag then,
// and the stage's mouse-move slot clears it. Nothing clears the stale flag.
extern uint8_t g_bChannelListStale;
extern uint8_t g_bChannelListOpened;
// The steps the relogin has been pending; past kReloginSteps it is given up.
extern std::atomic<uint16_t> g_wReloginSteps;
// The periodic resource reset: the cycle runs while set; the steps since the last reset.
extern uint8_t g_bResourceResetCycle;
extern int g_nResourceResetSteps;
// The message box's auto-answer: steps left (-1 idle); the handlers that open the box arm it.
extern int g_nMsgBoxAutoCountdown;
// The black waiting screen's steps left (with g_bStageBlackout).
extern int g_nStageBlackoutSteps;
// The display flag that lasts 400 steps each time it is raised: the leave for a channel move,
// an event transfer or a server move raises it with its steps at 400; the gift over the local
// player's head gives way while it is up.
constexpr int kDisplayFlag400Steps = 400;
extern uint8_t g_bDisplayFlag400;
extern int g_nDisplayFlag400Steps;
// Three window-open bytes that close an auto-answered box, like the open cash shop.
extern uint8_t g_abyBoxCloseWindows[3];

constexpr uint16_t kMessengerKeepAliveRecord = 3004;
constexpr int kGameTipChatKind = 7;
constexpr uint32_t kChannelListStaleMs = 60000;
constexpr int kReloginSteps = 600;

// The channel server's keep-alive: the server-list request, the one the character select sends
// every 20 s too. The bytes sent, or -1.
int SendChannelServerKeepAlive();
