/*
 * Filters text down to characters that suit a file name. CopySafeNamePart does the work in the
 * caller's buffer, and the two string versions wrap it, the account one after narrowing its text.
 */
#include "core/SafeNamePart.h"

#include "core/TextUtil.h"

size_t CopySafeNamePart(char* dst, size_t cap, const char* src, size_t len) {
    if (!dst || cap == 0) return 0;
    while (src && len > 0 && (src[len - 1] == '\n' || src[len - 1] == '\r')) --len;
    size_t n = 0;
    // Dropped characters do not count towards the limit, so "a/b" gives "ab"; n + 1 < cap keeps
    // room for the terminator.
    for (size_t i = 0; src && i < len && n < kSafeNamePartBytes && n + 1 < cap; ++i) {
        char c = src[i];
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (keep) dst[n++] = c;
    }
    dst[n] = '\0';
    return n;
}

std::string SafeNamePart(std::string_view raw) {
    char buf[kSafeNamePartBytes + 1];
    size_t n = CopySafeNamePart(buf, sizeof buf, raw.data(), raw.size());
    return std::string(buf, n);
}

std::string SafeAccountPart(const char16_t* account) {
    char narrow[128];
    WideToAnsi(narrow, account ? account : u"", g_nCodePage, sizeof narrow);
    return SafeNamePart(narrow);
}
