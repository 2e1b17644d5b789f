#include "support/SampleWindowTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleWindowTexts() {
    return {
        // The menu bar's four buttons and the buttons of their menus, bottom up, under the mouse.
        {102000, "Character"},
        {102001, "Status"},
        {102002, "Bag"},
        {102003, "Skills"},
        {102004, "Quests"},
        {102005, "Titles"},
        {102010, "Community"},
        {102011, "Friends"},
        {102012, "Guilds"},
        {102013, "Own shop"},
        {102014, "Emotes"},
        {102015, "Mini-games"},
        {102016, "Messenger"},
        {102020, "Books"},
        {102021, "Monster book"},
        {102022, "Album"},
        {102023, "Help"},
        {102024, "World map"},
        {102030, "Menu"},
        {102031, "Options"},
        {102032, "Key settings"},
        {102033, "Log out"},
        {102034, "Quit the game"},
        // The question of the menu's quit button.
        {100031, "Do you want to quit the game?"},
        // The quest helper under the minimap.
        {1032009, "Quest helper"},
        // The quest windows: the journal's header, the kinds and the level groups.
        {1120100, "Quests"},
        {1015120, "Main"},
        {1015121, "Side"},
        {1015122, "By level"},
        {1015123, "Event"},
        {1015124, "Daily"},
        {1015125, "Repeat"},
        {1015126, "Guild"},
        {1015570, "Level %d-%d"},
        // A name tag without a guild.
        {1012100, "[ ]"},
        // The character window's title choice while nothing is chosen.
        {1022205, "No title chosen"},
        // The friend list's channel and place columns: a friend in the world, one whose place is
        // not known, one who is away.
        {1150096, "In the world"},
        {1150031, "Unknown"},
        {1150097, "Offline"},
        // The revival menu: its three columns (the town, a revival item, cash), the hints over
        // its buttons, the town's question and the refusals.
        {1015129, "Revive in the town"},
        {1015130, "Nothing is lost"},
        {1015131, "Some experience is lost"},
        {1015132, "Free of charge"},
        {1015133, "Revive where you fell"},
        {1015134, "Nothing is lost"},
        {1015135, "Costs 660 cash"},
        {1015136, "Spends cash"},
        {1015149, "With the YangYak's help"},
        {170901, "Revive here for 660 cash"},
        {170902, "Return to the town and revive there"},
        {1062002, "Return to the town and revive?"},
        {1073082, "Untick the lock to use this."},
        {1074194, "You have no revival item."},
        {1130025, "You do not have enough cash."},
        // The elder's talk: the reward line of a quest she offers.
        {140000, "Gold %d  Exp %d"},
        {140001, "PvP %d  Fame %d"},
        // The chat's line when the purse changes (a gain, with the premium bonus after it, or a
        // loss) and the mini-game's line of the new total.
        {1071003, "You lost %d gold."},
        {1071004, "You gained %d gold."},
        {1050976, " (+%d premium bonus)"},
        {1071006, "Gold: %s"},
        // The faction war's countdown in the scrolling notice box.
        {1063054, "The faction war begins in %d minute."},
        {1063056, "The faction war begins in %d minutes."},
    };
}

}  // namespace fixture
