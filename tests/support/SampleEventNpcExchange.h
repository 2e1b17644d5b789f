#pragma once
// The sample event NPC's exchange shop: its talk adds the exchange button (49056), and its
// "getExchange" serves the pedlar's protection exchange (window 70415) with two goods.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

// The button lines of the event NPC's "npcsay" ("  ADD_...(npc)\n").
std::string SampleEventNpcExchangeButtons();
// The goods of the exchange: item and count.
std::vector<std::pair<int32_t, int32_t>> SampleExchangeGoods();
// The chunk's "getExchange" function.
std::string SampleEventNpcExchangeChunk();

}  // namespace fixture
