#pragma once
// The lines of the wearable costume families of the item tooltip: hats, dresses, second dresses
// and mantles.
struct ItemTipCall;

// Hats 8610000-8689999 and the items 8699001-8699999 of the same record.
void AddHatLines(ItemTipCall& call);
// Dresses 8110000-8209999 and 18110000-18209999.
void AddDressLines(ItemTipCall& call);
// Second dresses 9510000-9609999.
void AddSecondDressLines(ItemTipCall& call);
// Mantles 8410000-8509999.
void AddMantleLines(ItemTipCall& call);
