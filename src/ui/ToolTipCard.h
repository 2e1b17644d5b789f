#pragma once
// The lines of Seance cards (6800000-6999999) in the item tooltip.
struct ItemTipCall;

void AddCardLines(ItemTipCall& call);
