#pragma once
// Every item the sample's servers and tables can hand a player, gathered from the writers that
// make them: the entry's item pages and worn list, the item-use server's pages and storage, the
// first page with its worn and look items, the pedlar's store, the auction's rows, the cash
// shop's catalogue, storage and gift list, the mall's sale groups, the gift doll's gifts, the
// parcel, the ground item, the event NPC's exchange and attendance rewards, the ranking rewards
// and the gift pocket's contents. Each with where it comes from, for a test's message.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct SampleHandedItem {
    int32_t id;
    std::string where;
};
std::vector<SampleHandedItem> SampleHandedItems();

// An item of a bag page (1-5) as the servers leave it after the entry: the last page message
// of each page wins, as it does in the client.
struct SampleBagCell {
    int page, slot;
    int32_t id;
};
std::vector<SampleBagCell> SampleBagCells();
// A tab of the warehouse (0-3; the first by default) as the item-use server sends it after the
// entry; the cell's page is the tab.
std::vector<SampleBagCell> SampleWarehouseCells(int tab = 0);

}  // namespace fixture
