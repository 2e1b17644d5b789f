#include "support/SampleMessengerProfileTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMessengerProfileTexts() {
    return {
        // The tip of the master page's fee box.
        {1050968, "Master's fee"},
        {1050969, "What a disciple pays the master."},
        // The fee window's caption (one line of its 140 pixels), and the server's word on a fee it
        // cannot take.
        {1050965, "Choose a fee."},
        {1050966, "That fee cannot be set."},
        // The invite button with five disciples, and a row button with no disciple chosen.
        {1050979, "A master takes five disciples at most."},
        {1110073, "Choose a name first."},
        // Between a benefit's end and its buyer in a guild cell's tip.
        {1074568, "Bought by"},
    };
}

}  // namespace fixture
