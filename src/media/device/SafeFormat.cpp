/*
 * Turns a pattern and a list of typed arguments into text by scanning the pattern once, left to
 * right. FormatSafe and FormatFilled share one worker and differ only in its fill flag. Each
 * directive is parsed by hand, matched against the next argument's variant type, and either
 * rendered and padded or copied out as it stands. Only numbers reach snprintf, with a fixed format
 * string, so the pattern itself is never handed to the C library.
 */
#include "media/device/SafeFormat.h"

#include <cstdio>

namespace {

std::u16string Format(const std::u16string& pattern, const std::vector<FormatArg>& args, bool fill) {
    static const FormatArg kZero = int64_t{0};
    static const FormatArg kEmpty = std::u16string();
    std::u16string out;
    // Moves on only after a directive was rendered. With "%s %d" and the single argument 5, %s
    // stays literal and %d still receives the 5.
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c != u'%') {
            out.push_back(c);
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == u'%') {
            out.push_back(u'%');
            ++i;
            continue;
        }
        // %[-0]*[width][.precision][h|l|ll|I64]conv
        size_t j = i + 1;
        // Flags may come in any order and repeat. A 0 is read as a flag only here, before the
        // width, so "%010d" means zero fill with width 10.
        bool left = false, zero = false;
        while (j < pattern.size() && (pattern[j] == u'-' || pattern[j] == u'0')) {
            (pattern[j] == u'-' ? left : zero) = true;
            ++j;
        }
        int width = 0;
        // The bound is tested before each digit, so the width reaches 9999 at most and cannot
        // overflow; a fifth digit is then taken as the conversion character.
        while (j < pattern.size() && pattern[j] >= u'0' && pattern[j] <= u'9' && width < 1000)
            width = width * 10 + (pattern[j++] - u'0');
        // -1 means no precision was given, which differs from the 0 that a bare "." yields.
        int precision = -1;
        if (j < pattern.size() && pattern[j] == u'.') {
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j] >= u'0' && pattern[j] <= u'9' && precision < 1000)
                precision = precision * 10 + (pattern[j++] - u'0');
        }
        while (j < pattern.size() && (pattern[j] == u'h' || pattern[j] == u'l' || pattern[j] == u'L'))
            ++j;
        // j may equal the pattern's length here; compare accepts that position and simply finds no
        // match.
        if (pattern.compare(j, 3, u"I64") == 0) j += 3;
        if (j >= pattern.size()) {
            out.append(pattern, i, std::u16string::npos);
            break;
        }
        const char16_t conv = pattern[j];
        std::u16string piece;
        bool ok = false;
        const bool numeric = conv == u'd' || conv == u'i' || conv == u'u' || conv == u'x' || conv == u'X' || conv == u'c';
        const bool text = conv == u's' || conv == u'S';
        const FormatArg* given = next < args.size() ? &args[next] : nullptr;
        if (fill && (numeric || text)) {
            // A missing or mismatched argument takes the directive's default.
            const bool fits = given && (numeric ? std::holds_alternative<int64_t>(*given)
                                                : std::holds_alternative<std::u16string>(*given));
            if (!fits) given = numeric ? &kZero : &kEmpty;
        }
        if (given) {
            const FormatArg& a = *given;
            if ((conv == u'd' || conv == u'i' || conv == u'u' || conv == u'x' || conv == u'X') &&
                std::holds_alternative<int64_t>(a)) {
                const int64_t v = std::get<int64_t>(a);
                char buf[64];
                const char* spec = conv == u'x' ? "%llx" : conv == u'X' ? "%llX" : "%lld";
                long long pv = static_cast<long long>(v);
                // Unsigned and hex output keep the low 32 bits, so -1 prints as 4294967295 or
                // ffffffff.
                if (conv == u'u') pv = static_cast<long long>(static_cast<uint32_t>(v));
                if (conv == u'x' || conv == u'X') pv = static_cast<long long>(static_cast<uint32_t>(v));
                std::snprintf(buf, sizeof buf, spec, pv);
                std::string digits = buf;
                // The sign is set aside so that zeros land behind it: "%05d" with -42 leaves room
                // for 4 digits, gives "0042" and ends as "-0042".
                bool neg = !digits.empty() && digits[0] == '-';
                if (neg) digits.erase(0, 1);
                if (precision >= 0 && static_cast<int>(digits.size()) < precision)
                    digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
                if (zero && !left && precision < 0) {
                    const int room = width - (neg ? 1 : 0);
                    if (static_cast<int>(digits.size()) < room) digits.insert(0, room - digits.size(), '0');
                }
                if (neg) digits.insert(0, 1, '-');
                for (char d : digits) piece.push_back(static_cast<char16_t>(d));
                ok = true;
            } else if (conv == u'c' && std::holds_alternative<int64_t>(a)) {
                piece.push_back(static_cast<char16_t>(std::get<int64_t>(a)));
                ok = true;
            } else if ((conv == u's' || conv == u'S') && std::holds_alternative<std::u16string>(a)) {
                piece = std::get<std::u16string>(a);
                if (precision >= 0 && static_cast<int>(piece.size()) > precision) piece.resize(precision);
                ok = true;
            }
        }
        if (!ok) {
            // Copies the whole directive, flags and width included, and leaves the argument for
            // the next one.
            out.append(pattern, i, j - i + 1);
            i = j;
            continue;
        }
        ++next;
        // Width only widens; longer text is kept whole.
        if (static_cast<int>(piece.size()) < width) {
            const std::u16string pad(static_cast<size_t>(width) - piece.size(), u' ');
            piece = left ? piece + pad : pad + piece;
        }
        out += piece;
        i = j;
    }
    return out;
}

}  // namespace

std::u16string FormatSafe(const std::u16string& pattern, const std::vector<FormatArg>& args) {
    return Format(pattern, args, false);
}

std::u16string FormatFilled(const std::u16string& pattern, const std::vector<FormatArg>& args) {
    return Format(pattern, args, true);
}
