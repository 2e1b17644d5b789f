#pragma once
// The values of the launcher's command line (login globals filled by its parsers) and the
// plain text helpers that take the line apart. Narrow texts are in the client code page.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/AccountId.h"

extern std::string g_szCommandLine;        // the saved command line; the portal forms may rewrite it
extern std::string g_szChannelServerIp;
extern std::string g_szChannelServerPort;  // decimal
extern std::string g_szLaunchToken;        // token 4 of the direct forms; empty for the portal forms

constexpr size_t kLaunchKeyChars = 256;
constexpr size_t kServiceCodeBytes = 10;
extern char16_t g_szLaunchKey[kLaunchKeyChars + 1];
extern char g_szServiceCode[kServiceCodeBytes];
extern std::string g_szRenewedLaunchKey;   // a login key the channel server sent; empty until then

extern int g_bTestServer;
extern uint8_t g_bDirectLogin;
extern uint8_t g_bPortalMode;              // the QTR_GG form was rewritten at start-up
// The service mode (1: the guild-mark folder is made anew at every mark load); no form of
// the command line selects another, so it stays 0.
extern int g_nServiceMode;
// The start-up option that keeps the HUD's icon-6 group away; no form of the command line
// names it, so it stays 0.
extern uint8_t g_bNoIcon6Group;

// The portal parser runs again on g_szCommandLine from the connect thread and the field
// handler; it and the renewal of the key hold this lock.
std::mutex& CommandLineLock();

// The first line of .\DATA\common.dat (at most 255 bytes, its line end kept as read; empty
// when the file is absent).
std::string ReadLaunchFileLine();

// A renewed key is spliced into the saved line and split again on blanks, so a key with a
// blank or a control character could add or move tokens; such a key is refused.
bool IsSafeLaunchKey(std::string_view key);
// Stores the key the channel server renewed; false (and nothing stored) for an unsafe key.
bool SetRenewedLaunchKey(std::string_view key);

// Blank-separated words of a line (runs of blanks and tabs), at most maxTokens of them.
std::vector<std::string> SplitCommandTokens(std::string_view line, size_t maxTokens);
// The dotted IPv4 address with its four numbers in the opposite order; empty when the
// text is not four decimal numbers 0-255 separated by dots.
std::string ReverseDottedAddress(std::string_view address);
