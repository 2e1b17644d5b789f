#pragma once
// The trade value of the sample's item records: the shop, store and drop rules read it from the
// item data, so the sample's goods carry it.

namespace fixture {

class ItemFileWriter;

// Marks every record of the item file tradable (the value after the restriction code is 1) but
// the eye, hair and skin looks, where that value marks a look the appearance window offers.
void MarkSampleItemsTradable(ItemFileWriter& items);

}  // namespace fixture
