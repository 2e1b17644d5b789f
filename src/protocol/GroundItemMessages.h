#pragma once
// The field cases of the ground-item messages (79, 74, 78, 75, 77): the case-level conditions,
// then the stage's handler.
struct PKT_SC_79;
struct PKT_SC_74;
struct PKT_SC_78;
struct PKT_SC_75;
struct PKT_ITEM_PICKED;

void OnGroundItemListMessage(const PKT_SC_79& record);
// 74, 78, 75 and 77 are ignored while the stage changes; 78 also while the tutorial runs on
// its maps.
void OnItemDropMessage(const PKT_SC_74& record);
void OnItemAppearMessage(const PKT_SC_78& record);
void OnItemTakenMessage(const PKT_SC_75& record);
void OnItemPickupMessage(const PKT_ITEM_PICKED& record);
