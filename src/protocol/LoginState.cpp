/*
 * Defines the login globals with their starting values, plus two functions that clear parts of
 * them. ResetLoginState repeats those values by hand, so a changed initialiser must be changed
 * there too. The channel-move pair, the launch mode and the typed password stay outside that
 * reset; ClearLoginPassword wipes the password separately.
 */
#include "protocol/LoginState.h"

#include "core/LaunchArgs.h"

jValue<int> g_SecondPasswordState;
jValue<bool> g_bSecondPasswordOk;
uint8_t g_bChannelMove = 0;
uint16_t g_nChannelMoveTicks = 0;
int g_nLaunchMode = 0;
uint8_t g_bPortalModeA = 0, g_bPortalModeB = 0, g_bPortalModeC = 0;
uint8_t g_nAccountType = 0, g_nAccountTypeCopy = 0;
uint16_t g_nLoginNumber = 0;
std::atomic<uint8_t> g_bLoginPending{0};
uint8_t g_bLoginDialogFallback = 0;
uint8_t g_bSelectServerPending = 0;
uint8_t g_bStageFlag = 0;
int g_nLoginFailCount = 0;
char g_szLoginReplyText1[kLoginReplyTextBytes] = {};
char g_szLoginReplyText2[kLoginReplyTextBytes] = {};
char g_szLoginReplyText3[kLoginReplyTextBytes] = {};
char g_szLoginReplyText4[kLoginReplyTextBytes] = {};
char g_szCharSelIP[kAgentTextBytes] = {};
char g_szCharSelPort[kAgentTextBytes] = {};
char g_szMessengerIP[kAgentTextBytes] = {};
char g_szMessengerPort[kAgentTextBytes] = {};
AccountMarkRect g_rcAccountMark = {0, 0, 0, 0};
uint16_t g_nLastLoginKey = 65535;
uint32_t g_nLastLoginMask = 0xFFFFFFFFu;
std::string g_strLastLoginDigest;
std::string g_strTicketDigest;

void ClearLoginPassword() {
    // Through a volatile pointer, so the stores are not dropped as dead.
    volatile char16_t* p = g_szLaunchKey;
    // The bound takes in the terminator's element too. Zeroing just the first would make the text
    // read as empty but leave the rest in memory.
    for (size_t i = 0; i < kLaunchKeyChars + 1; ++i) p[i] = 0;
}

void ResetLoginState() {
    g_nAccountGrade = 0;
    g_SecondPasswordState.Set(0);
    g_bSecondPasswordOk.Set(false);
    g_bPortalModeA = g_bPortalModeB = g_bPortalModeC = 0;
    g_nAccountType = g_nAccountTypeCopy = 0;
    g_nLoginNumber = 0;
    g_bLoginPending = 0;
    g_bLoginDialogFallback = 0;
    g_bSelectServerPending = 0;
    g_bStageFlag = 0;
    g_nLoginFailCount = 0;
    // Writing one terminator empties each text for string readers; older bytes behind it remain,
    // so these buffers must not be compared or copied whole.
    g_szLoginReplyText1[0] = g_szLoginReplyText2[0] = g_szLoginReplyText3[0] = g_szLoginReplyText4[0] = 0;
    g_szCharSelIP[0] = g_szCharSelPort[0] = g_szMessengerIP[0] = g_szMessengerPort[0] = 0;
    g_rcAccountMark = {0, 0, 0, 0};
    g_nLastLoginKey = 65535;
    g_nLastLoginMask = 0xFFFFFFFFu;
    g_strLastLoginDigest.clear();
    g_strTicketDigest.clear();
}
