#include "protocol/GroundItemMessages.h"

#include "net/PacketRecords.h"
#include "stage/MyStage.h"

void OnGroundItemListMessage(const PKT_SC_79& record) { g_MyStage.OnGroundItemList(record); }
void OnItemDropMessage(const PKT_SC_74& record) { g_MyStage.OnItemDrop(record); }
void OnItemAppearMessage(const PKT_SC_78& record) { g_MyStage.OnItemAppear(record); }
void OnItemTakenMessage(const PKT_SC_75& record) { g_MyStage.OnItemTaken(record); }
void OnItemPickupMessage(const PKT_ITEM_PICKED& record) { g_MyStage.OnItemPickup(record); }

void MyStage::OnGroundItemList(const PKT_SC_79&) {}
void MyStage::OnItemDrop(const PKT_SC_74&) {}
void MyStage::OnItemAppear(const PKT_SC_78&) {}
void MyStage::OnItemTaken(const PKT_SC_75&) {}
void MyStage::OnItemPickup(const PKT_ITEM_PICKED&) {}
