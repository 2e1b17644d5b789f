#include "support/SampleTradeTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTradeTexts() {
    // The asker's name fills the %s; filled with the second player's, it keeps to one line of
    // the message box.
    return {{1042001, "Trade with %s?"}};
}

}  // namespace fixture
