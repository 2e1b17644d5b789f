#pragma once
// TODO(net): the compressed packet wrapper owns LZF; this is the decompressor entry point
// the data readers call until it lands.
#include <cstddef>

// Decompresses inLength bytes into at most outLength bytes; the produced length, or 0 on a
// damaged stream, an output that would overflow, or an empty input.
size_t LzfDecompress(const void* in, size_t inLength, void* out, size_t outLength);
