#include "core/Lzf.h"

#include <liblzf/lzf.h>

#include <cstdint>
#include <cstring>

namespace {

bool Fits(size_t n) { return n > 0 && n <= 0xFFFFFFFFu; }

// The stream is a run of tokens: a control byte below 32 starts a literal run of control + 1
// bytes; any other starts a back reference of (control >> 5) + 2 bytes (a length byte follows
// when the top three bits are all set) at a distance of the low five bits, the next byte and
// one. liblzf copies every token byte by byte, which on short tokens of text costs more than
// everything else on the receive path, so the bulk of a stream is copied here in whole
// 8- and 16-byte moves, with the same results and the same refusals as the library.
//
// A wide move writes up to 15 bytes past its token. Those bytes are always overwritten by
// later tokens, so the output holds exactly the library's bytes: the wide moves stop while
// fewer than kWideInput input bytes are left, and on a stream that decodes at all every
// remaining input byte yields at least half a byte of output (a literal run of n bytes costs
// n + 1, a reference of 3 or more costs 2 or 3).
constexpr size_t kWideInput = 48;
// Room for the longest reference (264 bytes) rounded up to whole 16-byte moves.
constexpr size_t kWideOutput = 272;

// The library's loop, byte-exact, for the end of a stream.
size_t DecodeTail(const uint8_t* ip, const uint8_t* inEnd, uint8_t* base, uint8_t* op, uint8_t* outEnd) {
    do {
        const unsigned ctrl = *ip++;
        const size_t inLeft = static_cast<size_t>(inEnd - ip);
        const size_t outLeft = static_cast<size_t>(outEnd - op);
        if (ctrl < 32) {
            const size_t n = ctrl + 1;
            if (n > outLeft || n > inLeft) return 0;
            std::memcpy(op, ip, n);
            op += n;
            ip += n;
        } else {
            size_t len = ctrl >> 5;
            if (inLeft == 0) return 0;
            if (len == 7) {
                len += *ip++;
                if (ip >= inEnd) return 0;
            }
            const size_t distance = ((ctrl & 0x1fu) << 8) + *ip++ + 1;
            const size_t total = len + 2;
            if (total > outLeft || distance > static_cast<size_t>(op - base)) return 0;
            // Overlapping references repeat what they copy: one byte after the other.
            const uint8_t* ref = op - distance;
            for (size_t k = 0; k < total; ++k) op[k] = ref[k];
            op += total;
        }
    } while (ip < inEnd);
    return static_cast<size_t>(op - base);
}

size_t Decode(const uint8_t* ip, size_t inLength, uint8_t* base, size_t outLength) {
    const uint8_t* const inEnd = ip + inLength;
    uint8_t* op = base;
    uint8_t* const outEnd = base + outLength;
    // With this much left on both sides no token can run past either end: only a reference
    // before the start of the output is refused here.
    while (static_cast<size_t>(inEnd - ip) >= kWideInput && static_cast<size_t>(outEnd - op) >= kWideOutput) {
        const size_t ctrl = ip[0];
        if (ctrl < 32) {
            const size_t n = ctrl + 1;
            std::memcpy(op, ip + 1, 16);
            if (n > 16) std::memcpy(op + 16, ip + 17, 16);
            op += n;
            ip += n + 1;
            continue;
        }
        size_t total = (ctrl >> 5) + 2;
        const uint8_t* p = ip + 1;
        if (total == 9) total += *p++;
        const size_t distance = ((ctrl & 0x1fu) << 8) + *p + 1;
        ip = p + 1;
        if (distance > static_cast<size_t>(op - base)) return 0;
        const uint8_t* ref = op - distance;
        if (total <= 8 && distance >= 8) {
            std::memcpy(op, ref, 8);
        } else if (total <= 16 && distance >= 16) {
            // The common reference of text, in one step. Its source was mostly written a few
            // tokens ago by wider moves that overlap one another: a 16-byte load across them
            // waits for those stores to drain, two 8-byte moves one after the other less often.
            std::memcpy(op, ref, 8);
            std::memcpy(op + 8, ref + 8, 8);
        } else if (distance >= 16) {
            // Each move reads only bytes written before it.
            uint8_t* d = op;
            uint8_t* const e = op + total;
            do {
                std::memcpy(d, ref, 16);
                d += 16;
                ref += 16;
            } while (d < e);
        } else if (distance == 1) {
            // A run of the byte before it, as the byte-by-byte copy repeats it: the packed
            // tables' runs of zero cells are made of these, up to 264 bytes each.
            std::memset(op, op[-1], total);
        } else {
            for (size_t k = 0; k < total; ++k) op[k] = ref[k];
        }
        op += total;
    }
    return DecodeTail(ip, inEnd, base, op, outEnd);
}

}  // namespace

size_t LzfCompress(const void* in, size_t inLength, void* out, size_t outLength) {
    if (!in || !out || !Fits(inLength) || !Fits(outLength)) return 0;
    return lzf_compress(in, static_cast<unsigned int>(inLength), out, static_cast<unsigned int>(outLength));
}

size_t LzfDecompress(const void* in, size_t inLength, void* out, size_t outLength) {
    // liblzf reads one byte past an empty input; the same lengths are refused here.
    if (!in || !out || !Fits(inLength) || !Fits(outLength)) return 0;
    return Decode(static_cast<const uint8_t*>(in), inLength, static_cast<uint8_t*>(out), outLength);
}
