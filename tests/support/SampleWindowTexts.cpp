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
        // The guild window without a guild, the emote list's taken shortcut and the monster
        // book's page without its picture.
        {1051068, "You are in no guild."},
        {1160116, "That shortcut is already in use."},
        {1160129, "This page's picture could not be loaded."},
        // The question of the menu's quit button.
        {100031, "Quit the game?"},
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
        // The quest book's empty "Doing" and "Done" tabs.
        {1032225, "No quest in progress."},
        {1032226, "No quest done yet."},
        // A name tag without a guild.
        {1012100, "[ ]"},
        // The character window's title choice while nothing is chosen.
        {1022205, "No title chosen"},
        // The labels of what the sample titles give, in the title window's details.
        {1022206, "Attack"},
        {1022210, "Speed"},
        {1022211, "Experience"},
        // The friend list's channel and place columns: a friend in the world, one whose place is
        // not known, one who is away.
        {1150096, "In the world"},
        {1150031, "Unknown"},
        {1150097, "Offline"},
        // The revival menu: its three columns (the town, a revival item, cash), the hints over
        // its buttons, the town's question and the refusals.
        {1015129, "Revive in the town"},
        {1015130, "Nothing is lost"},
        {1015131, "Experience is lost"},
        {1015132, "Free of charge"},
        {1015133, "Rise where you fell"},
        {1015134, "Nothing is lost"},
        {1015135, "Costs 660 cash"},
        {1015136, "Spends cash"},
        {1015149, "With YangYak's aid"},
        {170901, "Revive here for 660 cash"},
        {170902, "Return to the town and revive there"},
        {1062002, "Revive in the town?"},
        {1073082, "Untick the lock to use this."},
        {1074194, "You have no revival item."},
        {1100045, "Revival items cannot be used on this map."},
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
        // The chat's lines when experience and fame change.
        {1074009, "You gained %d experience."},
        {1074011, "You gained %d experience (a bonus map)."},
        {1074012, "You lost %d experience."},
        {1065025, "You gained %d fame."},
        {1065026, "You lost %d fame."},
        // The character window: the hints of the four stat buttons and of the guild cafe button.
        {1090140, "Power: raises your attack."},
        {1090137, "Agility: raises your aim and dodging."},
        {1090142, "Spirit: raises your magic and mana."},
        {1090136, "Health: raises your life."},
        {1043048, "Open the guild cafe."},
        // The quest windows: a kill count, the time left, a quest under way, the letter marker.
        {1015029, "%d / %d"},
        {1015059, "%02d:%02d:%02d left"},
        {1015153, "In progress"},
        {100072, "A letter quest"},
        // The menus' refusals: while trading, shopping, fighting a duel or a guild war, on the
        // event and war maps and in the quiz hall's settings.
        {1010141, "Not during the event."},
        {1010179, "Close the trade first."},
        {1130042, "Close the shop first."},
        {1040026, "Not while exchanging."},
        {1040038, "Not in this mode."},
        {1060035, "Not during the match."},
        {1060037, "Not during the match."},
        {1061011, "Not during a duel."},
        {1061012, "Not during a duel."},
        {1061020, "Not during a guild war."},
        {1061022, "Not during a guild war."},
        {1065197, "Not on the war map."},
        {1065207, "Not on the war map."},
        {1065264, "Not on the event map."},
        {1074285, "Not in the dungeon."},
        {1140117, "Leave the quiz first?"},
        // The faction war's ranking: a place nobody holds yet.
        {1063084, "---"},
        // The war day's join icon on the second field: its hover text with the applicants of the
        // player's level, and what a click on it answers (the refusals, the join question on the
        // war's channel, the channel-move question elsewhere).
        {1065191, "%d have applied. Click to join the war."},
        {1065195, "Take your spirit cards off first."},
        {1010085, "Not while in a party."},
        {1065199, "The war takes no more applications."},
        {1065193, "The war is full for your level."},
        {1065192, "Join the war?"},
        {100035, "Move to channel %d?"},
        // The mini-game list's first game, also the sign over a player's board.
        {1030054, "Five in a row"},
        // The quantity box's question when a stack is dropped from the bag.
        {1030077, "How many do you drop?"},
        // The own shop's refusal outside the market and beside an NPC.
        {1040036, "You cannot sell here."},
        // The notice of a service the sample world does not run (the help pages, the guild's
        // cafe and creation).
        {1010002, "This is not available yet"},
        // Escape, Save and the close button in the open key settings: OK keeps the changes and closes.
        {160400, "Save the key settings?"},
        // The level quest page while no quest is chosen.
        {1032021, "Choose a quest of your level."},
        // The date of a map event: month, day, hour, minute, second.
        {1074015, "%02d/%02d %02d:%02d:%02d"},
        // The card album: its catalogue's three groups, the tooltip of the quick slot without a
        // card, the cards' elements (the sixth, "Wind", is the family items'), the question of a
        // card item, the deletions' questions and the answers of putting, mixing and changing.
        {1034043, "Spirit cards"},
        {1034045, "Rare cards"},
        {1034046, "Event cards"},
        {151003, "No card equipped"},
        {151004, "Equip a timed card in the album (Book, Album)."},
        {101031, "Wood"},
        {101032, "Water"},
        {101033, "Fire"},
        {101034, "Earth"},
        {101035, "Spirit"},
        {1034016, "Put this card into your album?"},
        {1034001, "Delete %s (step %d of %d)?"},
        {1034002, "Delete %s?"},
        {1034013, "Only a timed card goes in this slot."},
        {1034019, "Only a plain card goes in this slot."},
        {1034014, "That card is already on this page."},
        {1034015, "Only cards of the same step can be mixed."},
        {1034021, "No higher mix for this card."},
        {1034023, "Your level is below the card's, so its time runs out faster."},
        {1034024, "This card is not ready."},
        {1034025, "Only two equal cards mix."},
        {1034028, "That card's time is up."},
        {1034029, "That card's time is up. Renew it first."},
        {1034044, "Make room in your bag first."},
        {1010008, "Wait %d second before trying again."},
        {1065198, "Cards cannot be changed during the war."},
        {1065208, "Cards cannot be changed during the server war."},
        // The world map: a click on a map asks to guide the way there, or with the map item to
        // move there; a game master also reads the map's numbers.
        {1100005, "Show the way to %s?"},
        {1073123, "Move to this place?"},
        {1100122, "Theme %d"},
        {1100107, "Stage %d"},
        // The question of the emote list's Default button (short enough for one line of its box).
        {160300, "Clear all shortcuts?"},
        // The messenger's couple page: the partner's kind when the record names none, and the
        // refusal of its divorce button while the player may not act on the couple.
        {10178, "None"},
        {1022017, "You cannot do that now."},
        // The divorce window's refusal when the player's money falls short of the fee.
        {1080138, "Not enough money."},
        // The couple page's notes while the mouse rests over the date above the portraits, the
        // number beside it, and the mark left of the date.
        {160212, "The day you became a couple."},
        {160213, "The number of your couple."},
        {160210, "Couple mark"},
        {160211, "Worn beside both your names."},
        // The words over the couple page's values: the partner's number and job, when the
        // partner was last seen and when the couple was bound, and the couple's kind.
        {160214, "Number"},
        {160215, "Job"},
        {160217, "Last seen"},
        {160218, "Bound"},
        {160216, "Kind"},
    };
}

}  // namespace fixture
