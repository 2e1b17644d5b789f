/*
 * Both formatters count the conversions in the text first and pass it to the formatter just when
 * that count matches their arguments. A null format gives an empty text, and null arguments are
 * printed as empty ones.
 */
#include "game/CheckedTextFormat.h"

#include "platform/Crt.h"
#include "platform/Format.h"

namespace {

// True when fmt holds exactly n "%s" and otherwise only "%%".
bool TakesTexts(const char16_t* fmt, int n) {
    int texts = 0;
    for (const char16_t* p = fmt; *p; ++p) {
        if (*p != u'%') continue;
        if (p[1] == u'%') {
            ++p;
        } else if (p[1] == u's') {
            ++texts;
            ++p;
        } else {
            // A '%' at the very end also lands here, since p[1] is then the terminator, and so do
            // forms such as "%d" or "%5s".
            return false;
        }
    }
    return texts == n;
}

}  // namespace

void FormatWithText(char16_t* out, size_t cap, const char16_t* fmt, const char16_t* arg) {
    if (!out || cap == 0) return;
    if (!fmt) {
        out[0] = 0;
        return;
    }
    if (TakesTexts(fmt, 1))
        plat::FormatW(out, cap, fmt, arg ? arg : u"");
    else
        plat::WcsCopy(out, cap, fmt);
}

void FormatWithTexts(char16_t* out, size_t cap, const char16_t* fmt, const char16_t* a, const char16_t* b) {
    if (!out || cap == 0) return;
    if (!fmt) {
        out[0] = 0;
        return;
    }
    if (TakesTexts(fmt, 2))
        plat::FormatW(out, cap, fmt, a ? a : u"", b ? b : u"");
    else
        plat::WcsCopy(out, cap, fmt);
}
