#pragma once
// The inventory window (dialog 11000): the worn items around the character, their marks, the
// money, the tab buttons and the extra item places.
class CGUIStatic;

void DrawInvenEquipStatic(CGUIStatic& s);
void DrawInvenMoneyStatic(CGUIStatic& s);
void DrawInvenTabStatic(CGUIStatic& s);
void DrawInvenExtraPlaceStatic(CGUIStatic& s);
void DrawInvenFrameStatic(CGUIStatic& s);
// 11025: the icon of equipment slot 16, then the package panel.
void DrawInvenPackageStatic(CGUIStatic& s);
// The equipment slot an id of the window shows; -1 for any other id.
int InvenEquipSlotOf(int id);

#include <cstdint>
// While 1 or more its icon stands in for the item of equipment slot 10.
extern int32_t g_nSlot10LookItemId;
