// TODO(core): replaced by the core services.
#include "core/CorePending.h"

#include <atomic>

#include "core/CLog.h"

CMonitorWnd* g_pMonitorWnd = nullptr;

bool CMonitorWnd::Create(void*, int, int, int, int, int, int, const std::u16string&) { return true; }
void MonitorPrint(const char* text) { g_Log.Write("%s", text ? text : ""); }

namespace {
std::atomic<int> g_nReportRequests{0};
}
void CSystemReport::WriteAll(uint32_t) { ++g_nReportRequests; }
int CSystemReport::Requests() { return g_nReportRequests.load(); }



void InitMonsterModelTable() {}
void BuildSeanceModelTable() {}
void BuildPetModelTable() {}
void BuildDollModelTable() {}
void BuildShopNpcModelTable() {}
