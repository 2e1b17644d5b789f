/*
 * Small helpers shared by the NPC button handlers: finding an item on an inventory page, closing
 * the NPC dialog and reading the value a button carries.
 */
#include "ui/events/npc/NpcEventKit.h"

#include <algorithm>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"

int FirstSlotHolding(int page, int32_t itemId) {
    // Pages run from 1; a page out of range gives -1, the same as an item not held.
    if (page < 1 || page > MyInfoState::kInvenPages) return -1;
    const int slots = std::clamp(GetInvenSlotCount(page), 0, MyInfoState::kInvenSlots);
    for (int i = 0; i < slots; ++i)
        if (g_MyInfoState.m_aInven[page - 1][i].nItemID == itemId) return i;
    return -1;
}

void CloseNpcDialog() {
    if (g_NpcDialog.IsVisible()) g_NpcDialog.SetVisible(false);
}

int32_t KeptValueOf(const CGUIControl* control) {
    const auto* button = dynamic_cast<const CGUIButton*>(control);
    // A null control also fails the cast and gives 0.
    return button ? button->m_nKeptValue : 0;
}
