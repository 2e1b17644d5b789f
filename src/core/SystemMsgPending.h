#pragma once
// TODO(core): stand-ins for CSystemMsg::AddMsg (on-screen system messages) and
// CSystemReport::WriteAll until the core diagnostics land. Calls are recorded for tests.
#include <string>
#include <vector>

struct PendingSystemMsg {
    std::u16string text;
    int r, g, b, life;
};

void AddSystemMsgPending(const std::u16string& text, int r, int g, int b, int life);
std::vector<PendingSystemMsg> PendingSystemMsgs();
void ClearPendingSystemMsgs();
void WriteSystemReportPending();
int PendingSystemReports();
