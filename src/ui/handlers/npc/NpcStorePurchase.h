#pragma once
// The store window's tab buttons (27011-27015) and the Buy button 27001 of the store (27000),
// its buy-back view (27006) and the plain store (27010).
#include <cstdint>

class CGUIControl;
class CGUIDialog;

// Empties the store's list 27004 and lists the on-sale articles of the open store on a tab
// (1-5), two per row, in table order.
void FillStoreTab(CGUIDialog& store, int tab);
// Tab radio 27010 + tab checked, the others unchecked, and the tab's articles listed.
void SelectNpcStoreTab(int tab);
void BuyNpcStoreItem(CGUIControl* button);
// Whether an item goes through the quantity path of a purchase.
bool IsQuantityStoreItem(int32_t itemId);
