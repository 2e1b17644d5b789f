#include "support/SampleGuildTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleGuildTexts() {
    return {
        // The ranks of the member lists, the alliance's leading master first.
        {1051032, "Master"},
        {1051077, "Officer"},
        {1112026, "Steward"},
        {1051104, "Member"},
        {1044054, "Alliance head"},
        // The guild record's line in the chat: the guild's points and its counted benefits.
        {1131001, "Guild points %d, benefits %d"},
        // A notice page without a text, the join requests waiting, the leave button's question.
        {1010046, "No notice yet"},
        {1051067, "%d players ask to join."},
        // The server's word that a join request has been answered.
        {1051109, "Request answered."},
        {1051075, "Leave the guild?"},
        // The notice page's figure: the rate it shows under the guild's name.
        {1015030, "Rate %d"},
        // The benefits window's captions under its pages of members, greater benefits and buffs.
        {1051146, "Each level lets more members join the guild."},
        {1051147, "A greater benefit works for every member."},
        {1051148, "The guild may keep two buffs at a time."},
        // The question a benefit row asks its guild's master (the benefit's name, what it does,
        // and what pays for it, by the benefit's choice flag), and the word to anyone else.
        {1051151, "Buy %s (%s) with the guild's %s?"},
        {1051152, "points"},
        {1051153, "fund"},
        {1051154, "For the leaders only."},
        // The tip over the first page's picture: the messenger name it belongs to, and the
        // window's own name under it.
        {1074039, "Messenger: %s"},
        {1051030, "Guild messenger"},
        // The leave button's answers: a master alone is asked to disband instead; the server's
        // word that the player left, or that it would not let the request through.
        {1051054, "Disband the guild?"},
        {1051101, "You left the guild."},
        {1051103, "The guild refused that."},
        // The disband's answers: done, not the master, members still in the guild.
        {1051122, "The guild is disbanded."},
        {1051110, "Only the master may."},
        {1051105, "Members remain."},
        // The hand-over's answers: done, not the master, no member of that name.
        {1051035, "Guild handed over."},
        {1051045, "Only the master may."},
        {1051041, "Choose a member."},
        // The alliance war page: its question, a press with no guild ticked, a player who does
        // not lead the alliance, and the server's answers.
        {1051082, "Declare the war?"},
        {1051081, "Tick a guild first."},
        {1051094, "For the alliance head."},
        {1051074, "War declared."},
        {1051072, "Declaration refused."},
    };
}

}  // namespace fixture
