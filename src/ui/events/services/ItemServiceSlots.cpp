/*
 * Gives the service dialogs null-tolerant access to their slots, the inventory records behind them
 * and the string table.
 */
#include "ui/events/services/ItemServiceSlots.h"

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"

namespace services {

CGUISlot* SlotOf(CGUIDialog& dialog, int slotId) { return dialog.GetSlot(slotId); }

bool Filled(const CGUISlot* slot) { return slot && slot->m_nShownId > 0; }

_ITEM_INFO* RecordOf(const CGUISlot* slot) {
    if (!Filled(slot)) return nullptr;
    const int page = slot->m_nSourcePage, index = slot->m_nSourceIndex;
    // Pages count from 1, so page 5 maps to m_aInven[4]. The index is held to the array size, not
    // to the usable slots.
    if (page < 1 || page > MyInfoState::kInvenPages || index < 0 || index >= MyInfoState::kInvenSlots) return nullptr;
    return &g_MyInfoState.m_aInven[page - 1][index];
}

bool HoldsUsable(const CGUISlot* slot, int firstPage, int lastPage) {
    if (!Filled(slot)) return false;
    const int page = slot->m_nSourcePage;
    if (page < firstPage || page > lastPage) return false;
    // Stricter than RecordOf: the index must also lie below the page's usable count.
    return slot->m_nSourceIndex >= 0 && slot->m_nSourceIndex < GetInvenSlotCount(page);
}

void Empty(CGUISlot* slot) {
    if (slot) slot->SetSlot(-1, -1, -1);
}

const char16_t* TextOf(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace services
