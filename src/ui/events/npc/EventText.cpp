/*
 * Fills a pattern in one pass from left to right: ordinary characters are copied, a directive that
 * qualifies gives way to the label or the number, and one that does not stays as text. Inserted
 * text is not scanned again, so a "%" inside the label comes out as it is.
 */
#include "ui/events/npc/EventText.h"

#include <cstdio>

namespace {

bool IsFlag(char16_t c) { return c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::u16string FormatEventText(const std::u16string& pattern, const std::u16string& label, double value) {
    std::u16string out;
    bool textUsed = false, numberUsed = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%') {
            out += pattern[i];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // The directive's form: flags (ignored), a width and a precision of at most two digits.
        size_t j = i + 1;
        // Any flag, width or precision clears this, and "%s" then takes no label: "%5s" is copied
        // unchanged, while "%5f" still takes the number.
        bool plain = true;
        while (j < pattern.size() && IsFlag(pattern[j])) ++j, plain = false;
        int width = 0, precision = 6;
        for (int n = 0; n < 2 && j < pattern.size() && IsDigit(pattern[j]); ++n) width = width * 10 + (pattern[j++] - u'0'), plain = false;
        if (j < pattern.size() && pattern[j] == u'.') {
            ++j;
            precision = 0;
            plain = false;
            for (int n = 0; n < 2 && j < pattern.size() && IsDigit(pattern[j]); ++n) precision = precision * 10 + (pattern[j++] - u'0');
        }
        const char16_t conv = j < pattern.size() ? pattern[j] : 0;
        if ((conv == u's' || conv == u'S') && !textUsed && plain) {
            out += label;
            textUsed = true;
            i = j;
        } else if ((conv == u'f' || conv == u'F') && !numberUsed) {
            char buffer[160];
            // "%08.2f" with 3.14159 gives width 8 and precision 2, padded with spaces because the
            // flag 0 was dropped. A result too long for the buffer is cut by snprintf.
            std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
            for (const char* p = buffer; *p; ++p) out += static_cast<char16_t>(*p);
            numberUsed = true;
            i = j;
        } else {
            // i stays on the "%", so the loop goes on to copy the rest of the directive as plain
            // text.
            out += u'%';
        }
    }
    return out;
}
