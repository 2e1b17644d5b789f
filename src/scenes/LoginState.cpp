#include "scenes/LoginState.h"

#include "app/CommandLine.h"

uint16_t g_nLoginNumber = 0;
std::atomic<uint8_t> g_bLoginPending{0};
uint8_t g_bLoginDialogFallback = 0;
// Before the first request of the login scene a repeated login carries these.
uint16_t g_nLastLoginKey = 0xFFFF;
uint32_t g_nLastLoginMask = 0xFFFFFFFFu;
std::string g_strLastLoginDigest;

void ClearLoginPassword() {
    volatile char16_t* p = g_szLaunchKey;
    for (size_t i = 0; i <= kLaunchKeyChars; ++i) p[i] = 0;
}
