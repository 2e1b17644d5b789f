#pragma once
// The appearance window (dialog 71605): the eye and hair radios fill the candidate grid with the
// looks the player may change to, and the buy answer sends the chosen look for its coupons.
#include <cstdint>

struct ItemRec9010000;

// The looks a record offers: whether it may be changed to, and the sex it is made for (0: either).
bool IsChangeableLook(const ItemRec9010000& r);
int LookSex(const ItemRec9010000& r);
// What the candidate table keeps as a look's coupon price.
int16_t LookPrice(const ItemRec9010000& r);

void ListEyeLooks();
void ListHairLooks();
// Sends the selected look (950) when the coupons on page 4 reach its price.
void BuyLook();

class CGUIControl;
void OnLookShopEvent(int event, int controlId, CGUIControl*& control);
