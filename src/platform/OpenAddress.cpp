#include "platform/OpenAddress.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/MessageBox.h"

extern char** environ;

namespace plat::dialog {

namespace {

bool g_bOpenUrlAllowed = true;
std::vector<std::string> g_OpenUrlRecords;

// Only web addresses of plain characters: nothing the opener could take for an option or a file.
bool IsWebAddress(std::string_view url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
    return true;
}

// The opener found on the search path, or "" (the desktop has none: the service is unavailable).
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty()) {
            const std::string candidate = dir + "/xdg-open";
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

void SetOpenUrlAllowed(bool allowed) { g_bOpenUrlAllowed = allowed; }
bool IsOpenUrlAllowed() { return g_bOpenUrlAllowed && !IsHeadless(); }
std::vector<std::string> OpenUrlRecords() { return g_OpenUrlRecords; }
void ClearOpenUrlRecords() { g_OpenUrlRecords.clear(); }

bool OpenUrl(std::string_view url) {
    if (g_OpenUrlRecords.size() >= kKeptRecords) g_OpenUrlRecords.erase(g_OpenUrlRecords.begin());
    g_OpenUrlRecords.emplace_back(url);
    // Headless the address is only recorded, and the call reports success as the shell's would.
    if (IsHeadless()) return true;
    if (!g_bOpenUrlAllowed || !IsWebAddress(url)) return false;
    const std::string opener = FindOpener();
    if (opener.empty()) return false;
    std::string address(url);
    char* argv[] = {const_cast<char*>(opener.c_str()), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The opener hands the address to the browser and ends; a thread of its own waits for it so
    // that it leaves no zombie behind and the game does not wait.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace plat::dialog
