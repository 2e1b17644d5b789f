#include "support/SampleFriendsTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleFriendsTexts() {
    return {
        // The chat line's word that asks for a friend by name, and its refusal of the player's
        // own name.
        {1015904, "/friend"},
        {1044040, "That is you."},
        // The answers to a friend asked for or removed, each short enough for one line of its
        // box: done, nobody of that name, said no, already a friend, the list full.
        {1044031, "Friend list updated."},
        {1044037, "Nobody by that name."},
        {1044038, "Request declined."},
        {1044016, "Already a friend."},
        {1044036, "Friend list full."},
        // The two refusals the sample's server never gives, worded for any request of the page.
        {1061092, "Not possible now."},
        {1061091, "Not possible here."},
        // The master page's name entry, its refusal of the player's own name and of a player who
        // cannot take disciples, and the question before a disciple is let go.
        {1044029, "Name:"},
        {1050955, "Name of a new disciple:"},
        {1010148, "That is you."},
        {1050953, "You cannot teach yet."},
        {1050962, "Let %s go?"},
        // The answers to a proposal: nobody of that name, said no, already taken, taken (the
        // new disciple's name); and to a release refused.
        {1050980, "Nobody by that name."},
        {1050978, "Proposal declined."},
        {1050957, "Already taken."},
        {1050961, "%s is now your disciple."},
        {1050964, "Not your disciple."},
        // The two refusals of a proposal the sample's server never gives.
        {1050977, "No proposal now."},
        {1050954, "No proposal here."},
    };
}

}  // namespace fixture
