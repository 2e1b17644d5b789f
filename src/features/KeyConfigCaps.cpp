// The key caps of the quick-slot bars: which of the 18 bar actions (14-31) has a key, and the
// bar slots emptied when their action lost it.
#include "media/input/CKeyConfig.h"

#include "features/CSeanceAlbum.h"
#include "gui/UILoaders.h"
#include "media/input/cInputLayer.h"
#include "ui/QuickSlotEntry.h"

void CKeyConfig::RefreshSlotFlags() {
    for (uint8_t& flag : m_abSlotKeyFlag) flag = 1;
    // The quick-slot actions still in their free list have no key.
    for (const KeyBindSlot& s : m_aGroup2)
        if (s.nAction >= kFirstSlotAction && s.nAction < kFirstSlotAction + kSlotActions)
            m_abSlotKeyFlag[s.nAction - kFirstSlotAction] = 0;
    ClearUnboundQuickSlots();
}

void CKeyConfig::ClearUnboundQuickSlots() {
    constexpr int kBarRows = kSlotActions / kQuickSlotsPerRow;
    static_assert(kBarRows <= kQuickSlotRows);
    for (int r = 0; r < kBarRows; ++r)
        for (int s = 0; s < kQuickSlotsPerRow; ++s)
            if (!m_abSlotKeyFlag[kQuickSlotsPerRow * r + s]) g_QuickSlots[r][s].Reset();
}

void CKeyConfig::InitShortcuts() {
    if (!m_pShortcutSprite) LoadSpriteByName(m_pShortcutSprite, u"spr_ShortCutPrint.spr");
    for (uint8_t& flag : m_abSlotKeyFlag) flag = 1;
    int32_t unmapped[cInputLayer::kMapEntries];
    for (int32_t& e : unmapped) e = -1;
    const int32_t* map = g_pInputLayer ? g_pInputLayer->m_anActionMap : unmapped;
    BuildKeyboardPages(map);
    BuildPadPage(map);
    FillSlotKeyCaps();
    RefreshSlotFlags();
    g_SeanceAlbum.FindHotkeyFrame();
}
