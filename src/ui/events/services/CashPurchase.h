#pragma once
// The cash purchase and gift dialogs: the four purchase dialogs of id 70000 (the cash shop's,
// two of the builder's, the recommended items'), the gift dialog 70100 and the limited sale's
// buy. Prices are the shown numbers at the coupon discount, tested against the balances in 64
// bits; each row goes out as its own purchase request.
#include <cstdint>

#include "platform/Clock.h"

class CGUIControl;
class CGUIDialog;

// Payment types of a purchase: cash with bonus, the third balance, a free purchase.
constexpr int kPayCash = 1, kPayThird = 2, kPayFree = 4;

// 70010: the purchase of whichever purchase dialog is shown (the pressed button loses its
// hover with the dialog).
void ConfirmCashPurchase(CGUIControl* button = nullptr);
// 70011: the shown purchase dialog put away without buying.
void CancelCashPurchase(CGUIControl* button = nullptr);
// The rows of the cash shop's purchase dialog bought; false when refused.
bool BuyCartRows(CGUIControl* button = nullptr);
// The limited sale's chosen item bought.
void BuyLimitedSaleItem();
// The builder dialogs' price test: a warning box when the price reaches the balance (the
// purchase goes on).
void CheckListPrice(CGUIDialog& dialog);
// 70110: the gift of the gift dialog's rows (or the limited sale's item) to the confirmed name.
void SendCashGift();
// 70112: the recipient name kept and checked with the server (252).
void SendGiftNameCheck();
// 70139/70140: the limited sale's chosen item put into the purchase or the gift dialog with
// its contents as rows and its price; the first content the shop sells becomes the item bought.
void OpenLimitedSalePurchase(bool gift);
// 70725-70733 (the auction's option buttons): the first builder purchase dialog opened with the
// option item of the button as its one row, its price and the two balances.
void OpenAuctionOptionPurchase(int controlId);
// 70111: the gift dialog put away and emptied.
void CancelCashGift();

// The payment type the shop's state gives.
int CashPaymentType();
// The purchase mode a purchase dialog (70000 or 70100) keeps in its user value: 1 pays with the
// mileage, the third balance (the list that opens it sets it); 0 otherwise or without the dialog.
int CashPurchaseMode(int dialogId);
// The cash shop's third balance: its mileage (message 242); 0 without the shop.
int64_t CashThirdBalance();
// Whether an item is paid from the cash balance alone.
bool IsCashOnlyItem(int32_t itemId);
// Whether a limited sale that ends at the text ("month-day hour:minute", or with the year in
// front, "year-month-day hour:minute") is over at the local time. Without a year, a month-day
// more than six months before now is taken as next year's. A text that does not read counts
// as over.
bool IsLimitedSaleEnded(const char16_t* endText, const plat::clock::LocalTime& now);

void OnCashPurchaseEvent(int event, int controlId, CGUIControl*& control);
