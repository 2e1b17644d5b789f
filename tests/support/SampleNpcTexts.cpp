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
        // Its count box, its gold boxes and what it answers to a deposit or a withdrawal it refuses.
        {1016010, "How many to put in?"},
        {1016063, "How many to take out?"},
        {1016012, "Gold to put in"},
        {1016064, "Gold to take out"},
        {1016013, "Choose a warehouse page first."},
        {1016060, "Choose a warehouse page first."},
        {1016034, "This warehouse page is full."},
        {1017001, "This warehouse page is locked."},
        {1017002, "Lock this page?"},
        {1017005, "You need a %s."},
        {1016059, "The warehouse cannot hold that much gold."},
        {1016068, "You cannot carry that much gold."},
        {1016011, "That item cannot be stored."},
        {1016043, "That item cannot be stored."},
        {1074248, "That item cannot be stored."},
        {1034022, "That card cannot be stored."},
        {1075006, "A locked item cannot be stored."},
        {1074434, "That item cannot be moved."},
        {1016067, "That item is in use in an open window."},
        {1042014, "That item is offered in the trade."},
        {1074328, "The pet cannot go there."},
        {1074231, "You do not have that many."},
        {1010194, "Not while that window is open."},
        {1074128, "Not while that window is open."},
        {1074432, "Not while that window is open."},
        {1131010, "Not while that window is open."},
        // A bag page without room for what comes out.
        {110022, "No room on this page of the bag."},
        {110023, "No room on this page of the bag."},
        {110024, "No room on this page of the bag."},
        {110025, "No room on this page of the bag."},
        {110026, "No room on this page of the bag."},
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
