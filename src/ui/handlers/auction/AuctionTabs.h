#pragma once
// The auction's buy and sell tabs: opening on the buy tab, switching tabs, the category and
// option combos with the registration fees they set, the remote search window's opening, and
// the dispatcher every combo selection goes through first.
#include <cstdint>

class CGUIComboBox;

// Remaining premium time of each option combo (period, colour, maximum, first place,
// highlight); above 0 lists that combo's premium options instead of the normal ones.
extern int32_t g_anAuctionPremium[5];
// The fee of the option chosen in each option combo, and their 64-bit sum.
extern int32_t g_anAuctionOptionFee[5];
extern int64_t g_nAuctionFeeTotal;
// The two counters the auction list answers fill; the opening resets them.
extern int32_t g_anAuctionListCount[2];

// Appends the categories 11000, 12000, ... in table order while each next thousand is there.
void FillAuctionCategoryCombo(CGUIComboBox* combo);
// The NPC button, the inventory and the key: the buy tab with the first page of all offers.
void OpenAuction();
// 70690: the sell tab put away and the buy tab shown with empty search boxes.
void OpenAuctionBuyTab();
// 70691: the buy tab put away, then the sell tab refreshed (229, the option combos, 800).
void OpenAuctionSellTab();
// Combo 70699: the sub-categories of the chosen category into 70700 (at most 99).
void FillAuctionSubCategories();
// An option combo: the chosen option's fee kept, the total summed again.
void UpdateAuctionFees(int comboId);
// The registration window 70712 refreshed after its time-stamp statics changed: its rectangles
// recomputed for the new texts.
void RefreshRegistrationWindow();
// The remote search item: its window shown with the categories filled.
void OpenAuctionSearchWindow();
// Every selection event of a combo, before the dispatch by control id.
void OnComboSelection(int controlId);
// The registration fee state back to its defaults after a registration.
void ResetAuctionFees();
