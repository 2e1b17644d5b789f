#pragma once
// The sample Seance album: a few cards of our own (item records, card pictures in the card
// pack, the exchange table), a pocket-info table, and the album the local field server sends
// on entry (page count, the first page of kind 1, the equipped card).
#include <cstdint>
#include <filesystem>
#include <vector>

struct ItemArrays;

namespace fixture {

struct PocketRow {
    int32_t id;
    int8_t linkSlot;
    int32_t item;
    int8_t mark, count;
    int32_t value;
    uint16_t value2;
    int8_t markKind;
};

constexpr int32_t kSampleCards[4] = {6800001, 6800002, 6800003, 6800004};

void AppendSampleSeanceCards(ItemArrays& items);
// Trade_Table.etb: the four cards in catalogue group 0.
std::vector<uint8_t> SampleTradeTable();
// tb_PocketInfo.tbl of the rows.
std::vector<uint8_t> PocketInfoTableBytes(const std::vector<PocketRow>& rows);
// One pocket of nine contents.
std::vector<PocketRow> SamplePocketRows();
// data/OBJ/Seance/Cards.csp with one picture per sample card.
bool WriteSampleSeanceCards(const std::filesystem::path& root);
// A picture of a card (frame 0 of w x h in one colour).
std::vector<uint8_t> SeanceCardPicture(int w, int h, uint16_t pixel);
// Messages 583, 579 and 580 of the sample album.
std::vector<std::vector<uint8_t>> SampleSeanceAlbumPackets();

}  // namespace fixture
