/*
 * Converts packets to and from the compressed wrapper. A request is compressed into a per-thread
 * scratch buffer, enciphered with its check word into the output behind the header space, and
 * given its header last. A server wrapper is only decompressed. In both directions the header's
 * magic word carries the unpacked length and its length word the payload size.
 */
#include "net/PacketWrapper.h"

#include <cstring>
#include <vector>

#include "core/CLog.h"
#include "net/CPacketCipher.h"
#include "net/GameHeader.h"
#include "core/Lzf.h"
#include "net/PacketSeq.h"

// Uses the shared field cipher and reads the current counter without advancing it.
int PackFieldRequest(const void* record, int length, uint8_t* out, int outSize) {
    return PackFieldRequest(record, length, out, outSize, g_FieldCipher, g_PacketSeq);
}

int PackFieldRequest(const void* record, int length, uint8_t* out, int outSize, const CPacketCipher& cipher,
                     uint32_t seq) {
    if (!record || !out || length < kGameHeaderSize || length > 0xFFFF) {
        g_Log.Write("PackFieldRequest: refused a request of %d bytes", length);
        return 0;
    }
    const GameHeader h = ReadGameHeader(record);
    // Decided by the record's own length word, not by the length argument.
    if (h.wLength == kGameHeaderSize) {
        if (outSize < kGameHeaderSize) return 0;
        std::memcpy(out, record, kGameHeaderSize);
        return kGameHeaderSize;
    }
    // The compressed bytes and their check word are enciphered together, from a scratch
    // buffer the cipher writes the check word into.
    thread_local std::vector<uint8_t> scratch(kWrapperPackLimit + 4);
    // The output limit leaves the last 4 bytes of scratch free for the check word.
    const size_t n = LzfCompress(record, static_cast<size_t>(length), scratch.data(), kWrapperPackLimit);
    // The payload must also fit the header's 16-bit length word, so n may be at most 65,531. For n
    // = 100 the output needs 116 bytes: 100, 4 and the 12 of the header.
    if (n == 0 || static_cast<int>(n) + 4 + kGameHeaderSize > outSize || n + 4 > 0xFFFF) {
        g_Log.Write("PackFieldRequest: request %u of %d bytes does not fit its wrapper", h.wId, length);
        return 0;
    }
    const int payload = static_cast<int>(n) + 4;
    cipher.EncryptWithCrc(payload, scratch.data(), out + kGameHeaderSize);
    // The compressed plain request (a login's account and ticket among them) is not left behind.
    std::memset(scratch.data(), 0, static_cast<size_t>(payload));
    WriteGameHeader(out, static_cast<uint16_t>(length), kWrapperId, static_cast<uint16_t>(payload), seq);
    return payload + kGameHeaderSize;
}

int UnpackServerWrapper(const uint8_t* wrapper, int total, uint8_t* dst, int dstSize) {
    if (!wrapper || total < kGameHeaderSize || !dst) return -1;
    const GameHeader h = ReadGameHeader(wrapper);
    const int unpacked = h.wMagic;
    // Checked before decompression, because both lengths come from the received header and bound
    // what is read and written.
    if (unpacked == 0 || unpacked > dstSize || h.wLength == 0 || h.wLength + kGameHeaderSize > total) {
        g_Log.Write("wrapper refused: unpacked %d, payload %u, room %d", unpacked, h.wLength, dstSize);
        return -1;
    }
    const size_t got = LzfDecompress(wrapper + kGameHeaderSize, h.wLength, dst, static_cast<size_t>(unpacked));
    if (got == 0) {
        g_Log.Write("wrapper of %d bytes did not unpack", unpacked);
        std::memset(dst, 0, static_cast<size_t>(unpacked));
    } else if (got < static_cast<size_t>(unpacked)) {
        // A short result is still reported at its declared length: 60 of 100 bytes leaves 40
        // zeroed, so old contents of dst do not show through.
        std::memset(dst + got, 0, static_cast<size_t>(unpacked) - got);
    }
    return unpacked;
}
