#include "support/SampleMallTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMallTexts() {
    return {
        // The separator between the labels of a category's row.
        {1130162, " | "},
        // The hints over the balances and the storage tabs (two lines each), and over the charge
        // button; a partner service's cash lines.
        {170000, "Cash"},
        {1132103, "The cash you can spend in the shop."},
        {170002, "Bonus cash"},
        {170003, "Bonus cash is spent before your cash."},
        {1130015, "Partner cash"},
        {940019, "The cash of your partner service."},
        {1130134, "Cash storage"},
        {1130135, "The items you bought wait here."},
        {1130136, "Gift storage"},
        {1130137, "The gifts sent to you wait here."},
        {1130102, "Mileage"},
        {1132108, "Mileage is earned with purchases."},
        {1130097, "Charge"},
        {1132107, "Add cash to your account."},
        // A command button of the shop that has no service here.
        {100011, "This service is closed."},
        // Taking an item out of the storage.
        {1016082, "Put the item into your bag?"},
        // The buy and gift windows: a service that sells nothing now.
        {940013, "Buying is not available now."},
        {940015, "Gifts are not available now."},
        {940023, "Purchases are closed."},
        // The buy window's caption: an item for a time, for good, or a boxed item.
        {1015535, "Bought for a limited time"},
        {1015536, "Bought for good"},
        {1015537, "Delivered to your storage"},
        // The buy window's warnings about the chosen item.
        {1113064, "Once bought, this pet cannot be traded."},
        {1074045, "This item is used once it is bought."},
        {1113048, "You can buy this item only once."},
        {1130113, "You need at least 12 of these to use them."},
        {1130114, "Buy it with your stored count?"},
        {1130010, "Your reserved item will pay."},
        {1130070, "This pack is paid with cash only."},
        {1130059, "You pay for this item in cash."},
        {1130115, "You pay for this item in cash."},
        {940000, "This item is not sold to your service."},
        {1074164, "You pay for this item in cash."},
        // The reasons an item of the first category is not for this character.
        {1130106, "This item is not for this character."},
        {1073050, "This item is for another job."},
        {1042033, "It is for the other sex."},
        {1042034, "Your level is too low for this item."},
        {1074138, "This item is for another faction."},
        {1042035, "Your rank is too low for this."},
        // The PC-bang tab for a player who is not in one.
        {1132012, "This tab is for PC-bang players."},
        // The preview's balloon text, and an item of a limited count under its cell.
        {1130112, "Hello!"},
        {10000013, "%s: %d left"},
        // The limited-edition window: the sale's name and what is left of it, and the count of
        // its sales.
        {1015140, "Sale"},
        {1015141, "Left"},
        {1015560, "%s"},
        {1015087, "%d sales"},
        // The guild information asked for without a job, or without a guild chosen.
        {1051097, "Choose a first job first."},
        {1051059, "Choose a guild first."},
        // The shop windows' fixed labels: the event lists, the repair, the donation.
        {1111026, "Choose a reward."},
        {1032014, "Tick a row for its reward."},
        {1032019, "You do not have enough tokens."},
        {1140104, "Choose a reward."},
        {1140069, "Tick a row for its reward."},
        {1140200, "You do not have enough tokens."},
        {1015168, "Event"},
        {1074180, "Choose what you want."},
        {1074176, "You do not have enough tokens."},
        {1074178, "You do not have enough tokens."},
        {1074179, "Choose what you want."},
        {1010104, "Put the item to repair here."},
        {1140064, "Donate your stones to the town."},
        {1140043, "The more you give, the greater the reward."},
        // The chat's line of experience with an event's bonus.
        {1074010, "You gained %d experience (+%d event bonus)."},
        {1015525, "You gained %d experience (+%d event bonus)."},
        {1074614, "You gained %d experience (+%d event bonus)."},
        {1074625, "You gained %d experience (+%d event bonus)."},
        // A gift: the receiver's name check, the gift's result, and the whisper the receiver
        // gets (the giver, the item and the giver's words).
        {1022057, "Receiver found."},
        {1022056, "Check again later."},
        {1130044, "No such name."},
        {1042036, "Takes no gifts."},
        {1130026, "Takes no gifts now."},
        {1130073, "Your gift is sent."},
        {1130051, "The gift failed."},
        {1130052, "Their gift box is full."},
        {1130006, "%s sent you a gift: %s. %s"},
        {1130007, "%s sent you a gift: %s. %s"},
    };
}

}  // namespace fixture
