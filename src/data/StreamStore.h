#pragma once
// Copies into memory that is written once and not read again soon (a loaded table's records):
// stores that go past the caches, so that the destination's lines are not first fetched from
// memory only to be overwritten whole.
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// n bytes from src to dst; the whole 64-byte lines of dst streamed, its unaligned ends copied.
// The caller ends a run of these with StreamStoresDone before it hands the memory on.
inline void StreamStoreBytes(void* dst, const void* src, size_t n) {
    auto* d = static_cast<unsigned char*>(dst);
    const auto* s = static_cast<const unsigned char*>(src);
#if defined(__SSE2__)
    const size_t head = (64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63;
    if (n >= head + 64) {
        std::memcpy(d, s, head);
        d += head;
        s += head;
        n -= head;
        for (; n >= 64; n -= 64, d += 64, s += 64) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
            const __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48));
            _mm_stream_si128(reinterpret_cast<__m128i*>(d), a);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 16), b);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 32), c);
            _mm_stream_si128(reinterpret_cast<__m128i*>(d + 48), e);
        }
    }
#endif
    std::memcpy(d, s, n);
}

// Orders the streamed stores before any store after it.
inline void StreamStoresDone() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}
