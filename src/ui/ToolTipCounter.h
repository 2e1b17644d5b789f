#pragma once
// The lines of the second-tab wearables whose values the item's enhancement counters raise: the
// ranges 7200000, 7510000, 7520000 and 7530001 of the item tooltip.
struct ItemTipCall;

// 7520000-7529999: three stats, the weighted counters when the first is 0, the upgrade limit.
void AddItem7520000Lines(ItemTipCall& call);
// 7200000-7299999: a main value raised by the upgrade step, eight stats, two formatted values.
void AddItem7200000Lines(ItemTipCall& call);
// 7530001-7530999: four stats raised by their counters, two by bonus values.
void AddItem7530001Lines(ItemTipCall& call);
// 7510000-7519999: values raised by the enhancement of the record's kind; thirteen ids show a
// weighted counter sum instead of their base values.
void AddItem7510000Lines(ItemTipCall& call);
