#pragma once
// printf-style formatting with the Windows runtime's meaning of the conversions: in a wide
// format "%s" is a wide (UTF-16) text and "%S"/"%hs" a narrow one; in a narrow format "%s" is
// narrow and "%S"/"%ls"/"%ws" wide. "%ld" is 32 bits as on Windows; "%I64d" and "%lld" are 64.
// "%n" is refused (nothing stored). A null text prints "(null)". The output is always
// terminated inside the buffer; the result is the number of units written, or -1 when the
// text had to be cut (a surrogate pair is never split).
#include <cstdarg>
#include <cstddef>
#include <string>

namespace plat {

int VFormatW(char16_t* buf, size_t cap, const char16_t* fmt, va_list ap);
int FormatW(char16_t* buf, size_t cap, const char16_t* fmt, ...);
int VFormatA(char* buf, size_t cap, const char* fmt, va_list ap);
int FormatA(char* buf, size_t cap, const char* fmt, ...);

std::u16string VFormatWString(const char16_t* fmt, va_list ap);
std::u16string FormatWString(const char16_t* fmt, ...);
std::string VFormatAString(const char* fmt, va_list ap);

template <size_t N, typename... Args>
int FormatW(char16_t (&buf)[N], const char16_t* fmt, Args... args) {
    return FormatW(buf, N, fmt, args...);
}

}  // namespace plat
