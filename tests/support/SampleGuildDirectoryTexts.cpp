#include "support/SampleGuildDirectoryTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleGuildDirectoryTexts() {
    return {
        // The NPC answer that asks for the alliance list.
        {1012037, "Alliance list"},
        // The card's join, refused to a player who has a guild.
        {1051087, "Already in a guild."},
        // The card's cancel: the join request taken back (a refusal has the guild's own word).
        {1051106, "Join request withdrawn."},
        // The friend menu's or player menu's guild card asked of someone in no guild.
        {1051069, "Not in a guild."},
    };
}

}  // namespace fixture
