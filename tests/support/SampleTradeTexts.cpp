#include "support/SampleTradeTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleTradeTexts() {
    // The asker's name fills the %s; filled with the second player's, it keeps to one line of
    // the message box.
    // The trade window's log: its opening line and the partner's confirmation and readiness
    // (the partner's name in the %s); the notice when the other player declines or a trade is
    // called off; the refusals to ask for a trade where none can be had, and while the gamble
    // window is open, which names that window; the count box's question for a stack put on the
    // table.
    return {{1042001, "Trade with %s?"},
            {1042015, "The trade is open."},
            {1042002, "%s has confirmed the trade."},
            {1042003, "%s is ready to trade."},
            {1042004, "The trade with %s is off."},
            {1042010, "You cannot trade right now."},
            {1063032, "No trading during a team match."},
            {1140084, "Close the %s before you trade."},
            {1140301, "gamble window"},
            {1110003, "How many to offer?"}};
}

}  // namespace fixture
