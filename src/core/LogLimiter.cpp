/*
 * Both variadic entries lead into VWriteAt, which decides under the lock whether a line passes and
 * formats it after the lock is released.
 */
#include "core/LogLimiter.h"

#include <cinttypes>
#include <cstring>

#include "core/CLog.h"
#include "platform/Clock.h"
#include "platform/Format.h"

bool LogLimiter::Write(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const bool r = VWriteAt(plat::clock::Ms(), format, ap);
    va_end(ap);
    return r;
}

bool LogLimiter::WriteAt(uint32_t nowMs, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const bool r = VWriteAt(nowMs, format, ap);
    va_end(ap);
    return r;
}

bool LogLimiter::VWriteAt(uint32_t nowMs, const char* format, va_list ap) {
    uint64_t held = 0;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The unsigned difference survives the clock's wrap: last 0xFFFFFF00 and now 200 give 456
        // ms. m_bWritten lets the first line pass at any time.
        if (m_bWritten && static_cast<uint32_t>(nowMs - m_nLastMs) < m_intervalMs) {
            ++m_nHeld;
            return false;
        }
        m_bWritten = true;
        m_nLastMs = nowMs;
        // With a 1000 ms interval, lines at 0, 300, 900 and 1200 write the first and the last,
        // which reports 2 held.
        held = m_nHeld;
        m_nHeld = 0;
    }
    char text[768];
    plat::VFormatA(text, sizeof text, format ? format : "", ap);
    // The line's own line feed (a monitor line carries one) would leave an empty line after it.
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = '\0';
    if (held == 0) return m_log.Write("%s", text);
    return m_log.Write("%s (and %" PRIu64 " more like it before this one)", text, held);
}

uint64_t LogLimiter::Held() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nHeld;
}
