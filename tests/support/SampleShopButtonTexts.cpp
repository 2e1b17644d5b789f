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
    };
}

}  // namespace fixture
