#pragma once
// The lines of the accessory costume items of the item tooltip: hair accessories and weapon
// accessories.
#include <cstdint>

struct ItemTipCall;

// Hair accessories 7300001-7399999: level, four base values with the item's bonus values,
// two values raised by the item's upgrade bytes, two further values.
void AddHairAccessoryLines(ItemTipCall& call);
// Weapon accessories 7410000-7419999: level, the attack or magic value of the player's job, the
// weapon classes served, the item's (or the hovered cash-shop product's) bonus values.
void AddWeaponAccessoryLines(ItemTipCall& call);
// Whether the accessory `accessoryId` fits the class of the weapon `weaponId`; false with no
// weapon. The equipment's weapon pair rule asks it too (worn weapon and accessory of slot 20).
bool FitsWeaponAccessory(int32_t weaponId, int32_t accessoryId);
