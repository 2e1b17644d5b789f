#include "scenes/CrashFilter.h"

#include <atomic>

#include "core/MiniDumper.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "platform/Crt.h"

namespace {
std::atomic<bool> g_bReportDrawn{false};
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void RegisterCrashFilter() { SetCrashFilter(&TopLevelExceptionFilter); }

void DrawCrashReport() { g_bReportDrawn.store(plat::Rand() % 10 == 0); }
bool CrashReportDrawn() { return g_bReportDrawn.load(); }
void SetCrashReportDrawn(bool report) { g_bReportDrawn.store(report); }

// Runs inside the signal handler, possibly on a worker thread: only lock-free loads and the
// socket calls, so that the servers see the client leave before the report is written.
int TopLevelExceptionFilter(const CrashInfo* info) {
    g_ChannelServer.CloseInSignal();
    g_CharSelServer.CloseInSignal();
    g_FieldServer.CloseInSignal();
    g_MessengerServer.CloseInSignal();
    const int grade = g_nAccountGrade;
    const bool report = g_bReportDrawn.load() || (grade >= 1 && grade <= 3);
    if (report && g_pMiniDumper) return g_pMiniDumper->WriteDump(info);
    return 0;
}
