#pragma once
// The field cases of the ground-item messages (79, 74, 78, 75, 77): the case-level conditions,
// then the stage's handler.
#include <cstdint>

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

// Before the pick-up's handler: the local picker is told the item's name (unless it is a quiet
// item of a quiet pick-up) with the pick-up sound.
void AnnouncePickedItem(const PKT_ITEM_PICKED& record);
