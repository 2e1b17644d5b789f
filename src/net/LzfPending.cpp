// TODO(net): replaced by the compressed packet wrapper's own entry point.
#include "net/LzfPending.h"

#include <lzf.h>

#include <cstdint>

size_t LzfDecompress(const void* in, size_t inLength, void* out, size_t outLength) {
    // liblzf reads one byte past an empty input.
    if (!in || inLength == 0 || !out || outLength == 0) return 0;
    if (inLength > 0xFFFFFFFFu || outLength > 0xFFFFFFFFu) return 0;
    return lzf_decompress(in, static_cast<unsigned int>(inLength), out, static_cast<unsigned int>(outLength));
}
