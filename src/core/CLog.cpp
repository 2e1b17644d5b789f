#include "core/CLog.h"

#include <cstring>

#include "core/TextUtil.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

CLog g_Log;

namespace {
// Headless message boxes leave their text in the log.
struct BoxLogHook {
    BoxLogHook() {
        plat::dialog::SetLogHook([](std::u16string_view text, std::u16string_view caption) {
            std::u16string t(text), c(caption);
            g_Log.WriteW(u"[MessageBox] %s: %s", c.c_str(), t.c_str());
        });
    }
} g_boxLogHook;
}  // namespace

CLog::CLog() = default;
CLog::~CLog() = default;

bool CLog::Open() {
    std::lock_guard<std::mutex> lock(m_lock);
    plat::fs::File f;
    if (!f.Open(FileName(), plat::fs::Mode::TruncateText)) {
        m_bEnabled.store(true);  // later writes try again; a read-only folder only loses lines
        return true;
    }
    f.Close();
    m_bEnabled.store(true);
    return true;
}

bool CLog::WriteLine(const char* message, size_t length) {
    length = CutOnCharBoundary(message, length, kMaxMessageBytes, g_nCodePage);
    std::lock_guard<std::mutex> lock(m_lock);
    m_tTime = plat::clock::UnixTime();
    m_tmLocal = plat::clock::ToLocal(m_tTime);
    char line[kLineBytes];
    int head = plat::FormatA(line, sizeof line, "[%02d:%02d:%02d] ", m_tmLocal.hour, m_tmLocal.minute, m_tmLocal.second);
    if (head < 0) return false;
    std::memcpy(line + head, message, length);
    size_t total = static_cast<size_t>(head) + length;
    line[total++] = '\n';
    plat::fs::File f;
    if (!f.Open(FileName(), plat::fs::Mode::AppendText)) return false;
    bool ok = f.Write(line, total) == static_cast<int>(total);
    f.Close();
    return ok;
}

bool CLog::VWrite(const char* format, va_list ap) {
    if (!m_bEnabled.load()) return false;
    char message[1024];
    plat::VFormatA(message, sizeof message, format, ap);
    return WriteLine(message, std::strlen(message));
}

bool CLog::VWriteW(const char16_t* format, va_list ap) {
    if (!m_bEnabled.load()) return false;
    char16_t wide[1024];
    plat::VFormatW(wide, 1024, format, ap);
    char message[256];
    WideToAnsi(message, wide, g_nCodePage, sizeof message);
    return WriteLine(message, std::strlen(message));
}

bool CLog::Write(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    bool r = VWrite(format, ap);
    va_end(ap);
    return r;
}

bool CLog::WriteW(const char16_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    bool r = VWriteW(format, ap);
    va_end(ap);
    return r;
}
