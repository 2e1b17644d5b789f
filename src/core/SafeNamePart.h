#pragma once
// A part of a diagnostic file name taken from outside input (the launcher token of
// common.dat, the account id): line ends trimmed, then only [A-Za-z0-9_-] kept, at most
// 32 bytes, so the name can neither leave UserData/ nor be made invalid.
#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t kSafeNamePartBytes = 32;

std::string SafeNamePart(std::string_view raw);
// The same into a buffer without allocating (the crash handler builds names with it);
// returns the bytes written, always terminated when cap > 0.
size_t CopySafeNamePart(char* dst, size_t cap, const char* src, size_t len);
// The account id in the client code page, made safe.
std::string SafeAccountPart(const char16_t* account);
