#pragma once
// Code-page conversions with the rules of the Windows calls (MultiByteToWideChar and
// WideCharToMultiByte without flags and without a caller's default character). Each code page
// is turned into lookup tables once, on first use, so a conversion is table-driven and does
// not allocate: text is converted on every draw and measurement.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat::text {

constexpr int kCpAnsi = 0;     // the process ANSI code page (SetAnsiCodePage)
constexpr int kCpUtf8 = 65001;

bool IsSupportedCodePage(int cp);

// Narrow -> wide. srcLen -1 converts up to and including the terminating NUL. dstCap 0
// returns the number of units needed. When the output does not fit, what fits is written
// and 0 is returned, as the system call does. An unsupported code page or srcLen 0 gives 0.
int ToWide(int cp, const char* src, int srcLen, char16_t* dst, int dstCap);

// Wide -> narrow. Same conventions; characters the code page cannot hold become its default
// character ('?'); a double-byte character is never split at the end of the buffer.
int ToMb(int cp, const char16_t* src, int srcLen, char* dst, int dstCap);

// Convenience forms for code that is not on a hot path.
std::u16string ToWideString(int cp, std::string_view src);
std::string ToMbString(int cp, std::u16string_view src);

// Lead byte of a double-byte character (932, 936, 949, 950); false for every other page.
bool IsLeadByte(int cp, uint8_t b);
// The next character of a narrow string in the code page (never past the terminator).
const char* CharNext(int cp, const char* p);

// Font character set -> code page, as the system's fixed map.
int CodePageOfCharset(int charset);

// The code page that kCpAnsi stands for (default 1252).
void SetAnsiCodePage(int cp);
int AnsiCodePage();

}  // namespace plat::text
