#pragma once
// The compressed wrapper (packet id 0x81). Requests leave as LZF with a check word, both
// enciphered with the field cipher; server wrappers are plain LZF.
#include <cstddef>
#include <cstdint>

class CPacketCipher;

// Largest compressed payload a request may take.
constexpr int kWrapperPackLimit = 100000;

// Packs a request record of length bytes into out (outSize bytes): a record whose length
// field is 12 goes unchanged, any other is wrapped. The bytes to send, or 0 (with a log line)
// when the record is malformed or its compression does not fit.
int PackFieldRequest(const void* record, int length, uint8_t* out, int outSize);
int PackFieldRequest(const void* record, int length, uint8_t* out, int outSize, const CPacketCipher& cipher,
                     uint32_t seq);

// Unpacks a complete server wrapper (header + payload, total bytes) into dst: the unpacked
// length with dst holding the packet, the unpacked length with dst cleared when the payload
// is damaged (the caller sees packet id 0), or -1 (with a log line) when the wrapper is
// refused: no unpacked length, or one above dstSize.
int UnpackServerWrapper(const uint8_t* wrapper, int total, uint8_t* dst, int dstSize);
