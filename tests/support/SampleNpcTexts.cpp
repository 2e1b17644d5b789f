#include "support/SampleNpcTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleNpcTexts() {
    return {
        {1032092, "Go to the helper"},
        {1100118, "Go to the helper?"},
        {1012118, "Enchant an item"},
        {1012090, "Event"},
        {1032264, "Dungeon"},
        {1032067, "Auction house"},
        {1032057, "Exchange"},
        {1032197, "Enter the Old Tower"},
        {1012084, "Travel"},
        {1074620, "Change your looks"},
        {1032049, "Parcel service"},
        {1140446, "Ranking rewards"},
        {1012188, "Store"},
        {1032207, "Event exchange"},
        // The guards' answer: the warehouse beside the bag.
        {1012131, "Warehouse"},
        // Its page's time line: open for good, closed, or open until a day and hour.
        {1017003, "No time limit"},
        {1017004, "This page is closed"},
        {1074013, "Until %d-%02d-%02d %02d:00"},
        // What the windows behind her answers say.
        {1074616, "Try a look on first."},
        {1010076, "Event token exchange"},
        {1042012, "You have no event tokens."},
        {1111032, "Maren's exchange"},
        {300070, "Enchant an item"},
        // The price lines of the helpful items beside it: the prices the sample cash shop's
        // catalogue sells them at (SampleCashPriceText gives the same lines).
        {1133001, "300 cash"},
        {1133002, "300 cash"},
        {1133003, "200 cash"},
        // When the parcel picked in the parcel service's received list was sent.
        {1074007, "Sent %d-%02d-%02d %02d:%02d"},
        // A reward's threshold in the ranking rewards' rows.
        {1140460, "%d points"},
        // Their refusals and questions.
        {110021, "Your bag has no room."},
        {1010062, "That item is already in the window."},
        {1010181, "You cannot go there."},
        {1020037, "Not now."},
        {1042019, "Close the trade first."},
        {1064011, "Enter with your ticket?"},
        {1073114, "Enter with your pass?"},
        {1073115, "Entry needs an item."},
        {1074608, "Choose a look first."},
        {1074617, "Not enough coupons."},
        {1074618, "Change to this look?"},
        {1080110, "Close the mixture first."},
        {1100156, "Choose a dungeon."},
        // The dungeon's token window: its entry item missing, or fewer tokens than chosen.
        {1073077, "You need the dungeon's entry item."},
        {1064204, "You do not have enough tokens."},
        {1112037, "You need all five event items."},
        // Her exchange's answer to a trade the player's tokens do not pay for.
        {1073093, "You do not have enough tokens for that."},
        // The appearance window's answer once the server has changed the look.
        {1074619, "Your look changed."},
    };
}

}  // namespace fixture
