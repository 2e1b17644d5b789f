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

// The screen notice lists g_SystemMsg2 and g_SystemMsg3 (which = 2 or 3): text and life of a slot.
void SetScreenNoticePending(int which, int slot, const std::u16string& text, int life);
bool ScreenNoticePending(int which, int slot, std::u16string& text, int& life);
