#pragma once
// The pictures of the windows the elder's talk opens, in the sample folder: the appearance
// window, the event exchange, her hell exchange, the dungeon entry of the Old Tower, the parcel
// service, the item service panel with the helpful items beside it, the ranking rewards, the
// dungeon's ranking with its token window, and
// the event NPC's exchange and festival window, each on a ground titled with its name and laid
// out for its controls, and their buttons and tabs captioned; the auction's buttons too.
#include <filesystem>
#include <utility>
#include <vector>

#include "support/SampleWindowArt.h"

namespace fixture {

// The grounds, each the size its window lays its controls out on.
const std::vector<WindowArtGroundLook>& SampleNpcWindowGrounds();

// The auction's two buttons between its buy and sell windows (sprite, caption), each drawn in its
// chosen look (WindowArtTabLook's look 2) while its own window is up, the plain one (look 0) else.
constexpr int kSampleAuctionSwitchW = 90, kSampleAuctionSwitchH = 22;
inline std::vector<std::pair<const char*, const char*>> SampleAuctionSwitch() {
    return {{"radio_auction_buy.spr", "Buy"}, {"radio_auction_sell.spr", "Sell"}};
}

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleNpcWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
