#pragma once
// The crash report writer. The first MiniDumper installs handlers for SIGSEGV, SIGBUS,
// SIGFPE, SIGILL and SIGABRT on an alternate stack (also on the platform layer's threads);
// a crash calls the registered crash filter (the scenes' TopLevelExceptionFilter), which decides whether WriteDump writes a text
// report (signal, address, registers, thread, backtrace) into UserData/. The signal is then
// raised again with its default action. Everything the handler needs is prepared before:
// it only uses async-signal-safe calls.
#include <cstddef>
#include <cstdint>

struct CrashInfo {
    int signal = 0;
    int code = 0;               // si_code
    uintptr_t address = 0;      // the instruction that failed
    uintptr_t faultAddress = 0; // the memory address of a SIGSEGV or SIGBUS
    const void* context = nullptr;  // ucontext_t
    int thread = 0;
};

class MiniDumper {
public:
    static constexpr size_t kNameBytes = 260;

    MiniDumper();
    virtual int GetUserStreams() { return 0; }  // no extra data in a report
    virtual ~MiniDumper();

    // 1 when a non-empty report was written (it stays in UserData/), else 0.
    int WriteDump(const CrashInfo* info);

    // Takes what the report name needs while it is safe to: the launcher token of
    // .\DATA\common.dat, the account id and the nation (both made safe for a file name),
    // and the offset of local time from UTC.
    static void PrepareNames(const char16_t* account);
    // "%s_%s_%s_%02d%02d%02d%02d_%s.dmp": nation code, signed address, token, month, day,
    // hour, minute, account; token and account made safe here. Returns the length, 0 when
    // it did not fit.
    static size_t BuildDumpName(char* out, size_t cap, int nation, intptr_t address, const char* token,
                                size_t tokenLen, int month, int day, int hour, int minute, const char* account,
                                size_t accountLen);
    // The name of the last report written ("" when none), relative to UserData/.
    static const char* LastReportName();
    static bool IsInstalled();

    // The alternate signal stack of the calling thread.
    static void PrepareThread();
    static void ReleaseThread();
};

extern MiniDumper g_MiniDumper;
extern MiniDumper* g_pMiniDumper;

// The process's crash filter, registered at start-up (the scenes' connections are closed
// there first); its result is what WriteDump returned, or 0 when no report was asked for.
// Without a filter a crash writes no report.
using CrashFilter = int (*)(const CrashInfo* info);
void SetCrashFilter(CrashFilter filter);
