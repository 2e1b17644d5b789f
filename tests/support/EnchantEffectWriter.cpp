/*
 * Builds each row as one packed byte record, then slices that record into integer cells for
 * TblWriter, so the table's columns follow byte offsets, not fields. The field widths must keep
 * adding up to 114 bytes, since the slicing reads exactly that much.
 */
#include "support/EnchantEffectWriter.h"

#include <cstring>

#include "platform/ByteReader.h"
#include "media/EnchantEffectRow.h"
#include "support/TblWriter.h"

namespace fixture {

std::vector<uint8_t> EnchantEffectRecord(const EnchantEffectSpec& s) {
    vd::ByteWriter w;
    w.U16(s.id).U16(s.kind).U16(s.type).U16(s.minLevel).U16(s.maxLevel);
    w.F32(1.0f).U16(s.effectId).U16(0).F32(0.0f).Put<int8_t>(1);
    w.F32(2.0f).F32(3.0f).F32(0.5f).F32(-0.5f).F32(1.0f);  // x, y, vx, vy, mass
    w.U16(10).U16(20).U16(30).U8(1).U8(1).U16(30);
    w.F32(-1.0f).F32(0.0f).F32(0.4f).F32(0.0f).F32(0.01f);  // alpha step, scale step, dt, gravity, drag
    w.U8(s.randVx).F32(s.vxBase1).F32(s.vxRange1).F32(0).F32(0);
    w.U8(0).F32(0).F32(0);
    w.U8(0).U16(0).U16(0).U8(0).U16(0).U16(0).U8(0).U16(0).U16(0);
    return w.Bytes();
}

std::vector<uint8_t> EnchantEffectTable(const std::vector<EnchantEffectSpec>& rows) {
    TblWriter tw(TblLayout(kEnchantEffectRecordBytes, 4, {}));
    for (const EnchantEffectSpec& r : rows) {
        const auto b = EnchantEffectRecord(r);
        // 28 four-byte integer columns, then one of two bytes.
        std::vector<TblCell> cells;
        // Cells cut across fields: with id 5 and kind 2, bytes 0-3 give 5 + 2 * 65536 = 131077,
        // and the float at byte 23 spans two cells. memcpy keeps the bits unchanged.
        for (size_t at = 0; at + 4 <= 112; at += 4) {
            int32_t v;
            std::memcpy(&v, b.data() + at, 4);
            cells.emplace_back(static_cast<int64_t>(v));
        }
        uint16_t last;
        std::memcpy(&last, b.data() + 112, 2);
        cells.emplace_back(static_cast<int64_t>(last));
        tw.Row(cells);
    }
    return tw.Bytes();
}

}  // namespace fixture
