/*
 * Builds a small card album for tests from the four ids of kSampleCards, so that item records,
 * exchange table, card pictures and server messages all name the same cards. The functions share
 * no state and can be called in any order. The tables and messages come back as bytes, the item
 * records go into the caller's arrays, and only the picture pack is written to disk.
 */
#include "support/SampleSeanceAlbum.h"

#include <cstring>

#include "data/CItemManager.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/SpriteWriter.h"
#include "support/TblWriter.h"

namespace fixture {

namespace {

// Copies in the host's byte order and checks no bounds: at + 4 must not pass the end of body.
void PutSeanceInt(std::vector<uint8_t>& body, size_t at, int32_t v) { std::memcpy(body.data() + at, &v, 4); }

}  // namespace

void AppendSampleSeanceCards(ItemArrays& items) {
    const char16_t* names[4] = {u"Wood spirit card", u"Water spirit card", u"Fire spirit card", u"Earth spirit card"};
    for (int i = 0; i < 4; ++i) {
        auto card = MakeItem<ItemRec6800000>(kSampleCards[i], names[i]);
        card.b1 = static_cast<uint8_t>(i + 1);  // attribute
        card.b9 = 1;                             // required level
        card.b11 = i < 3 ? 1 : 0;                // timed card with steps
        card.d10 = 3600;
        items.cat2.Append(card);
    }
}

std::vector<uint8_t> SampleTradeTable() {
    EtbWriter t(EtbLetterColumns(3, 0));
    for (int i = 0; i < 4; ++i) t.AddRow({EtbValue{int32_t{1000}}, EtbValue{kSampleCards[i]}, EtbValue{int32_t{0}}});
    return t.Plain();
}

std::vector<uint8_t> PocketInfoTableBytes(const std::vector<PocketRow>& rows) {
    TblWriter w({{5, "nId"}, {1, "linkSlot"}, {5, "item"}, {1, "mark"}, {1, "count"}, {5, "value"}, {3, "value2"},
                 {1, "markKind"}});
    for (const PocketRow& r : rows)
        w.Row({int64_t{r.id}, int64_t{r.linkSlot}, int64_t{r.item}, int64_t{r.mark}, int64_t{r.count}, int64_t{r.value},
               int64_t{r.value2}, int64_t{r.markKind}});
    return w.Bytes();
}

std::vector<PocketRow> SamplePocketRows() {
    std::vector<PocketRow> rows;
    // Places count from 1, hence the j - 1: place 4 holds card 6800004, places 5 to 9 all hold
    // item 8800001.
    for (int8_t j = 1; j <= 9; ++j)
        rows.push_back({8800005, j, j <= 4 ? kSampleCards[j - 1] : 8800001, static_cast<int8_t>(j == 1), j, 0, 0, 0});
    return rows;
}

std::vector<uint8_t> SeanceCardPicture(int w, int h, uint16_t pixel) { return SimpleSprite(1, pixel, w, h); }

bool WriteSampleSeanceCards(const std::filesystem::path& root) {
    static constexpr uint16_t kColours[4] = {0x2D04, 0x2B1F, 0xF9A4, 0xA3E0};
    std::vector<PackEntryRecord> entries;
    for (int i = 0; i < 4; ++i) entries.push_back({0, 0, {kSampleCards[i]}, SeanceCardPicture(118, 186, kColours[i])});
    // A failed write that throws becomes false, so callers must check the result.
    try {
        WriteAll(root / "data" / "OBJ" / "Seance" / "Cards.csp", WriteSpritePack(entries));
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<std::vector<uint8_t>> SampleSeanceAlbumPackets() {
    std::vector<uint8_t> count(4, 0);
    PutSeanceInt(count, 0, 2);
    std::vector<uint8_t> page(148 - 12, 0);
    PutSeanceInt(page, 0, 1);
    PutSeanceInt(page, 4, 1);
    // Each field is a run of eight ints, 32 bytes apart, with the last five left 0. For k = 2,
    // card 6800003 goes to offset 16, 3000 to 48, 2 to 80 and 4 to 112.
    for (int k = 0; k < 3; ++k) {
        PutSeanceInt(page, 8 + 4 * k, kSampleCards[k]);
        PutSeanceInt(page, 40 + 4 * k, 1800 + 600 * k);
        PutSeanceInt(page, 72 + 4 * k, k);
        PutSeanceInt(page, 104 + 4 * k, 2 + k);
    }
    std::vector<uint8_t> slots(44 - 12, 0);
    PutSeanceInt(slots, 4, kSampleCards[0]);  // slot 1
    PutSeanceInt(slots, 12, 1200);
    PutSeanceInt(slots, 28, 3);
    return {GamePacket(583, count), GamePacket(579, page), GamePacket(580, slots)};
}

}  // namespace fixture
