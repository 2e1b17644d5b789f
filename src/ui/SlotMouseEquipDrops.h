#pragma once
// The equipment windows' slots that take the held item by a left click: the single equipment
// slots of dialogs 70200, 70210, 70409 and 70434, the refining slots 71689-71692, the charge
// slots 71992-72001 and the growth slot 75042. Placing only shows the item; the window's own
// button sends the request.
class CGUISlot;

// False for any other slot.
bool EquipSlotDrop(CGUISlot& slot);
