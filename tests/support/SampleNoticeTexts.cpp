#include "support/SampleNoticeTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleNoticeTexts() {
    return {
        // The field server refused the return to the character list.
        {1150015, "You cannot go back to the character list now."},
        // Server notices the client knows by their text: the one it shows in the box that leaves
        // the game, and the one it answers with the connection-error box instead.
        {1150032, "The server has ended your connection."},
        {1150029, "Your account was used from another place."},
        // The chat's answer to a player search when the player is not in the game.
        {1150058, "That player is not in the game."},
        // The red line of a refused request.
        {1150062, "Your request was refused."},
        // Barred on this map: a skill, a jump or an item the map's rules disallow.
        {1090073, "That is not allowed on this map."},
        // A held item the action cannot take: one picked up from a window other than the bag,
        // one its own data restricts, and one that does not suit the window it is put into.
        {1016045, "Take the item from your bag first."},
        {1131020, "This item is restricted."},
        {1074145, "That item does not fit here."},
    };
}

}  // namespace fixture
