#pragma once
// The pictures of the windows the elder's talk opens, in the sample folder: the appearance
// window, the event exchange, her hell exchange, the dungeon entry of the Old Tower, the parcel
// service, the item service panel with the helpful items beside it, the ranking rewards, the
// dungeon's ranking with its token window, and
// the event NPC's exchange and festival window, each on a ground titled with its name and laid
// out for its controls, and their buttons and tabs captioned; the auction's buttons too.
#include <cstdint>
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

// The parcel window's three pages share its one ground, so each page's words and fields come
// with its tab: the tab's chosen look (frame 1, drawn only while its page shows) reaches over
// the page below it, see-through but for them; its plain look (frame 0, which also sizes the
// tab) is the tab alone. A tab draws from where it stands, so a page's words lie right of its
// tab's left edge (the pet page's slot, left of its tab, has none). Places are in the window.
struct SampleParcelWord {
    int x, y;
    const char* text;
};
struct SampleParcelField {
    int x, y, w, h;
};
struct SampleParcelPage {
    const char* sprite;
    const char* caption;
    int x;  // where its tab stands; every tab at y kSampleParcelTabY
    std::vector<SampleParcelWord> words;
    std::vector<SampleParcelField> fields;
};
// Their words are in the windows' label colour.
constexpr uint32_t kSampleParcelWordRgb = 0xC8D0E0;
constexpr int kSampleParcelTabY = 28, kSampleParcelTabW = 64, kSampleParcelTabH = 22;
// The pages' panel ends here (the ground's cell under them).
constexpr int kSampleParcelPageRight = 310, kSampleParcelPageBottom = 268;
const std::vector<SampleParcelPage>& SampleParcelPages();

// The receive page draws the picked parcel's sender and gold each centred on a fixed point of
// one line; their words stand on the line above, centred over them, so that no name of the
// sender field's length runs into a word.
constexpr int kSampleParcelSenderX = 124, kSampleParcelGoldX = 251, kSampleParcelValueY = 223, kSampleParcelLabelY = 211;

// The frame round the parcel picked in the received list: drawn from 6 left of and 7 above its
// slot, it ends just under the slot, above the line of the receive page's words.
constexpr int kSampleParcelPickW = 44, kSampleParcelPickH = 42;

// Both auction windows name the money they show right-aligned before (757, 40).
constexpr int kSampleAuctionGoldLabelX = 650, kSampleAuctionGoldLabelY = 40;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleNpcWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
