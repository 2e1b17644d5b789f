#pragma once
// A log line that can come every frame or with every datagram (a refused peer, a record for a
// player not in sight): the first is written at once, later ones within the interval are only
// counted, and the first one after the interval is written with the count of those left out.
#include <cstdarg>
#include <cstdint>
#include <mutex>

class CLog;

class LogLimiter {
public:
    explicit LogLimiter(CLog& log, uint32_t intervalMs = 1000) : m_log(log), m_intervalMs(intervalMs) {}

    // At the clock's time (plat::clock::Ms); true when the line was written.
    bool Write(const char* format, ...);
    // At a time the caller gives (milliseconds as the clock counts them: they wrap, and only differences count).
    bool WriteAt(uint32_t nowMs, const char* format, ...);
    bool VWriteAt(uint32_t nowMs, const char* format, va_list ap);
    // Lines counted and not yet told.
    uint64_t Held();

private:
    CLog& m_log;
    const uint32_t m_intervalMs;
    std::mutex m_lock;
    bool m_bWritten = false;
    uint32_t m_nLastMs = 0;
    uint64_t m_nHeld = 0;
};
