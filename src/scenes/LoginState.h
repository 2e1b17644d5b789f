#pragma once
// The login flow's state shared by the login scene, the channel connection and the connect
// thread. The account and the typed password are the command line's g_szAccountId and
// g_szLaunchKey (app/CommandLine.h); the key, mask and ticket of the last request are read
// again by the character-select login.
#include <atomic>
#include <cstdint>
#include <string>

extern uint16_t g_nLoginNumber;              // drawn for each request, 1000-9999
extern std::atomic<uint8_t> g_bLoginPending;  // a login request is out: no second one
extern uint8_t g_bLoginDialogFallback;       // a refused launcher login fell back to the dialog
extern uint16_t g_nLastLoginKey;
extern uint32_t g_nLastLoginMask;
extern std::string g_strLastLoginDigest;      // the 32-character ticket text of the last request

// Zeroes the typed password (g_szLaunchKey) in place, in a way the compiler keeps: once the
// login digest is made, or the login is refused, the clear text is not needed any more.
void ClearLoginPassword();
