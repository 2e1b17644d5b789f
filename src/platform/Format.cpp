/*
 * Expands printf-style formats in one pass: Engine parses each conversion into a Conversion and
 * sends the resulting characters to a sink. BufferSink bounds the output and StringSink grows with
 * it, so the public functions differ only in sink and character type. Text and single characters
 * are padded here, while numbers go through snprintf with a rebuilt narrow format. Arguments are
 * taken strictly left to right, so a conversion that read the wrong width would shift all those
 * after it.
 */
#include "platform/Format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// Writes into a fixed buffer, remembering whether anything was cut.
template <typename Ch>
struct BufferSink {
    Ch* buf;
    size_t cap;
    size_t len = 0;
    bool cut = false;
    void Put(Ch c) {
        // One unit stays reserved for the terminator. With cap 4, "abcd" stores "abc" and the
        // fourth Put sets cut; len then stands still, so everything later is dropped too.
        if (cap == 0 || len + 1 >= cap) {
            cut = true;
            return;
        }
        buf[len++] = c;
    }
    void Finish() {
        // Without room there is no place even for the terminator.
        if (cap == 0) return;
        if constexpr (sizeof(Ch) == 2) {
            // A high surrogate at the end of cut text has lost its partner, so it is dropped as
            // well. Uncut text is left as the caller gave it.
            if (cut && len > 0 && buf[len - 1] >= 0xD800 && buf[len - 1] <= 0xDBFF) --len;
        }
        buf[len] = 0;
    }
};

template <typename Ch>
struct StringSink {
    std::basic_string<Ch> s;
    void Put(Ch c) { s.push_back(c); }
};

// One parsed conversion. A width or precision of -1 means none was given, which differs from a
// precision of 0: "%.0s" prints no text at all.
struct Conversion {
    bool left = false;
    int width = -1;
    int precision = -1;
    // Engine stores at most six flags, so the array always keeps spare room and flagCount is its
    // real length.
    char flags[8] = {};
    int flagCount = 0;
    enum Len { None, Char, Short, Long32, Long64, Size, LongDouble } len = None;
    bool wideText = false;  // the text argument is UTF-16
};

// Puts blanks before or after what emit writes; length must be the number of units emit will put.
// Width 8 with length 3 gives 5 blanks, and a width no larger than the length gives none. The "0"
// flag has no effect here.
template <typename Ch, typename Sink>
void PutPadded(Sink& sink, const Conversion& sp, size_t length, auto&& emit) {
    size_t pad = sp.width > 0 && static_cast<size_t>(sp.width) > length ? sp.width - length : 0;
    if (!sp.left)
        for (size_t i = 0; i < pad; ++i) sink.Put(static_cast<Ch>(' '));
    emit();
    if (sp.left)
        for (size_t i = 0; i < pad; ++i) sink.Put(static_cast<Ch>(' '));
}

template <typename Ch, typename Sink>
void PutText(Sink& sink, const Conversion& sp, const void* arg) {
    static const char kNull[] = "(null)";
    if (!arg) {
        // The replacement is a narrow literal, so the copy must drop wideText or its bytes would
        // be read as UTF-16. Width and precision still apply: "%.3s" of a null prints "(nu".
        Conversion narrow = sp;
        narrow.wideText = false;
        PutText<Ch>(sink, narrow, kNull);
        return;
    }
    size_t n = 0;
    if (sp.wideText) {
        const auto* w = static_cast<const char16_t*>(arg);
        while (w[n] && (sp.precision < 0 || n < static_cast<size_t>(sp.precision))) ++n;
        PutPadded<Ch>(sink, sp, n, [&] {
            for (size_t i = 0; i < n; ++i) {
                // Units pass unchanged into a wide result. In a narrow one those below 0x100
                // become a single byte and the rest a question mark, so the padding computed from
                // n stays right.
                if constexpr (sizeof(Ch) == 2) sink.Put(w[i]);
                else sink.Put(w[i] < 0x100 ? static_cast<char>(w[i]) : '?');
            }
        });
    } else {
        const auto* a = static_cast<const char*>(arg);
        while (a[n] && (sp.precision < 0 || n < static_cast<size_t>(sp.precision))) ++n;
        PutPadded<Ch>(sink, sp, n, [&] {
            // Going through unsigned char keeps byte 0xE9 as U+00E9; a signed char would extend to
            // 0xFFE9.
            for (size_t i = 0; i < n; ++i) sink.Put(static_cast<Ch>(static_cast<unsigned char>(a[i])));
        });
    }
}

// Widths and precisions beyond this are cut to it: a format string may come from a data
// file, and a field of millions of blanks helps no one.
constexpr int kMaxField = 4096;

// One more decimal digit of a width or precision. The value stops growing once past the
// largest field, so any run of digits gives a value the clamp below brings back to it.
template <typename Ch>
int AddDigit(int value, Ch digit) {
    // For "99999" the value goes 9, 99, 999, 9999 and then stays, to be clamped to 4096. The
    // largest value reachable is 40969, far from overflowing an int.
    if (value > kMaxField) return value;
    return value * 10 + static_cast<int>(digit - '0');
}

