// The ground item list of a map entered (79), one dropped item (78) and an item being taken
// (75), with the cases of the five ground-item messages.
#include "protocol/GroundItemMessages.h"

#include "core/MapNumbers.h"
#include "features/CTutorial.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Item.h"
#include "protocol/GroundItems.h"
#include "protocol/WarpAnswer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace ground_items {

namespace {

// Passes a null spawn straight through, so both creators return null when the stage could not make
// the item. The key kept in m_nServerId is what FindItem and FindInstantItem compare later.
template <typename T>
T* Started(T* item, int32_t key) {
    if (!item) return nullptr;
    item->m_nServerId = key;
    item->m_nParam1 = 0;
    item->m_bFlag5 = item->m_bFlag4 = true;
    return item;
}

}  // namespace

jObject_Item* CreateItem(int32_t key, int32_t itemId, int16_t x, int16_t y) {
    jObject_Item* item = Started(
        g_MyStage.SpawnItem(GetItemIconSprite(itemId), GetItemSpritePack(itemId), itemId, 0, x, y, 1), key);
    // The exact ids decide, not a range: 8990078 gets -1, while its neighbour 8990080 is no seal
    // item and gets 1400.
    if (item) item->m_nFadeTimer = IsSealItemId(itemId) ? -1 : 1400;
    return item;
}

jObject_Instantly_Item* CreateInstantItem(int32_t key, int32_t itemId, int16_t x, int16_t y) {
    jObject_Instantly_Item* item = Started(
        g_MyStage.SpawnInstantItem(GetItemIconSprite(itemId), GetItemSpritePack(itemId), itemId, 0, x, y, 1), key);
    if (!item) return nullptr;
    item->m_nFadeTimer = 1400;
    g_MyStage.AttachItemEffect(item, GetEffectSprite(167), GetEffectMotion(167), 167, 0);
    return item;
}

// Key and item id must both match, and a pool slot that is not active is passed over even if they
// do. With skipRefused an item whose m_bFlag was set by an earlier refusal is passed over too,
// which keeps the refusal notice from showing twice.
jObject_Item* FindItem(int32_t key, int32_t itemId, bool skipRefused) {
    if (!g_pProject) return nullptr;
    for (jObject_Item& item : g_pProject->m_Items)
        if (item.m_bActive && item.m_nServerId == key && item.m_nKind == itemId && !(skipRefused && item.m_bFlag))
            return &item;
    return nullptr;
}

jObject_Instantly_Item* FindInstantItem(int32_t key, int32_t itemId) {
    if (!g_pProject) return nullptr;
    for (jObject_Instantly_Item& item : g_pProject->m_InstantlyItems)
        if (item.m_bActive && item.m_nServerId == key && item.m_nKind == itemId) return &item;
    return nullptr;
}

}  // namespace ground_items

using namespace ground_items;

namespace {

// A direction byte as sent: only the sign counts.
int8_t Facing(int8_t sent) { return sent < 0 ? -1 : 1; }

}  // namespace

// Passed on even while the stage changes, unlike the other four messages; the handler compares the
// loaded map with the field's map itself.
void OnGroundItemListMessage(const PKT_SC_79& record) { g_MyStage.OnGroundItemList(record); }

void OnItemDropMessage(const PKT_SC_74& record) {
    if (!g_MyStage.m_bChangingStage) g_MyStage.OnItemDrop(record);
}

void OnItemAppearMessage(const PKT_SC_78& record) {
    // The tutorial drops its own items on its two field maps.
    if (g_MyStage.m_bChangingStage || (g_pTutorial && IsTutorialFieldMap(g_nTheme, g_nStage))) return;
    g_MyStage.OnItemAppear(record);
}

void OnItemTakenMessage(const PKT_SC_75& record) {
    if (!g_MyStage.m_bChangingStage) g_MyStage.OnItemTaken(record);
}

