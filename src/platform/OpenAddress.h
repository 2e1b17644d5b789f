#pragma once
// The shell's "open" verb for a web address: the desktop's opener (xdg-open, started without a
// shell) when the setting allows it and the desktop has one; headless, the address is only
// recorded. Only http and https addresses are opened. Main thread.
#include <string>
#include <string_view>
#include <vector>

namespace plat::dialog {

// True when the address was handed to the desktop's opener (headless: recorded, true); false
// when the setting is off, the address is not http(s) of plain characters or the desktop has
// no opener (the service is unavailable).
bool OpenUrl(std::string_view url);
// Whether addresses are handed to the desktop (off while headless; on by default otherwise).
void SetOpenUrlAllowed(bool allowed);
bool IsOpenUrlAllowed();
// The last addresses asked for, in order (headless and refused ones too; at most kKeptRecords).
std::vector<std::string> OpenUrlRecords();
void ClearOpenUrlRecords();

}  // namespace plat::dialog