template <typename Ch, typename Sink>
void Engine(Sink& sink, const Ch* fmt, va_list ap) {
    constexpr bool kWideFormat = sizeof(Ch) == 2;
    if (!fmt) return;
    for (const Ch* p = fmt; *p; ++p) {
        if (*p != '%') {
            sink.Put(*p);
            continue;
        }
        // Remembered so that an unfinished or unknown conversion can be printed from its percent
        // sign on.
        const Ch* start = p;
        ++p;
        if (*p == '%') {
            sink.Put(*p);
            continue;
        }
        Conversion sp;
        // Zero counts as a flag only here, before the width: "%08d" gives flag 0 and width 8.
        for (; *p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0'; ++p) {
            if (*p == '-') sp.left = true;
            if (sp.flagCount < 6) sp.flags[sp.flagCount++] = static_cast<char>(*p);
        }
        if (*p == '*') {
            sp.width = va_arg(ap, int);
            // A negative width argument means left alignment with its absolute value. The
            // comparison comes before the negation because the smallest int has no positive
            // counterpart.
            if (sp.width < 0) {
                sp.left = true;
                if (sp.flagCount < 6) sp.flags[sp.flagCount++] = '-';
                sp.width = sp.width < -kMaxField ? kMaxField : -sp.width;
            }
            ++p;
        } else {
            for (; *p >= '0' && *p <= '9'; ++p) sp.width = AddDigit(sp.width < 0 ? 0 : sp.width, *p);
        }
        if (*p == '.') {
            ++p;
            // A dot without digits means precision 0.
            sp.precision = 0;
            if (*p == '*') {
                // A negative precision argument stays negative and counts as not given, both in
                // PutText and in snprintf.
                sp.precision = va_arg(ap, int);
                ++p;
            } else {
                for (; *p >= '0' && *p <= '9'; ++p) sp.precision = AddDigit(sp.precision, *p);
            }
        }
        if (sp.width > kMaxField) sp.width = kMaxField;
        if (sp.precision > kMaxField) sp.precision = kMaxField;
        // Length modifiers.
        bool hFlag = false, lFlag = false, wFlag = false;
        // Modifiers are gathered until another character appears. A second "h" turns Short into
        // Char and a second "l" turns Long32 into Long64; "w" matters only to text and characters
        // and leaves the integer size alone.
        for (;;) {
            if (*p == 'h') {
                hFlag = true;
                sp.len = (sp.len == Conversion::Short) ? Conversion::Char : Conversion::Short;
                ++p;
            } else if (*p == 'l') {
                lFlag = true;
                sp.len = (sp.len == Conversion::Long32) ? Conversion::Long64 : Conversion::Long32;
                ++p;
            } else if (*p == 'w') {
                wFlag = true;
                ++p;
            } else if (*p == 'L') {
                sp.len = Conversion::LongDouble;
                ++p;
            } else if (*p == 'z' || *p == 't' || *p == 'j') {
                sp.len = *p == 'j' ? Conversion::Long64 : Conversion::Size;
                ++p;
            } else if (*p == 'I') {
                // The tests run left to right and stop at the first mismatch, so a format ending
                // after "I" is not read past its terminator.
                if (p[1] == '6' && p[2] == '4') { sp.len = Conversion::Long64; p += 3; }
                else if (p[1] == '3' && p[2] == '2') { sp.len = Conversion::Long32; p += 3; }
                else { sp.len = Conversion::Size; ++p; }
            } else {
                break;
            }
        }
        const Ch conv = *p;
        if (conv == 0) {  // a format that ends inside a conversion is printed as it stands
            for (const Ch* q = start; q < p; ++q) sink.Put(*q);
            // Leaves the whole loop: another step of p would go past the terminator.
            break;
        }
        switch (conv) {
            case 's':
            case 'S': {
                bool upper = conv == 'S';
                // An explicit "h" wins over "l" and "w". Without any of them the lower-case letter
                // takes the format's own width and the capital the other one.
                if (hFlag) sp.wideText = false;
                else if (lFlag || wFlag) sp.wideText = true;
                else sp.wideText = kWideFormat != upper;
                PutText<Ch>(sink, sp, va_arg(ap, const void*));
                break;
            }
            case 'c':
            case 'C': {
                // Characters arrive promoted to int, whatever their width.
                int v = va_arg(ap, int);
                bool upper = conv == 'C';
                bool wide = hFlag ? false : (lFlag || wFlag) ? true : (kWideFormat != upper);
                char16_t u = wide ? static_cast<char16_t>(v) : static_cast<char16_t>(static_cast<unsigned char>(v));
                PutPadded<Ch>(sink, sp, 1, [&] {
                    if constexpr (kWideFormat) sink.Put(u);
                    else sink.Put(u < 0x100 ? static_cast<char>(u) : '?');
                });
                break;
            }
            case 'n':
                (void)va_arg(ap, void*);  // never written through
                break;
            case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
            case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            case 'p': {
                char spec[32];
                int k = 0;
                spec[k++] = '%';
                // The C library's format is rebuilt with width and precision as arguments:
                // "%-5hhd" becomes "%-*.*lld", called with 5 and -1. An absent width is passed as
                // 0 and an absent precision as a negative number, which snprintf ignores.
                for (int i = 0; i < sp.flagCount; ++i) spec[k++] = sp.flags[i];
                spec[k++] = '*';
                spec[k++] = '.';
                spec[k++] = '*';
                char out[4200];
                int width = sp.width < 0 ? 0 : sp.width;
                int prec = sp.precision;
                bool isInt = conv == 'd' || conv == 'i' || conv == 'u' || conv == 'o' || conv == 'x' || conv == 'X';
                if (conv == 'p') {
                    spec[k++] = 'p';
                    spec[k] = 0;
                    std::snprintf(out, sizeof out, spec, width, prec, va_arg(ap, void*));
                } else if (isInt) {
                    // Every integer is widened to long long first, so a single length modifier
                    // serves all sizes.
                    spec[k++] = 'l';
                    spec[k++] = 'l';
                    spec[k++] = static_cast<char>(conv);
                    spec[k] = 0;
                    bool sgn = conv == 'd' || conv == 'i';
                    long long v;
                    switch (sp.len) {
                        case Conversion::Long64: v = va_arg(ap, long long); break;
                        case Conversion::Size: v = static_cast<long long>(va_arg(ap, size_t)); break;
                        default: {
                            // Long32 lands here too and is read as 32 bits, although a Linux long
                            // may have 64.
                            unsigned int raw = va_arg(ap, unsigned int);
                            // Narrowing comes before widening, by signedness: 255 under "%hhd"
                            // prints -1, and -1 under "%hhx" prints ff.
                            if (sp.len == Conversion::Char) v = sgn ? static_cast<int8_t>(raw) : static_cast<uint8_t>(raw);
                            else if (sp.len == Conversion::Short) v = sgn ? static_cast<int16_t>(raw) : static_cast<uint16_t>(raw);
                            else v = sgn ? static_cast<long long>(static_cast<int32_t>(raw)) : static_cast<long long>(raw);
                        }
                    }
                    std::snprintf(out, sizeof out, spec, width, prec, v);
                } else {
                    if (sp.len == Conversion::LongDouble) spec[k++] = 'L';
                    spec[k++] = static_cast<char>(conv);
                    spec[k] = 0;
                    if (sp.len == Conversion::LongDouble)
                        std::snprintf(out, sizeof out, spec, width, prec, va_arg(ap, long double));
                    else
                        std::snprintf(out, sizeof out, spec, width, prec, va_arg(ap, double));
                }
                for (const char* q = out; *q; ++q) sink.Put(static_cast<Ch>(*q));
                break;
            }
            default:  // unknown conversion: printed as it stands
                // No argument is taken for the unknown letter itself, though a "*" before it has
                // already used one.
                for (const Ch* q = start; q <= p; ++q) sink.Put(*q);
        }
    }
}

}  // namespace

