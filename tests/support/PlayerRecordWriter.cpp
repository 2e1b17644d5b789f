/*
 * Lays values into zero-filled packet bodies at fixed record offsets. A constructor sizes the body
 * and puts any defaults, the chained setters overwrite them, and Bytes() gives the result. Offsets
 * are those of the record, so m_base is subtracted on writing: 12 for a whole packet, 0 for an
 * entry of the sight list. Put takes its width from the argument's type, so passing an int where a
 * byte belongs would overwrite the neighbouring fields.
 */
#include "support/PlayerRecordWriter.h"

namespace fixture {

// The at() call is there for its range check: it throws, before anything is written, when the
// field's last byte lies past the body. Clearing the field first keeps the tail of a longer
// earlier text from surviving a second call. With base 12, offset 16 and width 20 cover body bytes
// 4 to 23.
RecordBodyWriter& RecordBodyWriter::Text(size_t offset, size_t width, const std::string& s) {
    m_body.at(offset - m_base + width - 1);
    std::memset(m_body.data() + (offset - m_base), 0, width);
    std::memcpy(m_body.data() + (offset - m_base), s.data(), s.size() < width ? s.size() : width);
    return *this;
}

PlayerInfoWriter::PlayerInfoWriter() : RecordBodyWriter(412) {
    // Stands until Id() replaces it, as both write offset 12.
    Put<int32_t>(12, -1);
    Put<uint8_t>(71, 255).Put<uint8_t>(72, 255);
    for (size_t at = 217; at <= 224; ++at) Put<uint8_t>(at, 1);
    Put<int32_t>(244, -1).Put<int16_t>(260, -1).Put<uint8_t>(262, 255).Put<int32_t>(300, -1);
    Put<int32_t>(328, -1).Put<int32_t>(332, -1);
    Put<uint8_t>(360, 1).Put<uint8_t>(361, 1);
    Put<int32_t>(384, -1).Put<int32_t>(408, -1);
}

PlayerInfoWriter& PlayerInfoWriter::Worn(const WornSet& w) {
    Put(80, w.hair).Put(84, w.face).Put(88, w.face2).Put(92, w.hat).Put(96, w.eye).Put(100, w.dress);
    Put(104, w.dress2).Put(108, w.weapon).Put(112, w.mantle).Put(120, w.hairAcc).Put(128, w.weaponAcc);
    return *this;
}

// The name fills 136 to 155, directly before the level, so a name of 20 bytes or more has no NUL
// in front of the level byte. The values go to 160, 164, 168, 172 and 176.
PlayerInfoWriter& PlayerInfoWriter::Pet(int32_t item, const std::string& name, uint8_t level,
                                        const int32_t (&values)[5]) {
    Put(116, item).Text(136, 20, name).Put(156, level);
    for (size_t i = 0; i < 5; ++i) Put(160 + 4 * i, values[i]);
    return *this;
}

PlayerInfoWriter& PlayerInfoWriter::Doll(int32_t item, const std::string& name, uint8_t level,
                                         const int32_t (&values)[3]) {
    Put(124, item).Text(180, 20, name).Put(200, level);
    for (size_t i = 0; i < 3; ++i) Put(204 + 4 * i, values[i]);
    return *this;
}

PlayerSightWriter& PlayerSightWriter::ShowAll() {
    for (size_t at : {47, 48, 49, 50, 54, 55}) Put<uint8_t>(at, 1);
    return *this;
}

// Does not write weaponAcc, and leaves 92 and 100 to Pet and Doll.
PlayerSightWriter& PlayerSightWriter::Worn(const WornSet& w) {
    Put(56, w.hair).Put(60, w.face).Put(64, w.face2).Put(68, w.hat).Put(72, w.eye).Put(76, w.dress);
    Put(80, w.dress2).Put(84, w.weapon).Put(88, w.mantle).Put(96, w.hairAcc);
    return *this;
}

PlayerSightWriter& PlayerSightWriter::Pet(int32_t item, const std::string& name, uint8_t level, int32_t v1,
                                          int32_t v2, int32_t v4) {
    Put(92, item).Text(104, 16, name).Put(120, level).Put(124, v1).Put(128, v2).Put(132, v4);
    return *this;
}

PlayerSightWriter& PlayerSightWriter::Doll(int32_t item, const std::string& name, uint8_t level, int32_t v1,
                                           int32_t v2) {
    Put(100, item).Text(136, 16, name).Put(152, level).Put(156, v1).Put(160, v2);
    return *this;
}

// The count may disagree with the entries, which are appended whatever it says: two entries with a
// count of 5 give a 5 followed by 2 * 268 bytes.
RecordBody PlayerListBody(const std::vector<PlayerSightWriter>& entries, int32_t count) {
    RecordBody body(4, 0);
    const int32_t n = count == kCountOfEntries ? static_cast<int32_t>(entries.size()) : count;
    std::memcpy(body.data(), &n, 4);
    for (const PlayerSightWriter& e : entries) body.insert(body.end(), e.Bytes().begin(), e.Bytes().end());
    return body;
}

PlayerEquipWriter::PlayerEquipWriter() : RecordBodyWriter(192) {
    for (size_t at = 153; at <= 160; ++at) Put<uint8_t>(at, 1);
    Put<uint8_t>(178, 1).Put<uint8_t>(179, 1);
}

PlayerEquipWriter& PlayerEquipWriter::Worn(const WornSet& w) {
    Put(16, w.hair).Put(20, w.face).Put(24, w.face2).Put(28, w.hat).Put(32, w.eye).Put(36, w.dress);
    Put(40, w.dress2).Put(44, w.weapon).Put(48, w.mantle).Put(56, w.hairAcc).Put(64, w.weaponAcc);
    return *this;
}

PlayerEquipWriter& PlayerEquipWriter::Pet(int32_t item, const std::string& name, uint8_t level,
                                          const int32_t (&values)[5]) {
    Put(52, item).Text(72, 20, name).Put(92, level);
    for (size_t i = 0; i < 5; ++i) Put(96 + 4 * i, values[i]);
    return *this;
}

// The name starts at the odd offset 117, right behind the Companion byte, and ends at 136, before
// the level.
PlayerEquipWriter& PlayerEquipWriter::Doll(int32_t item, const std::string& name, uint8_t level,
                                           const int32_t (&values)[3]) {
    Put(60, item).Text(117, 20, name).Put(137, level);
    for (size_t i = 0; i < 3; ++i) Put(140 + 4 * i, values[i]);
    return *this;
}

RecordBody CompanionValueBody(int32_t id, int32_t value) {
    RecordBody body(8, 0);
    std::memcpy(body.data(), &id, 4);
    std::memcpy(body.data() + 4, &value, 4);
    return body;
}

}  // namespace fixture
