// Name plates and decoration items: the numbers that page-4 items stand for in drawing and peer
// messages, the feature items whose presence counts, and the minute counter of one held item.
#include "game/MyInfoState.h"

#include "core/CLog.h"
#include "platform/Clock.h"
#include "ui/CostumePreview.h"

uint8_t MyInfoState::s_byDecorationMode = 0;

namespace {

constexpr int kPage4 = 3;  // page 4 in m_aInven
constexpr uint32_t kMinuteMs = 60000;

// Unlike the page 3 family test, both ends belong to the range.
bool InPlates(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The id of a previewed item: the selection's entry, 0 when unset or outside its list.
template <class List>
const typename List::value_type* Selected(const List& list, int32_t index) {
    if (index < 0) return nullptr;
    // A stale selection is logged and treated as no item, so the list is never read past its end.
    if (static_cast<size_t>(index) >= list.size()) {
        g_Log.Write("costume preview selection %d is outside its list of %zu", index, list.size());
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

int32_t PreviewPlate(const CostumePreview& p) {
    int32_t id = 0;
    bool any = false;
    // The first selection that is set decides, single items before sets. Even one that yields no
    // item ends the search, and the result is then 0.
    for (int i = 0; i < 3 && !any; ++i) {
        if (p.anSingle[i] < 0) continue;
        any = true;
        if (const int32_t* item = Selected(p.aItems[i], p.anSingle[i])) id = *item;
    }
    for (int i = 0; i < 5 && !any; ++i) {
        if (p.anSet[i] < 0) continue;
        any = true;
        if (const CostumePreviewSet* set = Selected(p.aSets[i], p.anSet[i]))
            for (int32_t item : set->anItem)
                if (InPlates(item, 8950500, 8950599)) {
                    id = item;
                    break;
                }
    }
    const int32_t plate = id - 8950500;
    // Id 8950512 gives plate 12; anything outside 0 to 99 falls back to 0.
    return id > 0 && plate >= 0 && plate <= 99 ? plate : 0;
}

}  // namespace

int32_t MyInfoState::GetNamePlateOfItem(int32_t itemId) {
    if (InPlates(itemId, 8950501, 8950537)) return itemId - 8950500;
    // This run starts again at 1, so 8950541 and 8950501 both stand for plate 1, and 8950572 gives
    // 32.
    if (InPlates(itemId, 8950541, 8950572)) return itemId - 8950541 + 1;
    switch (itemId) {
        case 8950573: return 38;
        case 8950574: return 40;
        case 8950575: return 39;
        default: return 0;
    }
}

int32_t MyInfoState::GetNamePlateKind() const {
    // While the preview is on, worn items are ignored, even if the preview has no plate.
    if (g_CostumePreview.bOn) return PreviewPlate(g_CostumePreview);
    for (const _ITEM_INFO& it : m_aInven[kPage4]) {
        // Items with a nonzero flag do not count; the first plate in slot order wins.
        if (it.byFlag != 0) continue;
        if (const int32_t plate = GetNamePlateOfItem(it.nItemID)) return plate;
    }
    return 0;
}

int32_t MyInfoState::GetDecorationOfItem(int32_t itemId) {
    if (InPlates(itemId, 8950101, 8950115)) return itemId - 8950100;
    // Shares number 5 with 8950105.
    if (itemId == 8950117) return 5;
    if (itemId == 9411001) return 16;
    return -1;
}

bool MyInfoState::HasDecorationItem() const {
    // Byte 42 of the kept message 283 is its decoration flag.
    if (s_byDecorationMode != 0 || m_Pkt283.Get<uint8_t>(42) != 0) return true;
    // This range is wider than the numbered kinds: 8950116 counts as a decoration here, yet
    // GetDecorationOfItem gives -1 for it.
    for (const _ITEM_INFO& it : m_aInven[kPage4])
        if (it.byFlag == 0 && InPlates(it.nItemID, 8950100, 8950199)) return true;
    return false;
}

int32_t MyInfoState::GetWornDecorationKind() const {
    for (const _ITEM_INFO& it : m_aInven[kPage4]) {
        if (it.byFlag != 0) continue;
        const int32_t kind = GetDecorationOfItem(it.nItemID);
        // Skips the -1 of other items, so the caller sees a positive kind or 0.
        if (kind > 0) return kind;
    }
    return 0;
}

bool MyInfoState::HasItem8950601() const {
    for (const _ITEM_INFO& it : m_aInven[kPage4])
        if (it.byFlag == 0 && (it.nItemID == 8950601 || it.nItemID == 8950608)) return true;
    return false;
}

void MyInfoState::UpdateHoldCount() {
    if (!m_bHoldCountOn) return;
    const uint32_t now = plat::clock::TickMs();
    // The first call only sets the starting time, so nothing is counted until a full minute has
    // passed.
    if (!m_bHoldCountStamped) {
        m_bHoldCountStamped = true;
        m_dwHoldCountStamp = now;
        return;
    }
    // The unsigned difference stays right when the tick counter wraps around to 0.
    if (now - m_dwHoldCountStamp < kMinuteMs) return;
    // Counts per slot: two slots with the item add 2 each minute.
    for (const _ITEM_INFO& it : m_aInven[kPage4])
        if (it.nItemID == 8980097) ++m_nHoldCount;
    // Time beyond the minute is dropped: a step taken at 61000 ms makes the next one due at
    // 121000.
    m_dwHoldCountStamp = now;
}
