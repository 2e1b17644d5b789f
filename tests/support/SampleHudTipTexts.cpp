#include "support/SampleHudTipTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleHudTipTexts() {
    return {
        // The soul panel's tips, one drawn at a time under its grid (230 pixels wide).
        {1020082, "Souls grow stronger as they level up."},
        {1020083, "Click the soul icon to equip a soul."},
        {1020084, "Each soul has an element of its own."},
        {1020085, "Soul points raise a soul's level."},
        {1020086, "A growing soul opens its skill steps."},
        {1020087, "Souls can be equipped from level 10."},
        {160600, "Click a soul in the grid to see it."},
        {1020089, "Delete a soul you no longer need."},
        // The faction war icon's hover: before the war (announced, the join countdown), while it
        // runs on the war channel, and on any other channel.
        {1063051, "The faction war begins soon."},
        {1063052, "The faction war is under way."},
        {1063053, "The faction war is fought on its own channel."},
        // The timer event icon's line, with the event's number.
        {1150060, "Event %d"},
        // The two words of a confused character's balloon (92 pixels wide).
        {1111041, "Dizzy..."},
        {1111042, "Which way?"},
        // The hover of the skill bar's switch while the bar's skills are folded away.
        {1015508, "Skills in use"},
        {1015509, "Click to show the skills in use."},
    };
}

}  // namespace fixture
