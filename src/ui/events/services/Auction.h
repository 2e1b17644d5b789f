#pragma once
// The auction house's three windows: the buy window (70692), the sell window (70712) and the
// finder window (70773). Their buttons search, buy, register, take back, sort and page; the
// lists are filled by the field handlers from the server's auction replies.
#include <cstdint>

class CGUIControl;

// The finder item the player used to open the finder (0 before any use).
extern int32_t g_AuctionFinderItemId;

// 70719: the money against the fee the window shows, the price and the slot checked, then the
// question of kind 70753.
void OnAuctionRegister();
// 70702: the selected row's item named in the question of kind 70751.
void OnAuctionBuy();
// 70752: the buy request 804 for the selected row after the money and refusal checks.
void SendAuctionBuyReq();
// 70739: the take-back request 800 (mode 1) for the selected registered row.
void SendAuctionTakeBackReq();
// 70796: the finder's move request 902 for the selected row.
void SendAuctionFinderMoveReq();
// 70704-70707, 70734-70737: back to page 1 of the shown list, then sorted by the column.
void SortAuctionList(int controlId);
// 70787-70790: the same for the finder's list.
void SortAuctionFinderList(int controlId);
// 70784: the finder item looked for on pages 3 and 4 before the finder search.
void CheckAuctionFinderSearch();
// 70783: a selected finder row asks the move question of kind 70795.
void CheckAuctionFinderMove();

void OnAuctionEvent(int event, int controlId, CGUIControl*& control);
