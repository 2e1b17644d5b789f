#include "support/SamplePartyTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SamplePartyTexts() {
    // The invitation taken, or turned down (the invitee's name in the %s); the party list's two options as each value shows them; the party
    // ended or the player removed. A trade completed or failed, with the partner's name in the
    // %s; the other player's no to a duel, and the duel refused where the other has no job yet.
    return {{1050016, "Your invitation was accepted."},
            {1050038, "%s turned down the party."},
            {1050005, "Items go to the finder."},
            {1050004, "Items are shared out."},
            {1050054, "Experience goes to each."},
            {1050055, "Experience is shared."},
            {1050017, "The party has ended."},
            {1050014, "You were removed from the party."},
            {1042046, "Traded with %s."},
            {1042020, "The trade with %s failed."},
            {1065002, "%s declines the duel."},
            {1065121, "That player cannot duel yet."}};
}

}  // namespace fixture
