#pragma once
// The log file "Vesk.log" in the working folder. Logging is off until Open, which empties the
// file; each write appends one line "[hh:mm:ss] text" (CR LF on disk) and closes the file
// again. Writes from several threads are serialised; a message longer than the line holds
// (243 bytes) is cut on a character boundary of the client code page.
// The shell may ask for the lines written before the first Open to be kept: each Open then
// writes them at the head of the emptied file, and WriteHeldLines puts them on disk at the end
// of a run that never opened the log, so the start-up is never lost.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

class CLog {
public:
    static constexpr int kLineBytes = 256;
    static constexpr int kMaxMessageBytes = kLineBytes - 13;  // time stamp, blank, LF and NUL

    CLog();
    ~CLog();

    bool Open();
    bool Write(const char* format, ...);
    bool WriteW(const char16_t* format, ...);
    bool VWrite(const char* format, va_list ap);
    bool VWriteW(const char16_t* format, va_list ap);
    bool IsEnabled() const { return m_bEnabled.load(); }
    // Whether a write now would end up in the file (now, or when the log opens).
    bool TakesLines() { return m_bEnabled.load() || Holding(); }

    // Lines written from now until the first Open are kept (at most kHeldLines of them).
    void HoldUntilOpen();
    // Writes from now on (test runs that watch the log live), the held lines first; they are
    // still kept for the first Open, which is not this one.
    bool OpenFromStart();
    // A run that never opened the log: the held lines become the file (once). True when written.
    bool WriteHeldLines();
    static constexpr size_t kHeldLines = 1000;

    static const char16_t* FileName() { return u"Vesk.log"; }

private:
    bool WriteLine(const char* message, size_t length);
    bool Holding() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bHolding && !m_bOpenedOnce;
    }

    std::atomic<bool> m_bEnabled{false};
    int64_t m_tTime = 0;
    plat::clock::LocalTime m_tmLocal;
    std::mutex m_lock;
    bool m_bHolding = false;       // lines are kept while not enabled
    bool m_bOpenedOnce = false;    // the held list is complete once the log first opened
    std::vector<std::string> m_Held;
    size_t m_nHeldDropped = 0;
};

extern CLog g_Log;

// A file the client goes on without: one line "Cannot load <path>: <without>" in the log and
// (unless the client makes the file itself) on standard error, once per path for the life of
// the process (later calls do nothing). Returns true when this call wrote it.
bool LogMissingFile(std::u16string_view path, const char* without, bool onTerminal = true);
// Forgets the paths already told (tests).
void ResetMissingFilesForTest();
