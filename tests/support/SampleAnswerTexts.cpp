#include "support/SampleAnswerTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleAnswerTexts() {
    // The texts a message box shows are worded so that its 140-pixel lines break between words.
    return {
        // The entry onto a map: the tutorial's first notice, the announced event map told again,
        // and the beginners' hint on the first town's square.
        {1074121, "Welcome! Arrow keys walk, Space talks."},
        {1100106, "You have entered the announced event map."},
        {1100098, "Beginners below level 10 can find their first tasks here."},
        // The route guide: arrival, no route, and the next step with its time (minutes, seconds;
        // the target, the next map, the maps between and the time).
        {1100049, "You have arrived."},
        {1100070, "No route leads there from here."},
        {1015053, "%d min %d s"},
        {1100040, "To %s: go to %s next (%d maps, about %s)."},
        {1100041, "To %s: go to %s next (%d maps, a long way, about %s)."},
        // The arena refuses a warp while the player is still in combat.
        {1100062, "You cannot enter the arena while in combat."},
        // The pet cannot take the mode asked for: while riding or carrying, on an event map, in
        // a duel, a team match, on the festival field and wherever fighting is barred.
        {1113074, "Your pet cannot fight while you ride or carry."},
        {1113035, "No pet fights on event maps."},
        {1061045, "No pet fights in a duel."},
        {1065120, "No pet fights in a team match."},
        {1065045, "Pets do not fight at the festival."},
        {1065131, "Pets do not fight here."},
        // The system notices: the one the client leaves out, and the sender of the monster
        // king's announcements.
        {1072012, "Server check notice"},
        {140004, "Monster King"},
        // The quest's reward lines (gold and PvP points; experience, fame and mileage) and the
        // quest list with no quest in progress.
        {140002, "Reward: %d gold, %d PvP points"},
        {140003, "%d exp, %d fame, %d mileage"},
        {1032007, "You have no quest in progress."},
        // The map event's banners: begun, ended, and begins at a date.
        {1140363, "The map event has begun."},
        {1140364, "The map event has ended."},
        {1140365, "The map event begins at %s."},
        // The second password's answer for the parcel and the messenger: a wrong password, too
        // much money, nothing to send, a parcel to oneself, too little money for the fee, no item
        // chosen, and a letter that cannot go.
        {1040019, "Wrong password."},
        {1071024, "You can send at most 2,000,000,000 gold."},
        {1040021, "Add an item or gold to send."},
        {1010212, "No parcel to yourself."},
        {1016101, "You have too little gold for the fee."},
        {1010213, "Choose an item first."},
        {1010204, "The letter could not be sent."},
        // The auction's search: nothing found, and a search refused.
        {1046013, "No item matches your search."},
        {1046030, "Searching is not open now."},
        // The cash shop's purchase that failed for another reason than those it names.
        {1010171, "The purchase failed."},
        // The couple: the divorce done, and the partner's channel shown for the last visit.
        {1041067, "The couple has parted."},
        {1041070, "Online now"},
        // The fortune: its two refusals and an item reward (the item's name and count).
        {1016085, "No fortune can be told now."},
        {1033003, "Your fortune is told for today."},
        {1033001, "%s x %d"},
        // The event's join refused.
        {1065241, "The event is closed for now."},
        // The messenger's replies. A chat room's entry refused: not now, a wrong password, the
        // room gone, full, no new room, or any other reason; a refused invitation (its name); the
        // members' level word.
        {1010079, "You cannot enter now."},
        {1043026, "Wrong room password."},
        {1044052, "That room is gone."},
        {1043016, "The room is full."},
        {1043039, "No new room now."},
        {1043017, "The room could not be entered."},
        {1043009, "%s said no."},
        {1044053, "Lv"},
        // The answer to a guild applicant: the applicant gone, the guild full.
        {1051108, "The applicant is gone."},
        {1044051, "Your guild is full."},
        // The meeting page's registration: registered, already registered, refused; ended, and a
        // partner found with the question of changing to the partner's channel.
        {1050920, "Your entry is registered."},
        {1050921, "You are already registered."},
        {1050952, "The registration was refused."},
        {1050917, "Your registration has ended."},
        {1050916, "A partner for your entry was found."},
        {1050937, "%s waits on channel %d. Change to it?"},
        // The letters the server writes itself: the guild's sender name, the letter paper's
        // change, the level congratulations and the mentor academy's lines.
        {1051171, "Your guild"},
        {1032223, "Your letter paper has changed."},
        {1022201, "Congratulations on reaching level 150!"},
        {1022202, "Congratulations on reaching level 170!"},
        {1050984, "%s has graduated (%d, %d)."},
        {1050985, "Your academy reward: %d."},
        {1050986, "%s gave you %d."},
    };
}

}  // namespace fixture
