#pragma once
// The log file "Vesk.log" in the working folder. Logging is off until Open, which empties the
// file; each write appends one line "[hh:mm:ss] text" (CR LF on disk) and closes the file
// again. Writes from several threads are serialised; a message longer than the line holds
// (243 bytes) is cut on a character boundary of the client code page.
#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <mutex>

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

    static const char16_t* FileName() { return u"Vesk.log"; }

private:
    bool WriteLine(const char* message, size_t length);

    std::atomic<bool> m_bEnabled{false};
    int64_t m_tTime = 0;
    plat::clock::LocalTime m_tmLocal;
    std::mutex m_lock;
};

extern CLog g_Log;
