/*
 * Stores the launch values that other code shares and supplies the text helpers for them. A
 * renewed key is checked first and then stored under the command-line lock.
 */
#include "core/LaunchArgs.h"

#include <cstring>

#include "core/CLog.h"
#include "platform/FileSystem.h"
#include "platform/Net.h"

std::string g_szCommandLine;
std::string g_szChannelServerIp;
std::string g_szChannelServerPort;
std::string g_szLaunchToken;
char16_t g_szLaunchKey[kLaunchKeyChars + 1] = {};
char g_szServiceCode[kServiceCodeBytes] = {};
std::string g_szRenewedLaunchKey;
int g_bTestServer = 0;
uint8_t g_bDirectLogin = 0;
uint8_t g_bPortalMode = 0;
int g_nServiceMode = 0;
uint8_t g_bNoIcon6Group = 0;

std::mutex& CommandLineLock() {
    // A local static is built on first use, so the lock works whatever the start-up order of other
    // globals.
    static std::mutex lock;
    return lock;
}

std::vector<std::string> SplitCommandTokens(std::string_view line, size_t maxTokens) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (tokens.size() < maxTokens) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Trailing blanks end here and add no empty token.
        if (i >= line.size()) break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        tokens.emplace_back(line.substr(start, i - start));
    }
    return tokens;
}

std::string ReverseDottedAddress(std::string_view address) {
    uint32_t networkOrder = 0;
    if (!plat::net::ParseDottedIPv4(address, networkOrder)) return {};
    uint8_t b[4];
    std::memcpy(b, &networkOrder, 4);
    // The bytes lie in network order, first number first, so printing from b[3] down reverses
    // them.
    return std::to_string(b[3]) + "." + std::to_string(b[2]) + "." + std::to_string(b[1]) + "." + std::to_string(b[0]);
}

std::string ReadLaunchFileLine() {
    constexpr size_t kLineBytes = 255;
    plat::fs::File file;
    if (!file.Open(u".\\DATA\\common.dat", plat::fs::Mode::ReadBin)) return {};
    std::string line(kLineBytes, '\0');
    int n = file.Read(line.data(), kLineBytes);
    // A failed or empty read gives an empty string instead of 255 zero bytes.
    line.resize(n > 0 ? size_t(n) : 0);
    size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end + 1);
    return line;
}

bool IsSafeLaunchKey(std::string_view key) {
    if (key.empty()) return false;
    // Unsigned bytes matter: where char is signed, bytes from 0x80 up would compare below 0x20 and
    // be refused.
    for (unsigned char c : key)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool SetRenewedLaunchKey(std::string_view key) {
    if (!IsSafeLaunchKey(key)) {
        g_Log.Write("%s", "renewed login key refused: empty, or it holds a blank or a control character");
        return false;
    }
    // The mutex is not recursive, so a caller must not already hold this lock.
    std::lock_guard<std::mutex> lock(CommandLineLock());
    g_szRenewedLaunchKey.assign(key);
    return true;
}
