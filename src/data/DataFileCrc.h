#pragma once
// The check word of the large data files, worked out wide where the processor can: the same
// register as CStreamCipher::Crc32 (reflected CRC-32, not complemented at the end) for every
// input.
#include <cstddef>
#include <cstdint>

uint32_t DataFileCrc32(const uint8_t* bytes, size_t count, uint32_t start);
// The same without the wide form, which it is checked against.
uint32_t DataFileCrc32Narrow(const uint8_t* bytes, size_t count, uint32_t start);
// The keystream of a data file repeats every lap of this many bytes.
constexpr size_t kDataFileKeystreamLap = 16384;
// Deciphers count bytes in place, bytes at the start of a lap of the keystream whose bytes
// lap holds (the keystream XOR of zeros), and gives DataFileCrc32 of the deciphered bytes:
// one pass where the keystream XOR and the check word would take two.
uint32_t DataFileDecipherCrc32(uint8_t* bytes, size_t count, const uint8_t* lap, uint32_t start);
// Whether DataFileCrc32 takes the wide form on this processor.
bool DataFileCrcIsWide();
