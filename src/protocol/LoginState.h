#pragma once
// The login state the channel and character-select connections, the connect thread and the
// login scenes share. The command line's own globals (account, ticket, service code, channel
// address, the login string) are in core/LaunchArgs.h; the scene and phase in scenes/CMyChapter.h.
#include <atomic>
#include <cstdint>
#include <string>

#include "core/AccountGrade.h"  // the account's game-master grade
#include "core/jValue.h"

extern jValue<int> g_SecondPasswordState;
extern jValue<bool> g_bSecondPasswordOk;
// Service-mode flags of portal editions (none is set by the editions built here).
extern uint8_t g_bPortalModeA, g_bPortalModeB, g_bPortalModeC;
extern uint8_t g_nAccountType, g_nAccountTypeCopy;
extern uint16_t g_nLoginNumber;              // drawn for each request, 1000-9999
extern std::atomic<uint8_t> g_bLoginPending;  // a login request is out: no second one
extern uint8_t g_bLoginDialogFallback;
extern uint8_t g_bSelectServerPending;
// Set by stage routines, cleared by the channel server's reply.
extern uint8_t g_bStageFlag;
// An in-game channel change is under way, and the update steps it has taken: both the
// character-select scene and the stage give it up past 600 steps.
extern uint8_t g_bChannelMove;
extern uint16_t g_nChannelMoveTicks;
// How the client was launched: 1 lets closed channels be entered.
extern int g_nLaunchMode;
// Login failures of the process; never reset.
extern int g_nLoginFailCount;

constexpr int kLoginReplyTextBytes = 256;
extern char g_szLoginReplyText1[kLoginReplyTextBytes];
extern char g_szLoginReplyText2[kLoginReplyTextBytes];
extern char g_szLoginReplyText3[kLoginReplyTextBytes];
extern char g_szLoginReplyText4[kLoginReplyTextBytes];

constexpr int kAgentTextBytes = 20;
extern char g_szCharSelIP[kAgentTextBytes];
extern char g_szCharSelPort[kAgentTextBytes];
extern char g_szMessengerIP[kAgentTextBytes];
extern char g_szMessengerPort[kAgentTextBytes];

// Where the account-kind mark is drawn (30 x 30); other subsystems read it.
struct AccountMarkRect {
    int left, top, right, bottom;
};
extern AccountMarkRect g_rcAccountMark;
constexpr int kAccountMarkX = 10, kAccountMarkY = 10;

// The last login request of the login scene, which the connect thread repeats: key, mask and
// digest text. Before the first request: 65535, all bits set and the empty text.
extern uint16_t g_nLastLoginKey;
extern uint32_t g_nLastLoginMask;
extern std::string g_strLastLoginDigest;
// Zeroes the typed password (g_szLaunchKey) in place, in a way the compiler keeps: once the
// login digest is made, or the login is refused, the clear text is not needed any more.
void ClearLoginPassword();
// The digest of the ticket made at the first accepted login; later rewrites reuse it.
extern std::string g_strTicketDigest;
// Back to the values before any login (tests).
void ResetLoginState();
