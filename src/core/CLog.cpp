/*
 * Stamps messages and appends them to the log file, keeping start-up lines in memory as well while
 * holding is on. Write and WriteW format through VWrite and VWriteW, and both end in WriteLine,
 * which stamps, holds and appends under m_lock. Open, OpenFromStart and WriteHeldLines each empty
 * the file and put the held lines at its head. LogMissingFile reports through the same log but
 * filters repeated paths under a lock of its own.
 */
#include "core/CLog.h"

#include <cstdio>
#include <cstring>
#include <set>

#include "core/TextUtil.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

CLog g_Log;

namespace {
// Headless message boxes leave their text in the log.
struct BoxLogHook {
    // g_Log is defined earlier in this unit, so it is constructed before this hook is installed.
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

namespace {
// The lines already end in LF, so they go out verbatim. Callers hold m_lock, since held is the
// live list and not a copy.
void WriteHeld(plat::fs::File& f, const std::vector<std::string>& held, size_t dropped) {
    for (const std::string& line : held) f.Write(line.data(), line.size());
    if (dropped == 0) return;
    char note[96];
    int n = plat::FormatA(note, sizeof note, "(%u more start-up lines were not kept)\n", static_cast<unsigned>(dropped));
    if (n > 0) f.Write(note, static_cast<size_t>(n));
}
}  // namespace

bool CLog::Open() {
    std::lock_guard<std::mutex> lock(m_lock);
    // Ends the holding: WriteLine stops adding to m_Held. The list is not cleared, so a later Open
    // writes the same lines again.
    m_bOpenedOnce = true;
    plat::fs::File f;
    if (!f.Open(FileName(), plat::fs::Mode::TruncateText)) {
        m_bEnabled.store(true);  // later writes try again; a read-only folder only loses lines
        return true;
    }
    // Emptied as at every login, but the start-up stays at its head.
    WriteHeld(f, m_Held, m_nHeldDropped);
    f.Close();
    m_bEnabled.store(true);
    return true;
}

void CLog::HoldUntilOpen() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bHolding = true;
}

// Leaves m_bOpenedOnce unset, so with holding on, later lines go both to the file and to m_Held.
// The first Open then empties the file and restores them from the list.
bool CLog::OpenFromStart() {
    std::lock_guard<std::mutex> lock(m_lock);
    plat::fs::File f;
    if (f.Open(FileName(), plat::fs::Mode::TruncateText)) {
        WriteHeld(f, m_Held, m_nHeldDropped);
        f.Close();
    }
    m_bEnabled.store(true);
    return true;
}

bool CLog::WriteHeldLines() {
    std::lock_guard<std::mutex> lock(m_lock);
    // Once logging is enabled or was opened, the file already has its content, and truncating it
    // here would lose the lines appended since.
    if (!m_bHolding || m_bOpenedOnce || m_bEnabled.load()) return false;
    m_bOpenedOnce = true;
    plat::fs::File f;
    if (!f.Open(FileName(), plat::fs::Mode::TruncateText)) return false;
    WriteHeld(f, m_Held, m_nHeldDropped);
    f.Close();
    return true;
}

bool CLog::WriteLine(const char* message, size_t length) {
    // The stamp "[hh:mm:ss] " takes 11 bytes, so a full 243-byte message plus LF makes 255 and
    // fits line.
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
    // After 1,003 held lines the first 1,000 are kept and m_nHeldDropped is 3.
    if (m_bHolding && !m_bOpenedOnce) {
        if (m_Held.size() < kHeldLines) m_Held.emplace_back(line, total);
        else ++m_nHeldDropped;
    }
    // A line that was only held also returns false, so false does not mean the line is lost.
    if (!m_bEnabled.load()) return false;
    plat::fs::File f;
    if (!f.Open(FileName(), plat::fs::Mode::AppendText)) return false;
    bool ok = f.Write(line, total) == static_cast<int>(total);
    f.Close();
    return ok;
}

bool CLog::VWrite(const char* format, va_list ap) {
    // Holding takes m_lock and releases it before WriteLine locks again; the mutex is not
    // recursive, so callers must not already hold it.
    if (!m_bEnabled.load() && !Holding()) return false;
    char message[1024];
    plat::VFormatA(message, sizeof message, format, ap);
    return WriteLine(message, std::strlen(message));
}

bool CLog::VWriteW(const char16_t* format, va_list ap) {
    if (!m_bEnabled.load() && !Holding()) return false;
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

namespace {
// Both live until the process ends, like the log they guard: a loader thread may still report a
// missing file while the program exits.
std::mutex& g_missingLock = *new std::mutex;
// Call with g_missingLock held, as the set has no locking of its own.
std::set<std::u16string>& MissingTold() {
    static std::set<std::u16string>& told = *new std::set<std::u16string>;
    return told;
}
}  // namespace

bool LogMissingFile(std::u16string_view path, const char* without, bool onTerminal) {
    {
        // The lock covers just the set lookup and is released before the slower log and terminal
        // output. Of two threads reporting the same path, one inserts it and goes on; the other
        // returns false.
        std::lock_guard<std::mutex> lock(g_missingLock);
        if (!MissingTold().emplace(path).second) return false;
    }
    const std::string where = plat::fs::PathToUtf8(path);
    g_Log.WriteW(u"Cannot load %s: %s", std::u16string(path).c_str(),
                 plat::text::ToWideString(plat::text::kCpUtf8, without ? without : "").c_str());
    if (!onTerminal) return true;
    // Whoever started the client from a terminal sees it without opening the log.
    std::string line = "vardelune: cannot load " + where + ": " + (without ? without : "") + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return true;
}

void ResetMissingFilesForTest() {
    std::lock_guard<std::mutex> lock(g_missingLock);
    MissingTold().clear();
}
