#include "support/SampleHudTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleHudTexts() {
    return {
        // The gift doll: its countdown (seconds), its words and the label under it; the same
        // countdown text serves a button's waiting time.
        {100070, "%d seconds left"},
        {1016091, "A gift for you! Click me."},
        {1016092, "Gift"},
        // The monsters' event: the green line when it ends.
        {1065003, "The monsters fall silent."},
        // The daily missions: a visit to an NPC (by the NPC), hunting, a collection, the other
        // kinds, the line with its count and the reward window.
        {1120102, "Visit the elder"},
        {1120103, "Visit the pedlar"},
        {1120104, "Visit the guard"},
        {1120105, "Hunt monsters"},
        {1120106, "Hunt strong monsters"},
        {1120107, "Collect %s"},
        {1120108, "Win a duel"},
        {1120109, "Clear a dungeon"},
        {1120110, "Finish a quest"},
        {1120111, "Refine an item"},
        {1120112, "Play a mini-game"},
        {1120113, "Join the OX quiz"},
        {1120114, "Open a gift box"},
        {1120115, "Today's missions"},
        {1120116, "Choose your reward"},
        {1120117, "Bronze reward"},
        {1120118, "Silver reward"},
        {1120119, "Gold reward"},
        {1120120, "Rainbow reward"},
        {1120121, "All of today's missions are done!"},
        {1120122, "You need more tokens for this reward."},
        {1120123, "Choose a reward first."},
        {1120124, "No way there was found."},
        {1120125, "%s (%d times)"},
        {1120126, "Collect %s (%d)"},
        {1120127, "Make %s (%d)"},
        // The OX quiz's banners: the two reminders of the answer time, its end, the count of the
        // right answers, the word beside the answer mark and the closing count.
        {1140237, "Choose O or X!"},
        {1140238, "Hurry, time is running out!"},
        {1140239, "Time is up!"},
        {1140240, "%d players answered right."},
        {1140241, "The answer is"},
        {1140242, "%d players remain, %d questions to go."},
        {1140236, "Nobody won this time."},
        // Its notices as it opens and ends, the staff's away from the hall, and the staff
        // panel's refusals of an empty or a filtered question.
        {1140003, "The OX quiz begins! Stand on O or X."},
        {1140004, "The OX quiz is over."},
        {1140005, "The OX quiz has begun in the quiz hall."},
        {1010057, "Type a text first."},
        {1043030, "That text holds a word that is not allowed."},
        {1015057, "and %d more"},
        // The board figures' speech, five lines each.
        {1140247, "Good luck!"},
        {1140248, "It must be O!"},
        {1140249, "Surely X."},
        {1140250, "Hmm, let me think."},
        {1140251, "I know this one!"},
        {1140252, "O, I am sure."},
        {1140253, "X, no doubt."},
        {1140254, "That is a hard one."},
        {1140255, "Follow me!"},
        {1140256, "Not that side!"},
        {1140257, "O or X?"},
        {1140258, "I will take X."},
        {1140259, "O looks right."},
        {1140260, "Quick, choose!"},
        {1140261, "Easy!"},
        // The helper character beside the buff bar: its tooltip, and the boxes its click
        // answers with as it switches its hints off and on.
        {190000, "Helper"},
        {190001, "Click to switch my hints on or off."},
        {1011006, "The helper's hints are off."},
        {1011007, "The helper's hints are on."},
    };
}

const std::vector<SampleRegionWord>& SampleRegionWords() {
    static const std::vector<SampleRegionWord> words = {
        {1015147, "Field", 0xC8C8C8}, {1015142, "War", 0xFF0000},   {1015145, "Town", 0x00AAFF},
        {1015146, "Market", 0xFFFF00}, {1015143, "Safe", 0xFFFFFF}, {1015144, "Guild", 0xC832C8},
        {1015148, "Event", 0x00FF00}};
    return words;
}

}  // namespace fixture
