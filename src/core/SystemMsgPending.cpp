// TODO(core): replaced by CSystemMsg and CSystemReport.
#include "core/SystemMsgPending.h"

#include <mutex>

namespace {
std::mutex g_mutex;
std::vector<PendingSystemMsg> g_msgs;
int g_reports = 0;
}  // namespace

void AddSystemMsgPending(const std::u16string& text, int r, int g, int b, int life) {
    std::lock_guard lk(g_mutex);
    if (g_msgs.size() >= 6) g_msgs.erase(g_msgs.begin());
    g_msgs.push_back({text, r, g, b, life});
}
std::vector<PendingSystemMsg> PendingSystemMsgs() {
    std::lock_guard lk(g_mutex);
    return g_msgs;
}
void ClearPendingSystemMsgs() {
    std::lock_guard lk(g_mutex);
    g_msgs.clear();
}
void WriteSystemReportPending() {
    std::lock_guard lk(g_mutex);
    ++g_reports;
}
int PendingSystemReports() {
    std::lock_guard lk(g_mutex);
    return g_reports;
}
