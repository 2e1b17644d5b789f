#pragma once
// Behaviour of the Windows C runtime that game logic depends on.
#include <cstddef>
#include <cstdint>

namespace plat {

// The runtime's rand/srand: a linear congruential generator with RAND_MAX 32767,
// its state kept per thread and seeded with 1 until srand is called.
constexpr int kRandMax = 32767;
int Rand();
void Srand(uint32_t seed);

// _wtoi / atoi / _wtoi64 / _atoi64: blanks, an optional sign, decimal digits up to the first
// other character; no digits gives 0; out-of-range values stop at the type's limits.
int Wtoi(const char16_t* s);
int Atoi(const char* s);
int64_t Wtoi64(const char16_t* s);
int64_t Atoi64(const char* s);
// _wtof / atof: blanks, sign, digits with one '.', an exponent led by e, E, d or D.
// Independent of the C locale.
double Wtof(const char16_t* s);
double Atof(const char* s);

// _wcsicmp / _stricmp and the n-forms: ASCII letters compared as lower case, nothing else
// folded; the result is the difference of the first differing (folded) characters.
int WcsIcmp(const char16_t* a, const char16_t* b);
int StrIcmp(const char* a, const char* b);
int WcsNIcmp(const char16_t* a, const char16_t* b, size_t n);
int StrNIcmp(const char* a, const char* b, size_t n);

size_t WcsLen(const char16_t* s);
int WcsCmp(const char16_t* a, const char16_t* b);
int WcsNCmp(const char16_t* a, const char16_t* b, size_t n);
const char16_t* WcsChr(const char16_t* s, char16_t c);
const char16_t* WcsRChr(const char16_t* s, char16_t c);
const char16_t* WcsStr(const char16_t* s, const char16_t* find);
// Copies at most cap - 1 units and always terminates (cap 0 writes nothing); returns the
// units copied. A surrogate pair is never split at the end.
size_t WcsCopy(char16_t* dst, size_t cap, const char16_t* src);
size_t StrCopy(char* dst, size_t cap, const char* src);
template <size_t N>
size_t WcsCopy(char16_t (&dst)[N], const char16_t* src) { return WcsCopy(dst, N, src); }
template <size_t N>
size_t StrCopy(char (&dst)[N], const char* src) { return StrCopy(dst, N, src); }

}  // namespace plat
