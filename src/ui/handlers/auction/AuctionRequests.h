#pragma once
// The auction's search request, the page buttons of both tabs and the registration request
// sent once the player confirmed it.

// 70701: the search (802) after the name, level and price checks.
void OnAuctionSearch();
// 70708, 70709: the buy tab's pages (ten rows each, at most 20).
void OnAuctionBuyPageNext();
void OnAuctionBuyPagePrev();
// 70740, 70741: the sell tab's pages (five rows each, at most 8).
void OnAuctionSellPageNext();
void OnAuctionSellPagePrev();
// 70754: the registration (800, mode 2) unless the fee exceeds the money; the tab reset.
void OnAuctionRegisterAnswer();
