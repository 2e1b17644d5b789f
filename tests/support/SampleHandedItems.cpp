#include "support/SampleHandedItems.h"

#include <cstddef>
#include <cstring>

#include "support/CashShopWriter.h"
#include "support/DailyMissionTable.h"
#include "support/GroundMessages.h"
#include "support/ItemPageMessages.h"
#include "support/NpcStoreTables.h"
#include "support/PlayerStateMessages.h"
#include "support/RankingEventTable.h"
#include "support/SaleGroupWriter.h"
#include "support/SampleAuctionServer.h"
#include "support/SampleElderTrades.h"
#include "support/SampleEquipMoves.h"
#include "support/SampleEventNpc.h"
#include "support/SampleEventNpcExchange.h"
#include "support/SampleItemUse.h"
#include "support/SampleParcelServer.h"
#include "support/SampleSeanceAlbum.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace fixture {

namespace {

// A 32-bit value at a message offset of a whole packet (its 12-byte header first); 0 past its end.
int32_t PacketIntHandedItems(const std::vector<uint8_t>& packet, size_t at) {
    int32_t v = 0;
    if (at + 4 <= packet.size()) std::memcpy(&v, packet.data() + at, 4);
    return v;
}
// The same at a message offset of a body that lacks the header.
int32_t BodyIntHandedItems(const std::vector<uint8_t>& body, size_t at) {
    return at >= 12 ? PacketIntHandedItems(body, at - 12) : 0;
}

// The id columns of message 100's pages 1-5 and of the page messages 102-106 (ids from 12).
constexpr size_t kPageIdsOf100[5] = {1636, 6244, 10852, 12076, 13012};
// Page 5's first pet value, the id the bag shows in place of the pet item's own.
constexpr size_t kPetShownOf100 = 16900;

// The first page as the local field server keeps it: its items with their worn and look extras.
SampleEquipMoves FirstPageHandedItems() {
    SampleEquipMoves page1(SampleEquipment(), SampleFirstPageItems());
    page1.SetPageExtras(PutSampleFirstPageExtras);
    return page1;
}

}  // namespace

std::vector<SampleBagCell> SampleBagCells() {
    std::vector<SampleBagCell> cells;
    // After the entry: page 1 as the first-page server last sends it, pages 3 and 4 as the
    // item-use server sends them, pages 2 and 5 as the item pages of the entry hold them.
    const std::vector<uint8_t> page1 = FirstPageHandedItems().Page1Packet();
    const std::vector<uint8_t> entry = SampleItemPagesBody();
    const SampleItemUseServer use;
    for (int s = 0; s < 72; ++s) {
        const int32_t ids[5] = {PacketIntHandedItems(page1, 12 + 4 * static_cast<size_t>(s)),
                                BodyIntHandedItems(entry, kPageIdsOf100[1] + 4 * static_cast<size_t>(s)),
                                use.Page(3, s).id, use.Page(4, s).id,
                                BodyIntHandedItems(entry, kPageIdsOf100[4] + 4 * static_cast<size_t>(s))};
        for (int p = 0; p < 5; ++p)
            if (ids[p] > 0) cells.push_back({p + 1, s, ids[p]});
    }
    return cells;
}

std::vector<SampleBagCell> SampleWarehouseCells(int tab) {
    std::vector<SampleBagCell> cells;
    const SampleItemUseServer use;
    for (int s = 0; s < 40; ++s)
        if (use.Storage(tab, s).id > 0) cells.push_back({tab, s, use.Storage(tab, s).id});
    return cells;
}

std::vector<SampleHandedItem> SampleHandedItems() {
    std::vector<SampleHandedItem> out;
    auto add = [&out](int32_t id, const std::string& where) {
        if (id > 0) out.push_back({id, where});
    };
    for (int32_t id : SampleEquipment().items) add(id, "the worn list");
    const std::vector<uint8_t> entry = SampleItemPagesBody();
    for (size_t s = 0; s < 25; ++s) add(BodyIntHandedItems(entry, 12 + 4 * s), "the entry's worn items");
    for (int p = 0; p < 5; ++p)
        for (size_t s = 0; s < 72; ++s)
            add(BodyIntHandedItems(entry, kPageIdsOf100[p] + 4 * s), "the entry's page " + std::to_string(p + 1));
    for (size_t s = 0; s < 72; ++s) add(BodyIntHandedItems(entry, kPetShownOf100 + 4 * s), "a pet shown on page 5");
    const SampleItemUseServer use;
    for (int p = 1; p <= 5; ++p)
        for (int s = 0; s < 72; ++s) add(use.Page(p, s).id, "the item-use server's page " + std::to_string(p));
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 40; ++s) add(use.Storage(t, s).id, "the warehouse");
    const std::vector<uint8_t> page1 = FirstPageHandedItems().Page1Packet();
    for (size_t s = 0; s < 72; ++s) add(PacketIntHandedItems(page1, 12 + 4 * s), "the first page");
    for (const StoreArticleRow& a : SampleStoreArticles()) add(a.item, "the pedlar's store");
    // The auction's rows (their items do not hang on the time): a count at 12, then records
    // of 252 bytes from 16.
    const std::vector<uint8_t> auction = SampleAuctionServer::SearchListPacket(0);
    for (int32_t i = 0; i < PacketIntHandedItems(auction, 12); ++i)
        add(PacketIntHandedItems(auction, 16 + 252 * static_cast<size_t>(i) + offsetof(AuctionSaleEntry, nItemID)),
            "the auction");
    for (const std::vector<CashRowSpec>& list : SampleCashCatalogue())
        for (const CashRowSpec& row : list) add(row.id, "the cash shop");
    for (const CashStorageSlot& slot : SampleCashStorage()) add(slot.id, "the cash storage");
    // The gift lists (460) of the cash shop and of the gift doll: ten ids from 12.
    std::vector<std::vector<uint8_t>> giftLists = {SampleGiftListPacket()};
    for (const std::vector<uint8_t>& p : SampleCashShopPackets())
        if (p.size() >= 4 && (p[2] | p[3] << 8) == 460) giftLists.push_back(p);
    for (const std::vector<uint8_t>& p : giftLists)
        for (size_t e = 0; e < 10; ++e) add(PacketIntHandedItems(p, 12 + 4 * e), "a gift list");
    // The mall's sale groups (588): seventy entries of 32 bytes from 5892, the item at 12 of each.
    const std::vector<uint8_t> sale = SampleSaleGroupsPacket();
    for (size_t e = 0; e < 70; ++e) add(PacketIntHandedItems(sale, 5892 + 32 * e + 12), "the mall's sale groups");
    for (const ParcelSample& p : SampleParcels()) add(p.itemId, "a parcel");
    add(SampleGroundItem().itemId, "the ground");
    for (const auto& [id, count] : SampleExchangeGoods()) add(id, "the event NPC's exchange");
    for (const SampleExchangeGood& g : SampleElderExchangeGoods()) add(g.item, "the elder's exchange");
    // The attendance list (957): days of 52 bytes from 12, the reward at 4 of each.
    const std::vector<uint8_t> attendance = SampleAttendanceListPacket();
    for (size_t d = 0; d < 28; ++d) add(PacketIntHandedItems(attendance, 12 + 52 * d + 4), "the attendance rewards");
    for (const RankingRewardRow& r : SampleRankingRewards()) add(r.item, "the ranking rewards");
    for (const PocketRow& r : SamplePocketRows()) {
        add(r.id, "the gift pocket");
        add(r.item, "the gift pocket's contents");
    }
    return out;
}

}  // namespace fixture
