#pragma once
// The lines of the equipment families of the item tooltip: graded equipment, equipment with its
// tickets and sets, and the 8210000-8309999 gear.
struct ItemTipCall;

// Graded items 7991011-7992255 and 17991011-17992255.
void AddGradedEquipLines(ItemTipCall& call);
// Weapons, armour, accessories, tickets and sets (8010000-8099999 and the related ranges).
void AddEquipLines(ItemTipCall& call);
// Worn gear 8210000-8309999.
void AddGear8210000Lines(ItemTipCall& call);
