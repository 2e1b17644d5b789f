/*
 * Serialises a project description into the byte layout of the project file, and a list of
 * environment entries into its companion format. There are no offsets in either: a reader finds a
 * field by what precedes it, so the order and width of each write are the format. Lists are a
 * count followed by their records, and the helpers above WriteProjectFile keep text fields and
 * counts uniform. A count can be forced to differ from the records that follow.
 */
#include "support/ProjectFileWriter.h"

#include <algorithm>

#include "platform/ByteReader.h"

namespace fixture {
namespace {

// A text field of n bytes: the text cut to n - 1 bytes, then zeros.
void TextProjectFileWriter(vd::ByteWriter& w, const std::string& s, size_t n) {
    // One byte is kept back for the terminator, so the field ends in at least one zero: 200
    // characters in a 128-byte field become 127 and a zero. n must be at least 1.
    const size_t len = std::min(s.size(), n - 1);
    w.Bytes(s.data(), len).Zeros(n - len);
}

// A forced count changes the number alone; the records are still written in full. A forced 0
// counts as given, because the test is on the optional and not on its value.
int32_t CountOfProjectFileWriter(const std::optional<int32_t>& forced, size_t n) {
    return forced ? *forced : static_cast<int32_t>(n);
}

// Takes 37 bytes: 20 for the name, 4 for the kind, 1 for the direction and 12 for scale, x and y.
// The single direction byte leaves the later fields unaligned.
void Placement(vd::ByteWriter& w, const PlacementSpec& p) {
    TextProjectFileWriter(w, p.name, 20);
    w.I32(p.kind).Put<int8_t>(p.direction).F32(p.scale).I32(p.x).I32(p.y);
}

// The extent sits between the count and the records, so a wrong withExtent shifts everything after
// it by 8 bytes. An empty list still writes its count, and its extent where it has one.
void Placements(vd::ByteWriter& w, const PlacementListSpec& list, bool withExtent) {
    w.I32(CountOfProjectFileWriter(list.count, list.records.size()));
    if (withExtent) w.I32(list.width).I32(list.height);
    for (const auto& p : list.records) Placement(w, p);
}

template <typename Fn>
void List(vd::ByteWriter& w, const std::vector<DefinitionSpec>& defs, const std::optional<int32_t>& count, Fn one) {
    w.I32(CountOfProjectFileWriter(count, defs.size()));
    for (const auto& d : defs) one(d);
}

}  // namespace

std::vector<uint8_t> WriteProjectFile(const ProjectSpec& s) {
    vd::ByteWriter w;
    // 1. Header.
    TextProjectFileWriter(w, s.name, 80);
    w.I32(s.mapNumber).I32(s.theme).I32(s.stage);
    // 2. Resource names.
    w.I32(CountOfProjectFileWriter(s.backgroundNameCount, s.backgroundNames.size()));
    for (const auto& n : s.backgroundNames) TextProjectFileWriter(w, n, 128);
    TextProjectFileWriter(w, s.tileData, 128);
    TextProjectFileWriter(w, s.mapData, 128);
    w.I32(CountOfProjectFileWriter(s.spriteCount, s.sprites.size()));
    for (const auto& n : s.sprites) TextProjectFileWriter(w, n, 128);
    w.I32(CountOfProjectFileWriter(s.motionCount, s.motions.size()));
    for (const auto& n : s.motions) TextProjectFileWriter(w, n, 128);
    // 3. Map header record.
    w.I32(s.mapKind).I32(s.mapWidth).I32(s.mapHeight);
    TextProjectFileWriter(w, s.mapTileData, 128);
    TextProjectFileWriter(w, s.mapMapData, 128);
    // Has its own count and names, independent of the background names in section 2.
    w.I32(CountOfProjectFileWriter(s.mapBackgroundCount, s.mapBackgrounds.size()));
    for (const auto& n : s.mapBackgrounds) TextProjectFileWriter(w, n, 128);
    // 4. Gates, 5. values.
    w.I32(CountOfProjectFileWriter(s.gateCount, s.gates.size()));
    for (const auto& g : s.gates) {
        TextProjectFileWriter(w, g.name, 128);
        for (int32_t v : g.rect) w.I32(v);
        for (int32_t v : g.values) w.I32(v);
    }
    w.I32(CountOfProjectFileWriter(s.valueCount, s.values.size()));
    for (const auto& v : s.values)
        for (int32_t x : v) w.I32(x);
    // 6. Object definitions (425 bytes).
    List(w, s.objectDefinitions, s.objectDefinitionCount, [&](const DefinitionSpec& d) {
        TextProjectFileWriter(w, d.name, 128);
        w.I32(d.id).I32(0);
        TextProjectFileWriter(w, d.sprite, 128);
        TextProjectFileWriter(w, d.motion, 128);
        // The three names and two ints make 392 bytes; these fields add 4 + 4 + 4 + 1 + 20 = 33,
        // which gives 425.
        w.I32(d.action).F32(d.speed).I32(d.value).U8(d.flag).Zeros(20);
    });
    // 7. Definition list A (437 bytes).
    List(w, s.monsterDefinitions, s.monsterDefinitionCount, [&](const DefinitionSpec& d) {
        TextProjectFileWriter(w, d.name, 128);
        w.I32(d.id).I32(0);
        TextProjectFileWriter(w, d.sprite, 128);
        TextProjectFileWriter(w, d.motion, 128);
        // Differs from the object record by three zero ints, one before the flag and two after it:
        // 425 + 12 = 437.
        w.I32(d.action).F32(d.speed).I32(d.value).I32(0).U8(d.flag).I32(0).I32(0).Zeros(20);
    });
    // 8. Definition list B (417 bytes).
    List(w, s.npcDefinitions, s.npcDefinitionCount, [&](const DefinitionSpec& d) {
        TextProjectFileWriter(w, d.name, 128);
        w.I32(d.id).I32(0);
        TextProjectFileWriter(w, d.sprite, 128);
        TextProjectFileWriter(w, d.motion, 128);
        // The flag comes straight after the action, and the speed is not written in this list.
        w.I32(d.action).U8(d.flag).I16(0).I16(0).I32(d.value).Zeros(12);
    });
    // 9. Definition list C (429 bytes).
    List(w, s.otherDefinitions, s.otherDefinitionCount, [&](const DefinitionSpec& d) {
        TextProjectFileWriter(w, d.name, 128);
        w.I32(d.id).I32(0);
        TextProjectFileWriter(w, d.sprite, 128);
        TextProjectFileWriter(w, d.motion, 128);
        // Value and speed are swapped compared with the object and A records. Both are four bytes
        // wide, so a mix-up would keep the record size and go unnoticed there.
        w.I32(d.action).I32(d.value).F32(d.speed).I32(0).U8(d.flag).Zeros(20);
    });
    // 10. Definition list D (446 bytes).
    List(w, s.equipNpcDefinitions, s.equipNpcDefinitionCount, [&](const DefinitionSpec& d) {
        TextProjectFileWriter(w, d.name, 128);
        // Unlike the other four lists, no zero int follows the id.
        w.I32(d.id);
        TextProjectFileWriter(w, d.sprite, 128);
        TextProjectFileWriter(w, d.motion, 128);
        // e1-e9, e11, then the action, a byte, the extra and state values, the float, the flag
        // byte and the registration value (the list's first int).
        for (int i = 0; i < 9; ++i) w.I32(d.equipment[static_cast<size_t>(i)]);
        // Index 9 of the equipment is passed over. The record comes to 388 bytes up to the motion
        // name, 40 for the ten equipment ints and 18 for the rest, 446 together.
        w.I32(d.equipment[10]).I32(d.action).U8(0).I16(0).I16(0).F32(d.speed).U8(d.flag).I32(d.value);
    });
    // 11-16. Background layers 1-3, placement lists 4-6.
    for (int pool = 1; pool <= 6; ++pool) Placements(w, s.objects[pool - 1], pool <= 3);
    // 17. Monster list.
    w.I32(CountOfProjectFileWriter(s.monsters.count, s.monsters.records.size()));
    // Written out here and not through Placements because each record is followed by its own point
    // list. A monster with two points takes 37 + 4 + 16 = 57 bytes.
    for (const auto& p : s.monsters.records) {
        Placement(w, p);
        w.I32(CountOfProjectFileWriter(p.pointCount, p.points.size()));
        for (const auto& [a, b] : p.points) w.I32(a).I32(b);
    }
    // 18-20. Placement lists B, C, D; 21. list 7; 22. background layer 8.
    Placements(w, s.npcs, false);
    Placements(w, s.others, false);
    Placements(w, s.equipNpcs, false);
    // The array is indexed from 0, so lists 7 and 8 are elements 6 and 7. They come after B, C and
    // D, outside the loop for 1 to 6, and 8 carries an extent like layers 1 to 3.
    Placements(w, s.objects[6], false);
    Placements(w, s.objects[7], true);
    return w.Take();
}

// The name field is 32 bytes, so at most 31 characters survive. With no entries and no forced
// count the file is a single zero int.
std::vector<uint8_t> WriteProjectEnvFile(const std::vector<ProjectEnvSpec>& entries, std::optional<int32_t> count) {
    vd::ByteWriter w;
    w.I32(CountOfProjectFileWriter(count, entries.size()));
    for (const ProjectEnvSpec& e : entries) {
        TextProjectFileWriter(w, e.name, 32);
        for (int32_t v : e.values) w.I32(v);
    }
    return w.Take();
}

}  // namespace fixture
