/*
 * Wraps platform calls for the display mode, the clipboard and memory figures, appends counter
 * records to text files and keeps a word of flag bits. The helpers work independently of each
 * other, except that SetFlagBits and TestFlagBits share g_nFlagWord.
 */
#include "core/SystemHelpers.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "core/AccountId.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/DisplayMode.h"
#include "platform/FileSystem.h"
#include "platform/SystemMemory.h"
#include "platform/Window.h"


int g_nFlagWord = 0;

namespace {
constexpr int kAccountIdBytes = 20;
constexpr size_t kMaxLogName = 64;

// The name goes straight into a file path, so separators and dots are refused, as are empty names
// and names longer than 64 characters.
bool SafeLogName(const char* name) {
    if (!name || !*name || std::strlen(name) > kMaxLogName) return false;
    for (const char* p = name; *p; ++p) {
        const char c = *p;
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    }
    return true;
}

int WriteText(plat::fs::File& f, const std::string& s) { return f.Write(s.data(), s.size()); }
}  // namespace

void ChangeDisplayMode(int width, int height, int bitsPerPixel) {
    if (!plat::win::EnterFullscreenMode(width, height, bitsPerPixel))
        g_Log.Write("display: mode %dx%d %d refused", width, height, bitsPerPixel);
}

void RestoreDisplayMode() {
    if (!plat::win::RestoreDesktopMode()) g_Log.Write("display: desktop mode not restored");
}

int CopyTextToClipboard(const char* text) {
    if (!text || !*text) return 0;
    if (!plat::win::IsWindow(plat::win::MainWindow())) return 0;
    // The clipboard call takes wide text, so the bytes are first decoded with the client code
    // page.
    const std::u16string wide = plat::text::ToWideString(g_nCodePage, text);
    return plat::sys::ClipboardSetText(wide) ? 1 : 0;
}

bool GetMemoryStatus(MemoryStatus* out) {
    if (!out) return false;
    plat::sys::MemoryFigures m;
    plat::sys::ReadMemoryFigures(m);
    out->totalPhys = m.totalPhys;
    out->availPhys = m.availPhys;
    out->memoryLoad = m.load;
    return true;
}

bool GetVideoMemory(uint32_t*, uint32_t*) { return false; }

// A result of 0 does not prove that a record was written: a refused name, a null record and a
// failed open return it too. Only a failed close gives -1.
int AppendCounterLog(const char* name, const uint8_t* record, int noHeader) {
    if (!SafeLogName(name)) {
        g_Log.Write("counter log: name refused");
        return 0;
    }
    if (!record) return 0;
    plat::fs::File f;
    if (!f.Open(std::string(name) + ".txt", plat::fs::Mode::AppendText)) return 0;
    char line[160];
    if (!noHeader) {
        char account[kAccountIdBytes + 1];
        WideToAnsi(account, g_szAccountId, g_nCodePage, sizeof account);
        const std::time_t now = std::time(nullptr);
        std::tm lt{};
        localtime_r(&now, &lt);
        // tm_mon counts from 0, hence the + 1.
        std::snprintf(line, sizeof line, "%s-%s[%d.%d/%d:%d:%d]\n", name, account, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour,
                      lt.tm_min, lt.tm_sec);
        WriteText(f, line);
    }
    // Both values are stored low byte first, so the record must have at least six readable bytes;
    // 0x34, 0x12 at bytes 2 and 3 print as 4660.
    const unsigned a = record[2] | (record[3] << 8), b = record[4] | (record[5] << 8);
    std::snprintf(line, sizeof line, "%s = %d[%d]\n", name, static_cast<int>(a), static_cast<int>(b));
    WriteText(f, line);
    return f.Close() ? 0 : -1;
}

// Bits outside the mask keep their state: clearing 4 in a word of 5 leaves 1.
void SetFlagBits(bool on, int bits) {
    if (on)
        g_nFlagWord |= bits;
    else
        g_nFlagWord &= ~bits;
}

// One matching bit is enough: a word of 1 tested with 3 is true.
bool TestFlagBits(int bits) { return (g_nFlagWord & bits) != 0; }

void TraceSkill(void*, const char16_t*, int, int, int) {}