// A null buffer counts as capacity 0, so any output gives -1; this cannot be used to measure a
// text. The list is consumed, and ending it is left to the caller.
int VFormatW(char16_t* buf, size_t cap, const char16_t* fmt, va_list ap) {
    BufferSink<char16_t> sink{buf, buf ? cap : 0};
    Engine<char16_t>(sink, fmt, ap);
    sink.Finish();
    return sink.cut ? -1 : static_cast<int>(sink.len);
}

int FormatW(char16_t* buf, size_t cap, const char16_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = VFormatW(buf, cap, fmt, ap);
    va_end(ap);
    return r;
}

int VFormatA(char* buf, size_t cap, const char* fmt, va_list ap) {
    BufferSink<char> sink{buf, buf ? cap : 0};
    Engine<char>(sink, fmt, ap);
    sink.Finish();
    return sink.cut ? -1 : static_cast<int>(sink.len);
}

int FormatA(char* buf, size_t cap, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int r = VFormatA(buf, cap, fmt, ap);
    va_end(ap);
    return r;
}

std::u16string VFormatWString(const char16_t* fmt, va_list ap) {
    StringSink<char16_t> sink;
    Engine<char16_t>(sink, fmt, ap);
    // The string is a member of the sink, which a plain return would copy.
    return std::move(sink.s);
}

std::u16string FormatWString(const char16_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::u16string s = VFormatWString(fmt, ap);
    va_end(ap);
    return s;
}

std::string VFormatAString(const char* fmt, va_list ap) {
    StringSink<char> sink;
    Engine<char>(sink, fmt, ap);
    return std::move(sink.s);
}

}  // namespace plat
