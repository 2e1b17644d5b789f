#pragma once
// The start-up housekeeping steps of WinMain: the firewall entry, the self-update swap, the
// patch's deletion lists and the single-instance check.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

void AddFirewallException();
// True when the program file was replaced by its update.
bool ApplySelfUpdate();
void DeleteListedFiles();
// False when another instance holds the lock (or the lock cannot be made).
bool CheckSingleInstance(const std::string& className, const std::string& title);

// The registry key of the firewall's authorised programs and the value text for a path.
extern const char16_t* const kFirewallListKey;
std::u16string FirewallValueText(const std::u16string& programPath);
// The program's full path.
std::u16string ProgramPath();

// The entries of a deletion list (LF lines, a CR before the LF dropped); empty lines and
// lines longer than kMaxListLine characters are left out, the latter with a log line.
constexpr size_t kMaxListFile = 1 << 20;
constexpr size_t kMaxListLine = 515;
std::vector<std::string> ParseDeletionList(const uint8_t* data, size_t size);
// The Linux path of a list entry when it stays inside the working folder (relative, no
// drive, no "..", no link leading out); "" when refused.
std::string ListedPathInside(std::string_view entry);

// Where the single-instance lock lives: $XDG_RUNTIME_DIR/<name>.lock, else the temp folder
// with the user id in the name.
std::string SingleInstanceLockPath(const std::string& name);
