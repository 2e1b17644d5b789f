#pragma once
// LZF compression of the packet wrapper and the packed data files (liblzf underneath).
#include <cstddef>

// Compresses inLength bytes into at most outLength bytes: the compressed length, or 0 when
// the output does not fit or the input is empty.
size_t LzfCompress(const void* in, size_t inLength, void* out, size_t outLength);
// Decompresses inLength bytes into at most outLength bytes: the produced length, or 0 on a
// damaged stream, an output that would overflow, or an empty input.
size_t LzfDecompress(const void* in, size_t inLength, void* out, size_t outLength);