void OnItemPickupMessage(const PKT_ITEM_PICKED& record) {
    if (g_MyStage.m_bChangingStage) return;
    // Runs before the handler and does not look for the item, so the sound does not depend on the
    // item being found on the ground.
    AnnouncePickedItem(record);
    g_MyStage.OnItemPickup(record);
}

void MyStage::OnGroundItemList(const PKT_SC_79& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    // A list for a map other than the loaded one is dropped whole, not kept for later.
    if (g_pProject->m_nTheme != g_nFieldTheme || g_pProject->m_nStage != g_nFieldStage) return;
    // The table's row holds the count to 0-200.
    const int32_t count = r.Get<int32_t>(12);
    for (int32_t i = 0; i < count && i < jProject::kItems; ++i) {
        // The record holds parallel arrays of 200 entries, so each one starts where the last ends:
        // keys at 16, ids at 16 + 800 = 816, x at 1616, y at 2016. Entry 3 has its key at 28 and
        // its x at 1622.
        const int32_t key = r.Get<int32_t>(16 + 4 * i), id = r.Get<int32_t>(816 + 4 * i);
        const int16_t x = r.Get<int16_t>(1616 + 2 * i), y = r.Get<int16_t>(2016 + 2 * i);
        const int32_t extra = r.Get<int32_t>(2416 + 4 * i);
        if (IsInstantItemId(id)) {
            jObject_Instantly_Item* item = CreateInstantItem(key, id, x, y);
            // A failed creation ends the whole list here, whereas OnItemDrop goes on with its next
            // entry.
            if (!item) return;
            item->SetSpeed(0.0f);
            item->m_fSpeed = 0.0f;
            item->m_nCount = extra;
            continue;
        }
        jObject_Item* item = CreateItem(key, id, x, y);
        if (!item) return;
        item->m_nCount = extra;
        // Items still in flight when the list was made go on as they were.
        if (id == 8846119 || id == 8890328) {
            // Vertical and horizontal speed are sent as floats and the direction as one byte
            // between them; a sent 0 becomes direction 1.
            item->SetSpeed(r.Get<float>(3216 + 4 * i));
            item->m_fSpeed = r.Get<float>(4216 + 4 * i);
            item->SetDirection(Facing(r.Get<int8_t>(4016 + i)));
        } else {
            item->SetSpeed(0.0f);
            item->m_fSpeed = 0.0f;
        }
    }
}

void MyStage::OnItemAppear(const PKT_SC_78& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t key = r.Get<int32_t>(12), id = r.Get<int32_t>(16);
    if (id <= 0) return;
    const int16_t x = r.Get<int16_t>(20), y = r.Get<int16_t>(22);
    const int32_t extra = r.Get<int32_t>(24);
    // The two item classes share this base pointer so that one launch below serves both; it stays
    // null when creation failed.
    jObject* item = nullptr;
    if (IsInstantItemId(id)) {
        jObject_Instantly_Item* it = CreateInstantItem(key, id, x, y);
        if (it) it->m_nCount = extra;
        item = it;
    } else {
        jObject_Item* it = CreateItem(key, id, x, y);
        if (it) it->m_nCount = extra;
        item = it;
    }
    if (!item) return;
    // With the horizontal speed at 0 the item moves vertically without drifting sideways.
    item->SetSpeed(-12.0f);
    item->m_fSpeed = 0.0f;
    item->SetDirection(1);
}

void MyStage::OnItemTaken(const PKT_SC_75& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t key = r.Get<int32_t>(12), id = r.Get<int32_t>(16);
    if (IsInstantItemId(id)) {
        // The item is set to fade and stays active here. The id picks the one pool that is
        // searched, and an item that is not found is ignored.
        if (jObject_Instantly_Item* item = FindInstantItem(key, id)) item->m_bFading = true, item->m_fFadeStep = -6.0f;
    } else if (jObject_Item* item = FindItem(key, id)) {
        item->m_bFading = true, item->m_fFadeStep = -6.0f;
    }
}
