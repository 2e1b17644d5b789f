#include "support/SampleTradeTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTradeTexts() {
    // The asker's name fills the %s.
    return {{1042001, "%s asks to trade with you. Trade?"}};
}

}  // namespace fixture
