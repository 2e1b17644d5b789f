#pragma once
// TODO(platform): stand-in for the code-page service until the table-driven one lands.
// Least behaviour: ASCII both ways, the Thai code page's letters, the lead-byte rule of the
// double-byte code pages; other characters become '?'.
#include <cstdint>
#include <string_view>

namespace plat::text {

bool IsLeadByte(int codePage, uint8_t b);
// Wide to multibyte into dst (capacity dstCap, NUL always written when dstCap > 0);
// returns the bytes written without the NUL. srcLen -1 reads to the NUL.
int ToMb(int codePage, const char16_t* src, int srcLen, char* dst, int dstCap);
// Multibyte to wide, same conventions.
int ToWide(int codePage, const char* src, int srcLen, char16_t* dst, int dstCap);
int IcmpA(std::string_view a, std::string_view b);

}  // namespace plat::text
