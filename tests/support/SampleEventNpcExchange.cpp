#include "support/SampleEventNpcExchange.h"

#include "support/SampleStoreNpc.h"

namespace fixture {

std::string SampleEventNpcExchangeButtons() { return "  ADD_PROTECT_BTN(npc)\n"; }

std::string SampleEventNpcExchangeChunk() {
    // The goods table first, then the NPC the window belongs to.
    return "function getExchange()\n  return {[8100001] = 2, [8810001] = 10}, " + std::to_string(kSampleStoreNpcKind) +
           "\nend\n";
}

}  // namespace fixture
