/*
 * Turns the record table into ready default images and serves initialisation, reading and size
 * lookup from them. On first use each row's layout text is parsed into a zeroed body image; after
 * that an initialisation copies the body and writes a fresh header. ReadRecord builds on
 * InitRecord, and CheckRecordLayout runs the same parser on a scratch buffer to report layout
 * errors. Callers must pass the exact record size, as a mismatch is refused before anything is
 * written.
 */
#include "net/PacketRecords.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "net/GameHeader.h"
#include "net/PacketSeq.h"

namespace {

// The same table is expanded here into rows and in the header into types, so an entry changes
// both. Entries kept by size only have neither name nor layout and get an all-zero body.
constexpr RecordRow kRowsPacketRecords[] = {
#define VD_RECORD(id, size, seq, name, layout) {id, size, seq, #name, layout},
#define VD_RECORD_SIZE(id, size) {id, size, SEQ_ZERO, nullptr, nullptr},
#include "net/PacketRecordTable.inc"
#undef VD_RECORD
#undef VD_RECORD_SIZE
};

// Reads layout text such as "12:w=5 16:3x4[0:d=7]": a word of 5 at offset 12, then three 4-byte
// elements from offset 16, each holding a dword of 7, at 16, 20 and 24. An optional count before
// the kind repeats a plain field.
struct Parser {
    const char* p;
    const char* error = nullptr;

    // Keeps the first reason, so the more general message of an outer step does not replace the
    // precise one.
    bool Fail(const char* why) {
        if (!error) error = why;
        return false;
    }
    void Blanks() {
        while (*p == ' ') ++p;
    }
    bool Number(long& out) {
        char* end = nullptr;
        out = std::strtol(p, &end, 10);
        if (end == p) return Fail("number expected");
        p = end;
        return true;
    }
    static int Width(char kind) {
        switch (kind) {
        case 'b': return 1;
        case 'w': return 2;
        case 'd':
        case 'f': return 4;
        default: return 0;
        }
    }
    // Fields up to the closing bracket (nested) or the end, written into image at base;
    // every field must lie inside [base, base + limit).
    bool Fields(uint8_t* image, size_t base, size_t limit, bool nested) {
        for (;;) {
            Blanks();
            if (*p == 0) return nested ? Fail("unclosed element") : true;
            if (*p == ']') {
                if (!nested) return Fail("stray bracket");
                ++p;
                return true;
            }
            long off;
            if (!Number(off) || *p++ != ':') return Fail("offset expected");
            if (off < 0 || static_cast<size_t>(off) >= limit) return Fail("field outside its record");
            long count = 1;
            // Without a digit here the count stays 1, so "12:w" is a single word.
            if (*p >= '0' && *p <= '9' && !Number(count)) return false;
            if (*p == 'x') {
                ++p;
                long stride;
                if (!Number(stride) || *p++ != '[') return Fail("element expected");
                if (count <= 0 || stride <= 0 ||
                    static_cast<size_t>(off) + static_cast<size_t>(count) * static_cast<size_t>(stride) > limit)
                    return Fail("elements outside their record");
                // The element body is parsed again from the same text for each element, with base
                // moved by one stride. After the last pass p stands behind the closing bracket.
                const char* start = p;
                for (long i = 0; i < count; ++i) {
                    p = start;
                    if (!Fields(image, base + off + static_cast<size_t>(i) * stride, static_cast<size_t>(stride), true))
                        return false;
                }
                continue;
            }
            const char kind = *p;
            const int width = Width(kind);
            if (!width) return Fail("field kind expected");
            ++p;
            long value = 0;
            if (*p == '=') {
                ++p;
                if (!Number(value)) return false;
            }
            // Offsets are relative to the enclosing element, so the check uses that element's
            // limit and base is added only when writing.
            if (count <= 0 || static_cast<size_t>(off) + static_cast<size_t>(count) * width > limit)
                return Fail("field outside its record");
            // Zero defaults need no write because the image starts zeroed.
            if (value != 0 && image) {
                uint8_t bytes[4];
                // The text holds whole numbers even for floats: "f=1" stores 1.0f.
                if (kind == 'f') {
                    const float f = static_cast<float>(value);
                    std::memcpy(bytes, &f, 4);
                } else {
                    // Narrower kinds take the first bytes of the 32-bit value, which are the low
                    // ones on a little-endian machine; -1 as a word gives FF FF.
                    const uint32_t v = static_cast<uint32_t>(value);
                    std::memcpy(bytes, &v, 4);
                }
                for (long i = 0; i < count; ++i) std::memcpy(image + base + off + i * width, bytes, static_cast<size_t>(width));
            }
        }
    }
};

}  // namespace

