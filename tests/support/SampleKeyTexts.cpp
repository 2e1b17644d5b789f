#include "support/SampleKeyTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleKeyTexts() {
    return {
        // The whisper key's box, and its refusal of a name too short.
        {1043034, "Whisper to whom?"},
        {1022005, "A name needs at least two letters."},
        // Enter pressed while walking.
        {1043012, "Stop walking to chat."},
        // The window keys' refusals and questions.
        {1060013, "The bag is locked now."},
        {1074431, "Close your shop first."},
        {1074286, "Nothing is left of that item."},
        {1016015, "Take the item back from the trade?"},
        {1020007, "Not now."},
        {1100089, "You cannot go there in this state."},
        {1041028, "Not while the wedding is under way."},
        {1041013, "Not during the wedding."},
        // The mount key's refusals.
        {1020028, "You have no mount."},
        {1020033, "Your mount is not ready yet."},
        {1020061, "You cannot ride here."},
        {1020091, "Mount first to move on this map."},
        {1041015, "You cannot ride at the wedding."},
        // The pet-ride key's refusals.
        {1100166, "Pets cannot be ridden on this map."},
        {1073064, "Pets cannot be ridden here."},
        {1020054, "Not while fused to your pet."},
        {1074412, "Not in a team match."},
        // The rest key's refusals.
        {1022089, "You cannot rest in this state."},
        {1081008, "You cannot rest yet."},
        {1120021, "Put away the fishing rod to rest."},
        {1090071, "Put away the tool to rest."},
        {1021023, "Choose a job first."},
        {1090065, "Get off your pet to rest."},
        // Keys pressed while the player is held.
        {1030030, "You are held and cannot act."},
        // The questions Escape asks before it ends an activity.
        {810000, "Leave the board?"},
        {1010048, "Leave the match?"},
        {1010049, "Leave the team match now?"},
        {1020040, "Stop your action?"},
        {1032253, "Leave the quiz?"},
        {1140006, "Leave the OX quiz?"},
        {1043020, "Close the chat room?"},
        {1060055, "Stop defending?"},
        {1120019, "Stop fishing?"},
        {1120052, "Stop gathering?"},
        {1090064, "Get off the vehicle?"},
        {1140164, "Join the winter event?"},
    };
}

}  // namespace fixture
