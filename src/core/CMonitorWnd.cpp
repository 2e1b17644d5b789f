/*
 * Collects debug lines and numbered values for the monitor window and echoes the lines on standard
 * error. The static print calls format into a fixed buffer and hand the text to AddLine when
 * g_pMonitorWnd is set. Narrow text goes to the log as well, while wide text is logged only when
 * there is no window. Values take two steps: SetValue and SetValueText store them, and a later
 * Update copies them to the statics.
 */
#include "core/CMonitorWnd.h"

#include <cstdio>

#include "core/CLog.h"
#include "core/LogLimiter.h"
#include "core/TextUtil.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Format.h"

// While this is null, the print calls that return a result give false even if the text was logged,
// and the value calls store nothing.
CMonitorWnd* g_pMonitorWnd = nullptr;

CMonitorWnd::CMonitorWnd() = default;

CMonitorWnd::~CMonitorWnd() { m_Values.clear(); }

bool CMonitorWnd::Create(void*, int, int x, int y, int, int, int, const std::u16string& face) {
    m_nX = x;
    m_nY = y;
    m_szFace = face;
    m_bCreated = true;
    plat::clock::Sleep(100);
    return true;
}

std::string CMonitorWnd::StaticText(int id) const {
    // Id 1073 reads index 2; an id outside the statics gives an empty string.
    int k = id - kFirstValueId;
    return k >= 0 && k < kValueFields ? m_Statics[k] : std::string();
}

void CMonitorWnd::AddLine(const std::u16string& text) {
    std::u16string line = text;
    // A mark serves one line only: set at 5000 ms, it makes a line added at 5042 ms start with "[
    // 42] ". The longest int has 11 characters, so the prefix and its NUL always fit in 16.
    if (m_bMark) {
        char16_t prefix[16];
        plat::FormatW(prefix, u"[%5d] ", static_cast<int>(plat::clock::Ms() - m_nMarkTime));
        line = prefix + line;
        m_bMark = false;
    }
    m_Lines.push_back(line);
    // The list has no screen of its own: its lines go to standard error.
    std::string utf8 = plat::text::ToMbString(plat::text::kCpUtf8, line);
    utf8.push_back('\n');
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
}

void CMonitorWnd::SetMark() {
    m_bMark = true;
    m_nMarkTime = plat::clock::Ms();
}

bool CMonitorWnd::VPrint(const char* format, va_list ap) {
    // Nothing to format when nobody would see it.
    if (!g_pMonitorWnd && !g_Log.TakesLines()) return false;
    char text[kLineChars];
    plat::VFormatA(text, sizeof text, format ? format : "", ap);
    // The text is already formatted; passing it through "%s" keeps a percent sign in it from being
    // read as a format.
    g_Log.Write("%s", text);
    if (!g_pMonitorWnd) return false;
    g_pMonitorWnd->AddLine(plat::text::ToWideString(g_nCodePage, text));
    return true;
}

bool CMonitorWnd::VPrintW(const char16_t* format, va_list ap) {
    if (!g_pMonitorWnd && !g_Log.TakesLines()) return false;
    char16_t text[kLineChars];
    plat::VFormatW(text, kLineChars, format ? format : u"", ap);
    if (!g_pMonitorWnd) {
        g_Log.WriteW(u"%s", text);
        return false;
    }
    g_pMonitorWnd->AddLine(text);
    return true;
}

bool CMonitorWnd::Print(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    bool r = VPrint(format, ap);
    va_end(ap);
    return r;
}

bool CMonitorWnd::PrintLimited(LogLimiter& limiter, const char* format, ...) {
    if (!g_pMonitorWnd && !g_Log.TakesLines()) return false;
    char text[kLineChars];
    va_list ap;
    va_start(ap, format);
    plat::VFormatA(text, sizeof text, format ? format : "", ap);
    va_end(ap);
    limiter.Write("%s", text);
    if (!g_pMonitorWnd) return false;
    g_pMonitorWnd->AddLine(plat::text::ToWideString(g_nCodePage, text));
    return true;
}

void CMonitorWnd::PrintMark(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    VPrint(format, ap);
    va_end(ap);
    // The mark follows the print, so the elapsed time appears on the next line added and not on
    // this one.
    if (g_pMonitorWnd) g_pMonitorWnd->SetMark();
}

bool CMonitorWnd::PrintW(const char16_t* format, ...) {
    va_list ap;
    va_start(ap, format);
    bool r = VPrintW(format, ap);
    va_end(ap);
    return r;
}

void CMonitorWnd::PrintMarkW(const char16_t* format, ...) {
    char16_t text[kLineChars];
    va_list ap;
    va_start(ap, format);
    plat::VFormatW(text, kLineChars, format ? format : u"", ap);
    va_end(ap);
    if (!g_pMonitorWnd) {
        g_Log.WriteW(u"%s", text);
        return;
    }
    PrintW(u"%s", text);
    g_pMonitorWnd->SetMark();
}

void CMonitorWnd::LogPrint(const char* format, ...) {
    // The monitor keeps no log of its own: the text is formatted and dropped.
    char text[kLineChars];
    va_list ap;
    va_start(ap, format);
    plat::VFormatA(text, sizeof text, format ? format : "", ap);
    va_end(ap);
}

bool CMonitorWnd::SetValue(int slot, const char* format, ...) {
    if (!g_pMonitorWnd || slot < 1 || slot > kMaxSlot) return false;
    char text[kValueChars];
    va_list ap;
    va_start(ap, format);
    plat::VFormatA(text, sizeof text, format ? format : "", ap);
    va_end(ap);
    // Slots count from 1 and keys from 0, so slot 14 is stored under key 13.
    g_pMonitorWnd->m_Values[slot - 1] = text;
    return true;
}

bool CMonitorWnd::SetValueText(int slot, const char* text) {
    if (!g_pMonitorWnd || slot < 1 || slot > kMaxSlot) return false;
    g_pMonitorWnd->m_Values[slot - 1].assign(text ? text : "");
    return true;
}

bool CMonitorWnd::Update() {
    CMonitorWnd* w = g_pMonitorWnd;
    if (!w) return false;
    uint32_t now = plat::clock::TickMs();
    // m_bUpdated lets the first call through whatever the tick is. The unsigned difference stays
    // right when the counter wraps: from 0xFFFFFFF0 to 0x20 is 48 ms, still too early.
    if (w->m_bUpdated && now - w->m_nLastUpdate < kRefreshMs) return false;
    w->m_bUpdated = true;
    w->m_nLastUpdate = now;
    for (const auto& [key, text] : w->m_Values)
        if (key < kValueFields) w->m_Statics[key] = text;  // 1083 and 1084 do not exist
    return true;
}
