// TODO(core): replaced by CLog / CMonitorWnd::Print.
#include "core/LogPending.h"

#include <cstdio>
#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<std::string> g_lines;
}  // namespace

void LogLinePending(const std::string& line) {
    std::lock_guard lk(g_mutex);
    // The cap bounds memory only: once 10000 lines are kept, later ones still go to standard
    // error.
    if (g_lines.size() < 10000) g_lines.push_back(line);
    std::fputs(line.c_str(), stderr);
    if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
}

std::vector<std::string> PendingLogLines() {
    std::lock_guard lk(g_mutex);
    // The copy is made under the lock, so the caller can walk it while other threads log.
    return g_lines;
}

void ClearPendingLogLines() {
    std::lock_guard lk(g_mutex);
    g_lines.clear();
}
