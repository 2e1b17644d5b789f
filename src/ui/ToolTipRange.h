#pragma once
// The lines of three small item ranges of the item tooltip: the durable items 8510000-8609999,
// the pet equipment 9220011-9229999 and the fourth-tab items 8910000-8999999.
struct ItemTipCall;

// 8510000-8609999: the count of the stepped series, the durability gauge and percentage, notes.
void AddItem8510000Lines(ItemTipCall& call);
// 9220011-9229999: the record's text and three values.
void AddItem9220011Lines(ItemTipCall& call);
// 8910000-8999999: a title widened for an item with an expiry, the description, a quest count.
void AddItem8910000Lines(ItemTipCall& call);
