#pragma once
// TODO(core): stand-in for CLog / the debug monitor until the core log lands.
// Lines are kept in memory (tests read them) and written to standard error.
#include <string>
#include <vector>

void LogLinePending(const std::string& line);
std::vector<std::string> PendingLogLines();
void ClearPendingLogLines();
