#pragma once
// Log lines of the display code: written to the log file (Vesk.log) and kept in memory
// for tests. TODO(core): the debug monitor window (CMonitorWnd::Print) is not there yet.
#include <string>
#include <vector>

void LogLinePending(const std::string& line);
std::vector<std::string> PendingLogLines();
void ClearPendingLogLines();
