#include "core/Lzf.h"

#include <liblzf/lzf.h>

namespace {
bool Fits(size_t n) { return n > 0 && n <= 0xFFFFFFFFu; }
}  // namespace

size_t LzfCompress(const void* in, size_t inLength, void* out, size_t outLength) {
    if (!in || !out || !Fits(inLength) || !Fits(outLength)) return 0;
    return lzf_compress(in, static_cast<unsigned int>(inLength), out, static_cast<unsigned int>(outLength));
}

size_t LzfDecompress(const void* in, size_t inLength, void* out, size_t outLength) {
    // liblzf reads one byte past an empty input.
    if (!in || !out || !Fits(inLength) || !Fits(outLength)) return 0;
    return lzf_decompress(in, static_cast<unsigned int>(inLength), out, static_cast<unsigned int>(outLength));
}
