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
    };
}

}  // namespace fixture
