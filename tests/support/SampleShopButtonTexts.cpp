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
        {1016078, "Hand it in to the mall?"},
        {1130081, "Handed in to the mall."},
        {1130077, "The mall did not take it."},
        {1130080, "The item was not found."},
        {1130079, "It could not be handed in."},
        // The held item refused before the question: an item that is not the mall's own goods
        // (the pick stays), or one the mall never takes.
        {1073024, "Not an item mall item."},
        {1016096, "The mall never takes it."},
    };
}

}  // namespace fixture