namespace {

// Default images of every record, built once: an initialisation is the header and a copy.
struct Images {
    std::unordered_map<uint16_t, const RecordRow*> rows;
    std::unordered_map<uint16_t, std::vector<uint8_t>> bodies;
};

// The function-local static is built once, even with several threads calling, and is never freed,
// so records can be initialised during static construction and still be used at exit.
const Images& TheImages() {
    static Images* images = [] {
        auto* im = new Images;
        for (const RecordRow& r : kRowsPacketRecords) {
            // emplace keeps the first entry, so for a repeated id both maps hold the earlier row.
            im->rows.emplace(r.wId, &r);
            std::vector<uint8_t> image(r.dwSize, 0);
            if (r.szLayout && r.dwSize > static_cast<uint32_t>(kGameHeaderSize)) {
                Parser ps{r.szLayout};
                // A layout that fails halfway would leave some defaults set, so the whole image
                // goes back to zero.
                if (!ps.Fields(image.data(), 0, r.dwSize, false)) std::fill(image.begin(), image.end(), 0);
            }
            im->bodies.emplace(r.wId, std::move(image));
        }
        return im;
    }();
    return *images;
}

}  // namespace

const RecordRow* RecordRows(size_t* count) {
    if (count) *count = sizeof kRowsPacketRecords / sizeof kRowsPacketRecords[0];
    return kRowsPacketRecords;
}

const RecordRow* FindRecordRow(uint16_t id) {
    const Images& im = TheImages();
    auto it = im.rows.find(id);
    return it == im.rows.end() ? nullptr : it->second;
}

uint32_t RecordSize(uint16_t id) {
    const RecordRow* r = FindRecordRow(id);
    return r ? r->dwSize : 0;
}

bool CheckRecordLayout(const char* layout, uint32_t size, const char** error) {
    if (error) *error = nullptr;
    if (size < static_cast<uint32_t>(kGameHeaderSize) || size > 0xFFFFu) {
        if (error) *error = "size outside 12 to 65,535";
        return false;
    }
    if (!layout) return true;
    std::vector<uint8_t> scratch(size, 0);
    Parser ps{layout};
    const bool ok = ps.Fields(scratch.data(), 0, size, false);
    // Body fields only: the header belongs to the initialiser.
    bool headerTouched = false;
    // The scratch buffer started at zero, so a non-zero byte here comes from a default written
    // into the header.
    for (int i = 0; i < kGameHeaderSize; ++i) headerTouched |= scratch[i] != 0;
    if (error) *error = !ok ? ps.error : headerTouched ? "default inside the header" : nullptr;
    // A field without a default leaves no trace in scratch, so the first offset is read from the
    // text itself: "4:d" is reported here.
    if (ok && layout[0] && std::strtol(layout, nullptr, 10) < kGameHeaderSize) {
        if (error) *error = "field inside the header";
        return false;
    }
    return ok && !headerTouched;
}

bool InitRecord(uint16_t id, void* dst, size_t dstSize) {
    const Images& im = TheImages();
    auto it = im.rows.find(id);
    if (!dst || it == im.rows.end() || it->second->dwSize != dstSize) return false;
    const RecordRow& r = *it->second;
    const std::vector<uint8_t>& image = im.bodies.at(id);
    auto* out = static_cast<uint8_t*>(dst);
    // Skips the image's header bytes, which the next call writes. The sequence is the value of
    // g_PacketSeq at this moment, not at sending, so a record initialised early carries the older
    // number.
    std::memcpy(out + kGameHeaderSize, image.data() + kGameHeaderSize, dstSize - kGameHeaderSize);
    WriteGameHeader(out, kGameMagic, id, static_cast<uint16_t>(dstSize), r.seq == SEQ_COUNTER ? g_PacketSeq : 0);
    return true;
}

// The header states a length of 12, which makes PackFieldRequest send the record unwrapped.
bool InitHeaderOnlyRecord(uint16_t id, void* dst, size_t dstSize) {
    const RecordRow* r = FindRecordRow(id);
    if (!dst || !r || dstSize != static_cast<size_t>(kGameHeaderSize)) return false;
    WriteGameHeader(dst, kGameMagic, id, kGameHeaderSize, r->seq == SEQ_COUNTER ? g_PacketSeq : 0);
    return true;
}

bool ReadRecord(uint16_t id, const void* packet, size_t received, void* dst, size_t dstSize) {
    // Serves as the check of id and size. The bytes it writes are then replaced by packet data or
    // zeros, so no default survives: a 20-byte record with 16 received gets 16 copied and 4
    // zeroed. A null packet gives an all-zero record, header included, and still returns true.
    if (!InitRecord(id, dst, dstSize)) return false;
    const size_t take = packet ? std::min(received, dstSize) : 0;
    auto* out = static_cast<uint8_t*>(dst);
    if (take) std::memcpy(out, packet, take);
    // What the packet did not carry reads as the cleared receive buffer did: zero.
    std::memset(out + take, 0, dstSize - take);
    return true;
}
