#pragma once
// Writers of the field server's player records, laid out by hand from their descriptions (not
// from the client's table): the full player information (30), the players-in-sight list (68)
// with its 268-byte entries, the equipment change (92) and the pet and doll values (263, 445).
// Each writes the record's body after the 12-byte header, with the server's defaults.
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace fixture {

using RecordBody = std::vector<uint8_t>;

// A record body under construction: little-endian values and texts at record offsets (the
// offsets count the header, the body starts at 12).
class RecordBodyWriter {
public:
    RecordBodyWriter(size_t recordSize, size_t base = 12) : m_base(base), m_body(recordSize - base, 0) {}
    template <typename T>
    RecordBodyWriter& Put(size_t offset, T v) {
        m_body.at(offset - m_base + sizeof(T) - 1);  // throws past the record
        std::memcpy(m_body.data() + (offset - m_base), &v, sizeof v);
        return *this;
    }
    // The text's bytes, cut to the field (no NUL is added when it fills it).
    RecordBodyWriter& Text(size_t offset, size_t width, const std::string& s);
    const RecordBody& Bytes() const { return m_body; }

protected:
    size_t m_base;
    RecordBody m_body;
};

// The worn items in the order the records hand them to the dressing.
struct WornSet {
    int32_t weapon = 0, dress = 0, dress2 = 0, mantle = 0, hair = 0, hat = 0, eye = 0, face = 0, face2 = 0,
            hairAcc = 0, weaponAcc = 0;
};

// Packet 30, 412 bytes.
class PlayerInfoWriter : public RecordBodyWriter {
public:
    PlayerInfoWriter();  // the defaults: -1, 255 and 1 where the server puts them
    PlayerInfoWriter& Id(int32_t id) { return Self(Put(12, id)); }
    PlayerInfoWriter& Name(const std::string& s) { return Self(Text(16, 20, s)); }
    PlayerInfoWriter& Guild(const std::string& s) { return Self(Text(36, 20, s)); }
    PlayerInfoWriter& Map(int16_t theme, int16_t stage) { return Self(Put(56, theme).Put(58, stage)); }
    PlayerInfoWriter& Pos(int16_t x, int16_t y) { return Self(Put(60, x).Put(62, y)); }
    PlayerInfoWriter& Gender(uint8_t g) { return Self(Put(64, g)); }
    PlayerInfoWriter& Level(uint8_t v) { return Self(Put(65, v)); }
    // The four job steps, base job first (0 for a step not taken).
    PlayerInfoWriter& Jobs(int8_t base, int8_t first, int8_t second, int8_t third) {
        return Self(Put(66, base).Put(67, first).Put(68, second).Put(69, third));
    }
    PlayerInfoWriter& NameColour(int8_t v) { return Self(Put(70, v)); }
    PlayerInfoWriter& Hide(uint8_t v) { return Self(Put(74, v)); }
    PlayerInfoWriter& Transform(uint8_t mode, uint8_t kind) { return Self(Put(76, mode).Put(77, kind)); }
    PlayerInfoWriter& Worn(const WornSet& w);
    PlayerInfoWriter& Body(int32_t id) { return Self(Put(132, id)); }
    PlayerInfoWriter& Pet(int32_t item, const std::string& name, uint8_t level, const int32_t (&values)[5]);
    PlayerInfoWriter& Doll(int32_t item, const std::string& name, uint8_t level, const int32_t (&values)[3]);
    PlayerInfoWriter& PcBang(uint8_t type) { return Self(Put(240, type)); }
    PlayerInfoWriter& Lock(uint8_t v) { return Self(Put(263, v)); }
    PlayerInfoWriter& Balloon(const std::string& s, int32_t item) { return Self(Text(269, 30, s).Put(300, item)); }
    PlayerInfoWriter& Seance(int32_t item, uint8_t b) { return Self(Put(308, item).Put(312, b)); }
    PlayerInfoWriter& Vlm(uint8_t flag, int32_t level, int32_t avatar) {
        return Self(Put(320, flag).Put(324, level).Put(328, avatar));
    }
    PlayerInfoWriter& Soul(int32_t item) { return Self(Put(332, item)); }
    PlayerInfoWriter& Fused(uint8_t v) { return Self(Put(338, v)); }
    PlayerInfoWriter& Title(int32_t id) { return Self(Put(408, id)); }

private:
    PlayerInfoWriter& Self(RecordBodyWriter&) { return *this; }
};

// One 268-byte entry of packet 68 (offsets from the entry's start).
class PlayerSightWriter : public RecordBodyWriter {
public:
    PlayerSightWriter() : RecordBodyWriter(268, 0) {}
    PlayerSightWriter& Id(int32_t id) { return Self(Put(0, id)); }
    PlayerSightWriter& Name(const std::string& s) { return Self(Text(4, 16, s)); }
    PlayerSightWriter& Guild(const std::string& s) { return Self(Text(20, 12, s)); }
    PlayerSightWriter& Pos(int16_t x, int16_t y) { return Self(Put(32, x).Put(34, y)); }
    PlayerSightWriter& Gender(uint8_t g) { return Self(Put(36, g)); }
    PlayerSightWriter& Level(uint8_t v) { return Self(Put(37, v)); }
    // The entry carries the first two job steps: the base job and the first advance.
    PlayerSightWriter& Jobs(int8_t base, int8_t first) { return Self(Put(38, base).Put(39, first)); }
    PlayerSightWriter& NameColour(int8_t v) { return Self(Put(40, v)); }
    PlayerSightWriter& Activity(uint8_t v) { return Self(Put(44, v)); }
    PlayerSightWriter& Transform(uint8_t mode, uint8_t kind) { return Self(Put(45, mode).Put(46, kind)); }
    // The seven show flags of the entry (hair accessory, second dress, hat, mantle, face and
    // second face), 1 each unless given.
    PlayerSightWriter& ShowAll();
    PlayerSightWriter& Worn(const WornSet& w);
    PlayerSightWriter& Pet(int32_t item, const std::string& name, uint8_t level, int32_t v1, int32_t v2, int32_t v4);
    PlayerSightWriter& Doll(int32_t item, const std::string& name, uint8_t level, int32_t v1, int32_t v2);
    PlayerSightWriter& ShopTitle(const std::string& s) { return Self(Text(178, 36, s)); }
    PlayerSightWriter& Sign(const std::string& s) { return Self(Text(228, 20, s)); }
    PlayerSightWriter& Body(int32_t id) { return Self(Put(260, id)); }

private:
    PlayerSightWriter& Self(RecordBodyWriter&) { return *this; }
};

// Packet 68's body: the count, then the entries (the count is their number unless given).
constexpr int32_t kCountOfEntries = INT32_MIN;
RecordBody PlayerListBody(const std::vector<PlayerSightWriter>& entries, int32_t count = kCountOfEntries);

// Packet 92, 192 bytes.
class PlayerEquipWriter : public RecordBodyWriter {
public:
    PlayerEquipWriter();  // the show flags 1
    PlayerEquipWriter& Id(int32_t id) { return Self(Put(12, id)); }
    PlayerEquipWriter& Worn(const WornSet& w);
    PlayerEquipWriter& Body(int32_t id) { return Self(Put(68, id)); }
    PlayerEquipWriter& Pet(int32_t item, const std::string& name, uint8_t level, const int32_t (&values)[5]);
    PlayerEquipWriter& Companion(uint8_t v) { return Self(Put(116, v)); }
    PlayerEquipWriter& Doll(int32_t item, const std::string& name, uint8_t level, const int32_t (&values)[3]);
    PlayerEquipWriter& DollFlag(uint8_t v) { return Self(Put(138, v)); }
    PlayerEquipWriter& Seance(int32_t item, uint8_t b) { return Self(Put(168, item).Put(172, b)); }
    PlayerEquipWriter& Fused(uint8_t v) { return Self(Put(176, v)); }
    PlayerEquipWriter& Keep(uint8_t v) { return Self(Put(188, v)); }

private:
    PlayerEquipWriter& Self(RecordBodyWriter&) { return *this; }
};

// Packets 263 and 445: the player id and the new value.
RecordBody CompanionValueBody(int32_t id, int32_t value);

}  // namespace fixture
