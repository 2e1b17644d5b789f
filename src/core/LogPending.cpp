#include "core/LogPending.h"

#include "core/CLog.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<std::string> g_lines;
}  // namespace

void LogLinePending(const std::string& line) {
    std::lock_guard lk(g_mutex);
    if (g_lines.size() < 10000) g_lines.push_back(line);
    g_Log.Write("%s", line.c_str());
}

std::vector<std::string> PendingLogLines() {
    std::lock_guard lk(g_mutex);
    return g_lines;
}

void ClearPendingLogLines() {
    std::lock_guard lk(g_mutex);
    g_lines.clear();
}
