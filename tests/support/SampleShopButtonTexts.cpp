#include "support/SampleShopButtonTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleShopButtonTexts() {
    return {
        // The hint: the amount the balance message names, the mall's name, and what a click does.
        {190101, "Balance: %d"},
        {190100, "Item mall"},
        {1130014, "Click to go to the item mall."},
        // The click with nothing held: the way to the mall.
        {190102, "Go to the item mall?"},
        // The click with an item held: the question whether to hand it in, and the four answers
        // the server's result gives (1 taken, 0 refused, -1 not found, any other a failure).
        {1016078, "Hand this item in to the item mall?"},
        {1130081, "The item was handed in to the item mall."},
        {1130077, "This item cannot be handed in."},
        {1130080, "The item was not found."},
        {1130079, "The item could not be handed in."},
    };
}

}  // namespace fixture
