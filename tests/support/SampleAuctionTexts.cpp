/*
 * Builds a fixed table that pairs text numbers with the English lines shown for them, returned by
 * value as a fresh vector on each call. The rows are not sorted by number, so a reader has to
 * search or index them itself.
 */
#include "support/SampleAuctionTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleAuctionTexts() {
    // Rows holding a format string fix the arguments a caller must pass: the three time texts take
    // three integers each, so month 5, day 9, hour 14 gives "Ends 5/9 14:00", and each %s takes
    // one string.
    return {{1074210, "Choose a row first."},
            {1071016, "Not enough money."},
            // A sale's end, sale and expiry times: month, day, hour.
            {1046025, "Ends %d/%d %d:00"},
            {1046019, "Sold %d/%d %d:00"},
            {1046020, "Expired %d/%d %d:00"},
            {1046035, "That item was sold."},
            {1046031, "The lowest price is 10."},
            {1046027, "Put the item you sell in the slot."},
            {1046026, "Register %s for sale?"},
            {1046028, "Buy %s?"},
            {1074585, "You need the finder."},
            {1074581, "Use the finder item to search?"},
            {1074590, "Travel to the seller?"},
            {1042041, "Trade for this item?"},
            {1130018, "You pay for this item in cash."},
            {1130019, "Not enough cash."},
            {1130020, "Not enough points."},
            {1130078, "The cash store is full."},
            {1130069, "The price reaches your balance."},
            // A cash purchase's answers: bought, or refused.
            {1130071, "The purchase is done."},
            {1130075, "The purchase failed."},
            {1130046, "Check the name first."},
            {1010084, "You cannot send a gift to yourself."},
            {1139013, "Buying stops while the partner channel ends. See the notices."}};
}

}  // namespace fixture
