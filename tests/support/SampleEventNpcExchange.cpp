#include "support/SampleEventNpcExchange.h"

#include "support/SampleStoreNpc.h"

namespace fixture {

std::string SampleEventNpcExchangeButtons() { return "  ADD_PROTECT_BTN(npc)\n"; }

std::vector<std::pair<int32_t, int32_t>> SampleExchangeGoods() { return {{8100001, 2}, {8810001, 10}}; }

std::string SampleEventNpcExchangeChunk() {
    // The goods table first, then the NPC the window belongs to.
    std::string goods;
    for (const auto& [item, count] : SampleExchangeGoods())
        goods += (goods.empty() ? "[" : ", [") + std::to_string(item) + "] = " + std::to_string(count);
    return "function getExchange()\n  return {" + goods + "}, " + std::to_string(kSampleStoreNpcKind) + "\nend\n";
}

}  // namespace fixture
